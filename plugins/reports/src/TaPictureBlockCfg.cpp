/*
 * Holds where a picture sits on the page and converts those numbers to and from template JSON. A
 * derived class tests the keys with hasPlacement() and then calls loadPlacement(), which brings
 * the width into range; the setters store what they are given.
 */
#include "TaPictureBlockCfg.h"

#include "TaBlockInteger.h"

#include <QJsonValue>
#include <utility>

namespace {

const QString kAlignmentKey = QStringLiteral("alignment");
const QString kWidthPercentKey = QStringLiteral("widthPercent");
const QString kRotationKey = QStringLiteral("rotationAngles");

} // namespace

TaPictureBlockCfg::TaPictureBlockCfg(TaTemplateContext* context)
    : TaBaseEditorNodeCfg(context)
{
}

TaPictureBlockCfg::~TaPictureBlockCfg() = default;

bool TaPictureBlockCfg::setAlignment(int alignment)
{
    // std::exchange stores the new value and returns the old one, so one expression both assigns
    // and compares. In setWidthPercent(), going from 75 to 50 gives true, and setting 50 again
    // gives false.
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
    // The rotation is not asked for, since loadPlacement() can do without it.
    return json.contains(kAlignmentKey) && json.contains(kWidthPercentKey);
}

bool TaPictureBlockCfg::loadPlacement(const QJsonObject& json)
{
    // Read into locals first, so that a good alignment is not kept when the width then fails.
    int alignment = m_alignment;
    int widthPercent = m_widthPercent;
    if (!TaBlockInteger::read(json.value(kAlignmentKey), alignment)
        || !TaBlockInteger::read(json.value(kWidthPercentKey), widthPercent))
        return false;
    m_alignment = alignment;
    // A width outside the spin box's range would draw the picture past the page or not at all.
    m_widthPercent = qBound(kMinWidthPercent, widthPercent, kMaxWidthPercent);
    int rotation = 0;
    // A missing rotation resets the block to 0 instead of keeping its earlier angle.
    m_rotation = TaBlockInteger::read(json.value(kRotationKey), rotation) ? rotation : 0;
    return true;
}
