/*
 * Keeps the program's identity, its data folders and its settings profiles in one process-wide
 * state behind a mutex. A key is looked up below a group named after the version and the open
 * groups, first in the working profile, then in the default profile. Declared rules bound what is
 * read and written, and a value they refuse is corrected in the working profile. The lock is
 * released before signals go out or corrections are logged, because a listener or log callback may
 * call back in. initialize comes first, since version and names decide where keys and folders lie.
 */
#include "ZuAppSettings.h"

#include "CorvelSettingRules.h"
#include "DebugLines.h"
#include "SettingRuleBook.h"
#include "ZuAppStatus.h"
#include "ZuProfileSettings.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

// Everything the static operations share. Kept apart from the signal object so that identity and
// folders can be read before any QObject exists and from any thread.
struct SettingsState
{
    // Not recursive: functions ending in Locked expect the caller to hold it, while the public
    // getters take it themselves and would deadlock if called with it held.
    QMutex mutex;
    QString vendor;
    QString programName;
    QString displayName;
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
    int buildNumber = 0;
    bool debug = false;
    // Guarded pointers: a profile that belongs to a Qt parent may be deleted by that parent.
    QPointer<QSettings> profile;
    QPointer<QSettings> defaultProfile;
    // Open groups, each stored as its full path below the version group.
    QStringList groupStack;
    SettingRuleBook rules;
};

// A local static is built on first use, and only once even when several threads arrive together,
// so static initialisers elsewhere can already read settings.
SettingsState& state()
{
    static SettingsState instance;
    return instance;
}

// One field of the state, read under the lock.
template <typename T>
T readState(T SettingsState::*field)
{
    SettingsState& s = state();
    QMutexLocker locker(&s.mutex);
    return s.*field;
}

// Version 4.2.7 gives ver.4.2: a new patch or build keeps the same settings, while 4.3 starts with
// a group of its own.
QString versionGroupLocked(const SettingsState& s)
{
    return QStringLiteral("ver.%1.%2").arg(s.majorVersion).arg(s.minorVersion);
}

QString currentGroupLocked(const SettingsState& s)
{
    return s.groupStack.isEmpty() ? QString() : s.groupStack.last();
}

QString fullGroupLocked(const SettingsState& s)
{
    const QString current = currentGroupLocked(s);
    return current.isEmpty() ? versionGroupLocked(s) : versionGroupLocked(s) + QLatin1Char('/') + current;
}

// With version 4.2 and the group Editor/View open, the key Zoom becomes ver.4.2/Editor/View/Zoom;
// rulePathLocked gives Editor/View/Zoom for it.
QString fullKeyLocked(const SettingsState& s, const QString& key)
{
    return fullGroupLocked(s) + QLatin1Char('/') + key;
}

// The key's path below the version group, as rules name it.
QString rulePathLocked(const SettingsState& s, const QString& key)
{
    const QString current = currentGroupLocked(s);
    return current.isEmpty() ? key : current + QLatin1Char('/') + key;
}

QString joinGroups(const QString& outer, const QString& inner)
{
    if (outer.isEmpty())
        return inner;
    if (inner.isEmpty())
        return outer;
    return outer + QLatin1Char('/') + inner;
}

