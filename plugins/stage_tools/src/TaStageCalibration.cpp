/*
 * Turns four fixed stage moves and the image shifts measured for them into a scale, direction
 * ratios and flip flags. The table in moves() ties the functions together: overruns() adds it up
 * from a start position, and evaluate() expects its shifts in the same order. templateSize() leads
 * to templatePosition(), whose result is the zero point for both searchStrip() and shiftOf().
 * Nothing is stored between calls, so the tests of distance, size and agreement act only where a
 * caller asks for them; evaluate() does not repeat them.
 */
#include "TaStageCalibration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const std::array<TaStageCalibration::Move, 4>& TaStageCalibration::moves()
{
    // evaluate() addresses these entries by index (0 is +Y, 1 is -Y, 2 is +X, 3 is -X), so
    // reordering them changes its result.
    static const std::array<Move, 4> table = {Move{0, 40}, Move{0, -40}, Move{50, 0}, Move{-50, 0}};
    return table;
}

QList<TaStageCalibration::Overrun> TaStageCalibration::overruns(const QPoint& position, const QPoint& minimum,
                                                                const QPoint& maximum)
{
    // An axis that stands outside its own travel counts in other coordinates than the travel
    // describes (a reversed Prior axis counts its positions the other way round): its travel
    // tells nothing about where the run takes it.
    const bool xKnown = position.x() >= minimum.x() && position.x() <= maximum.x();
    const bool yKnown = position.y() >= minimum.y() && position.y() <= maximum.y();
    // In 64 bits: a stage that reports a position near the end of int reaches beyond it.
    qint64 x = position.x();
    qint64 y = position.y();
    QList<Overrun> found;
    bool xFound = false;
    bool yFound = false;
    for (const Move& move : moves()) {
        // The sums run on even for an axis that is skipped below, so each position includes all
        // moves so far. With y at 74990 and a maximum of 75000, the first move reaches 75030 and
        // is reported; the second only returns to 74990.
        x += move.dxUm;
        y += move.dyUm;
        const bool xAxis = move.onX();
        bool& axisFound = xAxis ? xFound : yFound;
        if (!(xAxis ? xKnown : yKnown) || axisFound)
            continue;
        const qint64 reached = xAxis ? x : y;
        const qint64 low = xAxis ? minimum.x() : minimum.y();
        const qint64 high = xAxis ? maximum.x() : maximum.y();
        if (reached < low || reached > high) {
            found << Overrun{xAxis, xAxis ? position.x() : position.y(), reached, reached > high ? high : low};
            axisFound = true;
        }
    }
    return found;
}

qint64 TaStageCalibration::distanceCoveredUm(const QPoint& from, const QPoint& to, const Move& move)
{
    // Widening one operand first keeps the difference of two far apart int positions from
    // overflowing.
    return std::abs(move.onX() ? qint64(to.x()) - from.x() : qint64(to.y()) - from.y());
}

bool TaStageCalibration::coversTheMove(qint64 coveredUm, const Move& move, unsigned int toleranceUm)
{
    const qint64 askedUm = std::abs(qint64(move.distanceUm()));
    // The bound is inclusive: 38 um covered for a move of -40 um passes with a tolerance of 2, and
    // 37 does not.
    return std::abs(coveredUm - askedUm) <= qint64(toleranceUm);
}

QSize TaStageCalibration::templateSize(const QSize& image)
{
    return QSize(image.width() / 10, image.height() / 10);
}

QPoint TaStageCalibration::templatePosition(const QSize& image)
{
    // For a 1280 x 1024 image the template is 128 x 102 and its top left is (576, 461).
    const QSize size = templateSize(image);
    return QPoint((image.width() - size.width()) / 2, (image.height() - size.height()) / 2);
}

