/*
 * Adds the measurements choice to the placement that the base class saves and loads.
 */
#include "TaCameraImageNodeCfg.h"

#include <QJsonValue>
#include <utility>

namespace {
const QString kRenderMeasurementsKey = QStringLiteral("renderMeasurements");
} // namespace

TaCameraImageNodeCfg::TaCameraImageNodeCfg(TaTemplateContext* context)
    : TaPictureBlockCfg(context)
{
}

TaCameraImageNodeCfg::~TaCameraImageNodeCfg() = default;

bool TaCameraImageNodeCfg::setRenderMeasurements(bool render)
{
    // exchange() returns the old value, so setting the same choice again yields false.
    return std::exchange(m_renderMeasurements, render) != render;
}

bool TaCameraImageNodeCfg::saveToJson(QJsonObject& json) const
{
    savePlacement(json);
    json.insert(kRenderMeasurementsKey, m_renderMeasurements);
    return true;
}

bool TaCameraImageNodeCfg::loadFromJson(const QJsonObject& json)
{
    if (!hasPlacement(json) || !json.contains(kRenderMeasurementsKey) || !loadPlacement(json))
        return false;
    const QJsonValue render = json.value(kRenderMeasurementsKey);
    // Just a real JSON bool is accepted: the string "true" or the number 1 is refused, and
    // m_renderMeasurements then keeps its previous value.
    if (!render.isBool())
        return false;
    m_renderMeasurements = render.toBool();
    return true;
}
