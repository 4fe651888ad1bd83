/*
 * Turns a seed, a level and a tile address into three transmittance bytes per texel. paint() fills
 * one thread's scratch planes in a fixed order: tissue and texture noise first, then faint
 * background stain, then each feature layer, and last the conversion from summed optical density
 * to bytes. Later steps read the noise planes and only add to the stain planes, so overlapping
 * features darken each other instead of hiding one another. Depending on texel size, a layer is
 * drawn as outlines, splatted as points or replaced by its mean. Positions and hashes are tied to
 * the specimen and not to the tile, which lets neighbouring tiles meet without seams.
 */
#include "SimSpecimenPainter.h"

#include "SimHash.h"
#include "SimSpecimenTile.h"
#include "SimValueNoise.h"
#include "SimVirtualSpecimen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kTexels = SimSpecimenTile::kSizeTexels;
constexpr int kPlaneSize = kTexels * kTexels;

// Noise octaves have the wavelengths kFinestWavelengthUm * 2^k for k = 0 .. kOctaveCount - 1, from half a
// micrometre to eight millimetres.
constexpr int kOctaveCount = 15;
constexpr double kFinestWavelengthUm = 0.5;
// Octaves of at least kGridWavelengthTexels texels change so little across kGridStep texels that they
// are computed on a coarse grid and interpolated.
constexpr int kGridStep = 8;
// The extra point closes the last interval, so interpolation can read gx + 1 and gy + 1 at the
// tile's far edge. This holds only while kTexels is a multiple of kGridStep.
constexpr int kGridPoints = kTexels / kGridStep + 1;
constexpr double kGridWavelengthTexels = 64.0;
// Shorter octaves than this many texels would alias; the level leaves them out.
constexpr double kMinWavelengthTexels = 4.0;

// The values index kFields and the amplitude table and also enter the octave seeds, so renumbering
// them changes the specimen.
enum Field { TissueField = 0, TextureField = 1, FieldCount = 2 };

struct FieldSpectrum
{
    int firstOctave;
    // The amplitude of octave k grows as 2^(growth * k): the tissue field is dominated by its long
    // waves (patches of tissue and bare glass), the texture field keeps much of its fine grain.
    float growth;
};

// Tissue starts at octave 6, a wavelength of 0.5 * 64 = 32 micrometres, while texture starts at
// the finest octave. Both run up to the longest one.
const FieldSpectrum kFields[FieldCount] = {{6, 0.6f}, {0, 0.25f}};

// Optical density per unit of stain in red, green and blue.
const std::array<float, 3> kNuclearOd = {0.65f, 0.70f, 0.29f};
const std::array<float, 3> kCytoplasmOd = {0.07f, 0.99f, 0.11f};
const std::array<float, 3> kDarkOd = {0.55f, 0.58f, 0.62f};
const std::array<float, 3> kGlassOd = {0.055f, 0.05f, 0.07f};

// Optical density to transmittance byte.
constexpr int kOdSteps = 1024;
// Densities here are natural-log based, as the table uses exp(-od). One density unit spans 1024 /
// 8 = 128 table steps.
constexpr float kOdMax = 8.0f;

float octaveWavelengthUm(int octave)
{
    return float(kFinestWavelengthUm * std::ldexp(1.0, octave));
}

float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// Needs low < high, since equal bounds would divide by zero. Values outside the bounds give
// exactly 0 or 1.
float smoothStep(float low, float high, float v)
{
    const float t = clamp01((v - low) / (high - low));
    return t * t * (3.0f - 2.0f * t);
}

// The amplitudes of a field's octaves, scaled so that the field has a spread of about 0.5.
std::array<float, kOctaveCount> fieldAmplitudes(int field)
{
    std::array<float, kOctaveCount> amplitudes{};
    double sumSquares = 0.0;
    const FieldSpectrum& spectrum = kFields[field];
    for (int k = spectrum.firstOctave; k < kOctaveCount; ++k) {
        // The exponent counts from the field's first octave, so that octave starts at 1. The
        // longest tissue octave, 14, gets 2^(0.6 * 8), about 28 times as much.
        amplitudes[k] = float(std::pow(2.0, spectrum.growth * (k - spectrum.firstOctave)));
        sumSquares += double(amplitudes[k]) * amplitudes[k];
    }
    // This makes the root of the summed squares 1 / 0.8 = 1.25 for either field. The sum covers
    // the field's whole octave range, even those a coarse level later drops, so the long waves
    // keep the same strength at each level.
    const float scale = float(1.0 / (0.8 * std::sqrt(sumSquares)));
    for (float& amplitude : amplitudes)
        amplitude *= scale;
    return amplitudes;
}

