/*
 * Reads an integer from decimal text or a JSON number and writes the result only after its checks
 * have passed.
 */
#include "TaBlockInteger.h"

#include <QJsonValue>
#include <QString>
#include <cmath>
#include <limits>

namespace TaBlockInteger {

bool read(const QJsonValue& value, int& number)
{
    if (value.isString()) {
        bool ok = false;
        const int parsed = value.toString().toInt(&ok, 10);
        if (ok)
            number = parsed;
        return ok;
    }
    if (!value.isDouble())
        return false;
    const double parsed = value.toDouble();
    // Checked before the cast, since converting a double beyond int is undefined. 75.0 passes;
    // 75.5 fails because trunc gives 75.
    if (!std::isfinite(parsed) || std::trunc(parsed) != parsed || parsed < std::numeric_limits<int>::min()
        || parsed > std::numeric_limits<int>::max())
        return false;
    number = int(parsed);
    return true;
}

} // namespace TaBlockInteger
