#pragma once

#include "PaneloqExport.h"

#include <QVariantAnimation>

// The animation that takes the editor's scale from one zoom to another: a plain value animation
// whose valueChanged the user follows, with its own type so that each use has its name.
class PANELOQ_EXPORT TaScaleAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    explicit TaScaleAnimation(QObject* parent = nullptr);
    ~TaScaleAnimation() override;

    // Runs from one scale to another; an animation under way is replaced without a word (its
    // followers hear nothing of the change of values, only the new run).
    void animate(double from, double to, int durationMs);
    bool isRunning() const { return state() == QAbstractAnimation::Running; }
};