const std::array<float, kOctaveCount>& amplitudesOf(int field)
{
    // Built once on first use; C++ makes the initialisation of a local static thread-safe.
    // addField and tissueDensityAt must share these values, or painted tissue and cell placement
    // would disagree.
    static const std::array<std::array<float, kOctaveCount>, FieldCount> amplitudes = {fieldAmplitudes(TissueField),
                                                                                       fieldAmplitudes(TextureField)};
    return amplitudes[field];
}

quint64 octaveSeed(quint64 seed, int field, int octave)
{
    // Gives each field and octave its own number, from 7 for the first tissue octave to 79 for the
    // last texture octave. That stays clear of the layer numbers, which start at 1000 in addLayer.
    return SimHash::combine(seed, quint64(field * 64 + octave + 1));
}

const std::array<quint8, kOdSteps + 1>& transmittanceTable()
{
    // Entry i holds 255 * exp(-i / 128): entry 0 is 255, entry 128 (density 1) is 94 and the last
    // entry rounds to 0. The array has kOdSteps + 1 entries because the index kOdSteps itself is
    // used.
    static const std::array<quint8, kOdSteps + 1> table = [] {
        std::array<quint8, kOdSteps + 1> values{};
        for (int i = 0; i <= kOdSteps; ++i)
            values[i] = quint8(std::lround(255.0 * std::exp(-double(kOdMax) * i / kOdSteps)));
        return values;
    }();
    return table;
}

// Working memory for one tile. The first three planes accumulate stain; tissue and texture are
// inputs that the drawing steps only read once paint() has prepared them.
struct Planes
{
    // Stain densities per texel, row by row.
    std::vector<float> nuclear = std::vector<float>(kPlaneSize);
    std::vector<float> cytoplasm = std::vector<float>(kPlaneSize);
    std::vector<float> dark = std::vector<float>(kPlaneSize);
    // Tissue density (0 to 1) and texture (about -1 to 1) per texel.
    std::vector<float> tissue = std::vector<float>(kPlaneSize);
    std::vector<float> texture = std::vector<float>(kPlaneSize);

    // Needed before each tile because the painting steps add to the planes; leftovers of the
    // previous tile would show through.
    void clear()
    {
        for (std::vector<float>* plane : {&nuclear, &cytoplasm, &dark, &tissue, &texture})
            std::fill(plane->begin(), plane->end(), 0.0f);
    }
};

enum class ShapeKind { Particle, Cell, Blob };

// One row of the feature table. Two-element arrays are a low and a high bound for a uniform draw,
// and addMeanLayer uses the same bounds to work out averages, so both views follow from the same
// numbers.
struct LayerSpec
{
    ShapeKind kind;
    // Features are scattered one per square of this size at most, anywhere inside their square.
    double latticeUm;
    // Radius before elongation. The half axes become radius * (1 + e) and radius * (1 - e), so a
    // large cell with radius 22 and e = 0.35 measures 29.7 by 14.3.
    float radiusUm[2];
    // Must stay below 1, or the minor half axis could reach zero, by which drawShape divides.
    float maxElongation;
    // Chance that a square holds a feature, reached where the tissue is dense; tissueWeight 0 makes the
    // chance independent of the tissue.
    float presence;
    float tissueWeight;
    float nuclear[2];
    float cytoplasm[2];
    float dark[2];
    // Nucleus radius as a fraction of the cell radius.
    float nucleusFraction[2];
    // How strongly the texture field bends the outline.
    float wobble;
    // Width of the blurred border.
    float edgeUm;
};

// The drawn values of a single feature, of whichever kind. Centres are absolute specimen positions
// in double; the nucleus members matter only for cells.
struct CellShape
{
    double centreXUm;
    double centreYUm;
    float majorUm;
    float minorUm;
    float cosAngle;
    float sinAngle;
    float nuclear;
    float cytoplasm;
    float dark;
    // Nucleus centre in the cell's normalised frame and its radius as a fraction.
    float nucleusX;
    float nucleusY;
    float nucleusFraction;
};