QString cleanGroupName(const QString& group)
{
    QString cleaned = group;
    cleaned.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (cleaned.startsWith(QLatin1Char('/')))
        cleaned.remove(0, 1);
    while (cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    return cleaned;
}

// Profile files hold the operator's settings and may hold a password digest: nobody but their owner
// may read or change them.
void restrictPermissions(const QString& fileName)
{
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return;
    if (QFile::permissions(fileName) != ZuProfileSettings::kFilePermissions)
        QFile::setPermissions(fileName, ZuProfileSettings::kFilePermissions);
}

// A ZuProfileSettings commits itself and reports its own status. Any other QSettings is synced
// first and restricted afterwards, because the sync may be what creates the file. Errors are
// logged here, so callers may drop the returned status.
ZuAppStatus writeOut(QSettings* profile, const QString& source)
{
    if (auto* own = qobject_cast<ZuProfileSettings*>(profile)) {
        ZuAppStatus committed = own->commit();
        if (committed.isError())
            committed.logStatus();
        return committed;
    }
    profile->sync();
    restrictPermissions(profile->fileName());
    // QSettings keeps a failed read in its status: say which of the two went wrong.
    QString message;
    switch (profile->status()) {
    case QSettings::NoError: return ZuAppStatus();
    case QSettings::FormatError:
        message = QStringLiteral("Cannot read settings profile %1: it is not an INI file").arg(profile->fileName());
        break;
    default: message = QStringLiteral("Cannot write settings profile %1").arg(profile->fileName()); break;
    }
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, -1, message, source);
    return status;
}

// A released profile without a Qt parent was ours; one with a parent stays with its parent.
void release(QSettings* profile)
{
    if (profile && !profile->parent())
        delete profile;
}

QStringList childKeysOf(QSettings* profile, const QString& fullGroup)
{
    if (!profile)
        return {};
    // beginGroup shifts the profile's own position, so it has to be undone before anyone else uses
    // the profile; childKeys holds the lock meanwhile.
    profile->beginGroup(fullGroup);
    const QStringList keys = profile->childKeys();
    profile->endGroup();
    return keys;
}

// The text a value is compared by: INI files give every plain value back as text, an empty list as
// no value and a one-element list as its element, while a profile still in memory keeps the type
// it was written with.
QString comparableText(const QVariant& value)
{
    // The number 5 and the text 5 both give 5, so sameValue finds them equal although their types
    // differ. A list of a and b gives both joined by a control character, a list of one element
    // gives just that element's text, and an empty list gives an empty text, the same as no value.
    const int type = value.userType();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        QStringList parts;
        const QVariantList list = value.toList();
        for (const QVariant& element : list)
            parts << comparableText(element);
        return parts.join(QChar(0x1f));
    }
    if (!value.isValid())
        return QString();
    if (value.canConvert<QString>())
        return value.toString();
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return QString::fromLatin1(bytes.toHex());
}

// A text as an INI file writes it: quoted where it holds a separator or blanks at its ends, its
// quotes, backslashes and control characters escaped.
QString iniEscaped(const QString& text)
{
    // For example, a;b gets quotes around it and the character 27 becomes \x1b, while a quote
    // inside the text gets a backslash without the whole being quoted.
    QString escaped;
    bool quoted = text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == ',' || code == ';' || code == '=')
            quoted = true;
        if (code == '"' || code == '\\')
            escaped += QStringLiteral("\\") + c;
        else if (code == '\t')
            escaped += QStringLiteral("\\t");
        else if (code == '\n')
            escaped += QStringLiteral("\\n");
        else if (code == '\r')
            escaped += QStringLiteral("\\r");
        else if (code < 0x20)
            escaped += QStringLiteral("\\x%1").arg(code, 0, 16);
        else
            escaped += c;
    }
    return quoted ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped;
}

// One value as an INI file writes it, for messages that name what a profile holds.
QString iniScalarText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QSize:
        return QStringLiteral("@Size(%1 %2)").arg(value.toSize().width()).arg(value.toSize().height());
    case QMetaType::QPoint:
        return QStringLiteral("@Point(%1 %2)").arg(value.toPoint().x()).arg(value.toPoint().y());
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
    case QMetaType::QString: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Bool: case QMetaType::Double: {
        const QString text = value.toString();
        // QSettings takes a leading @ as the mark of a typed value such as @Size, so a text that
        // starts with one is written with two: @home becomes @@home.
        return iniEscaped(text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text);
    }
    default:
        return comparableText(value);
    }
}

