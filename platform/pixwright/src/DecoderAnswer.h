#pragma once

#include "ZuAppStatus.h"
#include "ZuImage.h"
#include "ZuImageDecodeBudget.h"
#include "ZuImageDecoderReply.h"
#include "ZuImageFile.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// One file's answer from a decoder process (OrvantaImageDecoder), as ZuOutsideImageFile and
// ZuOutsideImageSession read it: fed from the process as its bytes come, then turned into the
// read's status, a refusal naming the file for whatever went wrong in the process.
class DecoderAnswer
{
public:
    explicit DecoderAnswer(const QString& path) : m_path(path) {}

    // Takes what the process has written; false (and refused() says why) once the answer went
    // beyond the image the file declared.
    bool readFrom(QProcess& process);
    bool complete() const { return m_reply.outcome() != ZuImageDecoderReply::Pending; }
    ZuImageDecoderReply::Outcome outcome() const { return m_reply.outcome(); }
    // A process that ended by a signal: the refusal it means; Ok when it ended of itself.
    ZuAppStatus endedBy(int exitCode, QProcess::ExitStatus exitStatus) const;
    // What the answer says: Ok with the image and its info moved out, or the refusal.
    ZuAppStatus result(ZuImage& image, ZuImageFileInfo& info);

    ZuAppStatus refused(const QString& reason) const;
    ZuAppStatus beyondDeclared() const;
    ZuAppStatus cancelled() const;
    // Its decoder used no processor time for that long: the read waits for something that does not come.
    ZuAppStatus stalled(qint64 limitMs) const;
    ZuAppStatus notStarted(const QString& program) const;

private:
    QString m_path;
    ZuImageDecoderReply m_reply;
};

// How often a synchronous read looks at its stop flag.
constexpr int kDecoderStopPollMs = 50;

// A decoder process ready to start: its complaints are in its answer, what it writes besides is not
// for the terminal.
void prepareDecoderProcess(QProcess& process);
// The command line's budget scales.
QStringList decoderBudgetArguments(const ZuImageDecodeBudget& budget);
