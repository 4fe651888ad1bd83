/*
 * Keeps the parameter table of one kernel object type and uses it to build keyframe vectors and to
 * carry object data to and from XML. A slot's position in m_params is its parameter id, and
 * m_idsByName leads from a name back to that id; addParamDescr keeps the two in step. A slot with
 * an empty name is undefined and is passed over by lookup and writing. The table has to be filled
 * before data is written or read, because ids, names and value types are checked against it.
 * Reading either yields a complete object or logs an error and returns null.
 */
#include "ZuKernelObjectDataDescr.h"

#include "KernelXmlValue.h"
#include "ZuAppStatus.h"
#include "ZuKernelObjectData.h"

#include <QDomDocument>
#include <QDomElement>
#include <QProgressDialog>
#include <limits>
#include <memory>

namespace {

const QString kReadSource = QStringLiteral("ZuKernelObjectDataDescr::createObjectDataFromXML");
const QString kParamElement = QStringLiteral("Param");
const QString kKeyElement = QStringLiteral("Key");

// These numbers go into the logged status as its code, so they are spelled out.
enum XmlError { WrongElement = 1, BadIndex = 2, BadParameter = 3 };

void logReadError(XmlError code, const QString& message)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, code, message, kReadSource);
}

// An integer attribute; false when it is missing or not an integer.
bool intAttribute(const QDomElement& element, const QString& name, qlonglong& value)
{
    // A missing attribute gives an empty text, which fails to convert like any other non-number.
    // The value is then overwritten with 0, so callers must test the result before using it.
    bool ok = false;
    value = element.attribute(name).trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

const QString ZuKernelObjectDataDescr::kXmlElementName = QStringLiteral("KernelObject");

// The count is raised to kDefaultParamCount or cut to kMaxParameterCount, so the table may differ
// in size from what was asked for.
ZuKernelObjectDataDescr::ZuKernelObjectDataDescr(int type, int count)
    : m_type(type),
      m_params(qBound(ZuKernelObjectData::kDefaultParamCount, count, ZuKernelObjectData::kMaxParameterCount))
{
    // Id equals position from here on; hasSameLayout and the keyframe vectors rely on it. The
    // slots stay undefined until addParamDescr names them.
    for (int id = 0; id < m_params.size(); ++id)
        m_params[id].id = unsigned(id);
}

// The keyframe type decides what may be animated: visibility and position accept Key elements at
// reading, while colour, text and the burned flag are KeyframeNone and have theirs refused.
void ZuKernelObjectDataDescr::addDefaultParamsDescr()
{
    addParamDescr(ZuKernelObjectData::ParamVisible, QStringLiteral("vis"), QMetaType::Bool, ParamDescr::KeyframeDiscrete);
    addParamDescr(ZuKernelObjectData::ParamColor, QStringLiteral("col"), QMetaType::QColor, ParamDescr::KeyframeNone);
    addParamDescr(ZuKernelObjectData::ParamText, QStringLiteral("nm"), QMetaType::QString, ParamDescr::KeyframeNone);
    addParamDescr(ZuKernelObjectData::ParamPosition, QStringLiteral("pos"), QMetaType::QPoint, ParamDescr::KeyframeLinear);
    addParamDescr(ZuKernelObjectData::ParamBurned, QStringLiteral("burn"), QMetaType::Bool, ParamDescr::KeyframeNone);
}

// Defines a slot or redefines it. Refused are an id outside the table, an empty name and a name
// held by another id. With "vis" at ParamVisible, a second id cannot take "vis", but ParamVisible
// itself can be registered again under the same name or a new one.
bool ZuKernelObjectDataDescr::addParamDescr(unsigned int id, const QString& name, QMetaType::Type type,
                                           ParamDescr::KeyframeType keyframeType)
{
    if (id >= unsigned(m_params.size()) || name.isEmpty())
        return false;
    const int holder = m_idsByName.value(name, -1);
    if (holder >= 0 && holder != int(id))
        return false;
    ParamDescr& param = m_params[int(id)];
    // The old name must go first, or it would still lead to this id after a rename. For an
    // undefined slot this removes nothing, since empty names never get into the map.
    m_idsByName.remove(param.name);
    param.name = name;
    param.type = type;
    param.keyframeType = keyframeType;
    m_idsByName.insert(name, int(id));
    return true;
}

// Null for an id outside the table and for an undefined slot. The pointer leads into this object's
// own table, so it must not outlive the object.
const ParamDescr* ZuKernelObjectDataDescr::getParamDescr(unsigned int id) const
{
    if (id >= unsigned(m_params.size()) || m_params.at(int(id)).name.isEmpty())
        return nullptr;
    return &m_params.at(int(id));
}

int ZuKernelObjectDataDescr::getParamIndex(const QString& name) const
{
    return m_idsByName.value(name, -1);
}

// Builds a vector with one entry per slot, undefined ones included, so that ids can index it
// directly.
ZuParamKeyframeVector ZuKernelObjectDataDescr::createKeyframeVector() const
{
    ZuParamKeyframeVector keyframes(m_type, unsigned(m_params.size()));
    for (const ParamDescr& param : m_params) {
        // The variant gets the slot's type but no value: it is null and yet valid, so the type can
        // be told before a value is set.
        if (!param.name.isEmpty())
            keyframes[int(param.id)].setValue(QVariant(int(param.type), nullptr));
    }
    return keyframes;
}

// Undefined slots are listed too; skipping them would shift the later entries away from their ids.
QVector<ParamDescr::KeyframeType> ZuKernelObjectDataDescr::getKeyframeTypes() const
{
    QVector<ParamDescr::KeyframeType> types;
    types.reserve(m_params.size());
    for (const ParamDescr& param : m_params)
        types << param.keyframeType;
    return types;
}

bool ZuKernelObjectDataDescr::setValue(ZuParamKeyframeVector& keyframes, const QString& name,
                                       const QVariant& value) const
{
    const int id = getParamIndex(name);
    // The name may be unknown, which gives -1, or the vector may come from a smaller table than
    // this one.
    if (id < 0 || id >= keyframes.size())
        return false;
    keyframes[id].setValue(value);
    return true;
}

const QVariant& ZuKernelObjectDataDescr::getValue(const ZuParamKeyframeVector& keyframes, const QString& name) const
{
    return keyframes.valueAt(getParamIndex(name));
}

// Ids need no comparison because they equal the position in both tables.
bool ZuKernelObjectDataDescr::hasSameLayout(const ZuKernelObjectDataDescr& other) const
{
    if (m_type != other.m_type || m_params.size() != other.m_params.size())
        return false;
    for (int id = 0; id < m_params.size(); ++id) {
        const ParamDescr& mine = m_params.at(id);
        const ParamDescr& theirs = other.m_params.at(id);
        if (mine.name != theirs.name || mine.type != theirs.type || mine.keyframeType != theirs.keyframeType)
            return false;
    }
    return true;
}

// Writes one Param element for each defined parameter that has a writable value and, for an
// animated object, one Key element per keyframe. The element is created in the document but not
// inserted; that is left to the caller.
QDomElement ZuKernelObjectDataDescr::writeObjectDataToXML(QDomDocument& document, int index,
                                                          const ZuKernelObjectData& data) const
{
    QDomElement element = document.createElement(kXmlElementName);
    element.setAttribute(QStringLiteral("type"), m_type);
    element.setAttribute(QStringLiteral("index"), index);
    // Spelled as words because the reader accepts exactly "true" and "false".
    element.setAttribute(QStringLiteral("animated"), data.isAnimated() ? QStringLiteral("true") : QStringLiteral("false"));
    const auto appendValue = [&](const QString& tag, const ParamDescr& param, const QVariant& value, qint64 frame) {
        QString text;
        // A value that is invalid or has no text form for its type is left out without a message,
        // so the element may hold fewer parameters than the table.
        if (!value.isValid() || !KernelXmlValue::toText(value, param.type, text))
            return;
        QDomElement child = document.createElement(tag);
        child.setAttribute(QStringLiteral("id"), param.id);
        child.setAttribute(QStringLiteral("name"), param.name);
        if (frame != ZuParamKeyframe::kNoFrame)
            child.setAttribute(QStringLiteral("frame"), frame);
        child.appendChild(document.createTextNode(text));
        element.appendChild(child);
    };
    for (const ParamDescr& param : m_params) {
        if (!param.name.isEmpty())
            appendValue(kParamElement, param, data.getParameter(int(param.id)), ZuParamKeyframe::kNoFrame);
    }
    if (data.isAnimated()) {
        for (const ParamDescr& param : m_params) {
            if (param.name.isEmpty())
                continue;
            // The map is held in a local so that the iterators stay valid through the loop. It
            // runs in ascending frame order, and so do the Key elements of a parameter.
            const QMap<qint64, QVariant> keys = data.getParamKeyframes(int(param.id));
            for (auto key = keys.cbegin(); key != keys.cend(); ++key)
                appendValue(kKeyElement, param, key.value(), key.key());
        }
    }
    return element;
}

// The caller owns the returned object. A single unsuitable child rejects the whole element, so no
// partly filled object gets out.
ZuKernelObjectData* ZuKernelObjectDataDescr::createObjectDataFromXML(const QDomElement& element, int& index,
                                                                    QProgressDialog* progress) const
{
    // Set at once so that each early return leaves -1; the real index is stored only after
    // everything has been read.
    index = -1;
    qlonglong type = 0;
    if (element.tagName() != kXmlElementName || !intAttribute(element, QStringLiteral("type"), type) || type != m_type) {
        logReadError(WrongElement, QStringLiteral("Element <%1 type=\"%2\"> is no kernel object of type %3.")
                                       .arg(element.tagName(), element.attribute(QStringLiteral("type")))
                                       .arg(m_type));
        return nullptr;
    }
    qlonglong stored = 0;
    // The range is checked in 64 bits before the value is narrowed to int at the end: "0" and
    // "2147483648" are both refused.
    if (!intAttribute(element, QStringLiteral("index"), stored) || stored < 1 || stored > std::numeric_limits<int>::max()) {
        logReadError(BadIndex, QStringLiteral("Kernel object of type %1 has the invalid index \"%2\".")
                                   .arg(m_type)
                                   .arg(element.attribute(QStringLiteral("index"))));
        return nullptr;
    }
    // A missing attribute means not animated, but other spellings such as "1" or "TRUE" are
    // errors.
    const QString animatedText = element.attribute(QStringLiteral("animated"), QStringLiteral("false"));
    if (animatedText != QLatin1String("true") && animatedText != QLatin1String("false")) {
        logReadError(BadParameter, QStringLiteral("Kernel object %1/%2: \"animated\" is \"%3\", not true or false.")
                                       .arg(m_type)
                                       .arg(stored)
                                       .arg(animatedText));
        return nullptr;
    }
    const bool animated = animatedText == QLatin1String("true");

    // Defaults first, keyframes after: a keyframe is only kept by an object that knows it is animated.
    ZuParamKeyframeVector defaults = createKeyframeVector();
    QList<ZuParamKeyframeVector> keys;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const bool isKey = child.tagName() == kKeyElement;
        qlonglong id = -1;
        qlonglong frame = ZuParamKeyframe::kNoFrame;
        // The range test has to come before the cast: id 4294967296 would turn into 0 as a 32-bit
        // unsigned number and pass for the first slot.
        const ParamDescr* param = intAttribute(child, QStringLiteral("id"), id) && id >= 0 && id < m_params.size()
                                      ? getParamDescr(unsigned(id))
                                      : nullptr;
        QVariant value;
        // The order matters: param is tested for null before its name and type are used. The name
        // attribute may be missing, but if present it must match the id. A Key also needs an
        // animated object, a parameter that takes keyframes and a frame of 0 or more; a Param
        // leaves frame at kNoFrame.
        const bool valid = (isKey || child.tagName() == kParamElement) && param
                           && child.attribute(QStringLiteral("name"), param->name) == param->name
                           && (!isKey || (animated && param->keyframeType != ParamDescr::KeyframeNone
                                          && intAttribute(child, QStringLiteral("frame"), frame) && frame >= 0))
                           && KernelXmlValue::fromText(child.text(), param->type, value);
        if (!valid) {
            logReadError(BadParameter, QStringLiteral("Kernel object %1/%2: <%3 id=\"%4\"> is not a parameter value "
                                                      "of this type.")
                                           .arg(m_type)
                                           .arg(stored)
                                           .arg(child.tagName(), child.attribute(QStringLiteral("id"))));
            return nullptr;
        }
        if (isKey) {
            // Each Key element gets a vector of its own with just one value set. They are applied
            // in document order once the object exists, so Key elements may also stand before
            // Param elements.
            ZuParamKeyframeVector key(m_type, unsigned(m_params.size()));
            key.setValueAt(int(id), value, frame);
            keys << key;
        } else {
            defaults.setValueAt(int(id), value);
        }
    }
    auto data = std::make_unique<ZuKernelObjectData>(defaults, getKeyframeTypes(),
                                                     animated ? ZuKernelObjectData::FlagAnimated : 0);
    for (const ZuParamKeyframeVector& key : qAsConst(keys))
        data->update(key);
    index = int(stored);
    // A dialog that has not started reports a value below its minimum, hence the qMax: with
    // minimum 0 and value -1 the first object moves it to 1. At the maximum it is left alone.
    if (progress && progress->value() < progress->maximum())
        progress->setValue(qMax(progress->minimum(), progress->value()) + 1);
    return data.release();
}
