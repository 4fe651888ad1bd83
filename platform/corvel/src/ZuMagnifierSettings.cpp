/*
 * Holds the magnifier's size and scale as a bounded copy of the application settings. The copy is
 * read at construction and after a profile change, and follows single values as they are set; each
 * path goes through boundedSize or boundedScale.
 */
#include "ZuMagnifierSettings.h"

#include "ZuAppSettings.h"

#include <QPoint>
#include <QtMath>

const QSize ZuMagnifierSettings::kDefaultSize(180, 180);

namespace {

const QString kKeySize = QStringLiteral("MagnifierSize");
const QString kKeyScale = QStringLiteral("MagnifierScale");

} // namespace

ZuMagnifierSettings::ZuMagnifierSettings(QObject* parent)
    : QObject(parent), m_size(kDefaultSize), m_scale(kDefaultScale)
{
    read();
    ZuAppSettings* settings = ZuAppSettings::getInstance();
    connect(settings, &ZuAppSettings::signalValueSet, this, &ZuMagnifierSettings::slotValueSet);
    connect(settings, &ZuAppSettings::signalProfileChanged, this, &ZuMagnifierSettings::read);
}

QPoint ZuMagnifierSettings::offset() const
{
    // Half the size plus 10 pixels each way: 180 x 180 gives (100, 100).
    return QPoint(m_size.width() / 2 + 10, m_size.height() / 2 + 10);
}

QSize ZuMagnifierSettings::boundedSize(const QVariant& value)
{
    QSize size = value.canConvert<QSize>() ? value.toSize() : QSize();
    // If either side is zero or negative, the whole default size is taken, not just that side.
    if (size.isEmpty())
        size = kDefaultSize;
    return QSize(qBound(kMinSidePx, size.width(), kMaxSidePx), qBound(kMinSidePx, size.height(), kMaxSidePx));
}

double ZuMagnifierSettings::boundedScale(const QVariant& value)
{
    bool ok = false;
    const double scale = value.toDouble(&ok);
    // NaN has no order, so qBound could not bring it into range.
    if (!ok || !qIsFinite(scale))
        return kDefaultScale;
    return qBound(kMinScale, scale, kMaxScale);
}

void ZuMagnifierSettings::read()
{
    m_scale = boundedScale(ZuAppSettings::value(kKeyScale, kDefaultScale));
    m_size = boundedSize(ZuAppSettings::value(kKeySize, kDefaultSize));
}

void ZuMagnifierSettings::slotValueSet(const QString& key, const QVariant& value)
{
    if (key == kKeyScale)
        m_scale = boundedScale(value);
    else if (key == kKeySize)
        m_size = boundedSize(value);
}
