#pragma once

#include "SimColumnMap.h"
#include "SimPixelTile.h"
#include "SimSpecimenTile.h"
#include "SimTileCache.h"
#include "SimTileWindow.h"

#include <memory>
#include <vector>

class SimVirtualSpecimen;

// The specimen resampled onto the pixel grid of a camera and gamma-encoded, in tiles kept between
// frames. The grid of a pixel size is fixed in the specimen: pixel (n, m) is centred on
// ((n + 0.5) * umPerPixel, (m + 0.5) * umPerPixel), so a frame at any stage position reads it at one
// constant sub-pixel offset and needs no per-pixel index arithmetic. A tile is made once per pixel size
// and gamma (both change seldom in live view) by resampling the specimen level nearest in scale;
// exposure, gain, light and colour do not enter it. Used by one thread at a time.
class SimPixelTiles
{
public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t(128) << 20;

    SimPixelTiles(std::shared_ptr<const SimVirtualSpecimen> specimen, std::size_t budgetBytes = kDefaultBudgetBytes);

    // Tile (tileX, tileY) of the grid of umPerPixel; each value is transmittance^exponent x 65535.
    std::shared_ptr<const SimPixelTile> tile(double umPerPixel, double exponent, qint64 tileX, qint64 tileY);

private:
    std::shared_ptr<const SimPixelTile> make(double umPerPixel, double exponent, qint64 tileX, qint64 tileY);
    void buildEncoding(double exponent);

    std::shared_ptr<const SimVirtualSpecimen> m_specimen;
    SimTileCache<SimPixelTile> m_cache;
    SimTileWindow<SimSpecimenTile> m_window;
    SimColumnMap m_columns;
    std::vector<float> m_blended;
    std::vector<float> m_resampled;
    // Transmittance (in steps of 1/kEncodingStepsPerCode of a texel code) to encoded value.
    std::vector<quint16> m_encoding;
    double m_encodingExponent = 0.0;
};
