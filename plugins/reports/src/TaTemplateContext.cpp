/*
 * Carries the page geometry of one template between its JSON form, its setters and the code that
 * lays out blocks. Loading checks page width and margin fraction separately, so a refused value
 * does not stop the other; the setters store what they are given. Margin and content widths are
 * computed on demand by static functions, which also serve callers without a context. Activation
 * is recorded here and passed on to the data source when there is one.
 */
#include "TaTemplateContext.h"

#include "TaReportKernelData.h"
#include "ZuAppStatus.h"

namespace {

const QString kPageWidthKey = QStringLiteral("pageWidth");
const QString kMarginWidthKey = QStringLiteral("marginWidth");
const QString kSource = QStringLiteral("TaTemplateContext::loadFromJson");

enum WarningCode { PageWidthOutOfRange = 1, MarginOutOfRange = 2 };

void warnKept(int code, const QString& message)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Warning, code, message, kSource);
}

} // namespace

TaTemplateContext::TaTemplateContext(TaReportKernelData* kernelData)
    : m_kernelData(kernelData)
{
}

TaTemplateContext::~TaTemplateContext() = default;

bool TaTemplateContext::saveToJson(QJsonObject& json) const
{
    // Despite its key this is the fraction of the page width, not a width in units. The content
    // height is not written, so a load leaves it as it was.
    json.insert(kMarginWidthKey, double(m_marginFraction));
    json.insert(kPageWidthKey, m_pageWidth);
    return true;
}

bool TaTemplateContext::loadFromJson(const QJsonObject& json)
{
    // A number that is not whole (or not a number) reads as 0, which the range then keeps out: a
    // page of that width would divide the report into nothing.
    if (json.contains(kPageWidthKey)) {
        const int width = json.value(kPageWidthKey).toInt(0);
        if (width >= kMinPageWidth && width <= kMaxPageWidth) {
            m_pageWidth = width;
        } else {
            warnKept(PageWidthOutOfRange, QStringLiteral("Page width %1 is outside %2 to %3; %4 is kept")
                                              .arg(width)
                                              .arg(kMinPageWidth)
                                              .arg(kMaxPageWidth)
                                              .arg(m_pageWidth));
        }
    }
    if (json.contains(kMarginWidthKey)) {
        const double fraction = json.value(kMarginWidthKey).toDouble(0.0);
        if (fraction >= 0.0 && fraction <= kMaxMarginFraction) {
            m_marginFraction = float(fraction);
        } else {
            warnKept(MarginOutOfRange, QStringLiteral("Margin fraction %1 is outside 0 to %2; %3 is kept")
                                           .arg(fraction)
                                           .arg(kMaxMarginFraction)
                                           .arg(double(m_marginFraction)));
        }
    }
    return true;
}

void TaTemplateContext::resetToDefaults()
{
    m_pageWidth = kDefaultPageWidth;
    m_contentHeight = kDefaultContentHeight;
    m_marginFraction = kDefaultMarginFraction;
}

void TaTemplateContext::activate()
{
    // Recorded even without a data source, so isActive() answers the same either way.
    m_active = true;
    if (m_kernelData)
        m_kernelData->setActive(true);
}

void TaTemplateContext::deactivate()
{
    m_active = false;
    if (m_kernelData)
        m_kernelData->setActive(false);
}

void TaTemplateContext::setContentHeight(int height)
{
    // A listener that sets the same height again ends here instead of starting another round of
    // signals.
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    emit signalContentHeightChanged();
}

int TaTemplateContext::marginWidthOf(int pageWidth, float marginFraction)
{
    return int(float(pageWidth) * marginFraction);
}

int TaTemplateContext::contentWidthOf(int pageWidth, float marginFraction)
{
    // The margin is truncated once and then doubled, so both sides are equal: width 950 with
    // fraction 0.25 gives 237.5, hence 237 a side and 476 for the content.
    return pageWidth - 2 * marginWidthOf(pageWidth, marginFraction);
}

int TaTemplateContext::contentWidthOf(const TaTemplateContext* context)
{
    if (!context)
        return contentWidthOf(kDefaultPageWidth, kDefaultMarginFraction);
    return context->contentWidth();
}

void TaTemplateContext::notifyTemplateModified()
{
    emit signalTemplateModified();
}
