/*
 * Turns what a decoder process writes, and the way it ends, into the status of reading one image.
 * readFrom feeds the bytes to m_reply as they arrive; result() maps the reply's outcome to a
 * status and hands over the image, while endedBy() judges the process by its exit alone. The other
 * methods word the refusals, naming the file by its path.
 */
#include "DecoderAnswer.h"

#include "ZuDisplayText.h"
#include "ZuOutsideImageFile.h"

#include <QCoreApplication>

#include <csignal>

namespace {

// Statuses made here name the load as their source, not this class.
const QString kSource = QStringLiteral("ZuOutsideImageFile::load");

} // namespace

// Takes only what is buffered now and does not wait, so it has to be called again as more arrives.
// True means that nothing was wrong so far; whether the answer is whole, complete() tells.
bool DecoderAnswer::readFrom(QProcess& process)
{
    // Read as it comes, so that the process's buffer never holds more than the pipe did.
    char chunk[1 << 16];
    while (process.bytesAvailable() > 0) {
        const qint64 got = process.read(chunk, sizeof chunk);
        if (got <= 0)
            break;
        if (!m_reply.feed(chunk, got))
            return false;
    }
    return true;
}

ZuAppStatus DecoderAnswer::endedBy(int exitCode, QProcess::ExitStatus exitStatus) const
{
    // An ordinary exit is Ok here whatever its code, so a failure the decoder reported itself has
    // to come from result().
    if (exitStatus != QProcess::CrashExit)
        return ZuAppStatus();
    // A process that ended by a signal has its number as exit code. Its budget ends it by SIGXCPU
    // alone; SIGKILL comes from outside the program (the operator, the system short of memory).
    if (exitCode == SIGXCPU)
        return refused(QCoreApplication::translate("ZuOutsideImageFile",
                                                   "it took more processor time than an image of its size needs"));
    if (exitCode == SIGKILL)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QCoreApplication::translate("ZuOutsideImageFile",
                                                       "%1 was not read: its decoder was killed from outside the "
                                                       "program (by the operator, or by the system when memory ran "
                                                       "short)")
                               .arg(ZuDisplayText::path(m_path)),
                           kSource);
    return refused(QCoreApplication::translate("ZuOutsideImageFile", "its decoder ended abnormally"));
}

// Touches image and info only when the outcome is Image. An answer still Pending falls to the
// default: the decoder left before finishing it.
ZuAppStatus DecoderAnswer::result(ZuImage& image, ZuImageFileInfo& info)
{
    switch (m_reply.outcome()) {
    case ZuImageDecoderReply::Image:
        image = m_reply.takeImage();
        info = m_reply.info();
        return ZuAppStatus();
    case ZuImageDecoderReply::Refused:
        // The decoder's own wording goes out as it stands, without the "is refused" frame that
        // refused() adds.
        return ZuAppStatus(ZuAppStatus::Error, -1, m_reply.refusal(), kSource);
    case ZuImageDecoderReply::OverMemory:
        return refused(
            QCoreApplication::translate("ZuOutsideImageFile", "it took more memory than an image of its size needs"));
    case ZuImageDecoderReply::Malformed:
        return beyondDeclared();
    default:
        return refused(QCoreApplication::translate("ZuOutsideImageFile", "its decoder ended abnormally"));
    }
}

ZuAppStatus DecoderAnswer::refused(const QString& reason) const
{
    // Both texts go in by one call of arg, so a "%2" within the path is not taken for the place of
    // the reason.
    return ZuAppStatus(ZuAppStatus::Error, -1,
                       QCoreApplication::translate("ZuOutsideImageFile", "%1 is refused: %2")
                           .arg(ZuDisplayText::path(m_path), reason),
                       kSource);
}

ZuAppStatus DecoderAnswer::beyondDeclared() const
{
    return refused(
        QCoreApplication::translate("ZuOutsideImageFile", "its decoder answered beyond the image it declared"));
}

ZuAppStatus DecoderAnswer::cancelled() const
{
    // Has a code of its own instead of -1, by which a caller can tell it from a failure.
    return ZuAppStatus(ZuAppStatus::Error, ZuOutsideImageFile::kCancelledCode,
                       QCoreApplication::translate("ZuOutsideImageFile", "Reading %1 was cancelled")
                           .arg(ZuDisplayText::path(m_path)),
                       kSource);
}

ZuAppStatus DecoderAnswer::stalled(qint64 limitMs) const
{
    // Whole seconds but for a limit a test lowered; digits Western in every language.
    const QString seconds = QString::number(double(limitMs) / 1000.0, 'g', 3);
    return refused(QCoreApplication::translate("ZuOutsideImageFile", "its read made no progress for %1\u00A0s")
                       .arg(seconds));
}

ZuAppStatus DecoderAnswer::notStarted(const QString& program) const
{
    return ZuAppStatus(ZuAppStatus::Error, -1,
                       QCoreApplication::translate("ZuOutsideImageFile",
                                                   "%1 cannot be read: the image decoder %2 cannot be started")
                           .arg(ZuDisplayText::path(m_path), ZuDisplayText::path(program)),
                       kSource);
}

void prepareDecoderProcess(QProcess& process)
{
    // Merged channels would mix error output into the bytes of the answer.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
}

// The order counts: processor time first, then memory.
QStringList decoderBudgetArguments(const ZuImageDecodeBudget& budget)
{
    // Keeps a scale above zero and at most 1, so 0 becomes 1e-9; 17 significant digits bring a
    // double back exactly when it is parsed.
    const auto text = [](double scale) { return QString::number(qBound(1e-9, scale, 1.0), 'g', 17); };
    return {text(budget.cpuScale), text(budget.memoryScale)};
}
