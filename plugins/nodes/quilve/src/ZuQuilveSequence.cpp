#include "ZuQuilveSequence.h"

void ZuQuilveSequence::reset(int dimensionCount)
{
    m_counters.fill(0, qMax(0, dimensionCount));
    m_timer.invalidate();
}

QVariantList ZuQuilveSequence::advance(const QVariantList& sizes)
{
    QVariantList position;
    if (m_counters.isEmpty())
        return position;
    if (m_counters.first() == 0)
        m_timer.start();
    const int last = m_counters.size() - 1;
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