QRect TaStageCalibration::searchStrip(const QSize& frame, const QSize& templateSize, const QPoint& templatePos,
                                      const Move& move)
{
    // With that template, a move in X searches rows 451 to 572: 102 rows plus 10 on either side.
    if (move.dxUm != 0)
        return QRect(0, templatePos.y() - kStripMarginPx, frame.width(), templateSize.height() + 2 * kStripMarginPx);
    if (move.dyUm != 0)
        return QRect(templatePos.x() - kStripMarginPx, 0, templateSize.width() + 2 * kStripMarginPx, frame.height());
    return QRect();
}

QSize TaStageCalibration::shiftOf(const QPoint& location, const QPoint& templatePos, const Move& move)
{
    // The offset across the move is dropped, so drift within the strip's margin does not enter the
    // shift.
    if (move.onX())
        return QSize(location.x() - templatePos.x(), 0);
    return QSize(0, location.y() - templatePos.y());
}

bool TaStageCalibration::isLargeEnough(const QSize& shift)
{
    // One axis is enough, because shiftOf() leaves the other at 0.
    return std::abs(shift.width()) >= kMinShiftPx || std::abs(shift.height()) >= kMinShiftPx;
}

int TaStageCalibration::agreementTolerancePx(int forwardPx, int backwardPx, int distanceUm, unsigned int toleranceUm)
{
    if (distanceUm == 0)
        return 1;
    // The larger shift gives the image's pixels per micrometre: the wider, safer bound.
    const double pixelsPerUm = double(std::max(std::abs(forwardPx), std::abs(backwardPx))) / std::abs(distanceUm);
    // Shifts of 100 and -98 px over 50 um give 2 px per um; with a tolerance of 2 um the bound is
    // 1 + floor(2 * 2 * 2) = 9 px.
    return 1 + int(std::floor(2.0 * toleranceUm * pixelsPerUm));
}

bool TaStageCalibration::shiftsAgree(int forwardPx, int backwardPx, int distanceUm, unsigned int toleranceUm)
{
    // Magnitudes are compared because the forward and backward shifts normally have opposite
    // signs.
    return std::abs(std::abs(forwardPx) - std::abs(backwardPx))
        <= agreementTolerancePx(forwardPx, backwardPx, distanceUm, toleranceUm);
}

bool TaStageCalibration::flipsReverse(int moveUm, int shiftPx)
{
    // The zero test must come first, as it guards the division. A move of 50 flips for a shift of
    // 30 (quotient 1), but not for 100 (quotient 0) or -30 (quotient -1).
    return shiftPx != 0 && moveUm / shiftPx > 0;
}

// The quotients are formed from int products, as the moves and shifts are whole numbers.
TaStageCalibration::Result TaStageCalibration::evaluate(const QList<QSize>& shifts)
{
    Result result;
    // Any other number of shifts returns the defaults: ratios of 1, no flips and a scale of 0,
    // which marks that no scale was found.
    if (shifts.size() != int(moves().size()))
        return result;
    const std::array<Move, 4>& m = moves();
    // The +X shift divides every quotient here, so a zero leaves all four at their defaults. With
    // 100 px for +X and 88 px for +Y, yForward is 88 * 50 / (100 * 40) = 1.1 and umPerPixel is 50
    // / 100 = 0.5.
    if (shifts.at(2).width() != 0) {
        result.yForward = double(shifts.at(0).height() * m[2].dxUm) / double(shifts.at(2).width() * m[0].dyUm);
        result.yBackward = double(shifts.at(1).height() * m[2].dxUm) / double(shifts.at(2).width() * m[1].dyUm);
        result.xBackward = double(shifts.at(3).width() * m[2].dxUm) / double(shifts.at(2).width() * m[3].dxUm);
        result.umPerPixel = double(std::abs(m[2].dxUm)) / double(std::abs(shifts.at(2).width()));
    }
    // The flags use the forward moves alone and are set even without a +X shift, so flipY can be
    // true while umPerPixel is still 0.
    result.flipY = flipsReverse(m[0].dyUm, shifts.at(0).height());
    result.flipX = flipsReverse(m[2].dxUm, shifts.at(2).width());
    return result;
}
