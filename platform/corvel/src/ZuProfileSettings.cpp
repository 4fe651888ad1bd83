#include "ZuProfileSettings.h"

#include "IniVariantCheck.h"
#include "ZuAppSettings.h"
#include "ZuAtomicFile.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuPluralCount.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryFile>

namespace {

const QString kCommitSource = QStringLiteral("ZuProfileSettings::commit");

// QSettings caches what it read per file name for the whole process, so every profile object
// needs a name of its own; none of them can ever exist on the disk.
QString memoryOnlyName()
{
    static QAtomicInt counter;
    return QStringLiteral("/dev/null/orvanta-profile-%1.ini").arg(counter.fetchAndAddRelaxed(1));
}

ZuAppStatus error(const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, source);
}

// The messages reach the operator's box: they are in the program's language, the file named as
// the operator reads paths.
QString translated(const char* text, const QString& path)
{
    return QCoreApplication::translate("ZuProfileSettings", text).arg(ZuDisplayText::path(path));
}

QString tooLarge(const QString& path)
{
    // The no-break space ends its literal: the translation tool would read the hex digit after it as
    // part of the escape. The count is named outside the call: the translation tool loops for ever
    // over a class name among its arguments.
    const qint64 limitBytes = ZuProfileSettings::kMaxFileBytes;
    return QCoreApplication::translate("ZuProfileSettings", "%1 holds more than %2\u00A0" "byte(s)", nullptr,
                                       zuPluralCount(limitBytes))
        .arg(ZuDisplayText::path(path), QString::number(limitBytes));
}

// Reads a whole file that may not be larger than the limit.
ZuAppStatus readBounded(const QString& path, QByteArray& bytes, const QString& source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return error(ZuFileError::cannotRead(path, ZuFileError::whyUnreadable(path)), source);
    if (file.size() > ZuProfileSettings::kMaxFileBytes)
        return error(tooLarge(path), source);
    bytes = file.read(ZuProfileSettings::kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return error(ZuFileError::cannotRead(path, ZuFileError::whyUnreadable(path)), source);
    if (bytes.size() > ZuProfileSettings::kMaxFileBytes)
        return error(tooLarge(path), source);
    return ZuAppStatus();
}

// Refuses what QSettings must not be given (see IniVariantCheck).
ZuAppStatus checkedBytes(const QString& path, const QByteArray& bytes, const QString& source)
{
    const QString unsafe = IniVariantCheck::problem(bytes);
    if (unsafe.isEmpty())
        return ZuAppStatus();
    return error(QCoreApplication::translate("ZuProfileSettings", "%1 is refused: it holds %2")
                     .arg(ZuDisplayText::path(path), unsafe),
                 source);
}

// Why the bytes are no INI text (empty when they are). QSettings reads nearly anything without a
// complaint, a file of random bytes included, and writes every control character of a value as an
// escape: a profile holds none but tab and line ends. Nor is a file a profile when none of its lines
// has a form QSettings reads, "[group]" or "key=value" (blank lines and comments aside); a blank file
// is an empty profile.
QString iniTextProblem(const QByteArray& bytes)
{
    for (int at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes.at(at));
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f)
            return QCoreApplication::translate("ZuProfileSettings", "the control byte 0x%1 at offset %2")
                .arg(int(byte), 2, 16, QLatin1Char('0'))
                .arg(at);
    }
    bool blank = true;
    int from = 0;
    while (from < bytes.size()) {
        int end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        const QByteArray line = bytes.mid(from, end - from).trimmed();
        from = end + 1;
        if (line.isEmpty())
            continue;
        blank = false;
        const bool group = line.startsWith('[') && line.endsWith(']');
        const bool comment = line.startsWith(';') || line.startsWith('#');
        if (group || (!comment && line.indexOf('=') > 0))
            return QString();
    }
    return blank ? QString()
                 : QCoreApplication::translate("ZuProfileSettings", "no line of the form \"[group]\" or \"key=value\"");
}

