/*
 * Drives the file-save options dialog through its child widgets, found by object name, and
 * compares the file name, target folder, stored settings and signals that result. Each test gets a
 * new profile, media folder and dialog. The profile has to be filled before a dialog is made,
 * because the dialog takes its stored values then; tests that need other stored values or another
 * language therefore make a second dialog. Changing a name field starts the dialog's write test,
 * so the location and the folder option are set before the text. Modal runs block their caller, so
 * the action that closes them is queued first.
 */
#include "PrefStorageIndividualOptions.h"

#include "TaBarcodeEventFilter.h"
#include "TaProgramTranslator.h"
#include "ZuAppSettings.h"
#include "ZuSignalCenter.h"

#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

// The file-save options: name composition, field order, running number, folder creation, the
// write test, and barcode mode. Message boxes are answered by a recorder, modal runs closed by
// a timer, so nothing blocks.
class TestStorageIndividualOptions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir* m_media = nullptr;
    QWidget* m_window = nullptr;
    // A child of m_window and deleted with it, never on its own.
    PrefStorageIndividualOptions* m_dialog = nullptr;
    // What the recorder saw, in order. It holds box titles, except in englishWording(), whose own
    // recorder adds the texts.
    QStringList m_boxes;
    int m_profiles = 0;

    // Gives null when no child has that name and type. Most callers use the result unchecked, so a
    // renamed widget stops the test program; formObjectNames() reports the missing name instead.
    template <typename T>
    T* child(const QString& name) { return m_dialog->findChild<T*>(name); }
    // n runs from 1 to 3, as it does for order().
    QLineEdit* field(int n) { return child<QLineEdit>(QStringLiteral("theField%1TE").arg(n)); }
    QComboBox* order(int n) { return child<QComboBox>(QStringLiteral("theOrder%1CB").arg(n)); }

