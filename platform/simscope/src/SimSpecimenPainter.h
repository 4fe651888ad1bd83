#pragma once

#include "SimSpecimenTile.h"

#include <QtGlobal>

// Paints tiles of the virtual specimen's texture levels: the procedural model itself. The specimen
// is a sum of optical densities of three stains (a blue-purple nuclear stain, a pink cytoplasm stain
// and a neutral dark one for debris and rims) on glass; a tile is that density turned into
// transmittance. Every feature comes from hashes of the seed, so any tile can be painted alone, on any
// thread, in any order, with the same result. A level keeps only what its texel size can show: noise
// octaves shorter than four texels are left out, cells smaller than a texel are splatted as their
// mean density, and layers of cells much smaller than a texel become a smooth mean density.
// Stateless after construction and safe to share between threads.
class SimSpecimenPainter
{
public:
    explicit SimSpecimenPainter(quint64 seed);

    void paint(int level, qint64 tileX, qint64 tileY, SimSpecimenTile& tile) const;
    // Clear glass: what the specimen shows outside its extent.
    void paintGlass(SimSpecimenTile& tile) const;

    // The tissue density at a point, 0.0 (bare glass) to 1.0, from the same field at every level:
    // it decides where cells exist, so a cell is present or absent whatever the level.
    float tissueDensityAt(double xUm, double yUm) const;

private:
    quint64 m_seed;
};