// A value as an INI file writes it: a list as its elements, separated by ", ".
QString iniText(const QVariant& value)
{
    const int type = value.userType();
    if (type != QMetaType::QStringList && (type != QMetaType::QVariantList || value.toList().size() == 1))
        return iniScalarText(value);
    const QVariantList list = value.toList();
    if (list.isEmpty())
        return QStringLiteral("@Invalid()");
    QStringList elements;
    for (const QVariant& element : list)
        elements << iniScalarText(element);
    return elements.join(QStringLiteral(", "));
}

bool sameValue(const QVariant& first, const QVariant& second)
{
    return first == second || comparableText(first) == comparableText(second);
}

using Correction = SettingRuleBook::Correction;

// Puts what a rule admitted in place of a stored value: the bounded value, or nothing.
void correctLocked(QSettings& profile, const QString& fullKey, const QVariant& admitted)
{
    // An invalid value deletes the key, after which reads fall to the default profile or the
    // caller's default. setValue writes through here too, so setting an invalid QVariant on a key
    // without a rule removes the setting.
    if (admitted.isValid())
        profile.setValue(fullKey, admitted);
    else
        profile.remove(fullKey);
}

// Every value a rule did not let stand is named in the log (outside the lock: the log callback may
// read settings).
void logCorrections(const QList<Correction>& corrections)
{
    for (const Correction& correction : corrections) {
        const QString outcome = correction.admitted.isValid()
                                    ? QStringLiteral("%1 is stored").arg(iniText(correction.admitted))
                                    : QStringLiteral("it is removed and the default applies");
        ZuAppStatus warning(ZuAppStatus::Warning, 0,
                            QStringLiteral("Setting \"%1\" holds %2, which is not %3; %4")
                                .arg(correction.path, iniText(correction.stored).left(40), correction.allowed,
                                     outcome),
                            QStringLiteral("ZuAppSettings::value"));
        warning.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
        warning.logStatus();
    }
}

// A working profile of its own kind writes its file within a second of a change; the request is
// handed to the profile's thread.
void noteChanged(QSettings* profile)
{
    // The cast gives null for a missing profile and for a plain QSettings, which saves by itself
    // from the event loop; neither gets a request here.
    if (auto* own = qobject_cast<ZuProfileSettings*>(profile))
        QMetaObject::invokeMethod(own, &ZuProfileSettings::scheduleCommit);
}

} // namespace

ZuAppSettings::ZuAppSettings() = default;

ZuAppSettings* ZuAppSettings::getInstance()
{
    // Created on first use and kept for the life of the process: plug-ins and static
    // destructors may still emit or disconnect while the program shuts down.
    static ZuAppSettings* instance = new ZuAppSettings;
    return instance;
}

void ZuAppSettings::initialize(const QString& vendor, const QString& programName, int majorVersion,
                               int minorVersion, int patchVersion, int buildNumber,
                               const QString& displayName, bool debug)
{
    {
        // The lock ends with this block: declareRules and getAppDataPath below take it again.
        SettingsState& s = state();
        QMutexLocker locker(&s.mutex);
        s.vendor = vendor;
        s.programName = programName;
        s.majorVersion = majorVersion;
        s.minorVersion = minorVersion;
        s.patchVersion = patchVersion;
        s.buildNumber = buildNumber;
        s.displayName = displayName;
        s.debug = debug;
        s.groupStack.clear();
    }
    DebugLines::followDebugFlag(debug);
    // Needs the version set above, because a profile already in use is checked at once within its
    // version group.
    declareRules(corvelSettingRules());
    const QString dataPath = getAppDataPath();
    if (!QDir().mkpath(dataPath)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot create data folder %1").arg(dataPath),
                               QStringLiteral("ZuAppSettings::initialize"));
    }
}

QString ZuAppSettings::getVendor()
{
    return readState(&SettingsState::vendor);
}

QString ZuAppSettings::getProgramName()
{
    return readState(&SettingsState::programName);
}

