#include "PrefStorageIndividualOptions.h"

#include "ZuAppSettings.h"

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

QString key(const char* name, int field)
{
    return QStringLiteral("SIO_%1%2").arg(QLatin1String(name)).arg(field + 1);
}

} // namespace

PrefStorageIndividualOptions::PrefStorageIndividualOptions(QWidget* mainWindow)
    : QDialog(mainWindow)
{
    buildForm();
    loadSettings();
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
    theLocationPB = new QPushButton(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Browse..."), location);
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
        theOrderCB[field] = new QComboBox(name);
        theOrderCB[field]->addItems({"0", "1", "2", "3"});
        theDescrLE[field] = new QLineEdit(descriptions[field], name);
        theDescrLE[field]->setReadOnly(true);
        theDescrLE[field]->setFixedWidth(125);
        theFieldTE[field] = new QLineEdit(name);
        grid->addWidget(theOrderCB[field], field, 0);
        grid->addWidget(theDescrLE[field], field, 1);
        grid->addWidget(theFieldTE[field], field, 2);
        connect(theOrderCB[field], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, field](int) { slotOrderChanged(field); });
        connect(theFieldTE[field], &QLineEdit::textChanged, this,
                [this, field](const QString& text) { slotFieldEdited(field, text); });
    }
    theStartNbSB = new QSpinBox(name);
    theStartNbSB->setRange(1, 999);
    grid->addWidget(new QLabel(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Start Number:"), name), 0, 3);
    grid->addWidget(theStartNbSB, 0, 4);
    layout->addWidget(name);

    auto* format = new QGroupBox(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Image Format"), this);
    auto* formatRow = new QHBoxLayout(format);
    theImageFormatCB = new QComboBox(format);
    theImageFormatCB->addItems({"bmp", "jpg", "tif", "png"});
    theImageOptionsCB = new QComboBox(format);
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
    layout->addWidget(theShowDialogCB);
    layout->addWidget(theCreateDirCB);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    theOKPB = new QPushButton(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "OK"), this);
    theCancelPB = new QPushButton(QCoreApplication::translate("PrefStorageIndividualOptionsUi", "Cancel"), this);
    for (QPushButton* button : {theOKPB, theCancelPB}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(theLocationPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotLocationBrowse);
    connect(theOKPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotOK);
    connect(theCancelPB, &QPushButton::clicked, this, &PrefStorageIndividualOptions::slotCancel);
}

void PrefStorageIndividualOptions::loadSettings()
{
    const QString mediaPath = ZuAppSettings::value(QStringLiteral("MediaPath"), ZuAppSettings::getUserImagesPath()).toString();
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
            if (!theFieldTE[field]->text().isEmpty())
                parts << theFieldTE[field]->text();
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
