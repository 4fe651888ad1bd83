#pragma once

#include "SimSpecimenTile.h"

// A tile of the specimen resampled onto a camera's pixel grid and gamma-encoded: 65535 = all light
// passes.
using SimPixelTile = SimTileData<quint16>;
