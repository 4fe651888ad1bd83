#pragma once

#include <QList>
#include <QRect>

// Where the frameless main window opens.
class TaWindowPlacement
{
public:
    // The stored rectangle when the screens' available areas together cover it entirely; else
    // the primary screen's available area. A null rectangle (a first start, or a profile that
    // holds the geometry blob of the framed window) is never covered.
    static QRect framelessRect(const QRect& stored, const QList<QRect>& availableGeometries,
                               const QRect& primaryAvailable);

    // The same with the screens of the running application.
    static QRect framelessRect(const QRect& stored);
};
