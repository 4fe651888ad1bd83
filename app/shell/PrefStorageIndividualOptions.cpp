/*
 * Lets the user compose file names for stills from up to three text fields and a running number,
 * with a target folder and an image format. The form itself holds the working state: the getters
 * read its widgets, loadSettings fills them from the settings and storeSettings writes them back
 * on OK. Closing reloads the stored values, so OK has to store before it closes. While the setting
 * ST_AutoSave is 2, an event filter on the main window brings in barcodes and the F4 key, and
 * either can open the dialog. Edits to the name are tried out on the disk by a write test.
 */
#include "PrefStorageIndividualOptions.h"

#include "TaBarcodeEventFilter.h"
#include "TaGuiMainWindowBase.h"
#include "TaStillNaming.h"
#include "ZuAppSettings.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>

namespace {

// The type is the index in the image format list, and an index in the returned list is what is
// stored as the option. Any other type, such as -1 for no selection, gives an empty list.
QStringList imageOptions(int type)
{
    switch (type) {
    case 0: return {QStringLiteral("8")};
    case 1:
        return {QCoreApplication::translate("PrefStorageIndividualOptions", "High"),
                QCoreApplication::translate("PrefStorageIndividualOptions", "Middle"),
                QCoreApplication::translate("PrefStorageIndividualOptions", "Low")};
    case 2:
    case 3: return {QStringLiteral("8"), QStringLiteral("16")};
    default: return {};
    }
}

constexpr int kBarcodeIntervalMs = 100;

// Fields count from 0 in the code and from 1 in the settings: key("Order", 0) is "SIO_Order1".
QString key(const char* name, int field)
{
    return QStringLiteral("SIO_%1%2").arg(QLatin1String(name)).arg(field + 1);
}

} // namespace

PrefStorageIndividualOptions::PrefStorageIndividualOptions(QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_mainWindow(mainWindow)
    , m_messageBox([](QMessageBox::Icon icon, const QString& title, const QString& text) {
        // The write test and the help show their text through this modal box unless setMessageBox
        // has replaced it.
        QMessageBox box(icon, title, text, QMessageBox::Ok);
        box.exec();
    })
{
    setupUi(this);
    // Also fills m_order and m_field, which loadSettings and the font loop below use, so it has to
    // come before them.
    connectForm();
    loadSettings();
    QFont comboFont = font();
    comboFont.setPixelSize(16);
    for (QComboBox* combo : {m_order[0], m_order[1], m_order[2], theImageFormatCB, theImageOptionsCB}) {
        combo->setFont(comboFont);
        combo->setIconSize(QSize(12, 12));
    }
    ZuAppSettings* settings = ZuAppSettings::getInstance();
    connect(settings, &ZuAppSettings::signalProfileChanged, this, &PrefStorageIndividualOptions::slotSettingsProfileChanged);
    connect(settings, &ZuAppSettings::signalValueSet, this, &PrefStorageIndividualOptions::slotSettingsValueChanged);
    // Switches barcode mode on at program start when the stored setting already asks for it.
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, this, [this] {
        if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 0).toInt() == 2)
            slotSettingsValueChanged(QStringLiteral("ST_AutoSave"), 2);
    });
}

void PrefStorageIndividualOptions::setMessageBox(MessageBox messageBox)
{
    m_messageBox = std::move(messageBox);
}

PrefStorageIndividualOptions::~PrefStorageIndividualOptions() = default;

void PrefStorageIndividualOptions::connectForm()
{
    m_order[0] = theOrder1CB;
    m_order[1] = theOrder2CB;
    m_order[2] = theOrder3CB;
    m_field[0] = theField1TE;
    m_field[1] = theField2TE;
    m_field[2] = theField3TE;
    // The lists report changes made by code as well, which is how a field moved by
    // slotOrderChanged gets its own visibility updated.
    for (int field = 0; field < kFields; ++field) {
        connect(m_order[field], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, field](int) { slotOrderChanged(field); });
        connect(m_field[field], &QLineEdit::textChanged, this,
                [this, field](const QString& text) { slotFieldEdited(field, text); });
    }
    connect(theImageFormatCB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PrefStorageIndividualOptions::slotImageType);
    // clicked comes from a click and not from setChecked, so filling the form starts no write
    // test.
    connect(theCreateDirCB, &QCheckBox::clicked, this, &PrefStorageIndividualOptions::slotCreateFolderTarget);
    connect(theLocationPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotLocationBrowse);
    connect(theOKPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotOK);
    connect(theCancelPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotCancel);
    connect(theHelpPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotHelp);
}

