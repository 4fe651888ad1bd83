#pragma once

#include "ZuAppStatus.h"

#include <QElapsedTimer>
#include <QVariantList>
#include <QVector>

// Where a still stands in an image sequence: one counter per dimension, advanced like an
// odometer whose first wheel turns for every still. A wheel that has reached its dimension's
// size goes back to 1 and turns the next one; the last wheel counts on past its size. Counters
// start at 0, so after the first still the first is 1 and the others 0. Also keeps the time since
// the first still of the sequence.
class ZuQuilveSequence
{
public:
    // A sequence has at most this many dimensions.
    static constexpr int MaxDimensions = 16;

    // Ok for what "seq_sizes" may take: at most MaxDimensions whole numbers of 0 or more.
    static ZuAppStatus checkSizes(const QVariant& sizes);
    // Ok for what "seq_dims" may take: at most MaxDimensions names.
    static ZuAppStatus checkDimensions(const QVariant& names);

    // A new sequence of that many dimensions.
    void reset(int dimensionCount);

    // Advances for the next still of a sequence of these sizes and returns the counters. The
    // sequence timer starts at its first still.
    QVariantList advance(const QVariantList& sizes);

    const QVector<int>& counters() const { return m_counters; }
    // Milliseconds since the sequence's first still; 0 before it.
    qint64 elapsedMs() const { return m_timer.isValid() ? m_timer.elapsed() : 0; }

private:
    QVector<int> m_counters;
    QElapsedTimer m_timer;
};
