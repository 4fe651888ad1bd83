/*
 * Gives accessory drivers a table of described parameters, in which type, name and capabilities
 * are entries like the others, written by setIdentity(). setParamValue() checks a value before
 * storing it, while setParamValueDirect() skips checkParam() and ignores an unknown id. The
 * getters answer an unknown id with shared empty constants instead of failing. Until setIdentity()
 * has run, getAccessoryType() therefore gives 0 and isRemote() gives false.
 */
#include "ZuAccessoryDriver.h"

namespace {

// The getters return references, so the answer for an unknown id must outlive the call; a
// temporary would leave the caller with a dangling reference.
const QVariant kNoValue;
const QString kNoName;
const QPair<QVariant, QVariant> kNoMinMax;
const QList<QPair<QString, QVariant>> kNoRange;

} // namespace

ZuAccessoryDriver::ZuAccessoryDriver(QObject* parent) : QObject(parent)
{
}

ZuAccessoryDriver::~ZuAccessoryDriver() = default;

void ZuAccessoryDriver::resetDevice()
{
}

bool ZuAccessoryDriver::isDeviceActivated()
{
    return m_activated;
}

bool ZuAccessoryDriver::hasParam(int id) const
{
    return m_params.contains(id);
}

ZuAppStatus ZuAccessoryDriver::setParamValue(int id, const QVariant& value)
{
    const ZuAppStatus status = checkParam(id, value);
    // find() needs no null test here, because checkParam() has already refused an unknown id.
    if (status.isOk())
        m_params.find(id)->setValue(value);
    return status;
}

const QVariant& ZuAccessoryDriver::getParamValue(int id) const
{
    const DeviceParamDescr* descr = m_params.find(id);
    return descr ? descr->getValue() : kNoValue;
}

int ZuAccessoryDriver::getParamValueType(int id) const
{
    const DeviceParamDescr* descr = m_params.find(id);
    return descr ? descr->getValueType() : int(QVariant::Invalid);
}

const QString& ZuAccessoryDriver::getParamName(int id) const
{
    const DeviceParamDescr* descr = m_params.find(id);
    return descr ? descr->getName() : kNoName;
}

const QPair<QVariant, QVariant>& ZuAccessoryDriver::getParamMinMax(int id) const
{
    const DeviceParamDescr* descr = m_params.find(id);
    return descr ? descr->getMinMax() : kNoMinMax;
}

const QVariant& ZuAccessoryDriver::getParamDefault(int id) const
{
    const DeviceParamDescr* descr = m_params.find(id);
    return descr ? descr->getDefault() : kNoValue;
}

const QList<QPair<QString, QVariant>>& ZuAccessoryDriver::getParamRange(int id) const
{
    const DeviceParamDescr* descr = m_params.find(id);
    return descr ? descr->getRange() : kNoRange;
}

int ZuAccessoryDriver::getAccessoryType() const
{
    return getParamValue(AccParamType).toInt();
}

bool ZuAccessoryDriver::isRemote() const
{
    return (getParamValue(AccParamCapabilities).toInt() & AccCapRemote) != 0;
}

void ZuAccessoryDriver::setParamValueDirect(int id, const QVariant& value)
{
    if (DeviceParamDescr* descr = m_params.find(id))
        descr->setValueDirect(value);
}

ZuAppStatus ZuAccessoryDriver::checkParam(int id, const QVariant& value) const
{
    // metaObject() is virtual, so a derived driver with its own Q_OBJECT is named as the source
    // instead of this base class.
    const QString source = QString::fromLatin1(metaObject()->className()) + QStringLiteral("::setParamValue");
    const DeviceParamDescr* descr = m_params.find(id);
    if (!descr)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Unknown parameter %1").arg(id), source);
    const ZuAppStatus status = descr->checkValue(value);
    if (status.isOk())
        return status;
    // Keeps the message of the failed check but sets category and code to Error and -1, the same
    // as for an unknown parameter.
    return ZuAppStatus(ZuAppStatus::Error, -1, status.getMessage(), source);
}

void ZuAccessoryDriver::setIdentity(int type, const QString& name, int capabilities)
{
    m_params.insert(DeviceParamDescr(AccParamType, QStringLiteral("Type"), QVariant::Int)).setValueDirect(type);
    m_params.insert(DeviceParamDescr(AccParamName, QStringLiteral("Name"), QVariant::String)).setValueDirect(name);
    m_params.insert(DeviceParamDescr(AccParamCapabilities, QStringLiteral("Capabilities"), QVariant::Int))
        .setValueDirect(capabilities);
}

// Relies on the order of the ids: a device parameter has to be numbered above AccParamCapabilities
// to be removed here, and the identity entries must not be.
void ZuAccessoryDriver::removeDeviceParams()
{
    m_params.removeAbove(AccParamCapabilities);
}

void ZuAccessoryDriver::reportActivation(const ZuAppStatus& status)
{
    // Queued, so receivers run from the event loop and not inside the driver's call. The status is
    // captured by value because the caller's object may be gone by then, and the pending call is
    // dropped if the driver is deleted first.
    QMetaObject::invokeMethod(
        this, [this, status] { emit signalDeviceActivated(status); }, Qt::QueuedConnection);
}
