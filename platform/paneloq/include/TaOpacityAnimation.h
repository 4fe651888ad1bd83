#pragma once

#include "PaneloqExport.h"

#include <QVariantAnimation>

// The animation that fades a picture (the zoom's loupe) out: a plain value animation
// whose valueChanged the user follows; it adds nothing but its own type, so that each use has its
// name.
class PANELOQ_EXPORT TaOpacityAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    explicit TaOpacityAnimation(QObject* parent = nullptr);
    ~TaOpacityAnimation() override;
};
