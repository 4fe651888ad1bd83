#pragma once

#include "PaneloqExport.h"

#include <QCoreApplication>
#include <QString>

// The texts that tell why something the operator did was not taken.
class PANELOQ_EXPORT TaRefusalText
{
    Q_DECLARE_TR_FUNCTIONS(TaRefusalText)

public:
    // A refusal and the sentence that gives its reason, one after the other as the language
    // writes two sentences: after a blank in most languages, straight after the full stop "。" in
    // Japanese and Chinese.
    static QString withReason(const QString& refusal, const QString& reason);
};
