#pragma once

#include "TaReportKeywords.h"

#include <QJsonObject>
#include <QObject>

class TaReportKernelData;

// What every node, configuration and widget of one template shares: the page geometry, the report
// keywords and the measurement data source, with the signals that report a changed content
// height and a modified template. Owned by its template model; made without a Qt parent.
// GUI thread only.
class TaTemplateContext : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultPageWidth = 952;
    static constexpr int kDefaultContentHeight = 1346;
    static constexpr float kDefaultMarginFraction = 0.12f;
    // The geometry a template file may bring; values outside are kept out of the context.
    static constexpr int kMinPageWidth = 100;
    static constexpr int kMaxPageWidth = 10000;
    static constexpr double kMaxMarginFraction = 0.45;

    // The data source is not owned and may be null (a template that never shows measurements).
    explicit TaTemplateContext(TaReportKernelData* kernelData);
    ~TaTemplateContext() override;

    // The context's part of a template file: "marginWidth", then "pageWidth". Always true.
    virtual bool saveToJson(QJsonObject& json) const;
    // Reads each key only when present; an absent key, and a page width or margin outside the
    // allowed range (logged as a warning), keep the current value. Always true.
    virtual bool loadFromJson(const QJsonObject& json);
    // Page width 952, content height 1346, margin fraction 0.12; emits nothing.
    virtual void resetToDefaults();
    // Each activation of the data source is paired with one deactivation: the source counts them.
    virtual void activate();
    virtual void deactivate();

    TaReportKernelData* kernelData() const { return m_kernelData; }
    TaReportKeywords& keywords() { return m_keywords; }
    const TaReportKeywords& keywords() const { return m_keywords; }
    bool isActive() const { return m_active; }

    int pageWidth() const { return m_pageWidth; }
    // Emits nothing: the page view sets it through the template model and rebuilds itself.
    void setPageWidth(int width) { m_pageWidth = width; }
    int contentHeight() const { return m_contentHeight; }
    // Emits signalContentHeightChanged only when the height differs from the stored one.
    void setContentHeight(int height);
    float marginFraction() const { return m_marginFraction; }
    void setMarginFraction(float fraction) { m_marginFraction = fraction; }

    // Each side margin of a block in scene units: page width times margin fraction in single
    // precision, truncated (114 for the default page).
    int marginWidth() const { return marginWidthOf(m_pageWidth, m_marginFraction); }
    // The width left for a block's content between both margins (724 for the default page).
    int contentWidth() const { return contentWidthOf(m_pageWidth, m_marginFraction); }
    static int marginWidthOf(int pageWidth, float marginFraction);
    static int contentWidthOf(int pageWidth, float marginFraction);
    // The content width of the context, or of the default page when there is none.
    static int contentWidthOf(const TaTemplateContext* context);

    // Node widgets call it when the operator changed a configuration.
    void notifyTemplateModified();

signals:
    void signalContentHeightChanged();
    void signalTemplateModified();

private:
    TaReportKernelData* m_kernelData;
    TaReportKeywords m_keywords;
    bool m_active = false;
    int m_pageWidth = kDefaultPageWidth;
    int m_contentHeight = kDefaultContentHeight;
    float m_marginFraction = kDefaultMarginFraction;
};
