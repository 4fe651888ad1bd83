#pragma once

#include "TaPictureBlockWidget.h"
#include "TaCameraImageNodeOptionsWidget.h"

#include <QPointer>

class TaCameraImageNodeCfg;
class TaReportKernelData;

// A camera image block on a report page: the picture the image editor shows, plain or with the
// measurement objects drawn in, as the measurement data source keeps it (refreshed every 250 ms
// while a template is active). Listening to the picture with measurements makes the data source
// draw them in.
class TaCameraImageWidget : public TaPictureBlockWidget
{
    Q_OBJECT

public:
    // The configuration is not owned and outlives the widget.
    TaCameraImageWidget(QWidget* parent, TaCameraImageNodeCfg* cfg);
    ~TaCameraImageWidget() override;

    const QString& displayName() const override;
    TaBaseOptionsWidget* createOptionsWidget(QWidget* parent, bool showPlacementOptions) override;
    // Shows another camera image block; not while its options are open.
    bool showConfig(TaBaseEditorNodeCfg* cfg) override;

    bool renderMeasurements() const { return m_renderMeasurements; }
    TaCameraImageNodeCfg* config() const { return m_cfg; }
    TaCameraImageNodeOptionsWidget* optionsWidget() const { return m_optionsWidget; }

public slots:
    // The data source has a new plain picture: taken when measurements are not shown.
    void slotCameraImageChanged();
    // The data source has a new picture with measurements: taken when they are shown.
    void slotCameraImageWithDataChanged();
    void slotRenderMeasurementsStateChanged(int aState);

protected:
    void writeBack() override;

private:
    TaReportKernelData* dataSource() const;
    void takePicture();

    TaCameraImageNodeCfg* m_cfg;
    QPointer<TaCameraImageNodeOptionsWidget> m_optionsWidget;
    bool m_renderMeasurements;
};
