/*
 * Restarts a value animation between two numbers over a given time.
 */
#include "TaScaleAnimation.h"

TaScaleAnimation::TaScaleAnimation(QObject* parent) : QVariantAnimation(parent) {}

TaScaleAnimation::~TaScaleAnimation() = default;

void TaScaleAnimation::animate(double from, double to, int durationMs)
{
    {
        // stop() and the new end values could send signals with values in between; start() comes
        // after the block so that the run itself is heard.
        const QSignalBlocker blocker(this);
        stop();
        setStartValue(from);
        setEndValue(to);
    }
    setDuration(durationMs);
    start();
}