QString ZuAppSettings::getDisplayName()
{
    return readState(&SettingsState::displayName);
}

QString ZuAppSettings::getProgramVersion()
{
    SettingsState& s = state();
    QMutexLocker locker(&s.mutex);
    return QStringLiteral("%1.%2.%3.%4").arg(s.majorVersion).arg(s.minorVersion).arg(s.patchVersion).arg(s.buildNumber);
}

int ZuAppSettings::getMajorVersion()
{
    return readState(&SettingsState::majorVersion);
}

int ZuAppSettings::getMinorVersion()
{
    return readState(&SettingsState::minorVersion);
}

int ZuAppSettings::getPatchVersion()
{
    return readState(&SettingsState::patchVersion);
}

int ZuAppSettings::getBuildNumber()
{
    return readState(&SettingsState::buildNumber);
}

bool ZuAppSettings::isDebug()
{
    return readState(&SettingsState::debug);
}

QString ZuAppSettings::getVersionGroup()
{
    QMutexLocker locker(&state().mutex);
    return versionGroupLocked(state());
}

QString ZuAppSettings::getAppDataPath()
{
    // The variable names the data folder itself: vendor and program name are not appended, and a
    // relative path counts from the current directory.
    const QString redirected = qEnvironmentVariable("ORVANTA_DATA_DIR");
    if (!redirected.isEmpty())
        return QDir::cleanPath(QDir(redirected).absolutePath());
    // The generic location carries no organisation or application name, so both are added below
    // from the state.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QLatin1Char('/') + getVendor() + QLatin1Char('/') + getProgramName());
}

namespace {

// Creates the folder on each call if it is missing. The path is returned even when that fails, so
// the log is the only place that tells of the failure.
QString ensuredSubfolder(const QString& name)
{
    const QString path = ZuAppSettings::getAppDataPath() + QLatin1Char('/') + name;
    if (!QDir().mkpath(path)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Warning, -1, QStringLiteral("Cannot create folder %1").arg(path),
                               QStringLiteral("ZuAppSettings::getAppDataPath"));
    }
    return path;
}

} // namespace

QString ZuAppSettings::getProfilePath()
{
    return ensuredSubfolder(QStringLiteral("UserProfiles"));
}

QString ZuAppSettings::getUserImagesPath()
{
    return ensuredSubfolder(QStringLiteral("Images"));
}

QString ZuAppSettings::getUserVideosPath()
{
    return ensuredSubfolder(QStringLiteral("Videos"));
}

QString ZuAppSettings::getSystemLanguageName()
{
    const QString name = getLanguageName(QLocale::system());
    return name.isEmpty() ? QStringLiteral("English") : name;
}

// A language without a name here gives an empty text, which getSystemLanguageName turns into
// English; other callers can still tell the case apart.
QString ZuAppSettings::getLanguageName(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::German: return QStringLiteral("German");
    case QLocale::French: return QStringLiteral("French");
    case QLocale::Italian: return QStringLiteral("Italian");
    case QLocale::Polish: return QStringLiteral("Polish");
    case QLocale::Russian: return QStringLiteral("Russian");
    case QLocale::Slovak: return QStringLiteral("Slovakian");
    case QLocale::Spanish: return QStringLiteral("Spanish");
    case QLocale::Hindi: return QStringLiteral("Hindi");
    case QLocale::Japanese: return QStringLiteral("Japanese");
    case QLocale::Korean: return QStringLiteral("Korean");
    case QLocale::Arabic: return QStringLiteral("Arabic");
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("ChineseTraditional")
                                                                    : QStringLiteral("ChineseSimple");
    case QLocale::English: return QStringLiteral("English");
    default: return QString();
    }
}

