#include "TaPictureBlockCfg.h"

#include <QJsonValue>
#include <utility>

namespace {

const QString kAlignmentKey = QStringLiteral("alignment");
const QString kWidthPercentKey = QStringLiteral("widthPercent");
const QString kRotationKey = QStringLiteral("rotationAngles");

// A string of decimal text into target; false when it is no number. Other types keep target.
bool readDecimal(const QJsonValue& value, int& target)
{
    if (!value.isString())
        return true;
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    if (ok)
        target = number;
    return ok;
}

} // namespace

TaPictureBlockCfg::TaPictureBlockCfg(TaTemplateContext* context)
    : TaBaseEditorNodeCfg(context)
{
}

TaPictureBlockCfg::~TaPictureBlockCfg() = default;

bool TaPictureBlockCfg::setAlignment(int alignment)
{
    return std::exchange(m_alignment, alignment) != alignment;
}

bool TaPictureBlockCfg::setWidthPercent(int percent)
{
    return std::exchange(m_widthPercent, percent) != percent;
}

bool TaPictureBlockCfg::setRotation(int degrees)
{
    return std::exchange(m_rotation, degrees) != degrees;
}

void TaPictureBlockCfg::savePlacement(QJsonObject& json) const
{
    json.insert(kAlignmentKey, QString::number(m_alignment));
    json.insert(kWidthPercentKey, QString::number(m_widthPercent));
    json.insert(kRotationKey, QString::number(m_rotation));
}

bool TaPictureBlockCfg::hasPlacement(const QJsonObject& json)
{
    return json.contains(kAlignmentKey) && json.contains(kWidthPercentKey);
}

bool TaPictureBlockCfg::loadPlacement(const QJsonObject& json)
{
    if (!readDecimal(json.value(kAlignmentKey), m_alignment) || !readDecimal(json.value(kWidthPercentKey), m_widthPercent))
        return false;
    // A width outside the spin box's range would draw the picture past the page or not at all.
    m_widthPercent = qBound(kMinWidthPercent, m_widthPercent, kMaxWidthPercent);
    m_rotation = json.contains(kRotationKey) ? json.value(kRotationKey).toString().toInt(nullptr, 10) : 0;
    return true;
}
