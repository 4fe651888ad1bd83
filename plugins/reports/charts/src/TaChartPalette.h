#pragma once

#include <QColor>
#include <QVector>

namespace taCharts {

// The series colours shared by every chart of the process: sixteen fixed colours, then random
// opaque ones appended as charts ask for them. It never shrinks. GUI thread only.
QVector<QColor>& chartPalette();

// The palette entry at index (>= 0), appending random colours up to it first.
const QColor& paletteColor(int index);

} // namespace taCharts