void PrefStorageIndividualOptions::loadSettings()
{
    const QString mediaPath = ZuAppSettings::value(QStringLiteral("MediaPath"), ZuAppSettings::getUserImagesPath()).toString();
    // Every number is used within its range only (ZuAppSettings logs and drops one outside it).
    const int width = ZuAppSettings::boundedValue(QStringLiteral("SIO_Dialog_Width"), 0, 0, kMaxDialogSide);
    const int height = ZuAppSettings::boundedValue(QStringLiteral("SIO_Dialog_Height"), 0, 0, kMaxDialogSide);
    // With no stored size both sides are 0 and the dialog keeps the size it has. The product is
    // taken in 64 bits so that it cannot overflow.
    if (qint64(width) * height >= 1 && ZuAppSettings::choiceValue(QStringLiteral("SIO_Dialog_Scale"), 0, 100, 100) == 100)
        resize(width, height);
    const QList<QWidget*> quiet{theLocationLB, theStartNbSB, theImageFormatCB, theImageOptionsCB, theShowDialogCB,
                                theCreateDirCB, m_order[0], m_order[1], m_order[2], m_field[0],
                                m_field[1], m_field[2]};
    // Filling the form must not act as editing: slotFieldEdited would set the start number to 1
    // and run the write test, and slotOrderChanged would move positions while the rows are half
    // loaded.
    for (QWidget* widget : quiet)
        widget->blockSignals(true);
    theLocationLB->setText(ZuAppSettings::value(QStringLiteral("SIO_Location"), mediaPath).toString());
    for (int field = 0; field < kFields; ++field) {
        m_order[field]->setCurrentIndex(ZuAppSettings::choiceValue(key("Order", field), field + 1, 0, kFields));
        m_field[field]->setText(ZuAppSettings::value(key("Text", field), QString()).toString());
        // Done here because slotOrderChanged, which otherwise hides a field left out, is silenced.
        m_field[field]->setVisible(m_order[field]->currentIndex() != 0);
    }
    theStartNbSB->setValue(ZuAppSettings::boundedValue(QStringLiteral("SIO_StartNumber"), 1, 1, 999));
    // Has to come before the option is chosen, since it fills the list whose length limits the
    // option: type 2 has two entries, so 0 and 1 are in range.
    slotImageType(ZuAppSettings::choiceValue(QStringLiteral("SIO_ImageType"), 1, 0, 3));
    theImageOptionsCB->setCurrentIndex(
        ZuAppSettings::choiceValue(QStringLiteral("SIO_ImageOption"), 0, 0, theImageOptionsCB->count() - 1));
    theShowDialogCB->setChecked(ZuAppSettings::value(QStringLiteral("SIO_ShowDialog"), false).toBool());
    theCreateDirCB->setChecked(ZuAppSettings::value(QStringLiteral("SIO_CreateFolder"), false).toBool());
    for (QWidget* widget : quiet)
        widget->blockSignals(false);
}

// Writes the form under the keys that loadSettings reads. The dialog's size is not among them;
// resizeEvent stores it.
void PrefStorageIndividualOptions::storeSettings()
{
    ZuAppSettings::setValue(QStringLiteral("SIO_Location"), theLocationLB->text());
    for (int field = 0; field < kFields; ++field)
        ZuAppSettings::setValue(key("Order", field), m_order[field]->currentIndex());
    for (int field = 0; field < kFields; ++field)
        ZuAppSettings::setValue(key("Text", field), m_field[field]->text());
    ZuAppSettings::setValue(QStringLiteral("SIO_StartNumber"), theStartNbSB->value());
    ZuAppSettings::setValue(QStringLiteral("SIO_ImageType"), theImageFormatCB->currentIndex());
    ZuAppSettings::setValue(QStringLiteral("SIO_ImageOption"), theImageOptionsCB->currentIndex());
    ZuAppSettings::setValue(QStringLiteral("SIO_ShowDialog"), theShowDialogCB->isChecked());
    ZuAppSettings::setValue(QStringLiteral("SIO_CreateFolder"), theCreateDirCB->isChecked());
}