private slots:
    void initTestCase()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
    }

    void init()
    {
        m_media = new QTemporaryDir;
        ZuAppSettings::setProfile(
            new QSettings(m_dataDir.filePath(QStringLiteral("profile%1.ini").arg(m_profiles++)), QSettings::IniFormat));
        // Stored before the dialog is made, which shows this folder as its location.
        ZuAppSettings::setValue("MediaPath", m_media->path());
        m_window = new QWidget;
        m_dialog = new PrefStorageIndividualOptions(m_window);
        m_boxes.clear();
        // Replaces the real message box, which would wait for a click. Only the title is kept, as
        // that is enough to tell whether a box came up.
        m_dialog->setMessageBox([this](QMessageBox::Icon, const QString& title, const QString&) { m_boxes << title; });
    }

    // Runs after a failed test too. The window goes first and takes the dialog along, so no dialog
    // is left pointing at a media folder that has been removed.
    void cleanup()
    {
        delete m_window;
        delete m_media;
    }

    void freshProfileDefaults()
    {
        QCOMPARE(child<QLabel>("theLocationLB")->text(), m_media->path());
        QCOMPARE(order(1)->currentIndex(), 1);
        QCOMPARE(order(2)->currentIndex(), 2);
        QCOMPARE(order(3)->currentIndex(), 3);
        QCOMPARE(child<QComboBox>("theImageFormatCB")->currentText(), QStringLiteral("jpg"));
        QCOMPARE(child<QComboBox>("theImageOptionsCB")->count(), 3);
        // With all fields empty only the running number and the extension are left, without a
        // leading underscore.
        QCOMPARE(m_dialog->getFileName(), QStringLiteral("001.jpg"));
        QVERIFY(!m_dialog->isCreateFolderTarget() && !m_dialog->isShowAfterCapture());
        QCOMPARE(m_dialog->size(), QSize(703, 409));
    }

    // The form's widgets carry the names the rest of the program looks them up by.
    void formObjectNames()
    {
        const QStringList names {"theLocationGP", "theLocationLB", "theLocationPB", "theFileNameGP", "theOrderLb",
                                 "theOrder1CB", "theDescr1LE", "theField1TE", "theOrder2CB", "theDescr2LE",
                                 "theField2TE", "theOrder3CB", "theDescr3LE", "theField3TE", "theStartNbLB",
                                 "theStartNbSB", "theImageFormatGP", "label", "theImageFormatCB", "label_2",
                                 "theImageOptionsCB", "theShowDialogCB", "theCreateDirCB", "theOKPB", "theCancelPB",
                                 "theHelpPB"};
        // Looked up as QWidget, so one loop serves labels, boxes and buttons. Layouts are not
        // widgets and need the separate loop below.
        for (const QString& name : names)
            QVERIFY2(child<QWidget>(name), qPrintable(name));
        for (const char* layout : {"verticalLayout_6", "verticalLayout_5", "horizontalLayout_5", "verticalLayout_4",
                                   "verticalLayout_3", "horizontalLayout_4", "gridLayout", "horizontalLayout_3",
                                   "verticalLayout_2", "horizontalLayout_2", "verticalLayout", "horizontalLayout"})
            QVERIFY2(m_dialog->findChild<QLayout*>(layout), layout);
        QCOMPARE(child<QLabel>("theOrderLb")->text(), QStringLiteral("Order:"));
    }

    // With the program's English translation the dialog shows the English wording.
    void englishWording()
    {
        initOrvantaTranslationResources();
        TaProgramTranslator english;
        QVERIFY(english.setLanguage("English"));
        // Made after the language is set: m_dialog was built by init(), before the translation was
        // loaded.
        PrefStorageIndividualOptions dialog(m_window);
        // Records the text instead of the title, because the translated wording is what is
        // compared.
        dialog.setMessageBox([this](QMessageBox::Icon, const QString&, const QString& text) { m_boxes << text; });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Individual File Save Settings"));
        QCOMPARE(dialog.findChild<QGroupBox*>("theFileNameGP")->title(),
                 QStringLiteral("File Name (file name composition + 3-digit number)"));
        QCOMPARE(dialog.findChild<QLineEdit*>("theDescr1LE")->text(), QStringLiteral("Barcode | QR-code"));
        QCOMPARE(dialog.findChild<QLineEdit*>("theDescr2LE")->text(), QStringLiteral("Letters | Numbers"));
        QCOMPARE(dialog.findChild<QLineEdit*>("theDescr3LE")->text(), QStringLiteral("Name | Date of Birth"));
        auto* options = dialog.findChild<QComboBox*>("theImageOptionsCB");
        QCOMPARE(QStringList({options->itemText(0), options->itemText(1), options->itemText(2)}),
                 QStringList({"high", "middle", "low"}));
        // Setting the label alone raises no box. The write test runs when the field changes below,
        // and then finds no such folder.
        dialog.findChild<QLabel*>("theLocationLB")->setText(m_media->path() + "/missing");
        dialog.findChild<QLineEdit*>("theField2TE")->setText("x");
        QCOMPARE(m_boxes, QStringList {"No permision to write file or incorrect character(s) in the file components."});
    }

    void helpExplainsTheDialogWithoutATranslation()
    {
        QString shown;
        m_dialog->setMessageBox([&](QMessageBox::Icon, const QString&, const QString& text) { shown = text; });
        m_dialog->slotHelp();
        QVERIFY(shown.contains(QStringLiteral("Browse")));
        // The bare text key must not reach the user when no translation is loaded.
        QVERIFY(shown != QStringLiteral("Individual-Save-Option-Text"));
    }

    void nameAndFolderComposition_data()
    {
        QTest::addColumn<QStringList>("texts");
        // The place of each field in the name, field 1 first; 0 leaves the field out.
        QTest::addColumn<QList<int>>("orders");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("subfolder");
        QTest::newRow("three in order") << QStringList{"A", "B", "C"} << QList<int>{1, 2, 3} << "A_B_C_001" << "A_B_C";
        QTest::newRow("field 3 first") << QStringList{"", "", "X"} << QList<int>{0, 0, 1} << "X_001" << "X";
        // No field is used, so there is no subfolder: the expected target is the media folder with
        // a slash at its end.
        QTest::newRow("none used") << QStringList{"A", "B", "C"} << QList<int>{0, 0, 0} << "001" << "";
        // Taken as folder names, ".." and "." would lead out of the media folder or nowhere. They
        // are dropped together with their underscores, so "..", "B", "." gives B_001 and not
        // .._B_._001.
        QTest::newRow("dots are no part") << QStringList{"..", "B", "."} << QList<int>{1, 2, 3} << "B_001" << "B";
    }
    void nameAndFolderComposition()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, orders);
        QFETCH(QString, baseName);
        QFETCH(QString, subfolder);
        for (int n = 1; n <= 3; ++n) {
            // An order change normally moves the field that already had that place and hides an
            // unused one. With the signals blocked, the indexes stay as the row gives them.
            order(n)->blockSignals(true);
            order(n)->setCurrentIndex(orders[n - 1]);
            order(n)->blockSignals(false);
            field(n)->setText(texts[n - 1]);
        }
        QCOMPARE(m_dialog->getFileBaseName(), baseName);
        // Ticked so that the target folder includes the subfolder made from the fields.
        child<QCheckBox>("theCreateDirCB")->setChecked(true);
        QCOMPARE(m_dialog->getTargetFolder(), QDir::toNativeSeparators(m_media->path() + "/" + subfolder));
        // Each setText() above ran the write test; with a writable folder none of them may raise a
        // box.
        QVERIFY(m_boxes.isEmpty());
    }

    void orderCollisionMovesTheOtherField()
    {
        // Field 2 takes place 1 from field 1, which gets the place field 2 gave up: 1, 2, 3
        // becomes 2, 1, 3. No place is used twice, and field 3 is not touched.
        order(2)->setCurrentIndex(1);
        QCOMPARE(order(1)->currentIndex(), 2);
        QCOMPARE(order(3)->currentIndex(), 3);
        order(3)->setCurrentIndex(0);
        order(2)->setCurrentIndex(0);
        // isHidden() is asked because the dialog is not on the screen: isVisible() would be false
        // for every field, hidden or not.
        QVERIFY(field(3)->isHidden() && field(2)->isHidden());
        // Cancel restores the stored orders and shows the fields again.
        m_dialog->slotCancel();
        QCOMPARE(order(2)->currentIndex(), 2);
        QVERIFY(!field(2)->isHidden());
    }

    void forbiddenCharacterBecomesUnderscoreAndResetsTheNumber()
    {
        // Set before the text, because it is the change of text that puts the number back from 7
        // to 1.
        child<QSpinBox>("theStartNbSB")->setValue(7);
        field(1)->setText("a:b");
        QCOMPARE(field(1)->text(), QStringLiteral("a_b"));
        QCOMPARE(m_dialog->getFileBaseName(), QStringLiteral("a_b_001"));
    }

    void incrementStopsAt999()
    {
        // 998 goes to 999 with the first call and stays there with the second, so the number never
        // needs a fourth digit. The setting holds the same 999.
        child<QSpinBox>("theStartNbSB")->setValue(998);
        m_dialog->incrementStartNumber();
        m_dialog->incrementStartNumber();
        QCOMPARE(m_dialog->getFileBaseName(), QStringLiteral("999"));
        QCOMPARE(ZuAppSettings::value("SIO_StartNumber").toInt(), 999);
    }

    void writeTest_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("createFolder");
        QTest::addColumn<bool>("warned");
        QTest::newRow("writable") << "" << "plain" << false << false;
        QTest::newRow("missing folder") << "/missing" << "plain" << false << true;
        // One character, written as its three UTF-8 bytes. The folder can be written to, so it is
        // the character that raises the box.
        QTest::newRow("outside Latin-1") << "" << QString::fromUtf8("\xe6\xb8\xac") << false << true;
        // The folder "Sub" doesn't exist at first; being able to make it counts as success.
        QTest::newRow("created folder") << "" << "Sub" << true << false;
    }
    void writeTest()
    {
        QFETCH(QString, location);
        QFETCH(QString, text);
        QFETCH(bool, createFolder);
        QFETCH(bool, warned);
        child<QLabel>("theLocationLB")->setText(m_media->path() + location);
        child<QCheckBox>("theCreateDirCB")->setChecked(createFolder);
        // Last of the three, because this change runs the write test with the location and folder
        // option set above.
        field(2)->setText(text);
        QCOMPARE(!m_boxes.isEmpty(), warned);
        if (warned)
            QCOMPARE(m_boxes.first(), QStringLiteral("Incorrect file name"));
        // The test leaves neither the probe file nor a folder it made.
        QCOMPARE(QDir(m_media->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void okStoresReturnsOneAndNamesTheNextFile()
    {
        // Made before the dialog runs, so that the names sent while typing and on OK are all
        // recorded.
        QSignalSpy names(m_dialog, &PrefStorageIndividualOptions::signalNewIndividualFileName);
        // Queued before exec(), which blocks: the timer fires inside the dialog's own event loop,
        // types the text and presses OK.
        QTimer::singleShot(0, m_dialog, [this] {
            field(1)->setText("P");
            child<QPushButton>("theOKPB")->click();
        });
        QCOMPARE(m_dialog->exec(), 1);
        QCOMPARE(ZuAppSettings::value("SIO_Text1").toString(), QStringLiteral("P"));
        // The last signal carries the base name: the text and the number, without the extension.
        QCOMPARE(names.last().first().toString(), QStringLiteral("P_001"));
    }

    void barcodeModeFollowsTheSetting()
    {
        QSignalSpy names(m_dialog, &PrefStorageIndividualOptions::signalNewIndividualFileName);
        // Storing the setting is enough: the dialog follows the change by itself, and no method is
        // called on it.
        ZuAppSettings::setValue("ST_AutoSave", 2);
        QVERIFY(m_dialog->isBarcodeMode());
        QCOMPARE(names.last().first().toString(), QStringLiteral("-----"));
        ZuAppSettings::setValue("ST_AutoSave", 2);
        // Storing the same value again is no change of mode and sends no second signal.
        QCOMPARE(names.size(), 1);
        ZuAppSettings::setValue("ST_AutoSave", 1);
        QVERIFY(!m_dialog->isBarcodeMode());
        // Leaving barcode mode sends an empty name, which takes the place of the dashes.
        QCOMPARE(names.last().first().toString(), QString());
    }

    void scanOpensTheDialogWithTheText()
    {
        ZuAppSettings::setValue("ST_AutoSave", 2);
        // Found by its type; the scan is simulated by sending the filter's own signal, so no
        // keystrokes are needed.
        auto* filter = m_dialog->findChild<TaBarcodeEventFilter*>();
        QVERIFY(filter);
        bool shown = false;
        // The signal below returns only when the dialog is closed, so the check and the cancel are
        // queued beforehand. Capturing the local flag by reference works because the timer fires
        // before the signal returns.
        QTimer::singleShot(0, m_dialog, [this, &shown] {
            shown = m_dialog->isVisible();
            m_dialog->slotCancel();
        });
        emit filter->signalTextChangedByBarcodeScener("S/123");
        QVERIFY(shown);
        QCOMPARE(m_dialog->getLastBarcode(), QStringLiteral("S/123"));
        // Closing without OK reloads the stored (empty) field.
        QCOMPARE(field(1)->text(), QString());
    }

    void storedSizeIsUsedOnlyWithTheScaleMarker_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("size");
        // A stored scale of 100 marks the stored size as usable; with 0 the same 800 by 500 is
        // ignored and the default size is used.
        QTest::newRow("marker") << 100 << QSize(800, 500);
        QTest::newRow("no marker") << 0 << QSize(703, 409);
    }
    void storedSizeIsUsedOnlyWithTheScaleMarker()
    {
        QFETCH(int, scale);
        QFETCH(QSize, size);
        ZuAppSettings::setValue("SIO_Dialog_Width", 800);
        ZuAppSettings::setValue("SIO_Dialog_Height", 500);
        ZuAppSettings::setValue("SIO_Dialog_Scale", scale);
        // A new dialog, because m_dialog took its size before these settings were stored.
        PrefStorageIndividualOptions dialog(m_window);
        QCOMPARE(dialog.size(), size);
    }
};

// Makes the full widget application that the dialog needs.
QTEST_MAIN(TestStorageIndividualOptions)
#include "tst_StorageIndividualOptions.moc"
