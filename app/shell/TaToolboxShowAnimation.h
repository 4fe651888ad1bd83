#pragma once

#include <QVariantAnimation>

// An animation that only reports its values (valueChanged); its owner applies them.
class TaToolboxShowAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    using QVariantAnimation::QVariantAnimation;

protected:
    void updateCurrentValue(const QVariant&) override {}
};
