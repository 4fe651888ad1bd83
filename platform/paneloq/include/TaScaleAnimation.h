#pragma once

#include "PaneloqExport.h"

#include <QVariantAnimation>

// The animation that takes the editor's scale from one zoom to another: a plain value animation
// whose valueChanged the user follows; it adds nothing but its own type, so that each use has its
// name.
class PANELOQ_EXPORT TaScaleAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    explicit TaScaleAnimation(QObject* parent = nullptr);
    ~TaScaleAnimation() override;
};
