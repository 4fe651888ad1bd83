#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

// The arithmetic of the stage-based objective calibration: the moves, where the template is cut
// and where it is searched, the shifts and what they give: the image scale, the direction
// corrections and the reverse flags. Pure functions of their arguments.
//
// A run moves the stage by the four moves in order, each measured as the shift of the live image
// along the move's axis: a move in X gives the shift (s, 0), one in Y (0, s), s in pixels.
namespace TaStageCalibration {

struct Move
{
    int dxUm = 0;
    int dyUm = 0;

    // A move is along one axis.
    bool onX() const { return dxUm != 0; }
    int distanceUm() const { return onX() ? dxUm : dyUm; }
};

// +40 um in Y, back, +50 um in X, back.
const std::array<Move, 4>& moves();

// A shift is measured only where the match scores at least this.
constexpr float kMinScore = 0.2f;
// A shift smaller than this in both directions tells nothing.
constexpr int kMinShiftPx = 5;
// The search strip reaches this far beyond the template across the move.
constexpr int kStripMarginPx = 10;

// Where the moves, made one after another from where the stage stands, would first take an axis
// beyond the end of its travel.
struct Overrun
{
    bool xAxis = true;
    qint64 standsAtUm = 0;
    qint64 reachedUm = 0;
    qint64 travelEndUm = 0;
};
// The first overrun of each axis, in the order of the moves (Y moves first); empty when the whole
// run stays within the travel from minimum to maximum. An axis that stands outside that travel
// already is not judged by it (its positions then count otherwise).
QList<Overrun> overruns(const QPoint& position, const QPoint& minimum, const QPoint& maximum);
// How far the stage went along the move's axis between the two places, whichever way it counts
// (a reversed axis counts its positions the other way).
qint64 distanceCoveredUm(const QPoint& from, const QPoint& to, const Move& move);
// Whether that is the move's whole distance, within the tolerance.
bool coversTheMove(qint64 coveredUm, const Move& move, unsigned int toleranceUm);

// A tenth of the image on each side, truncated.
QSize templateSize(const QSize& image);
// The template's top left at the start: centred, truncated.
QPoint templatePosition(const QSize& image);
// Where the template is searched after a move: a band of the frame's width across the template's
// row for a move in X, a column of the frame's height for a move in Y; null for no move.
QRect searchStrip(const QSize& frame, const QSize& templateSize, const QPoint& templatePos, const Move& move);
// The image shift that the match location gives (the strip starts at the frame's left or top along
// the move's axis, so the location along it is in frame pixels).
QSize shiftOf(const QPoint& location, const QPoint& templatePos, const Move& move);
bool isLargeEnough(const QSize& shift);

// Whether the shifts of one axis's forward and backward move (pixels along the axis, either
// sign) can both be the image of a stage at rest that moved as it reported. At rest the two agree
// within tolerancePx(): each shift is the whole-pixel place of the best match, half a pixel either
// way, so one pixel between the two; and each move covered its distance within the drive's
// tolerance as the drive reported it (checked before), so the stage itself may have gone up to
// twice that tolerance further one way than the other, which is that many micrometres of image.
// Two shifts further apart come from a picture taken before the stage stood, or from a stage that
// did not move as it reported: neither gives a scale to keep.
int agreementTolerancePx(int forwardPx, int backwardPx, int distanceUm, unsigned int toleranceUm);
bool shiftsAgree(int forwardPx, int backwardPx, int distanceUm, unsigned int toleranceUm);

// What four measured shifts of the moves give.
struct Result
{
    // The image shift per micrometre of +Y, -X and -Y, each relative to +X.
    double yForward = 1.0;
    double xBackward = 1.0;
    double yBackward = 1.0;
    // Flip the X or Y reverse flag: the image followed the move by at most a pixel per micrometre.
    bool flipX = false;
    bool flipY = false;
    // Micrometres per pixel, from the +X move alone.
    double umPerPixel = 0.0;
};
Result evaluate(const QList<QSize>& shifts);

// q = move / shift in integer division: positive only for a shift in the move's direction of no
// more pixels than micrometres. A shift of 0 flips nothing.
bool flipsReverse(int moveUm, int shiftPx);

} // namespace TaStageCalibration
