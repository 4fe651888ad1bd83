/*
 * Lets the user pick the picture of an image block and reports the choice by signal instead of
 * writing it to the configuration. setConfig() copies path, picture and placement into the pane; a
 * click on the browse button runs the file dialog, reads the file and emits the new pair. Storing
 * it is left to whoever is connected to the signal.
 */
#include "TaImageNodeOptionsWidget.h"

#include "TaFileDialog.h"
#include "TaImageNodeCfg.h"
#include "ZuAppSettings.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

QString TaImageNodeOptionsWidget::directorySettingKey()
{
    return QStringLiteral("ImageNodeDirectoryPath");
}

TaImageNodeOptionsWidget::TaImageNodeOptionsWidget(QWidget* parent)
    : TaPictureBlockOptionsWidget(parent, QStringLiteral("TaImageNodeOptionsWidget"), tr("Image view"))
{
    m_browseButton = new QPushButton(tr("Browse"), this);
    m_browseButton->setObjectName(QStringLiteral("accentButton"));
    grid()->addWidget(m_browseButton, 3, 0);
    connect(m_browseButton, &QPushButton::clicked, this, &TaImageNodeOptionsWidget::slotOnBrowseButtonClicked);
}

TaImageNodeOptionsWidget::~TaImageNodeOptionsWidget() = default;

void TaImageNodeOptionsWidget::setConfig(const TaBaseEditorNodeCfg* cfg)
{
    const auto* imageCfg = qobject_cast<const TaImageNodeCfg*>(cfg);
    if (!imageCfg)
        return;
    showPlacement(imageCfg->alignment(), imageCfg->widthPercent(), imageCfg->rotation());
    m_imagePath = imageCfg->imagePath();
    m_picture = imageCfg->picture();
}

void TaImageNodeOptionsWidget::slotOnBrowseButtonClicked()
{
    const QString folder = ZuAppSettings::value(directorySettingKey(), QString()).toString();
    const QStringList files = TaFileDialog::getOpenFileNames(this, tr("Choose image file"), folder,
                                                             tr("Image file(*.png *.jpg *.gif *.tif *.bmp)"));
    if (files.isEmpty())
        return;
    // The dialog can return several files, but a block holds one picture, so only the first
    // counts.
    const QFileInfo chosen(files.first());
    // Stored before the picture is read, so the folder is remembered even when the file holds no
    // usable picture.
    ZuAppSettings::setValue(directorySettingKey(), chosen.absolutePath());
    m_imagePath = chosen.absoluteFilePath();
    m_picture = TaImageNodeCfg::readPicture(m_imagePath);
    emit signalImagePathChanged(m_imagePath, m_picture);
}
