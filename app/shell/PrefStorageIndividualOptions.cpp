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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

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

QString key(const char* name, int field)
{
    return QStringLiteral("SIO_%1%2").arg(QLatin1String(name)).arg(field + 1);
}

} // namespace

PrefStorageIndividualOptions::PrefStorageIndividualOptions(QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_mainWindow(mainWindow)
    , m_messageBox([](QMessageBox::Icon icon, const QString& title, const QString& text) {
        QMessageBox box(icon, title, text, QMessageBox::Ok);
        box.exec();
    })
{
    buildForm();
    loadSettings();
    QFont comboFont = font();
    comboFont.setPixelSize(16);
    for (QComboBox* combo : {theOrderCB[0], theOrderCB[1], theOrderCB[2], theImageFormatCB, theImageOptionsCB}) {
        combo->setFont(comboFont);
        combo->setIconSize(QSize(12, 12));
    }
    ZuAppSettings* settings = ZuAppSettings::getInstance();
    connect(settings, &ZuAppSettings::signalProfileChanged, this, &PrefStorageIndividualOptions::slotSettingsProfileChanged);
    connect(settings, &ZuAppSettings::signalValueSet, this, &PrefStorageIndividualOptions::slotSettingsValueChanged);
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

void PrefStorageIndividualOptions::buildForm()
{
    setObjectName(QStringLiteral("PrefStorageIndividualOptionsUi"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "File Save Settings"));
    resize(703, 409);
    auto* layout = new QVBoxLayout(this);

    auto* location = new QGroupBox(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Location"), this);
    auto* locationRow = new QHBoxLayout(location);
    theLocationLB = new QLabel(location);
    theLocationLB->setObjectName(QStringLiteral("theLocationLB"));
    theLocationPB = new QPushButton(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Browse..."), location);
    theLocationPB->setObjectName(QStringLiteral("theLocationPB"));
    theLocationPB->setFixedSize(90, 24);
    locationRow->addWidget(theLocationLB, 1);
    locationRow->addWidget(theLocationPB);
    layout->addWidget(location);

    auto* name = new QGroupBox(
        QCoreApplication::translate("PrefStorageIndividualOptionsUi", "File Name (Prefix + 3-digit number)"), this);
    auto* grid = new QGridLayout(name);
    const QString descriptions[kFields] = {QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Barcode"),
                                           QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Letters | Numbers"),
                                           QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Name")};
    for (int field = 0; field < kFields; ++field) {
        const QString number = QString::number(field + 1);
        theOrderCB[field] = new QComboBox(name);
        theOrderCB[field]->setObjectName(QStringLiteral("theOrder%1CB").arg(number));
        theOrderCB[field]->addItems({"0", "1", "2", "3"});
        theDescrLE[field] = new QLineEdit(descriptions[field], name);
        theDescrLE[field]->setObjectName(QStringLiteral("theDescr%1LE").arg(number));
        theDescrLE[field]->setReadOnly(true);
        theDescrLE[field]->setAcceptDrops(false);
        theDescrLE[field]->setFixedWidth(125);
        theFieldTE[field] = new QLineEdit(name);
        theFieldTE[field]->setObjectName(QStringLiteral("theField%1TE").arg(number));
        grid->addWidget(theOrderCB[field], field, 0);
        grid->addWidget(theDescrLE[field], field, 1);
        grid->addWidget(theFieldTE[field], field, 2);
        connect(theOrderCB[field], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, field](int) { slotOrderChanged(field); });
        connect(theFieldTE[field], &QLineEdit::textChanged, this,
                [this, field](const QString& text) { slotFieldEdited(field, text); });
    }
    theStartNbSB = new QSpinBox(name);
    theStartNbSB->setObjectName(QStringLiteral("theStartNbSB"));
    theStartNbSB->setRange(1, 999);
    theStartNbSB->setAlignment(Qt::AlignRight);
    theStartNbSB->setFixedWidth(45);
    grid->addWidget(new QLabel(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Start Number:"), name), 0, 3);
    grid->addWidget(theStartNbSB, 0, 4);
    layout->addWidget(name);

    auto* format = new QGroupBox(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Image Format"), this);
    auto* formatRow = new QHBoxLayout(format);
    theImageFormatCB = new QComboBox(format);
    theImageFormatCB->setObjectName(QStringLiteral("theImageFormatCB"));
    theImageFormatCB->setMinimumWidth(80);
    theImageFormatCB->addItems({"bmp", "jpg", "tif", "png"});
    theImageOptionsCB = new QComboBox(format);
    theImageOptionsCB->setObjectName(QStringLiteral("theImageOptionsCB"));
    formatRow->addWidget(new QLabel(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Type:"), format));
    formatRow->addWidget(theImageFormatCB);
    formatRow->addStretch();
    formatRow->addWidget(new QLabel(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Options:"), format));
    formatRow->addWidget(theImageOptionsCB);
    layout->addWidget(format);
    connect(theImageFormatCB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PrefStorageIndividualOptions::slotImageType);

    theShowDialogCB = new QCheckBox(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Show this dialog after capture"), this);
    theCreateDirCB = new QCheckBox(
        QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Create new target folder from file name"), this);
    theShowDialogCB->setObjectName(QStringLiteral("theShowDialogCB"));
    theCreateDirCB->setObjectName(QStringLiteral("theCreateDirCB"));
    connect(theCreateDirCB, &QCheckBox::clicked, this, &PrefStorageIndividualOptions::slotCreateFolderTarget);
    layout->addWidget(theShowDialogCB);
    layout->addWidget(theCreateDirCB);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    theOKPB = new QPushButton(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "OK"), this);
    theCancelPB = new QPushButton(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Cancel"), this);
    theHelpPB = new QPushButton(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Help"), this);
    theOKPB->setObjectName(QStringLiteral("theOKPB"));
    theCancelPB->setObjectName(QStringLiteral("theCancelPB"));
    theHelpPB->setObjectName(QStringLiteral("theHelpPB"));
    for (QPushButton* button : {theOKPB, theCancelPB, theHelpPB}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(theLocationPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotLocationBrowse);
    connect(theOKPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotOK);
    connect(theCancelPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotCancel);
    connect(theHelpPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotHelp);
    setTabOrder(theLocationPB, theOrderCB[0]);
    setTabOrder(theOrderCB[0], theDescrLE[0]);
    setTabOrder(theDescrLE[0], theFieldTE[0]);
    setTabOrder(theFieldTE[0], theStartNbSB);
    setTabOrder(theStartNbSB, theOrderCB[1]);
    setTabOrder(theOrderCB[1], theDescrLE[1]);
    setTabOrder(theDescrLE[1], theFieldTE[1]);
    setTabOrder(theFieldTE[1], theOrderCB[2]);
    setTabOrder(theOrderCB[2], theDescrLE[2]);
    setTabOrder(theDescrLE[2], theFieldTE[2]);
    setTabOrder(theFieldTE[2], theImageFormatCB);
    setTabOrder(theImageFormatCB, theImageOptionsCB);
    setTabOrder(theImageOptionsCB, theShowDialogCB);
    setTabOrder(theShowDialogCB, theCreateDirCB);
    setTabOrder(theCreateDirCB, theOKPB);
    setTabOrder(theOKPB, theCancelPB);
    setTabOrder(theCancelPB, theHelpPB);
}

void PrefStorageIndividualOptions::loadSettings()
{
    const QString mediaPath = ZuAppSettings::value(QStringLiteral("MediaPath"), ZuAppSettings::getUserImagesPath()).toString();
    const int width = ZuAppSettings::value(QStringLiteral("SIO_Dialog_Width"), 0).toInt();
    const int height = ZuAppSettings::value(QStringLiteral("SIO_Dialog_Height"), 0).toInt();
    if (qint64(width) * height >= 1 && ZuAppSettings::value(QStringLiteral("SIO_Dialog_Scale"), 0).toInt() == 100)
        resize(width, height);
    const QList<QWidget*> quiet{theLocationLB, theStartNbSB, theImageFormatCB, theImageOptionsCB, theShowDialogCB,
                                theCreateDirCB, theOrderCB[0], theOrderCB[1], theOrderCB[2], theFieldTE[0],
                                theFieldTE[1], theFieldTE[2]};
    for (QWidget* widget : quiet)
        widget->blockSignals(true);
    theLocationLB->setText(ZuAppSettings::value(QStringLiteral("SIO_Location"), mediaPath).toString());
    for (int field = 0; field < kFields; ++field) {
        theOrderCB[field]->setCurrentIndex(ZuAppSettings::value(key("Order", field), field + 1).toInt());
        theFieldTE[field]->setText(ZuAppSettings::value(key("Text", field), QString()).toString());
        theFieldTE[field]->setVisible(theOrderCB[field]->currentIndex() != 0);
    }
    theStartNbSB->setValue(ZuAppSettings::value(QStringLiteral("SIO_StartNumber"), 1).toInt());
    slotImageType(ZuAppSettings::value(QStringLiteral("SIO_ImageType"), 1).toInt());
    theImageOptionsCB->setCurrentIndex(ZuAppSettings::value(QStringLiteral("SIO_ImageOption"), 0).toInt());
    theShowDialogCB->setChecked(ZuAppSettings::value(QStringLiteral("SIO_ShowDialog"), false).toBool());
    theCreateDirCB->setChecked(ZuAppSettings::value(QStringLiteral("SIO_CreateFolder"), false).toBool());
    for (QWidget* widget : quiet)
        widget->blockSignals(false);
}

void PrefStorageIndividualOptions::storeSettings()
{
    ZuAppSettings::setValue(QStringLiteral("SIO_Location"), theLocationLB->text());
    for (int field = 0; field < kFields; ++field)
        ZuAppSettings::setValue(key("Order", field), theOrderCB[field]->currentIndex());
    for (int field = 0; field < kFields; ++field)
        ZuAppSettings::setValue(key("Text", field), theFieldTE[field]->text());
    ZuAppSettings::setValue(QStringLiteral("SIO_StartNumber"), theStartNbSB->value());
    ZuAppSettings::setValue(QStringLiteral("SIO_ImageType"), theImageFormatCB->currentIndex());
    ZuAppSettings::setValue(QStringLiteral("SIO_ImageOption"), theImageOptionsCB->currentIndex());
    ZuAppSettings::setValue(QStringLiteral("SIO_ShowDialog"), theShowDialogCB->isChecked());
    ZuAppSettings::setValue(QStringLiteral("SIO_CreateFolder"), theCreateDirCB->isChecked());
}

QStringList PrefStorageIndividualOptions::partsInPositionOrder() const
{
    QStringList parts;
    for (int position = 1; position <= kFields; ++position) {
        for (int field = 0; field < kFields; ++field) {
            if (theOrderCB[field]->currentIndex() != position)
                continue;
            // A part goes into a file or folder name: "." and ".." are dropped like empty texts.
            const QString part = TaStillNaming::safeComponent(theFieldTE[field]->text());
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
    return QDir::toNativeSeparators(theLocationLB->text() + QLatin1Char('/')
                                    + partsInPositionOrder().join(QLatin1Char('_')));
}

void PrefStorageIndividualOptions::runWriteTest()
{
    const QString folder = getTargetFolder();
    const QString path = QFileInfo(folder + QLatin1Char('/') + getFileName()).absoluteFilePath();
    if (QFileInfo::exists(path))
        return;
    bool failed = false;
    bool createdFolder = false;
    if (theCreateDirCB->isChecked() && !QDir(folder).exists()) {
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
    ZuAppSettings::setValue(QStringLiteral("SIO_StartNumber"), theStartNbSB->value());
}

void PrefStorageIndividualOptions::slotImageType(int index)
{
    const bool blocked = theImageFormatCB->blockSignals(true);
    theImageFormatCB->setCurrentIndex(index);
    theImageFormatCB->blockSignals(blocked);
    theImageOptionsCB->clear();
    theImageOptionsCB->addItems(imageOptions(index));
    theImageOptionsCB->setCurrentIndex(0);
}

void PrefStorageIndividualOptions::slotOrderChanged(int field)
{
    const int order = theOrderCB[field]->currentIndex();
    theFieldTE[field]->setVisible(order != 0);
    if (order == 0)
        return;
    // Two fields never share a position: the other one moves to the lowest free position.
    const int a = (field + 1) % kFields;
    const int b = (field + 2) % kFields;
    const int first = qMin(a, b);
    const int second = qMax(a, b);
    const int moved = theOrderCB[first]->currentIndex() == order ? first
                      : theOrderCB[second]->currentIndex() == order ? second : -1;
    if (moved < 0)
        return;
    const int other = moved == first ? second : first;
    for (int candidate = 1; candidate <= kFields; ++candidate) {
        if (candidate != order && candidate != theOrderCB[other]->currentIndex()) {
            theOrderCB[moved]->setCurrentIndex(candidate);
            return;
        }
    }
}

void PrefStorageIndividualOptions::slotFieldEdited(int field, const QString& text)
{
    theStartNbSB->setValue(1);
    QString cleaned = text;
    for (const QChar forbidden : m_forbiddenCharacters)
        cleaned.replace(forbidden, QLatin1Char('_'));
    if (cleaned != text) {
        QApplication::beep();
        const bool blocked = theFieldTE[field]->blockSignals(true);
        theFieldTE[field]->setText(cleaned);
        theFieldTE[field]->blockSignals(blocked);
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
    if (!folder.isEmpty())
        theLocationLB->setText(QDir::toNativeSeparators(folder));
}

void PrefStorageIndividualOptions::slotOK()
{
    storeSettings();
    close();
    runWriteTest();
    setResult(QDialog::Accepted);
    emit signalNewIndividualFileName(getFileBaseName());
}

void PrefStorageIndividualOptions::slotCancel()
{
    reject();
}

void PrefStorageIndividualOptions::reject()
{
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
    ZuAppSettings::setValue(QStringLiteral("SIO_Dialog_Width"), event->size().width());
    ZuAppSettings::setValue(QStringLiteral("SIO_Dialog_Height"), event->size().height());
    ZuAppSettings::setValue(QStringLiteral("SIO_Dialog_Scale"), 100);
}

QObject* PrefStorageIndividualOptions::barcodeWatched() const
{
    auto* window = qobject_cast<TaGuiMainWindowBase*>(m_mainWindow);
    QWidget* strip = window ? window->getTitleBarStrip() : nullptr;
    return strip ? static_cast<QObject*>(strip) : m_mainWindow;
}

void PrefStorageIndividualOptions::setBarcodeMode(bool on)
{
    QObject* watched = barcodeWatched();
    if (on && !m_barcodeFilter) {
        m_barcodeFilter = new TaBarcodeEventFilter(this, kBarcodeIntervalMs);
        if (watched)
            watched->installEventFilter(m_barcodeFilter);
        connect(m_barcodeFilter, &TaBarcodeEventFilter::signalKeyF4Pressed, this,
                &PrefStorageIndividualOptions::slotKeyF4Pressed);
        connect(m_barcodeFilter, &TaBarcodeEventFilter::signalTextChangedByBarcodeScener, this,
                &PrefStorageIndividualOptions::slotTextChangedByBarcodeScener);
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
    slotSettingsValueChanged(QStringLiteral("ST_AutoSave"), ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 0));
}

void PrefStorageIndividualOptions::slotKeyF4Pressed()
{
    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() == 2 && !isVisible())
        exec();
}

void PrefStorageIndividualOptions::slotTextChangedByBarcodeScener(QString aText)
{
    m_lastBarcode = aText;
    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() != 2)
        return;
    if (!isVisible()) {
        theFieldTE[0]->setText(aText);
        exec();
        return;
    }
    QLineEdit* target = theFieldTE[1]->hasFocus() ? theFieldTE[1] : theFieldTE[2]->hasFocus() ? theFieldTE[2] : theFieldTE[0];
    target->setText(aText);
}