// A stored value without a rule is returned as it is. With a rule the admitted value counts: if 25
// is stored and the rule bounds it to 10, the working profile is rewritten to 10 and 10 is
// returned. If the rule admits nothing, the key is removed from the working profile and the search
// goes on to the default profile, then to defaultValue, which is not checked against the rule.
QVariant ZuAppSettings::value(const QString& key, const QVariant& defaultValue)
{
    QList<Correction> corrections;
    QSettings* corrected = nullptr;
    QVariant answer = defaultValue;
    {
        SettingsState& s = state();
        QMutexLocker locker(&s.mutex);
        const QString fullKey = fullKeyLocked(s, key);
        const ZuSettingRule* rule = s.rules.find(rulePathLocked(s, key));
        // The working profile answers, else the default profile, each only within the key's rule.
        for (QSettings* profile : {s.profile.data(), s.defaultProfile.data()}) {
            if (!profile || !profile->contains(fullKey))
                continue;
            const QVariant stored = profile->value(fullKey);
            if (!rule)
                return stored;
            QVariant admitted;
            // Only the working profile is corrected; a value refused in the default profile is
            // bounded or skipped for this answer and stays in place.
            if (rule->admit(stored, admitted) != ZuSettingRule::Verdict::Kept && profile == s.profile) {
                // Written into the profile past the rules (into its file, say): corrected where it stands.
                correctLocked(*profile, fullKey, admitted);
                corrections.append({rulePathLocked(s, key), stored, admitted, rule->describe()});
                corrected = profile;
            }
            if (admitted.isValid()) {
                answer = admitted;
                break;
            }
        }
    }
    logCorrections(corrections);
    if (corrected)
        noteChanged(corrected);
    return answer;
}

void ZuAppSettings::setValue(const QString& key, const QVariant& value)
{
    QVariant written = value;
    QList<Correction> corrections;
    QSettings* profile = nullptr;
    {
        SettingsState& s = state();
        QMutexLocker locker(&s.mutex);
        if (!s.profile) {
            // The log callback may read settings, and would wait for ever on a lock still held
            // here.
            locker.unlock();
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Warning, 0,
                                   QStringLiteral("No working settings profile; \"%1\" is not stored").arg(key),
                                   QStringLiteral("ZuAppSettings::setValue"));
            return;
        }
        profile = s.profile;
        const QString path = rulePathLocked(s, key);
        if (const ZuSettingRule* rule = s.rules.find(path)) {
            QVariant admitted;
            if (rule->admit(value, admitted) != ZuSettingRule::Verdict::Kept) {
                corrections.append({path, value, admitted, rule->describe()});
                written = admitted;
            }
        }
        correctLocked(*profile, fullKeyLocked(s, key), written);
    }
    logCorrections(corrections);
    noteChanged(profile);
    // Listeners get the value as it was stored, not as it was passed, and an invalid one if the
    // rule left nothing. They are told even when the setting already had that value.
    ZuAppSettings* signalObject = getInstance();
    emit signalObject->signalValueSet(key, written);
    emit signalObject->signalValuesModified(QStringList{key}, QList<QVariant>{written});
}

QList<ZuSettingRule> ZuAppSettings::declaredRules()
{
    SettingsState& s = state();
    QMutexLocker locker(&s.mutex);
    return s.rules.rules();
}

// All rules are in place before the profile is checked. A profile set later is checked by
// setProfile, so rules and profile may arrive in either order.
void ZuAppSettings::declareRules(const QList<ZuSettingRule>& rules)
{
    QList<Correction> corrections;
    QSettings* profile = nullptr;
    {
        SettingsState& s = state();
        QMutexLocker locker(&s.mutex);
        for (const ZuSettingRule& rule : rules)
            s.rules.declare(rule);
        profile = s.profile;
        if (profile)
            corrections = s.rules.bringWithin(*profile, versionGroupLocked(s));
    }
    logCorrections(corrections);
    if (!corrections.isEmpty())
        noteChanged(profile);
}

