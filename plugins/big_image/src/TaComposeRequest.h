#pragma once

#include "TaTilePyramid.h"
#include "ZuImage.h"

#include <QRect>
#include <memory>

// One job for the compose thread: compose every tile of a level that sourceRect touches into one
// picture. Queued by the big image, owned by the compose thread from the moment it takes it.
struct TaComposeRequest
{
    // Kinds of request (flags); the result carries them back.
    enum Kind {
        View = 0,           // the editor's view; a newer view request makes an older one pointless
        Thumbnail = 0x40,   // the overview
        Auxiliary = 0x80,   // a picture someone waits for (composeAndWait)
        Fragment = 0x100,   // a part of the image for another user
        ToFilterPipe = 0x200
    };

    // Picture to compose onto: what the parts of the picture that the time budget left out show.
    // Null: those parts show the background.
    std::unique_ptr<ZuImage> baseImage;
    QRect sourceRect;  // full-resolution pixels
    QRect targetRect;  // returned unchanged with the result
    int level = 1;
    int flags = View;
    int tag = 0;       // returned unchanged with the result
    TaTilePyramid pyramid;   // geometry, files and pixel format when the request was made
    quint64 generation = 0;  // of the tile caches when the request was made

    bool isView() const { return flags == View; }
};
