#pragma once

#include "CorvelExport.h"
#include "ZuSettingRule.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// Settings access of the whole process: static operations over one working profile (an INI
// QSettings that the program hands over) and an optional read-only default profile.
//
// Every key lives inside the group of the running program version, "ver.<major>.<minor>", and
// below that inside the current group. A read answers from the working profile, else from the
// default profile, else with the default the caller passes. Writes go to the working profile
// only; while none is attached they are dropped with a warning.
//
// Profile ownership: a profile object handed over without a Qt parent belongs to the settings
// from then on and is deleted when it is replaced or detached; a profile with a Qt parent stays
// with its parent and is only forgotten. Detaching a profile writes it out to its file first.
//
// Identity and folders may be read from any thread once initialize has run; values, groups and
// profiles are meant for the GUI thread but are guarded by a mutex all the same. Signals are
// emitted on the calling thread after the change, outside the lock.
class CORVEL_EXPORT ZuAppSettings : public QObject
{
    Q_OBJECT

public:
    // The object that carries the signals (and whose signals callers may block).
    static ZuAppSettings* getInstance();

    // Sets the identity of the program; called once, first, possibly before any application
    // object exists. Creates the data folder. The debug flag lets the program's debug lines
    // through (ZuDebugLines.h).
    static void initialize(const QString& vendor, const QString& programName, int majorVersion,
                           int minorVersion, int patchVersion, int buildNumber,
                           const QString& displayName, bool debug);

    static QString getVendor();
    static QString getProgramName();
    static QString getDisplayName();
    // "<major>.<minor>.<patch>.<build>", for example "2.3.0.455".
    static QString getProgramVersion();
    static int getMajorVersion();
    static int getMinorVersion();
    static int getPatchVersion();
    static int getBuildNumber();
    static bool isDebug();
    // The group that holds every key of this program version: "ver.<major>.<minor>".
    static QString getVersionGroup();

    // The data folder, without a trailing separator: $ORVANTA_DATA_DIR when set, else
    // <XDG data home>/<vendor>/<program name>.
    static QString getAppDataPath();
    // Folder of the operator's stored profiles: data folder + "/UserProfiles".
    static QString getProfilePath();
    // Default folders for captured stills and videos: data folder + "/Images" and "/Videos".
    // The getters create the folder when it is missing.
    static QString getUserImagesPath();
    static QString getUserVideosPath();
    // The system language in the form of the translation file names ("German", "English",
    // "ChineseSimple", ...); languages without a translation give "English".
    static QString getSystemLanguageName();
    // The same name of a locale's language (Chinese by its script, simplified unless traditional);
    // empty for a language without a translation.
    static QString getLanguageName(const QLocale& locale);

    // A key with a rule (declareRules) answers only within it: a value the rule drops is passed
    // over for the next profile's or the default, a quantity beyond its range answers its bound.
    static QVariant value(const QString& key, const QVariant& defaultValue = QVariant());
    // Writes into the working profile (within the key's rule), then emits signalValueSet and
    // signalValuesModified with what was written (invalid when the rule dropped the value).
    static void setValue(const QString& key, const QVariant& value);
    // Declares what keys may hold (ZuSettingRule). Each library, plug-in and program declares its
    // own keys when it starts. The working profile is brought within the rules at once, and so is
    // every profile attached later and every value written, so that no value outside its rule is
    // ever stored; reads answer within the rules from the default profile too. Every value a rule
    // bounds or drops is logged as a warning naming the key. A key declared again takes the new
    // rule.
    static void declareRules(const QList<ZuSettingRule>& rules);
    // Every rule declared so far.
    static QList<ZuSettingRule> declaredRules();
    // Numbers read from a profile within a range known only where they are read (a stage's travel,
    // say). A value outside it (or one that is no whole number) is logged as a warning naming the
    // key; for a quantity the nearest bound is used and stored, for a choice among numbered options
    // the default is used and the value removed from the working profile. The default itself is
    // always accepted (0 for "automatic", say, beside a range of 50 to 400); a missing key gives
    // it silently.
    static int boundedValue(const QString& key, int defaultValue, int minimum, int maximum);
    static int choiceValue(const QString& key, int defaultValue, int minimum, int maximum);
    // Removes the key from the working profile (the default profile answers for it again).
    static void remove(const QString& key);

    // Opens a group inside the current group.
    static void beginGroup(const QString& group);
    // Opens a group directly below the version group, whatever the current group is.
    static void beginGroupAbsolute(const QString& group);
    // Returns to the group that was current before the matching begin.
    static void endGroup();
    // The current group below the version group ("" at the main group, "A/B" when nested);
    // beginGroupAbsolute with this text returns to it.
    static QString group();
    // Leaves every open group: the current group becomes the version group itself.
    static void resetToMainGroup();
    // The keys of the current group in the working and the default profile together, sorted.
    static QStringList childKeys();

    static QSettings* getProfile();
    // Attaches a working profile, or detaches it when null: emits signalProfileAboutToChange
    // while the old profile is still current, writes the old profile out, releases it (see
    // ownership above), attaches the new one and emits signalProfileChanged. Attaching the
    // profile that is already attached changes nothing.
    static void setProfile(QSettings* profile);
    static QSettings* getDefaultProfile();
    // Installs the read-only default profile (null removes it); same ownership rule.
    static void setDefaultProfile(QSettings* profile);
    // True when both profiles hold the same keys with the same values (two nulls are equal).
    static bool compareProfiles(QSettings* first, QSettings* second);
    // Asks every settings client to write its state now (signalStoreSettingsRequest), then
    // writes the working profile out.
    static void forceClientsToStoreSettings();
    // Writes the working profile out to its file.
    static void sync();

signals:
    void signalValueSet(const QString& key, const QVariant& value);
    void signalValuesModified(const QStringList& keys, const QList<QVariant>& values);
    void signalProfileAboutToChange();
    void signalProfileChanged();
    void signalStoreSettingsRequest();

private:
    ZuAppSettings();
};