// From dust on the glass to tissue sections millimetres across. Columns: kind, lattice, radius, elongation,
// presence, tissue weight, nuclear, cytoplasm and dark stain, nucleus fraction, wobble, edge.
// clang-format off
const LayerSpec kLayers[] = {
    // Dust and debris.
    {ShapeKind::Particle, 5.0, {0.25f, 1.0f}, 0.3f, 0.22f, 0.5f, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.4f}, {0.0f, 0.0f},
     0.15f, 0.2f},
    // Small round cells, mostly nucleus.
    {ShapeKind::Cell, 16.0, {2.5f, 5.5f}, 0.15f, 0.55f, 1.0f, {0.6f, 1.1f}, {0.15f, 0.3f}, {0.05f, 0.15f},
     {0.55f, 0.8f}, 0.08f, 0.3f},
    // Large cells with a small nucleus off centre.
    {ShapeKind::Cell, 48.0, {8.0f, 22.0f}, 0.35f, 0.8f, 1.0f, {0.5f, 1.0f}, {0.25f, 0.55f}, {0.08f, 0.2f},
     {0.22f, 0.38f}, 0.12f, 0.35f},
    // Clusters and colonies.
    {ShapeKind::Blob, 400.0, {60.0f, 190.0f}, 0.4f, 0.45f, 0.6f, {0.02f, 0.08f}, {0.08f, 0.2f}, {0.0f, 0.0f},
     {0.0f, 0.0f}, 0.35f, 3.0f},
    // Sections of tissue.
    {ShapeKind::Blob, 4000.0, {600.0f, 1900.0f}, 0.35f, 0.5f, 0.0f, {0.01f, 0.04f}, {0.05f, 0.12f}, {0.0f, 0.0f},
     {0.0f, 0.0f}, 0.3f, 6.0f},
};
// clang-format on

// The tissue field (spread about 0.5) to a density: about half the slide bare, the rest more or less
// densely covered.
float tissueFromField(float field)
{
    // The bounds set the share of bare glass: -0.2 and below gives 0, 0.3 and above gives 1. A
    // field value of 0 gives t = 0.4 and a density of 0.352.
    return smoothStep(-0.2f, 0.3f, field);
}

// With tissue between 0 and 1 the result cannot exceed layer.presence, which addLayer relies on
// for its early rejection. For dust it runs from 0.22 * 0.5 = 0.11 on bare glass to 0.22 in dense
// tissue.
float presenceChance(const LayerSpec& layer, float tissue)
{
    return layer.presence * ((1.0f - layer.tissueWeight) + layer.tissueWeight * tissue);
}

float mean(const float (&range)[2])
{
    return 0.5f * (range[0] + range[1]);
}

float draw(SimHash::Stream& stream, const float (&range)[2])
{
    return stream.range(range[0], range[1]);
}

