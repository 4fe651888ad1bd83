#pragma once

#include "TaPictureBlockOptionsWidget.h"

#include <QPixmap>
#include <QString>

class QPushButton;

// The options pane of an image block: width, rotation, alignment and the picture file.
class TaImageNodeOptionsWidget : public TaPictureBlockOptionsWidget
{
    Q_OBJECT

public:
    // The setting that remembers the folder of the last picture chosen.
    static QString directorySettingKey();

    explicit TaImageNodeOptionsWidget(QWidget* parent);
    ~TaImageNodeOptionsWidget() override;

    // Shows an image configuration without emitting; other configurations are ignored.
    void setConfig(const TaBaseEditorNodeCfg* cfg) override;

    const QString& imagePath() const { return m_imagePath; }
    const QPixmap& picture() const { return m_picture; }
    QPushButton* browseButton() const { return m_browseButton; }

signals:
    void signalImagePathChanged(QString aPath, QPixmap aImage);

public slots:
    // Asks for a picture file, starting in the folder of the last one; a cancelled dialog
    // changes nothing.
    void slotOnBrowseButtonClicked();

private:
    QPushButton* m_browseButton = nullptr;
    QString m_imagePath;
    QPixmap m_picture;
};
