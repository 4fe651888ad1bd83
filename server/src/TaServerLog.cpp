#include "TaServerLog.h"

#include "ZuMachineTime.h"

#include <QFile>
#include <QMutexLocker>
#include <cstdio>

namespace {

bool isControl(QChar c)
{
    const ushort code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Messages echo what clients sent (an operation's name, a script's), and a client may send any
// bytes: a zero byte or an escape sequence in the file breaks whatever reads it next. Control
// characters are written as \xNN; the log's own line feeds, which only its own messages hold,
// stay.
QString escapedControls(const QString& message, bool keepLineFeeds)
{
    QString escaped;
    escaped.reserve(message.size());
    for (const QChar c : message) {
        if (isControl(c) && !(keepLineFeeds && c == QLatin1Char('\n')))
            escaped += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

QString TaServerLog::line(const ZuAppStatus& status, const QTime& time)
{
    const QString message = status.isOk() ? status.shortStatusMsg() : status.fullStatusMsg();
    return ZuMachineTime::logStamp(time) + QLatin1Char(' ') + escapedControls(message, status.isOk())
           + QLatin1Char('\n');
}

QString TaServerLog::sessionStartText(const QDateTime& when)
{
    // English, the day's name and the digits included, as the desktop program writes its session
    // lines: the log is one language whatever the computer speaks. The two line feeds leave the
    // time stamp alone on its line, then an empty line.
    return QStringLiteral("\n\n******************* Session started: ")
        + ZuMachineTime::sessionStamp(when) + QStringLiteral(" *******************");
}

QString TaServerLog::sessionEndText(const QDateTime& when)
{
    return QStringLiteral("------------------- Session finished: ")
        + ZuMachineTime::sessionStamp(when) + QStringLiteral(" -------------------");
}

TaServerLog::~TaServerLog()
{
    if (m_installed)
        ZuAppStatus::setLogCB(nullptr);
}

void TaServerLog::install()
{
    ZuAppStatus::setLogCB([this](ZuAppStatus status) { write(status); });
    ZuAppStatus::setLogLimit(ZuAppStatus::Info);
    m_installed = true;
}

void TaServerLog::setFolder(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    m_filePath = folder + QLatin1Char('/') + logFileName();
}

QString TaServerLog::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_filePath;
}

void TaServerLog::write(const ZuAppStatus& status)
{
    const QByteArray bytes = line(status, QTime::currentTime()).toUtf8();
    QMutexLocker lock(&m_mutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    if (m_filePath.isEmpty())
        return;
    QFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(bytes);
}