// QSettings keeps what it parsed of a file for the whole process and parses it again only when the
// file's size or time changes, and only the object that parsed it learns of a format error. The
// contents found unparsable are remembered here, so that reading such a file a second time fails
// as the first time did.
bool isParsableProfile(const QSettings& file, const QByteArray& bytes)
{
    static QMutex mutex;
    static QSet<QByteArray> unparsable;
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    QMutexLocker locker(&mutex);
    if (file.status() == QSettings::FormatError)
        unparsable.insert(digest);
    return file.status() == QSettings::NoError && !unparsable.contains(digest);
}

} // namespace

ZuProfileSettings::ZuProfileSettings(const QString& profilePath, QObject* parent)
    : QSettings(memoryOnlyName(), QSettings::IniFormat, parent)
    , m_profilePath(profilePath)
{
    m_commitTimer.setSingleShot(true);
    connect(&m_commitTimer, &QTimer::timeout, this, &ZuProfileSettings::commitScheduled);
}

QString ZuProfileSettings::fileOf(const QSettings* profile)
{
    if (!profile)
        return QString();
    if (auto* own = qobject_cast<const ZuProfileSettings*>(profile))
        return own->profilePath();
    return profile->fileName();
}

ZuAppStatus ZuProfileSettings::checkFile(const QString& iniPath)
{
    QByteArray bytes;
    const QString source = QStringLiteral("ZuProfileSettings::checkFile");
    const ZuAppStatus read = readBounded(iniPath, bytes, source);
    if (read.isError())
        return read;
    // Before QSettings parses anything: some values kill the program while they are parsed.
    const ZuAppStatus safe = checkedBytes(iniPath, bytes, source);
    if (safe.isError())
        return safe;
    const QString notText = iniTextProblem(bytes);
    if (!notText.isEmpty())
        return error(QCoreApplication::translate("ZuProfileSettings",
                                                 "%1 is not a settings profile (an INI file): it holds %2")
                         .arg(ZuDisplayText::path(iniPath), notText),
                     source);
    if (!isParsableProfile(QSettings(iniPath, QSettings::IniFormat), bytes))
        return error(translated(QT_TRANSLATE_NOOP("ZuProfileSettings", "%1 is not a settings profile (an INI file)"),
                                iniPath),
                     source);
    return ZuAppStatus();
}

