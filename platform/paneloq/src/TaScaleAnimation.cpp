#include "TaScaleAnimation.h"

TaScaleAnimation::TaScaleAnimation(QObject* parent) : QVariantAnimation(parent) {}

TaScaleAnimation::~TaScaleAnimation() = default;
