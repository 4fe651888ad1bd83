#pragma once

#include "ZuMediaLoaders.h"

// Opens video files as the current medium (media kind 50): the record carries frame count (36)
// and frame rate (37), the first frame is shown, and every other frame is decoded when the
// medium moves to it (CmdChangeFrame).
class ZuVideoFileLoader : public iZuMediaLoader
{
public:
    QStringList suffixes() const override;
    ZuAppStatus load(const QString& path, bool activate) override;
};