// Adds one noise field to a plane that the caller has cleared. Lattice coordinates come from the
// absolute position of texel centres, so the noise runs on across tile borders.
void addField(float* plane, int field, int level, double x0Um, double y0Um, quint64 specimenSeed)
{
    const double texelUm = SimVirtualSpecimen::texelUm(level);
    const std::array<float, kOctaveCount>& amplitudes = amplitudesOf(field);
    std::array<float, kGridPoints * kGridPoints> grid{};
    bool gridUsed = false;
    for (int k = kFields[field].firstOctave; k < kOctaveCount; ++k) {
        const double wavelengthUm = octaveWavelengthUm(k);
        const double wavelengthTexels = wavelengthUm / texelUm;
        // With texels of 1 micrometre this drops the wavelengths 0.5, 1 and 2 and keeps 4 and up.
        // The remaining amplitudes are not raised to make up for it.
        if (wavelengthTexels < kMinWavelengthTexels)
            continue;
        const quint64 seed = octaveSeed(specimenSeed, field, k);
        const double stepLattice = texelUm / wavelengthUm;
        const double xLattice = (x0Um + 0.5 * texelUm) / wavelengthUm;
        // The long octaves all accumulate in one grid, so the interpolation below runs once
        // however many there are. Grid points sit on the centres of texels 0, 8, 16 and so on; the
        // last one is the first texel of the next tile, which keeps the border continuous.
        if (wavelengthTexels >= kGridWavelengthTexels) {
            gridUsed = true;
            for (int gy = 0; gy < kGridPoints; ++gy) {
                const double yLattice = (y0Um + (gy * kGridStep + 0.5) * texelUm) / wavelengthUm;
                SimValueNoise::addRow(grid.data() + gy * kGridPoints, kGridPoints, xLattice, stepLattice * kGridStep,
                                      yLattice, seed, amplitudes[k]);
            }
        } else {
            for (int y = 0; y < kTexels; ++y) {
                const double yLattice = (y0Um + (y + 0.5) * texelUm) / wavelengthUm;
                SimValueNoise::addRow(plane + y * kTexels, kTexels, xLattice, stepLattice, yLattice, seed,
                                      amplitudes[k]);
            }
        }
    }
    if (!gridUsed)
        return;
    // Bilinear interpolation of the grid, added to the short octaves already in the plane. Row 13,
    // for example, lies 5/8 of the way from grid row 1 to grid row 2.
    for (int y = 0; y < kTexels; ++y) {
        const int gy = y / kGridStep;
        const float fy = float(y % kGridStep) / kGridStep;
        const float* top = grid.data() + gy * kGridPoints;
        const float* bottom = top + kGridPoints;
        float* out = plane + y * kTexels;
        for (int x = 0; x < kTexels; ++x) {
            const int gx = x / kGridStep;
            const float fx = float(x % kGridStep) / kGridStep;
            const float upper = top[gx] + (top[gx + 1] - top[gx]) * fx;
            const float lower = bottom[gx] + (bottom[gx + 1] - bottom[gx]) * fx;
            out[x] += upper + (lower - upper) * fy;
        }
    }
}

// Expects the tissue plane to hold densities already, not raw field values. The max() calls keep
// stain from going negative where the texture swings low, for instance below -1.4 for cytoplasm.
void addBackground(Planes& planes)
{
    // Faint stroma where the tissue is, and a trace of grime on the glass everywhere.
    for (int t = 0; t < kPlaneSize; ++t) {
        const float tissue = planes.tissue[t];
        const float texture = planes.texture[t];
        planes.cytoplasm[t] += tissue * std::max(0.0f, 0.07f + 0.05f * texture);
        planes.nuclear[t] += tissue * std::max(0.0f, 0.02f + 0.02f * texture);
        planes.dark[t] += std::max(0.0f, 0.012f + 0.012f * texture);
    }
}

// Replaces the features of a layer by their expected stain per unit area, scaled by the local
// chance of a feature. It must agree with what drawShape and splatShape deposit, or the brightness
// would jump between levels.
void addMeanLayer(const LayerSpec& layer, Planes& planes)
{
    const float r0 = layer.radiusUm[0];
    const float r1 = layer.radiusUm[1];
    const float e = layer.maxElongation;
    // Average ellipse area: the mean of r * r over a uniform radius is (r0² + r0 * r1 + r1²) / 3,
    // and the area factor 1 - e² averages to 1 - E² / 3 for e uniform up to E. For dust this gives
    // about 1.33 square micrometres, or a coverage of 0.053 of its 5 by 5 square.
    const float meanAreaUm2 = 3.14159265f * (r0 * r0 + r0 * r1 + r1 * r1) / 3.0f * (1.0f - e * e / 3.0f);
    const float coverage = meanAreaUm2 / float(layer.latticeUm * layer.latticeUm);
    const float nucleusShare = mean(layer.nucleusFraction) * mean(layer.nucleusFraction);
    // Nuclear stain fills only the nucleus of a cell, whose area share is the square of its radius
    // fraction. In other kinds it fills the whole shape.
    const float nuclear = coverage * mean(layer.nuclear) * (layer.kind == ShapeKind::Cell ? nucleusShare : 1.0f);
    const float cytoplasm = coverage * mean(layer.cytoplasm);
    // The dark stain of a cell sits only in its rim; 0.3 is the share used for that, and
    // splatShape has to use the same one.
    const float dark = coverage * mean(layer.dark) * (layer.kind == ShapeKind::Cell ? 0.3f : 1.0f);
    for (int t = 0; t < kPlaneSize; ++t) {
        const float chance = presenceChance(layer, planes.tissue[t]);
        planes.nuclear[t] += chance * nuclear;
        planes.cytoplasm[t] += chance * cytoplasm;
        planes.dark[t] += chance * dark;
    }
}

