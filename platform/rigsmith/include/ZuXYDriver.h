#pragma once

#include "RigsmithExport.h"
#include "ZuAccessoryDriver.h"

#include <QMatrix>
#include <QPointF>
#include <QVector>

// The base of XY stage drivers. Setting 204 (absolute) or 205 (relative) starts a move, 206 and
// 207 a continuous motion; while a move runs the driver reports positions, and when it ends it
// posts an XYMoveFinishedEvent to itself, which the base turns into signalXYMoveFinished.
//
// The base keeps a coordinate matrix between the driver's coordinates and the stage's (identity by
// default): a driver maps every position and speed it sends to the stage with it and every
// position it reads back with its inverse. Speeds and distances are vectors, not places: they take
// only the matrix's linear part, never its translation.
class RIGSMITH_EXPORT ZuXYDriver : public ZuAccessoryDriver
{
    Q_OBJECT

public:
    explicit ZuXYDriver(QObject* parent = nullptr);

    // A reference (home) run; a driver without one ends it at once where the stage stands, and
    // reports that end as every move ends.
    virtual void moveToReference();
    // True when the stop was accepted.
    virtual bool stop() = 0;
    // Positions that differ by no more than this many micrometres count as equal.
    virtual unsigned int getPosTolerance();
    // Direction corrections measured by a stage calibration: the image shift per micrometre of a
    // move in +X (the reference, 1.0), +Y, -X and -Y, each relative to +X. The base keeps them for
    // the driver and anyone else to read; what a driver makes of them is its own business.
    virtual void setOptionalModifiers(double first, double second, double third, double fourth);
    // The four factors last set, in the same order; 1.0 each until then.
    QVector<double> getOptionalModifiers() const { return m_optionalModifiers; }

    const QMatrix& getCoordinateMatrix() const { return m_coordinateMatrix; }
    // False, keeping the matrix it had, for a matrix without inverse: read positions could not be
    // mapped back.
    bool setCoordinateMatrix(const QMatrix& matrix);
    // Driver coordinates to the stage's, and back.
    QPointF mapToStage(const QPointF& position) const;
    QPointF mapFromStage(const QPointF& position) const;
    QPointF mapVectorToStage(const QPointF& vector) const;

signals:
    void signalXYPosition(int x, int y);
    void signalXYMoveFinished(int x, int y, bool broken);

protected:
    // Turns an XYMoveFinishedEvent into signalXYMoveFinished.
    void customEvent(QEvent* event) override;
    // Posts the move-finished event to the driver itself, at normal priority.
    void postMoveFinished(int x, int y, bool broken);

private:
    QMatrix m_coordinateMatrix;
    QMatrix m_inverseMatrix;
    QVector<double> m_optionalModifiers{1.0, 1.0, 1.0, 1.0};
};
