#pragma once

#include "TaPictureBlockWidget.h"
#include "TaImageNodeOptionsWidget.h"

#include <QPointer>
#include <QString>

class TaImageNodeCfg;

// An image block on a report page: the configuration's picture, or, when it has none, the
// picture of the file it names.
class TaImageWidget : public TaPictureBlockWidget
{
    Q_OBJECT

public:
    // The configuration is not owned and outlives the widget.
    TaImageWidget(QWidget* parent, TaImageNodeCfg* cfg);
    ~TaImageWidget() override;

    const QString& displayName() const override;
    TaBaseOptionsWidget* createOptionsWidget(QWidget* parent, bool showPlacementOptions) override;
    // Shows another image block; not while its options are open.
    bool showConfig(TaBaseEditorNodeCfg* cfg) override;

    const QString& imagePath() const { return m_imagePath; }
    TaImageNodeCfg* config() const { return m_cfg; }
    TaImageNodeOptionsWidget* optionsWidget() const { return m_optionsWidget; }

public slots:
    void slotImagePathChanged(QString aPath, QPixmap aImage);

protected:
    // Stores everything and announces it, changed or not.
    void writeBack() override;

private:
    // The configuration's picture, or else the picture of its file, read once for all the blocks
    // that this widget shows with that file: one picture, written once into a printed report.
    QPixmap pictureOf(const TaImageNodeCfg* cfg);

    TaImageNodeCfg* m_cfg;
    QPointer<TaImageNodeOptionsWidget> m_optionsWidget;
    QString m_imagePath;
    QString m_readPath;
    QPixmap m_readPicture;
};