ZuAppStatus ZuProfileSettings::loadFrom(const QString& iniPath)
{
    clear();
    m_loadStatus = checkFile(iniPath);
    if (m_loadStatus.isError())
        return m_loadStatus;
    const QSettings file(iniPath, QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    for (const QString& key : keys)
        setValue(key, file.value(key));
    return m_loadStatus;
}

namespace {

// Where Qt writes the scratch copy: a folder in memory when there is one (Qt forces every file it
// writes to the disk, which a scratch copy does not need), else beside the target.
QString scratchFolder(const QString& besidePath)
{
    for (const QString& folder : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/dev/shm")}) {
        const QFileInfo info(folder);
        if (!folder.isEmpty() && info.isDir() && info.isWritable())
            return folder;
    }
    return QFileInfo(besidePath).absolutePath();
}

} // namespace

ZuAppStatus ZuProfileSettings::serialize(const QString& besidePath, QByteArray& bytes) const
{
    const QFileInfo target(besidePath);
    QTemporaryFile scratch(scratchFolder(besidePath) + QStringLiteral("/.") + target.fileName()
                           + QStringLiteral(".out-XXXXXX"));
    if (!scratch.open())
        return error(translated(QT_TRANSLATE_NOOP("ZuProfileSettings", "Cannot write a scratch copy of %1"), besidePath),
                     kCommitSource);
    scratch.close();
    {
        QSettings out(scratch.fileName(), QSettings::IniFormat);
        const QStringList keys = allKeys();
        for (const QString& key : keys)
            out.setValue(key, value(key));
        out.sync();
        if (out.status() != QSettings::NoError)
            return error(translated(QT_TRANSLATE_NOOP("ZuProfileSettings", "Cannot write a scratch copy of %1"),
                                    besidePath),
                         kCommitSource);
    }
    return readBounded(scratch.fileName(), bytes, kCommitSource);
}

bool ZuProfileSettings::holdsSameValuesAs(const QString& iniPath) const
{
    QSettings written(iniPath, QSettings::IniFormat);
    return written.status() == QSettings::NoError
        && ZuAppSettings::compareProfiles(const_cast<ZuProfileSettings*>(this), &written);
}

ZuAppStatus ZuProfileSettings::writeTo(const QString& path) const
{
    QByteArray bytes;
    const ZuAppStatus serialized = serialize(path, bytes);
    if (serialized.isError())
        return serialized;
    return writeBytes(path, bytes);
}

ZuAppStatus ZuProfileSettings::writeBytes(const QString& path, const QByteArray& bytes) const
{
    ZuAtomicFile file(path);
    file.setPermissions(kFilePermissions);
    // The file's error text names the file and the reason.
    if (!file.open() || file.write(bytes) != bytes.size())
        return error(file.errorString(), kCommitSource);
    // Qt reports no error when the disk fills while it writes a file: what was written is read
    // back before it may replace anything.
    if (!holdsSameValuesAs(file.temporaryPath())) {
        file.cancel();
        return error(translated(QT_TRANSLATE_NOOP("ZuProfileSettings", "Cannot write settings profile %1: the written "
                                                                       "file is incomplete (is the disk full?)"),
                                path),
                     kCommitSource);
    }
    if (!file.commit())
        return error(file.errorString(), kCommitSource);
    return ZuAppStatus();
}

ZuAppStatus ZuProfileSettings::commit()
{
    m_commitTimer.stop();
    // Lets QSettings forget its pending changes; its own file cannot be written.
    sync();
    QByteArray bytes;
    const ZuAppStatus serialized = serialize(m_profilePath, bytes);
    if (serialized.isError())
        return serialized;
    // Nothing new to write: the file holds these bytes already.
    if (bytes == m_committedBytes && QFileInfo::exists(m_profilePath))
        return ZuAppStatus();
    const ZuAppStatus written = writeBytes(m_profilePath, bytes);
    if (written.isOk())
        m_committedBytes = bytes;
    return written;
}

ZuAppStatus ZuProfileSettings::writeProfile(QSettings* profile, const QString& path)
{
    if (auto* own = qobject_cast<ZuProfileSettings*>(profile))
        return own->writeTo(path);
    profile->sync();
    QByteArray bytes;
    const ZuAppStatus read = readBounded(profile->fileName(), bytes, kCommitSource);
    if (read.isError())
        return read;
    return ZuAtomicFile::writeAtomically(path, bytes, kCommitSource, kFilePermissions);
}

void ZuProfileSettings::scheduleCommit()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        commitScheduled();
        return;
    }
    // A timer started under an earlier application object never fires: it starts again here.
    if (m_commitTimer.isActive() && m_timerApplication == application)
        return;
    if (m_timerApplication != application) {
        m_timerApplication = application;
        connect(application, &QObject::destroyed, this, &ZuProfileSettings::commitBeforeTheTimerIsLost);
    }
    m_commitTimer.start(kCommitDelayMs);
}

void ZuProfileSettings::commitBeforeTheTimerIsLost()
{
    if (m_commitTimer.isActive())
        commitScheduled();
}

void ZuProfileSettings::commitScheduled()
{
    const ZuAppStatus committed = commit();
    if (committed.isError() && committed.getMessage() != m_lastAutoCommitError) {
        ZuAppStatus logged;
        logged.setAndLogStatus(ZuAppStatus::Error, -1, committed.getMessage(), kCommitSource);
    }
    m_lastAutoCommitError = committed.isError() ? committed.getMessage() : QString();
}

bool ZuProfileSettings::event(QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QSettings::event(event);
    // QSettings asks to write its file after a change made on the object itself.
    QSettings::event(event);
    scheduleCommit();
    return true;
}