QStringList PrefStorageIndividualOptions::partsInPositionOrder() const
{
    QStringList parts;
    // Fields "A", "B" and "C" at positions 2, 0 and 1 give "C", "A"; "B" is left out because the
    // search starts at 1.
    for (int position = 1; position <= kFields; ++position) {
        for (int field = 0; field < kFields; ++field) {
            if (m_order[field]->currentIndex() != position)
                continue;
            // A part goes into a file or folder name: "." and ".." are dropped like empty texts.
            const QString part = TaStillNaming::safeComponent(m_field[field]->text());
            if (!part.isEmpty())
                parts << part;
            break;
        }
    }
    return parts;
}

QString PrefStorageIndividualOptions::getFileBaseName() const
{
    QString name;
    for (const QString& part : partsInPositionOrder())
        name += part + QLatin1Char('_');
    // Each part brings its own underscore: "A" and "B" with number 7 give "A_B_007", and no parts
    // give "007".
    return name + QStringLiteral("%1").arg(theStartNbSB->value(), 3, 10, QLatin1Char('0'));
}

QString PrefStorageIndividualOptions::getFileName() const
{
    return getFileBaseName() + QLatin1Char('.') + theImageFormatCB->currentText();
}

QString PrefStorageIndividualOptions::getTargetFolder() const
{
    if (!theCreateDirCB->isChecked())
        return theLocationLB->text();
    // The folder takes the parts without the number, so all stills of one name share it: "A_B"
    // below the location.
    return QDir::toNativeSeparators(theLocationLB->text() + QLatin1Char('/')
                                    + partsInPositionOrder().join(QLatin1Char('_')));
}

// Tries the path of the next still by creating an empty file and removing it. A file that exists
// already ends the test without a message.
void PrefStorageIndividualOptions::runWriteTest()
{
    const QString folder = getTargetFolder();
    const QString path = QFileInfo(folder + QLatin1Char('/') + getFileName()).absoluteFilePath();
    if (QFileInfo::exists(path))
        return;
    bool failed = false;
    bool createdFolder = false;
    if (theCreateDirCB->isChecked() && !QDir(folder).exists()) {
        // mkdir makes a single level, so a missing location fails here. createdFolder marks a
        // folder made only for the test, which is removed again below.
        createdFolder = QDir().mkdir(folder);
        failed = !createdFolder;
    }
    if (!failed) {
        // A name the file system cannot take in Latin-1 fails here as it would when saving.
        // NewOnly never opens a file that appeared meanwhile, so the test cannot delete one.
        const bool latin1 = QString::fromLatin1(path.toLatin1()) == path;
        QFile probe(path);
        failed = !latin1 || !probe.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!failed) {
            probe.close();
            probe.remove();
        }
    }
    // Comes after the probe is removed, because rmdir takes only an empty folder, and before the
    // box, which may stay open for long.
    if (createdFolder)
        QDir().rmdir(folder);
    if (failed)
        m_messageBox(QMessageBox::Warning,
                     QCoreApplication::translate("PrefStorageIndividualOptions", "Incorrect file name"),
                     QCoreApplication::translate("PrefStorageIndividualOptions",
                                                 "No perrmision to write file or incorrect character(s) in the file "
                                                 "components."));
}

void PrefStorageIndividualOptions::getImageFormat(QString& type, int& option) const
{
    type = theImageFormatCB->currentText();
    // Counts in the list that belongs to the type returned with it, so the two have to be used
    // together.
    option = theImageOptionsCB->currentIndex();
}

bool PrefStorageIndividualOptions::isShowAfterCapture() const
{
    return theShowDialogCB->isChecked();
}

bool PrefStorageIndividualOptions::isCreateFolderTarget() const
{
    return theCreateDirCB->isChecked();
}

void PrefStorageIndividualOptions::incrementStartNumber()
{
    theStartNbSB->setValue(theStartNbSB->value() + 1);
    // Stored at once, because closing the dialog reloads the settings and would bring the old
    // number back. It is read from the spin box, which keeps it within its range.
    ZuAppSettings::setValue(QStringLiteral("SIO_StartNumber"), theStartNbSB->value());
}

