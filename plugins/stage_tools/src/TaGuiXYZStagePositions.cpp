// The stored positions of the stage panel: "S" and a number stores the place where the stage
// stands, a number alone moves the XY stage there, "C" to the centre of the stage area. Each stage
// (by its XY driver's name) keeps its own three positions in the working profile.
#include "TaGuiXYZStage.h"

#include "ZuAppSettings.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QStyle>
#include <algorithm>

QList<ZuSettingRule> TaGuiXYZStage::settingRules()
{
    QList<ZuSettingRule> rules;
    for (const QString& key : kPositionKeys)
        rules.append(ZuSettingRule::numbers(QStringLiteral("*/") + key, -ZuAccessoryDriver::kMaxStagePositionUm,
                                            ZuAccessoryDriver::kMaxStagePositionUm)
                         .withLength(3));
    return rules;
}

// The style sheet shows the property; the button is polished again so that a change shows at once.
void TaGuiXYZStage::setCurrent(QPushButton* button, bool current)
{
    button->setProperty("current", current);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void TaGuiXYZStage::markOnlyCurrent(QPushButton* current)
{
    for (QPushButton* button : positionButtons())
        setCurrent(button, button == current);
}

std::array<QPushButton*, 4> TaGuiXYZStage::positionButtons() const
{
    return {thePbPosCent, thePbPos1, thePbPos2, thePbPos3};
}

void TaGuiXYZStage::slotCustomPosPressed()
{
    const std::array<QPushButton*, 4> buttons = positionButtons();
    const auto found = std::find(buttons.begin(), buttons.end(), sender());
    if (found == buttons.end())
        return;
    const int entry = int(found - buttons.begin());
    if (thePbPosSet->isChecked()) {
        storeCustomPosition(entry);
        // Store mode lasts for one press of a target button.
        thePbPosSet->setChecked(false);
    } else {
        moveToCustomPosition(entry);
    }
}

// The centre cannot be redefined: "C" only writes the three keys back from the entries. A stage
// without a name, or an XY position that is not a pair, stores nothing at all.
void TaGuiXYZStage::storeCustomPosition(int entry)
{
    if (!m_xyDriver || m_stageName.isEmpty() || m_positions.size() <= kPositionKeys.size())
        return;
    const QVariantList xy = m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList();
    if (xy.size() < 2)
        return;
    if (entry > 0) {
        float z = 0.0f;
        if (m_zDriver && m_zDriver->isDeviceActivated())
            z = m_zDriver->getParamValue(ZuAccessoryDriver::AccParamZPos).toFloat();
        m_positions[entry] = TaStagePoint{xy.at(0).toFloat(), xy.at(1).toFloat(), z};
        markOnlyCurrent(positionButtons().at(size_t(entry)));
    }
    ZuAppSettings::beginGroup(m_stageName);
    for (int stored = 1; stored <= kPositionKeys.size(); ++stored) {
        const QString& key = kPositionKeys.at(stored - 1);
        if (const std::optional<TaStagePoint>& point = m_positions.at(stored))
            ZuAppSettings::setValue(key, QVariantList{point->x, point->y, point->z});
        else
            ZuAppSettings::remove(key);
    }
    ZuAppSettings::endGroup();
}

// Only the XY stage moves; the stored z waits in m_pendingZ until the XY move ends.
void TaGuiXYZStage::moveToCustomPosition(int entry)
{
    if (!m_xyDriver || entry >= m_positions.size() || !m_positions.at(entry))
        return;
    const TaStagePoint point = *m_positions.at(entry);
    // A move the driver refused leaves the stage, and what the panel believes of it, as they were.
    if (!sendXYTarget(QPoint(qRound(point.x), qRound(point.y)), nullptr, QVariantList{point.x, point.y}))
        return;
    markOnlyCurrent(positionButtons().at(size_t(entry)));
    if (m_zDriver && m_zDriver->isDeviceActivated())
        m_pendingZ = int(point.z);
}

void TaGuiXYZStage::loadCustomPositions(const TaStagePoint& minimum, const TaStagePoint& maximum)
{
    if (m_stageName.isEmpty())
        return;
    ZuAppSettings::beginGroup(m_stageName);
    for (int entry = 1; entry < m_positions.size() && entry <= kPositionKeys.size(); ++entry) {
        const QVariantList stored = ZuAppSettings::value(kPositionKeys.at(entry - 1), QVariant()).toList();
        m_positions[entry].reset();
        if (stored.size() != 3)
            continue;
        bool numbers = true;
        for (const QVariant& value : stored)
            numbers = numbers && !value.isNull();
        if (!numbers)
            continue;
        const TaStagePoint point{float(stored.at(0).toInt()), float(stored.at(1).toInt()), float(stored.at(2).toInt())};
        if (point.x >= minimum.x && point.x <= maximum.x && point.y >= minimum.y && point.y <= maximum.y)
            m_positions[entry] = point;
    }
    ZuAppSettings::endGroup();
}
