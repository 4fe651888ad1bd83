/*
 * A QVariantAnimation that adds nothing here beyond passing its parent on.
 */
#include "TaOpacityAnimation.h"

TaOpacityAnimation::TaOpacityAnimation(QObject* parent) : QVariantAnimation(parent) {}

TaOpacityAnimation::~TaOpacityAnimation() = default;