void PrefStorageIndividualOptions::slotImageType(int index)
{
    // Keeps this slot from being called again by its own change. The former state is put back,
    // since loadSettings comes here with signals blocked and needs them to stay so.
    const bool blocked = theImageFormatCB->blockSignals(true);
    theImageFormatCB->setCurrentIndex(index);
    theImageFormatCB->blockSignals(blocked);
    theImageOptionsCB->clear();
    theImageOptionsCB->addItems(imageOptions(index));
    theImageOptionsCB->setCurrentIndex(0);
}

void PrefStorageIndividualOptions::slotOrderChanged(int field)
{
    const int order = m_order[field]->currentIndex();
    m_field[field]->setVisible(order != 0);
    if (order == 0)
        return;
    // Two fields never share a position: the other one moves to the lowest free position.
    const int a = (field + 1) % kFields;
    const int b = (field + 2) % kFields;
    const int first = qMin(a, b);
    const int second = qMax(a, b);
    const int moved = m_order[first]->currentIndex() == order ? first
                      : m_order[second]->currentIndex() == order ? second : -1;
    if (moved < 0)
        return;
    const int other = moved == first ? second : first;
    // With fields at 1, 2 and 3 and the first set to 2, the second has to move: 2 is taken and 3
    // belongs to the third, so it gets 1.
    for (int candidate = 1; candidate <= kFields; ++candidate) {
        if (candidate != order && candidate != m_order[other]->currentIndex()) {
            // Calls this slot again for the moved field; its new position clashes with neither of
            // the others, so it ends there.
            m_order[moved]->setCurrentIndex(candidate);
            return;
        }
    }
}

void PrefStorageIndividualOptions::slotFieldEdited(int field, const QString& text)
{
    // A changed text makes a new name, so its numbering starts again.
    theStartNbSB->setValue(1);
    QString cleaned = text;
    for (const QChar forbidden : m_forbiddenCharacters)
        cleaned.replace(forbidden, QLatin1Char('_'));
    if (cleaned != text) {
        QApplication::beep();
        // Blocked so that the corrected text does not come back here as another edit.
        const bool blocked = m_field[field]->blockSignals(true);
        m_field[field]->setText(cleaned);
        m_field[field]->blockSignals(blocked);
    }
    runWriteTest();
}

void PrefStorageIndividualOptions::slotCreateFolderTarget(bool)
{
    runWriteTest();
}

void PrefStorageIndividualOptions::slotHelp()
{
    m_messageBox(QMessageBox::Information,
                 QCoreApplication::translate("PrefStorageIndividualOptions", "Individual Save Options Info"),
                 helpText());
}

QString PrefStorageIndividualOptions::helpText()
{
    // The text lives behind a translation key; a language without a translation of it (English
    // among them) gets this wording instead of the bare key.
    const char* key = "Individual-Save-Option-Text";
    const QString translated = QCoreApplication::translate("PrefStorageIndividualOptions", key);
    if (translated != QLatin1String(key))
        return translated;
    return QCoreApplication::translate("PrefStorageIndividualOptions",
        "Location: the folder the stills are saved in; choose it with Browse.\n\n"
        "File name: up to three parts joined in the order you give them: the barcode or QR-code field, "
        "the letters-and-numbers field, and the name field with its three-digit start number. "
        "Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back "
        "to 001 when the name's content changes. The parts are joined with \"_\" automatically. "
        "Special characters that cannot stand in a file name are replaced by \"_\" and reported.\n\n"
        "Image format: the file type of the stills and its options.\n\n"
        "The two check boxes are off by default.");
}

void PrefStorageIndividualOptions::slotLocationBrowse()
{
    QDir start(theLocationLB->text());
    if (!start.exists())
        start = QDir::current();
    const QString folder = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("PrefStorageIndividualOptions", "Open Directory"), start.absolutePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    // Cancelling gives an empty string and keeps the location. A choice changes only the form
    // until OK stores it.
    if (!folder.isEmpty())
        theLocationLB->setText(QDir::toNativeSeparators(folder));
}

void PrefStorageIndividualOptions::slotOK()
{
    // Has to come first: close() runs closeEvent, which reloads the settings. The form then holds
    // what was just stored, and the write test and the new name use that.
    storeSettings();
    close();
    runWriteTest();
    // closeEvent has set Rejected by now; exec() returns only after this slot has ended, so
    // Accepted is what its caller gets.
    setResult(QDialog::Accepted);
    emit signalNewIndividualFileName(getFileBaseName());
}