// Rasterises a feature at least about a texel in size, clipped to the tile. Each tile it touches
// draws its own part from the same shape values.
void drawShape(const LayerSpec& layer, const CellShape& shape, int level, double x0Um, double y0Um, Planes& planes)
{
    const double texelUm = SimVirtualSpecimen::texelUm(level);
    // The outline lies where distance * (1 + wobble * texture) = 1, so negative texture pushes it
    // outwards. With wobble 0.35 and texture -1 it reaches 1.54 radii, inside the 1.7 allowed
    // here. Too small a reach would cut shapes off along straight lines.
    const double reachUm = shape.majorUm * (1.0 + 2.0 * layer.wobble) + std::max<double>(layer.edgeUm, texelUm);
    const int firstX = std::max(0, int(std::floor((shape.centreXUm - reachUm - x0Um) / texelUm)));
    const int lastX = std::min(kTexels - 1, int(std::ceil((shape.centreXUm + reachUm - x0Um) / texelUm)));
    const int firstY = std::max(0, int(std::floor((shape.centreYUm - reachUm - y0Um) / texelUm)));
    const int lastY = std::min(kTexels - 1, int(std::ceil((shape.centreYUm + reachUm - y0Um) / texelUm)));
    // Common, because addLayer searches with the largest reach in the layer and many features are
    // smaller.
    if (firstX > lastX || firstY > lastY)
        return;
    // Geometric mean of the half axes, used to turn widths in micrometres into the normalised
    // frame in which the outline has radius 1.
    const float sizeUm = std::sqrt(shape.majorUm * shape.minorUm);
    // The border is at least one texel wide, which smooths the outline at coarse levels.
    const float edge = float(std::max<double>(layer.edgeUm, texelUm)) / sizeUm;
    const float rimWidth = float(std::max(0.5, 1.2 * texelUm)) / sizeUm;
    // nucleusRadius is measured in nucleus radii, so the same blur is wider there by 1 /
    // nucleusFraction. The floor of 0.05 avoids dividing by zero for particles and blobs, whose
    // fraction is 0.
    const float nucleusEdge = edge / std::max(shape.nucleusFraction, 0.05f);
    const float step = float(texelUm);
    // The subtraction is done in double and only the small difference is narrowed, so precision
    // does not suffer far from the specimen's origin.
    const float startDx = float(x0Um + (firstX + 0.5) * texelUm - shape.centreXUm);
    for (int y = firstY; y <= lastY; ++y) {
        const float dy = float(y0Um + (y + 0.5) * texelUm - shape.centreYUm);
        const int rowStart = y * kTexels;
        for (int x = firstX; x <= lastX; ++x) {
            const float dx = startDx + (x - firstX) * step;
            const int t = rowStart + x;
            const float texture = planes.texture[t];
            // Rotates the offset into the ellipse's own axes and divides by the half axes, which
            // turns the ellipse into a unit circle.
            const float ex = (dx * shape.cosAngle + dy * shape.sinAngle) / shape.majorUm;
            const float ey = (dy * shape.cosAngle - dx * shape.sinAngle) / shape.minorUm;
            const float radius = std::sqrt(ex * ex + ey * ey) * (1.0f + layer.wobble * texture);
            // Falls linearly from 1 to 0 across the edge and is 0.5 on the outline. With edge 0.2,
            // a radius of 0.95 gives 0.75 and a radius of 1.1 or more gives 0.
            const float cover = clamp01((1.0f - radius) / edge + 0.5f);
            if (cover <= 0.0f)
                continue;
            switch (layer.kind) {
            case ShapeKind::Particle:
                planes.dark[t] += cover * shape.dark;
                break;
            case ShapeKind::Blob:
                planes.cytoplasm[t] += cover * shape.cytoplasm * std::max(0.0f, 1.0f + 0.3f * texture);
                planes.nuclear[t] += cover * shape.nuclear;
                break;
            case ShapeKind::Cell: {
                const float nx = ex - shape.nucleusX;
                const float ny = ey - shape.nucleusY;
                // Uses ex and ey without the wobble, so a cell's nucleus stays smooth while its
                // outline bends.
                const float nucleusRadius = std::sqrt(nx * nx + ny * ny) / shape.nucleusFraction;
                const float nucleusCover = clamp01((1.0f - nucleusRadius) / nucleusEdge + 0.5f);
                // A ridge just inside the outline: with rimWidth 0.1 it peaks at radius 0.9 and
                // fades to zero at 0.8 and 1.0.
                const float rim = cover * clamp01(1.0f - std::abs(radius - (1.0f - rimWidth)) / rimWidth);
                const float grain = std::max(0.0f, 1.0f + 0.5f * texture);
                planes.cytoplasm[t] += cover * shape.cytoplasm * grain;
                // The second term gives the whole cell body a faint nuclear tint that does not
                // depend on the drawn stain.
                planes.nuclear[t] += nucleusCover * shape.nuclear * grain + cover * 0.05f;
                planes.dark[t] += rim * shape.dark;
                break;
            }
            }
        }
    }
}