namespace {

enum class OutOfRange { NearestBound, Default };

// Reads through value first, so a declared rule and the default profile have already been applied.
// The range given here comes on top, and a bound goes into the working profile even if the value
// came from the default profile.
int checkedValue(const QString& key, int defaultValue, int minimum, int maximum, OutOfRange outOfRange)
{
    const QVariant stored = ZuAppSettings::value(key);
    if (!stored.isValid())
        return defaultValue;
    const ZuSettingRule rule = (outOfRange == OutOfRange::NearestBound ? ZuSettingRule::whole(key, minimum, maximum)
                                                                       : ZuSettingRule::choice(key, minimum, maximum))
                                   .orExactly(defaultValue);
    QVariant admitted;
    const ZuSettingRule::Verdict verdict = rule.admit(stored, admitted);
    if (verdict != ZuSettingRule::Verdict::Kept) {
        // What is used now is what the profile keeps: the bound, or nothing (the default). Written
        // quietly: a read announces no change.
        QSettings* profile = nullptr;
        {
            SettingsState& s = state();
            QMutexLocker locker(&s.mutex);
            profile = s.profile;
            if (profile)
                correctLocked(*profile, fullKeyLocked(s, key), admitted);
        }
        logCorrections({{key, stored, admitted, rule.describe()}});
        noteChanged(profile);
    }
    // A whole number within int's range, whether given as a number or as its text.
    return admitted.isValid() ? int(admitted.toDouble()) : defaultValue;
}

} // namespace

// With a range of 1 to 99, a stored 250 gives 99, and 99 is kept in the profile.
int ZuAppSettings::boundedValue(const QString& key, int defaultValue, int minimum, int maximum)
{
    return checkedValue(key, defaultValue, minimum, maximum, OutOfRange::NearestBound);
}

// With a range of 0 to 3, a stored 7 is removed and the default returned: among numbered choices
// the nearest bound would be an unrelated choice.
int ZuAppSettings::choiceValue(const QString& key, int defaultValue, int minimum, int maximum)
{
    return checkedValue(key, defaultValue, minimum, maximum, OutOfRange::Default);
}

void ZuAppSettings::remove(const QString& key)
{
    QSettings* profile = nullptr;
    {
        SettingsState& s = state();
        QMutexLocker locker(&s.mutex);
        // An empty key would name the whole open group, and QSettings would remove every setting
        // in it.
        if (!s.profile || key.isEmpty())
            return;
        profile = s.profile;
        // Settings below the key go too, since QSettings::remove treats it as a group as well. No
        // change signal is emitted.
        profile->remove(fullKeyLocked(s, key));
    }
    noteChanged(profile);
}

// Stores the full path, so endGroup only has to drop the last entry: with Editor open, View adds
// Editor/View. The stack belongs to the whole process, so each begin needs its end before other
// code resolves keys.
void ZuAppSettings::beginGroup(const QString& group)
{
    SettingsState& s = state();
    QMutexLocker locker(&s.mutex);
    s.groupStack.append(joinGroups(currentGroupLocked(s), cleanGroupName(group)));
}

// Ignores the groups already open but leaves them on the stack, so endGroup returns to them. An
// empty name leads to the version group itself.
void ZuAppSettings::beginGroupAbsolute(const QString& group)
{
    SettingsState& s = state();
    QMutexLocker locker(&s.mutex);
    s.groupStack.append(cleanGroupName(group));
}

void ZuAppSettings::endGroup()
{
    SettingsState& s = state();
    QMutexLocker locker(&s.mutex);
    if (!s.groupStack.isEmpty()) {
        s.groupStack.removeLast();
        return;
    }
    locker.unlock();
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Warning, 0, QStringLiteral("endGroup without a matching beginGroup"),
                           QStringLiteral("ZuAppSettings::endGroup"));
}

QString ZuAppSettings::group()
{
    QMutexLocker locker(&state().mutex);
    return currentGroupLocked(state());
}

