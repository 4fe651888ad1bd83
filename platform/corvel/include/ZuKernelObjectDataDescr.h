#pragma once

#include "CorvelExport.h"
#include "ZuParamKeyframe.h"

#include <QHash>
#include <QString>
#include <QVector>

class QDomDocument;
class QDomElement;
class QProgressDialog;
class ZuKernelObjectData;

// The parameter layout of one kernel object type: how many parameters its objects have and, for
// each described id, its name, value type and keyframe type. The manipulator that owns the type
// builds it once and hands it to ZuKernelData::registerDataDescriptor; everybody else reads it
// there (getDataDescriptor) to build keyframe vectors and to reach parameters by name.
//
// The default parameters 0 to 4 (addDefaultParamsDescr) are those of every kernel object:
// "vis" (bool), "col" (QColor), "nm" (QString), "pos" (QPoint), "burn" (bool); see
// ZuKernelObjectData.
class CORVEL_EXPORT ZuKernelObjectDataDescr
{
public:
    // count is cut to 5 .. ZuKernelObjectData::kMaxParameterCount.
    ZuKernelObjectDataDescr(int type, int count);

    int getObjectType() const { return m_type; }
    int getParamCount() const { return m_params.size(); }

    // Describes the default parameters 0 to 4.
    void addDefaultParamsDescr();
    // Describes one parameter. False, and nothing changes, for an id beyond the count or a name
    // that is empty or another id's already.
    bool addParamDescr(unsigned int id, const QString& name, QMetaType::Type type, ParamDescr::KeyframeType keyframeType);
    // Null for an id that is not described.
    const ParamDescr* getParamDescr(unsigned int id) const;
    // The id of a named parameter; -1 for a name the type does not have.
    int getParamIndex(const QString& name) const;

    // A vector for one object of the type: every described parameter holds a null value of its
    // type (a valid value, so an update with it sets all of them), the others an invalid value.
    ZuParamKeyframeVector createKeyframeVector() const;
    // The keyframe type of each parameter by id (KeyframeNone where not described).
    QVector<ParamDescr::KeyframeType> getKeyframeTypes() const;

    // Reaches a parameter of a vector by name. setValue is false for an unknown name or a vector
    // too short for the id; getValue gives an invalid value then.
    bool setValue(ZuParamKeyframeVector& keyframes, const QString& name, const QVariant& value) const;
    const QVariant& getValue(const ZuParamKeyframeVector& keyframes, const QString& name) const;

    // Project XML (README.md, "Kernel objects in project XML"): one element per object, its
    // described parameters as text, keyframes of an animated object included.
    static const QString kXmlElementName;
    // The element of an object of this type under its index (made in the document, not inserted).
    QDomElement writeObjectDataToXML(QDomDocument& document, int index, const ZuKernelObjectData& data) const;
    // A new object (the caller owns it) from an element of this type, its index into index. Null,
    // with a logged error and index -1, for an element of another name or type, an index that is
    // missing or below 1, or a parameter that is undescribed or not a value of its type. Each
    // object read advances the progress dialog, when there is one, by one step.
    ZuKernelObjectData* createObjectDataFromXML(const QDomElement& element, int& index,
                                               QProgressDialog* progress) const;

    // Same count and same descriptions: a second descriptor of a type may replace the first only
    // then (ZuKernelData::registerDataDescriptor).
    bool hasSameLayout(const ZuKernelObjectDataDescr& other) const;

private:
    int m_type;
    QVector<ParamDescr> m_params; // by id; an empty name marks an id that is not described
    QHash<QString, int> m_idsByName;
};
