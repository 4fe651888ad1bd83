#pragma once

#include <QString>

// The question a Prior driver asks before it moves a drive on its own: a dialog with a "don't
// display again" box, Ok and Cancel. A stored "don't display again" answers it without showing
// it; otherwise it passes the question box (answered by the operator, by a test, or cancelled in
// an unattended run, with a log line naming the key that answers it for good).
struct TaPriorQuestion
{
    QString key;
    QString title;
    QString message;
    QString checkBoxText;

    // True when it is answered with Ok, now or by the stored answer.
    bool ask() const;
};