void splatShape(const LayerSpec& layer, const CellShape& shape, int level, double x0Um, double y0Um, Planes& planes)
{
    // A feature smaller than a texel keeps its mass: its density times its area spread over the four
    // nearest texels.
    const double texelUm = SimVirtualSpecimen::texelUm(level);
    // Shifted by half a texel so that whole numbers fall on texel centres. A value of 10.25 splits
    // as 0.75 to column 10 and 0.25 to column 11.
    const double u = (shape.centreXUm - x0Um) / texelUm - 0.5;
    const double v = (shape.centreYUm - y0Um) / texelUm - 0.5;
    // floor matters for centres left of the tile: -0.3 must give column -1 with fx = 0.7, so that
    // column 0 still receives its 0.7. Plain truncation would give 0.
    const int x = int(std::floor(u));
    const int y = int(std::floor(v));
    const float fx = float(u - x);
    const float fy = float(v - y);
    // The ellipse's area in texels. Multiplying a density by it keeps the total stain the same as
    // if the shape had been drawn.
    const float perTexel = 3.14159265f * shape.majorUm * shape.minorUm / float(texelUm * texelUm);
    float nuclear = 0.0f;
    float cytoplasm = 0.0f;
    float dark = shape.dark * perTexel;
    if (layer.kind != ShapeKind::Particle) {
        const float nucleusShare = layer.kind == ShapeKind::Cell ? shape.nucleusFraction * shape.nucleusFraction : 1.0f;
        nuclear = shape.nuclear * nucleusShare * perTexel;
        cytoplasm = shape.cytoplasm * perTexel;
        // Matches the averages in addMeanLayer: 0.3 of the dark stain for the rim of a cell, and
        // none for blobs.
        dark = layer.kind == ShapeKind::Cell ? dark * 0.3f : 0.0f;
    }
    const int xs[2] = {x, x + 1};
    const int ys[2] = {y, y + 1};
    const float wx[2] = {1.0f - fx, fx};
    const float wy[2] = {1.0f - fy, fy};
    for (int j = 0; j < 2; ++j) {
        // Weight that falls outside is dropped here; the neighbouring tile visits the same feature
        // and deposits that part itself.
        if (ys[j] < 0 || ys[j] >= kTexels)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (xs[i] < 0 || xs[i] >= kTexels)
                continue;
            const int t = ys[j] * kTexels + xs[i];
            const float weight = wx[i] * wy[j];
            planes.nuclear[t] += weight * nuclear;
            planes.cytoplasm[t] += weight * cytoplasm;
            planes.dark[t] += weight * dark;
        }
    }
}