void PrefStorageIndividualOptions::slotCancel()
{
    reject();
}

void PrefStorageIndividualOptions::reject()
{
    // Escape arrives here too, and close() leads it through closeEvent, which drops the edits.
    // closeEvent does not call the base class, whose version would call reject() again.
    close();
}

void PrefStorageIndividualOptions::closeEvent(QCloseEvent* event)
{
    // Closing discards every edit since the last OK.
    loadSettings();
    event->accept();
    setResult(QDialog::Rejected);
}

void PrefStorageIndividualOptions::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Stored with every resize, so the size survives Cancel as well. loadSettings uses it only
    // together with the scale of 100.
    ZuAppSettings::setValue(QStringLiteral("SIO_Dialog_Width"), event->size().width());
    ZuAppSettings::setValue(QStringLiteral("SIO_Dialog_Height"), event->size().height());
    ZuAppSettings::setValue(QStringLiteral("SIO_Dialog_Scale"), 100);
}

// Gives the title bar strip if the main window has one, otherwise the main window itself, which
// may be null; setBarcodeMode checks for that.
QObject* PrefStorageIndividualOptions::barcodeWatched() const
{
    auto* window = qobject_cast<TaGuiMainWindowBase*>(m_mainWindow);
    QWidget* strip = window ? window->getTitleBarStrip() : nullptr;
    return strip ? static_cast<QObject*>(strip) : m_mainWindow;
}

void PrefStorageIndividualOptions::setBarcodeMode(bool on)
{
    QObject* watched = barcodeWatched();
    // The filter exists only while the mode is on, so a repeated call with the same value changes
    // and emits nothing.
    if (on && !m_barcodeFilter) {
        m_barcodeFilter = new TaBarcodeEventFilter(this, kBarcodeIntervalMs);
        if (watched)
            watched->installEventFilter(m_barcodeFilter);
        connect(m_barcodeFilter, &TaBarcodeEventFilter::signalKeyF4Pressed, this,
                &PrefStorageIndividualOptions::slotKeyF4Pressed);
        connect(m_barcodeFilter, &TaBarcodeEventFilter::signalTextChangedByBarcodeScener, this,
                &PrefStorageIndividualOptions::slotTextChangedByBarcodeScener);
        // A placeholder until slotOK sends a real name; leaving the mode sends an empty one.
        emit signalNewIndividualFileName(QStringLiteral("-----"));
    } else if (!on && m_barcodeFilter) {
        if (watched)
            watched->removeEventFilter(m_barcodeFilter);
        disconnect(m_barcodeFilter, nullptr, this, nullptr);
        delete m_barcodeFilter;
        m_barcodeFilter = nullptr;
        emit signalNewIndividualFileName(QString());
    }
}

void PrefStorageIndividualOptions::slotSettingsValueChanged(QString aKey, QVariant aVal)
{
    if (aKey == QLatin1String("ST_AutoSave"))
        setBarcodeMode(aVal.toInt() == 2);
}

void PrefStorageIndividualOptions::slotSettingsProfileChanged()
{
    // The new profile may hold another mode, so its value takes the same path as a change of the
    // setting.
    slotSettingsValueChanged(QStringLiteral("ST_AutoSave"), ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 0));
}

void PrefStorageIndividualOptions::slotKeyF4Pressed()
{
    // The check for a visible dialog keeps a second F4 from starting exec() inside the first.
    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() == 2 && !isVisible())
        exec();
}

void PrefStorageIndividualOptions::slotTextChangedByBarcodeScener(QString aText)
{
    m_lastBarcode = aText;
    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() != 2)
        return;
    if (!isVisible()) {
        // Goes through slotFieldEdited, so the number returns to 1 and the name is tested before
        // the dialog opens. Scanning the same text again changes nothing, and the number stays.
        m_field[0]->setText(aText);
        exec();
        return;
    }
    // An open dialog takes the code into the second or third field if that has the focus,
    // otherwise into the first.
    QLineEdit* target = m_field[1]->hasFocus() ? m_field[1] : m_field[2]->hasFocus() ? m_field[2] : m_field[0];
    target->setText(aText);
}
