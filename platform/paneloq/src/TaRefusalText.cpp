/*
 * Joins a refusal and its reason for display; if one is empty, the other is returned alone.
 */
#include "TaRefusalText.h"

QString TaRefusalText::withReason(const QString& refusal, const QString& reason)
{
    if (reason.isEmpty())
        return refusal;
    if (refusal.isEmpty())
        return reason;
    // Both places are filled in one pass, so a "%2" inside the refusal stays as it is.
    return tr("%1 %2", "a sentence that refuses, then the sentence of its reason: joined as the language "
                       "writes two sentences one after the other")
        .arg(refusal, reason);
}