// Visits the lattice squares whose feature could touch the tile and paints those that exist. The
// choice depends only on the seed, the layer index and the square, not on the tile or level.
void addLayer(const SimSpecimenPainter& painter, quint64 specimenSeed, const LayerSpec& layer, int layerIndex,
              int level, double x0Um, double y0Um, Planes& planes)
{
    const double texelUm = SimVirtualSpecimen::texelUm(level);
    // Several features per texel: only their mean shows.
    if (layer.latticeUm < texelUm) {
        addMeanLayer(layer, planes);
        return;
    }
    const double tileUm = kTexels * texelUm;
    // Upper bound on how far a feature of this layer can extend from its centre, plus a texel of
    // margin. It must cover the reach computed in drawShape, or a feature would be missing from
    // one of two adjoining tiles.
    const double reachUm = layer.radiusUm[1] * (1.0 + layer.maxElongation) * (1.0 + 2.0 * layer.wobble)
                           + std::max<double>(layer.edgeUm, texelUm) + texelUm;
    const qint64 firstX = qint64(std::floor((x0Um - reachUm) / layer.latticeUm));
    const qint64 lastX = qint64(std::floor((x0Um + tileUm + reachUm) / layer.latticeUm));
    const qint64 firstY = qint64(std::floor((y0Um - reachUm) / layer.latticeUm));
    const qint64 lastY = qint64(std::floor((y0Um + tileUm + reachUm) / layer.latticeUm));
    // The index is part of the seed, so reordering kLayers or inserting a row before others moves
    // the features of the layers behind it.
    const quint64 layerSeed = SimHash::combine(specimenSeed, quint64(1000 + layerIndex));
    for (qint64 cy = firstY; cy <= lastY; ++cy) {
        for (qint64 cx = firstX; cx <= lastX; ++cx) {
            // The draws come in a fixed order from the square's own hash, so a feature is the same
            // whichever tile or level asks for it.
            SimHash::Stream stream(SimHash::point(layerSeed, cx, cy));
            const double centreXUm = (double(cx) + stream.next()) * layer.latticeUm;
            const double centreYUm = (double(cy) + stream.next()) * layer.latticeUm;
            const float chance = stream.next();
            // A cheap rejection, valid because presenceChance stays at or below layer.presence. It
            // spares most of the lattice squares the nine noise octaves of tissueDensityAt.
            if (chance >= layer.presence)
                continue;
            // Asks the full field at the centre and does not read planes.tissue, which lacks the
            // short octaves at coarse levels and has no value for centres outside the tile.
            // Leaving the loop before the remaining draws is harmless, since each square has its
            // own stream.
            if (layer.tissueWeight > 0.0f
                && chance >= presenceChance(layer, painter.tissueDensityAt(centreXUm, centreYUm)))
                continue;
            CellShape shape;
            shape.centreXUm = centreXUm;
            shape.centreYUm = centreYUm;
            const float radiusUm = draw(stream, layer.radiusUm);
            const float elongation = stream.range(0.0f, layer.maxElongation);
            shape.majorUm = radiusUm * (1.0f + elongation);
            shape.minorUm = radiusUm * (1.0f - elongation);
            // Half a turn is enough, as an ellipse looks the same after 180 degrees.
            const float angle = stream.range(0.0f, 3.14159265f);
            shape.cosAngle = std::cos(angle);
            shape.sinAngle = std::sin(angle);
            shape.nuclear = draw(stream, layer.nuclear);
            shape.cytoplasm = draw(stream, layer.cytoplasm);
            shape.dark = draw(stream, layer.dark);
            shape.nucleusFraction = draw(stream, layer.nucleusFraction);
            // Keeps the nucleus inside the undistorted outline: with fraction 0.3 the offset is at
            // most 0.63, so the nucleus ends at 0.93 of the cell radius.
            const float offset = stream.range(0.0f, 0.9f) * (1.0f - shape.nucleusFraction);
            const float offsetAngle = stream.range(0.0f, 6.2831853f);
            shape.nucleusX = offset * std::cos(offsetAngle);
            shape.nucleusY = offset * std::sin(offsetAngle);
            // Decided per feature, so at some levels a layer has its large features drawn and its
            // small ones splatted.
            if (radiusUm < texelUm)
                splatShape(layer, shape, level, x0Um, y0Um, planes);
            else
                drawShape(layer, shape, level, x0Um, y0Um, planes);
        }
    }
}

