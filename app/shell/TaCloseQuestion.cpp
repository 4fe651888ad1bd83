/*
 * Picks the question a close has to ask and supplies its wording. The checks run in order of
 * weight: a running recording wins over unsaved marks, and the saved state is looked at only when
 * nothing records.
 */
#include "TaCloseQuestion.h"

#include <QCoreApplication>

TaCloseQuestion::Kind TaCloseQuestion::ask(const QVariant& cameraState, bool savedState, const QList<Object>& objects)
{
    // Without a camera the state counts as 0, so only the marks can raise a question.
    const int state = cameraState.isValid() ? cameraState.toInt() : 0;
    // Only bit 2 matters: state 3 asks about the recording, state 1 does not.
    if (state & 2)
        return Kind::Recording;
    // Unsaved marks are lost by a close whatever the camera does: on a still as on live video.
    if (savedState)
        return Kind::None;
    for (const Object& object : objects) {
        // The first object that is not skipped settles the answer.
        if (object.passedOver || object.itemType == kGridItemType || object.itemType == kCaptureFrameItemType)
            continue;
        return Kind::Measurements;
    }
    return Kind::None;
}

QString TaCloseQuestion::title()
{
    return QCoreApplication::translate("TaGuiMainWindow", "Quit Application");
}

QString TaCloseQuestion::text(Kind kind)
{
    switch (kind) {
    case Kind::Recording:
        return QCoreApplication::translate("TaGuiMainWindow",
                                           "Recording is in progress. Are you sure you want to quit the application?. "
                                           "\nAll unsaved data will be lost");
    case Kind::Measurements:
        return QCoreApplication::translate("TaGuiMainWindow",
                                           "Are you sure you want to quit the application? \nAll existing measurements "
                                           "and annotations will be lost");
    case Kind::None: break;
    }
    return QString();
}
