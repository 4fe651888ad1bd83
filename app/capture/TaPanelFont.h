#pragma once

#include <QWidget>

// The recording panels hold rows of values in the narrow tool area: they use a font a little
// smaller than the program's, so that a time such as "00:00:00:000" fits beside its title. A
// style sheet of the panel's own, because the program's style sheet decides the fonts.
inline void useCompactPanelFont(QWidget* panel)
{
    panel->setStyleSheet(QStringLiteral("QLabel, QAbstractSpinBox, QRadioButton { font-size: 8pt; }"));
}