// Drops all open groups at once; an endGroup still to come for one of them then finds the stack
// empty and logs a warning.
void ZuAppSettings::resetToMainGroup()
{
    QMutexLocker locker(&state().mutex);
    state().groupStack.clear();
}

QStringList ZuAppSettings::childKeys()
{
    SettingsState& s = state();
    QMutexLocker locker(&s.mutex);
    const QString fullGroup = fullGroupLocked(s);
    // Keys of either profile count, since value answers from both; one found in both is listed
    // once.
    QStringList keys = childKeysOf(s.profile, fullGroup) + childKeysOf(s.defaultProfile, fullGroup);
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

// The lock covers only the fetch. setProfile deletes a replaced profile that has no parent, so a
// caller must not keep the pointer across a change of profile.
QSettings* ZuAppSettings::getProfile()
{
    QMutexLocker locker(&state().mutex);
    return state().profile;
}

// Order matters: listeners store into the old profile, the new one takes its place and is brought
// within the rules, the old one is written and released, and only then do listeners hear of the
// change, so they read corrected values. Null leaves the program without a working profile. A
// profile without a parent belongs to the state from here on.
void ZuAppSettings::setProfile(QSettings* profile)
{
    if (getProfile() == profile)
        return;
    ZuAppSettings* signalObject = getInstance();
    // Listeners store their state into the old profile while it is still current.
    emit signalObject->signalProfileAboutToChange();

    QSettings* old = nullptr;
    QList<Correction> corrections;
    {
        SettingsState& s = state();
        QMutexLocker locker(&s.mutex);
        old = s.profile;
        s.profile = profile;
        if (profile) {
            restrictPermissions(profile->fileName());
            corrections = s.rules.bringWithin(*profile, versionGroupLocked(s));
        }
    }
    // The state already points to the new profile, so value and setValue no longer find the old
    // one there while it is written and deleted.
    if (old) {
        writeOut(old, QStringLiteral("ZuAppSettings::setProfile"));
        release(old);
    }
    logCorrections(corrections);
    if (!corrections.isEmpty())
        noteChanged(profile);
    emit signalObject->signalProfileChanged();
}

QSettings* ZuAppSettings::getDefaultProfile()
{
    QMutexLocker locker(&state().mutex);
    return state().defaultProfile;
}

// No signal and no check here: value applies the rules to a default as it is read. Returning early
// for the same profile also keeps release from deleting the one in use.
void ZuAppSettings::setDefaultProfile(QSettings* profile)
{
    QSettings* old = nullptr;
    {
        SettingsState& s = state();
        QMutexLocker locker(&s.mutex);
        if (s.defaultProfile == profile)
            return;
        old = s.defaultProfile;
        s.defaultProfile = profile;
    }
    release(old);
}

bool ZuAppSettings::compareProfiles(QSettings* first, QSettings* second)
{
    // Two missing profiles are equal; a missing one never equals a present one.
    if (!first || !second)
        return first == second;
    QStringList firstKeys = first->allKeys();
    QStringList secondKeys = second->allKeys();
    // Sorted so that the order of the keys does not count. A key that only one profile holds makes
    // them differ, even if its value equals a default.
    firstKeys.sort();
    secondKeys.sort();
    if (firstKeys != secondKeys)
        return false;
    for (const QString& key : qAsConst(firstKeys)) {
        if (!sameValue(first->value(key), second->value(key)))
            return false;
    }
    return true;
}

// The signal has to come before sync so that what listeners store is in the profile when it is
// written. This holds for direct connections; queued ones run later.
void ZuAppSettings::forceClientsToStoreSettings()
{
    emit getInstance()->signalStoreSettingsRequest();
    sync();
}

void ZuAppSettings::sync()
{
    QSettings* profile = getProfile();
    if (profile)
        writeOut(profile, QStringLiteral("ZuAppSettings::sync"));
}
