/*
 * Checks the settings of an image sequence and counts its stills. The two checks only judge a
 * value and store nothing. reset decides how many counters there are, and advance steps them once
 * per still, taking the sizes anew on each call. Before a reset to at least one dimension, advance
 * returns an empty list and starts no timer.
 */
#include "ZuQuilveSequence.h"

#include <climits>
#include <cmath>

namespace {

ZuAppStatus refusal(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, QStringLiteral("ZuQuilveSequence::check"));
}

// Goes by the stored type, so the text "3" and a bool are refused although they would convert. A
// double passes when it is whole: 2.0 does, 2.5 does not. The upper limit keeps every accepted
// size within an int, as advance reads it.
bool isCount(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        const double number = value.toDouble();
        return std::isfinite(number) && std::floor(number) == number && number >= 0 && number <= INT_MAX;
    }
    default:
        return false;
    }
}

} // namespace

ZuAppStatus ZuQuilveSequence::checkSizes(const QVariant& sizes)
{
    const QVariantList list = sizes.toList();
    if (list.size() > MaxDimensions)
        return refusal(QStringLiteral("\"seq_sizes\" takes at most %1 sizes, not %2").arg(MaxDimensions).arg(list.size()));
    for (const QVariant& size : list) {
        if (!isCount(size))
            return refusal(QStringLiteral("\"seq_sizes\" takes whole numbers of 0 or more, not %1").arg(size.toString()));
    }
    return ZuAppStatus();
}

ZuAppStatus ZuQuilveSequence::checkDimensions(const QVariant& names)
{
    const int count = names.toStringList().size();
    if (count > MaxDimensions)
        return refusal(QStringLiteral("\"seq_dims\" takes at most %1 names, not %2").arg(MaxDimensions).arg(count));
    return ZuAppStatus();
}

void ZuQuilveSequence::reset(int dimensionCount)
{
    // QVector::fill keeps the current size when given a negative one, so without the clamp a
    // negative count would leave the old number of counters.
    m_counters.fill(0, qMax(0, dimensionCount));
    m_timer.invalidate();
}

QVariantList ZuQuilveSequence::advance(const QVariantList& sizes)
{
    QVariantList position;
    if (m_counters.isEmpty())
        return position;
    // The first counter is 0 only before the first still, since rolling over puts it back to 1.
    // The timer therefore starts once per sequence.
    if (m_counters.first() == 0)
        m_timer.start();
    const int last = m_counters.size() - 1;
    // With sizes {3, 2} the stills count (1,0), (2,0), (3,0), (1,1), (2,1), (3,1), (1,2). A full
    // wheel goes back to 1 and the loop moves on to the next; the first wheel that is not full
    // turns and ends the loop.
    for (int i = 0; i <= last; ++i) {
        // A size that is missing or not a number never rolls its wheel over.
        bool sized = false;
        const int size = sizes.value(i).toInt(&sized);
        if (i < last && sized && m_counters[i] == size) {
            m_counters[i] = 1;
            continue;
        }
        ++m_counters[i];
        break;
    }
    for (int counter : qAsConst(m_counters))
        position.append(counter);
    return position;
}
