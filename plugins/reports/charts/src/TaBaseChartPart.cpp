/*
 * Defines the default constructor and destructor of the abstract chart part.
 */
#include "TaBaseChartPart.h"

namespace taCharts {

TaBaseChartPart::TaBaseChartPart() = default;

TaBaseChartPart::~TaBaseChartPart() = default;

} // namespace taCharts