void toTransmittance(const Planes& planes, int level, qint64 tileX, qint64 tileY, SimSpecimenTile& tile)
{
    const std::array<quint8, kOdSteps + 1>& table = transmittanceTable();
    const double texelUm = SimVirtualSpecimen::texelUm(level);
    // Texels beyond the extent show bare glass.
    const auto insideRange = [texelUm](qint64 tile, int& first, int& last) {
        // A texel counts as inside when its centre lies within the extent. With a limit of 10
        // texels and start 0, last is floor(9.5) = 9, whose centre is at 9.5.
        const double limitTexels = SimVirtualSpecimen::kHalfExtentUm / texelUm;
        const double start = double(tile) * kTexels;
        // Clamping happens in double, before the conversion to int, so distant tiles cannot
        // overflow. A tile wholly outside ends with first = kTexels or last = -1, an empty range.
        first = int(std::clamp(std::ceil(-limitTexels - 0.5 - start), 0.0, double(kTexels)));
        last = int(std::clamp(std::floor(limitTexels - 0.5 - start), -1.0, double(kTexels - 1)));
    };
    int firstX = 0, lastX = 0, firstY = 0, lastY = 0;
    insideRange(tileX, firstX, lastX);
    insideRange(tileY, firstY, lastY);
    const float scale = kOdSteps / kOdMax;
    for (int y = 0; y < kTexels; ++y) {
        quint8* out = tile.row(y);
        const bool rowInside = y >= firstY && y <= lastY;
        for (int x = 0; x < kTexels; ++x) {
            const int t = y * kTexels + x;
            const bool inside = rowInside && x >= firstX && x <= lastX;
            const float nuclear = inside ? planes.nuclear[t] : 0.0f;
            const float cytoplasm = inside ? planes.cytoplasm[t] : 0.0f;
            const float dark = inside ? planes.dark[t] : 0.0f;
            // Densities add where transmittances would multiply, so the stains and the glass are
            // summed per channel and looked up once.
            for (int c = 0; c < 3; ++c) {
                const float od =
                    kGlassOd[c] + nuclear * kNuclearOd[c] + cytoplasm * kCytoplasmOd[c] + dark * kDarkOd[c];
                // Adding 0.5 and truncating rounds correctly because od is not negative. Bare
                // glass in red gives 0.055 * 128 = 7.04, so entry 7, which is 241. Densities
                // beyond kOdMax share the last entry.
                const int index = std::min(kOdSteps, int(od * scale + 0.5f));
                out[3 * x + c] = table[index];
            }
        }
    }
}

} // namespace

SimSpecimenPainter::SimSpecimenPainter(quint64 seed) : m_seed(seed) {}

// Evaluates the same octaves, amplitudes and seeds as addField, but at one point and without
// leaving any octave out.
float SimSpecimenPainter::tissueDensityAt(double xUm, double yUm) const
{
    const std::array<float, kOctaveCount>& amplitudes = amplitudesOf(TissueField);
    float value = 0.0f;
    for (int k = kFields[TissueField].firstOctave; k < kOctaveCount; ++k) {
        const double wavelengthUm = octaveWavelengthUm(k);
        value += amplitudes[k]
                 * SimValueNoise::at(xUm / wavelengthUm, yUm / wavelengthUm, octaveSeed(m_seed, TissueField, k));
    }
    return tissueFromField(value);
}

// The texture plane has to be complete before any stain is added, since background and shapes both
// read it. The tile's rows must hold 3 * kTexels bytes each.
void SimSpecimenPainter::paint(int level, qint64 tileX, qint64 tileY, SimSpecimenTile& tile) const
{
    // About 1.3 MB of planes per painting thread, reused from tile to tile.
    thread_local Planes planes;
    planes.clear();
    const double texelUm = SimVirtualSpecimen::texelUm(level);
    const double x0Um = double(tileX) * kTexels * texelUm;
    const double y0Um = double(tileY) * kTexels * texelUm;
    addField(planes.tissue.data(), TissueField, level, x0Um, y0Um, m_seed);
    addField(planes.texture.data(), TextureField, level, x0Um, y0Um, m_seed);
    // Has to come after the whole field is summed, because the threshold is not linear and cannot
    // be applied octave by octave.
    for (float& tissue : planes.tissue)
        tissue = tissueFromField(tissue);
    addBackground(planes);
    for (int layer = 0; layer < int(sizeof(kLayers) / sizeof(kLayers[0])); ++layer)
        addLayer(*this, m_seed, kLayers[layer], layer, level, x0Um, y0Um, planes);
    toTransmittance(planes, level, tileX, tileY, tile);
}

void SimSpecimenPainter::paintGlass(SimSpecimenTile& tile) const
{
    const std::array<quint8, kOdSteps + 1>& table = transmittanceTable();
    // Rounds to the same table entries as toTransmittance does for texels without stain, 7, 6 and
    // 9, so a glass tile matches the bare area of a painted tile beside it.
    std::array<quint8, 3> glass{};
    for (int c = 0; c < 3; ++c)
        glass[c] = table[std::lround(kGlassOd[c] / kOdMax * kOdSteps)];
    for (int y = 0; y < kTexels; ++y) {
        quint8* row = tile.row(y);
        for (int x = 0; x < kTexels; ++x)
            std::copy(glass.begin(), glass.end(), row + 3 * x);
    }
}
