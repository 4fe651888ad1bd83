#pragma once

#include <QtGlobal>

// The number a translation chooses the plural form of a count by (the n of a translate call), for
// counts of any size: "2 байта", "5 байт", "22 bajty". A count beyond an int stands in by its last
// six digits above a million, which the plural rules of every language read as they read the count
// itself (they look at its last two digits and at whether it is 0, 1 or 2). The text writes the
// count through a placeholder of its own, so it shows as it is.
inline int zuPluralCount(qint64 count)
{
    if (count < 0)
        return 0;
    if (count <= 1000000000)
        return int(count);
    return 1000000 + int(count % 1000000);
}
