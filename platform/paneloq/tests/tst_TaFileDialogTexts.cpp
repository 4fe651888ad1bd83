#include "TaFileDialogTexts.h"

#include "ZuDisplayText.h"
#include "ZuPluginTranslator.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPainter>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

// As long as a busy computer may take to show the dialog and list its folder: a passing test never
// waits it out.
constexpr int kWaitMs = 60000;

const QChar kLeftToRight(0x2066);
const QChar kRightToLeft(0x2067);
const QChar kPop(0x2069);

QString leftToRight(const QString& text)
{
    return kLeftToRight + text + kPop;
}

// The text as the style draws it on the face of a right-to-left combo box.
QImage drawnBy(const QStyle* style, const QString& text)
{
    QImage image(400, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::RightToLeft);
    style->drawItemText(&painter, image.rect(), Qt::AlignRight | Qt::AlignVCenter, QApplication::palette(), true, text,
                        QPalette::Text);
    return image;
}

// Reaches the delegate's protected preparation of what a cell shows.
struct OpenDelegate : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

} // namespace

class TestTaFileDialogTexts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        // Qt's file dialogs remember their views in the user's settings: these tests start from none.
        QVERIFY(m_folder.isValid() && m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        QFile notes(m_folder.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QCOMPARE(notes.write("ab"), qint64(2));
    }

    void shownFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named, left to right")
            << "Report template (*.rtp)" << leftToRight("Report template " + leftToRight("(*.rtp)"));
        QTest::newRow("named, right to left")
            << QStringLiteral("ملف قالب التقرير (*.rtp)")
            << kRightToLeft + QStringLiteral("ملف قالب التقرير ") + leftToRight("(*.rtp)") + kPop;
        QTest::newRow("patterns alone") << "*.png *.jpg" << leftToRight("*.png *.jpg");
    }

    void shownFilter()
    {
        QFETCH(QString, filter);
        QTEST(TaFileDialogTexts::shownFilter(filter), "shown");
    }

    void shownPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a path") << "/home/user/Images" << leftToRight("/home/user/Images");
        QTest::newRow("the root") << "/" << leftToRight("/");
        QTest::newRow("a path with an Arabic folder")
            << QStringLiteral("/home/صور") << leftToRight(QStringLiteral("/home/صور"));
        QTest::newRow("the computer") << "Computer" << "Computer";
    }

    void shownPlace()
    {
        QFETCH(QString, place);
        QTEST(TaFileDialogTexts::shownPlace(place), "shown");
    }

    // A right-to-left dialog shown once every dialog is looked after: its sizes, dates, path and
    // filter read as they are written, while what it hands back stays as it was.
    void rightToLeftDialogShowsItsTextsWhole()
    {
        TaFileDialogTexts::isolateInEveryFileDialog();
        const QString filter = QStringLiteral("Notes (*.txt)");
        QFileDialog dialog(nullptr, QStringLiteral("Open"), m_folder.path(), filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.setLayoutDirection(Qt::RightToLeft);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));

        auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(files);
        QModelIndex size;
        QTRY_VERIFY_WITH_TIMEOUT((size = files->model()->index(0, 1, files->rootIndex())).isValid()
                                 && !size.data().toString().isEmpty(), kWaitMs);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(files->itemDelegate(size));
        QVERIFY(delegate);
        for (int column = 0; column < 4; ++column) {
            const QVariant shown = size.siblingAtColumn(column).data();
            QCOMPARE(delegate->displayText(shown, QLocale()), ZuDisplayText::isolated(shown.toString()));
        }

        auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(lookIn && types);
        QCOMPARE(drawnBy(lookIn->style(), m_folder.path()), drawnBy(QApplication::style(), leftToRight(m_folder.path())));
        QCOMPARE(drawnBy(types->style(), filter), drawnBy(QApplication::style(), TaFileDialogTexts::shownFilter(filter)));
        QCOMPARE(dialog.selectedNameFilter(), filter);
        QCOMPARE(types->currentText(), filter);
    }

    // Qt's list writes sizes and dates in the system's locale; the dialog writes them in the
    // program's language, with Western digits in every language (a count of bytes in the plural
    // forms of the program's translation, which the program's own tests check).
    void sizesAndDatesInTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::newRow("English") << "English" << "16/12/2026 07:27";
        QTest::newRow("German") << "German" << "16.12.26 07:27";
        QTest::newRow("Polish") << "Polish" << "16.12.2026 07:27";
        QTest::newRow("Russian") << "Russian" << "16.12.2026 07:27";
        QTest::newRow("Arabic") << "Arabic" << QString::fromUtf8("16\u200f/12\u200f/2026 7:27 ص");
    }
    void sizesAndDatesInTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("pictures"));
        QFile file(folder.filePath("current.ini"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(QByteArray(481, 'x')), qint64(481));
        // Written out first: the last write would date the file again.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(7, 27)), QFileDevice::FileModificationTime));
        file.close();

        TaFileDialogTexts::isolateInEveryFileDialog();
        QFileDialog dialog(nullptr, QStringLiteral("Folder"), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(files);
        QAbstractItemModel* model = files->model();
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(files->rootIndex()), 2, kWaitMs);
        QModelIndex name;
        QModelIndex folderName;
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = model->index(row, 0, files->rootIndex());
            (index.data().toString() == "current.ini" ? name : folderName) = index;
        }
        QVERIFY(name.isValid() && folderName.isValid());
        // Sizes and dates come in once Qt has read the file's details.
        QTRY_VERIFY_WITH_TIMEOUT(!name.siblingAtColumn(1).data().toString().isEmpty(), kWaitMs);

        QCOMPARE(TaFileDialogTexts::shownDetail(name.siblingAtColumn(1), language), TaFileDialogTexts::shownSize(481, language));
        QTEST(TaFileDialogTexts::shownDetail(name.siblingAtColumn(3), language), "date");
        QCOMPARE(TaFileDialogTexts::shownDetail(folderName.siblingAtColumn(1), language), QString(""));
        // Name and type stay as Qt writes them.
        QVERIFY(TaFileDialogTexts::shownDetail(name, language).isNull());
        QVERIFY(TaFileDialogTexts::shownDetail(name.siblingAtColumn(2), language).isNull());

        // The dialog shows them so, in the language the program runs in.
        auto* delegate = qobject_cast<QStyledItemDelegate*>(files->itemDelegate());
        QVERIFY(delegate);
        for (int column : {1, 3}) {
            QStyleOptionViewItem option;
            const QModelIndex cell = name.siblingAtColumn(column);
            (delegate->*(&OpenDelegate::initStyleOption))(&option, cell);
            QCOMPARE(option.text, ZuDisplayText::isolated(
                                      TaFileDialogTexts::shownDetail(cell, ZuPluginTranslator::configuredLanguage())));
        }
    }
};

QTEST_MAIN(TestTaFileDialogTexts)
#include "tst_TaFileDialogTexts.moc"
