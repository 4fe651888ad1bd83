#pragma once

#include "FrameData.h"
#include "TaMeasuredValuesSource.h"
#include "TaReportDataSource.h"

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVector>
#include <functional>

class TaTemplateContext;
class ZuGsManipulator;
class ZuKernelData;
class ZuKernelObjectData;
class ZuKernelObjectDataDescr;
class iZUKernelImage;

// The measurement data source of the report tool: how report templates and the statistics see the
// image editor. It lists the values of the kernel's measurement objects as rows, keeps the rows
// current while anybody has it active, and keeps a picture of the current camera image, plain and
// with the editor's objects drawn in.
//
// Rows: kernel object types ascending, then object indexes ascending, then the manipulator's order
// of value names; one row per available value with a text, of the types whose manipulator reports
// values (flag 0x200). They are rebuilt after a delay that adapts to how long a rebuild takes
// (10 to 500 ms; the wait is three times the delay), so a burst of changes costs one rebuild.
//
// Pictures: while active, every 250 ms, and only while some receiver listens to one of the picture
// signals; fetched at twice the content width of the template's page (500 without a template),
// never above full resolution. A kernel image that needs time answers with a tag and delivers the
// picture later; only fragments with a tag asked for here are taken, of the kernel image that is
// current now.
//
// Activation is counted: every setActive(true) is paired with one setActive(false).
//
// Made without a parent; owned by the report tool's plug-in object. GUI thread only.
class TaReportKernelData : public TaMeasuredValuesSource, public TaReportDataSource
{
    Q_OBJECT

public:
    // Monotonic milliseconds; a rebuild measures its own duration with it.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kMinUpdateDelayMs = 10;
    static constexpr qint64 kMaxUpdateDelayMs = 500;
    static constexpr int kUpdateWaitFactor = 3;
    static constexpr int kCameraImageIntervalMs = 250;
    // The content width that pictures are fetched for when no template context is set.
    static constexpr int kContentWidthWithoutContext = 500;
    // Requests whose fragments are still awaited; older ones are forgotten.
    static constexpr int kMaxPendingFragments = 16;

    // Without a clock, the steady clock of the system.
    explicit TaReportKernelData(Clock clock = Clock());
    ~TaReportKernelData() override;

    // The camera picture with the editor's objects, or the plain one; null before the first.
    void getCameraImage(QPixmap& image, bool withMeasurements) const;

    void setTemplateContext(TaTemplateContext* context) override;
    TaTemplateContext* templateContext() const;
    // A deactivation that no activation precedes is logged and changes nothing.
    void setActive(bool active) override;
    int activeCount() const { return m_activeCount; }

    qint64 updateDelay() const { return m_updateDelayMs; }
    // The wait of the pending rebuild in milliseconds; -1 when none is pending.
    int pendingUpdateWaitMs() const;

    // The delay after a rebuild of rebuildMs under delayMs: raised to a slower rebuild (at most
    // 500), lowered to twice a rebuild faster than half of it (at least 10), else kept.
    static qint64 adaptedUpdateDelay(qint64 delayMs, qint64 rebuildMs);
    // The scale pictures are fetched at: twice the content width over the image width, at most 1.
    static float fetchScale(int contentWidth, int imageWidth);
    // The graphics object type -> value indexes by position in the manipulator's value names.
    static const QMap<int, QVector<int>>& valueIndexTable();
    // The value index of a value name of a manipulator of that object type; 0 when the table has
    // no entry for the type or the position.
    static int valueIndexOf(int objectType, const QStringList& valueNames, const QString& name);

signals:
    // After signalMeasuredValuesChanged() (inherited), in this order.
    void signalCameraImageChanged();
    void signalCameraImageWithDataChanged();

public slots:
    void slotDelayedPrepareCameraImage();
    void slotDelayedMeasurementsUpdate();
    void slotObjectCreated(int aType, int aIndex, const ZuKernelObjectData* aObject);
    void slotObjectChanged(int aType, int aIndex, const ZuKernelObjectData* aObject);
    void slotObjectRemoved(int aType, int aIndex);
    void slotSettingsModified(QStringList aKeys, QVariantList aVals);
    void slotProfileChanged();
    void slotLengthUnitChanged();
    void slotAngleUnitChanged();
    // Takes a fragment this source asked for; leaves every other fragment to its own requester.
    void slotImageFragmentReady(FrameData aFrameData, bool& aHandled);

private slots:
    void slotKernelImageChanged();

private:
    void appendObjectValues(int index, ZuGsManipulator* manipulator, const ZuKernelObjectData* objectData,
                            const ZuKernelObjectDataDescr* descriptor);
    int valueIndexOf(ZuGsManipulator* manipulator, const QString& name) const;
    void scheduleMeasurementsUpdate();
    bool readSignDigits();
    void objectChanged(int type);
    void connectSources();
    void disconnectSources();
    void followKernelImage(iZUKernelImage* image);
    void showFragment(const FrameData& fragment);
    int contentWidth() const;

    ZuKernelData* m_kernel;
    quint32 m_signDigits = 0;
    int m_activeCount = 0;
    QPointer<TaTemplateContext> m_templateContext;
    QTimer m_cameraImageTimer;
    QTimer m_updateTimer;
    QPixmap m_cameraImage;
    QPixmap m_cameraImageWithData;
    qint64 m_updateDelayMs = kMinUpdateDelayMs;
    bool m_drawMeasurements = false;
    Clock m_clock;
    // The kernel image whose fragments are followed, and the tags asked of it, oldest first.
    QPointer<iZUKernelImage> m_followedImage;
    QVector<int> m_pendingTags;
};
