// The UserProfile menu of the menu bar: choosing, storing and deleting settings profiles.
#include "TaAppMenuBar.h"

#include "QtAdvancedStylesheet.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuDebugLines.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {

QIcon protectionMark(bool isProtected)
{
    if (isProtected)
        return acss::createIcon(acss::AppIcons, QStringLiteral("Lock-red.svg"), QSize(24, 24));
    return QIcon(acss::createIcon(acss::AppIcons, QStringLiteral("Unlock-white.svg"), QSize(24, 24)).pixmap(210, 210));
}

void warn(const QString& text)
{
    TaQuestionBox::Question box;
    box.icon = QMessageBox::Information;
    box.title = QCoreApplication::translate("TaAppMenuBar", "Warning");
    box.text = text;
    TaQuestionBox::ask(box);
}

// The group spans the main menu and the "User Profiles" submenu, so checking an entry in one
// clears the mark in the other.
QAction* addProfileEntry(QMenu* menu, QActionGroup* group, const QIcon& check, const QString& text)
{
    QAction* entry = menu->addAction(check, text);
    entry->setCheckable(true);
    group->addAction(entry);
    return entry;
}

} // namespace

void TaAppMenuBar::buildProfileMenu()
{
    // This deletes the actions the menu owns. m_lastSessionAction and m_deleteAction, and copies
    // of them got through the accessors, must not be used again until the members are set anew
    // below.
    m_profileMenu->clear();
    const QIcon check = checkIcon(12);
    auto* group = new QActionGroup(m_profileMenu);
    group->setExclusive(true);

    QAction* defaults = addProfileEntry(m_profileMenu, group, check, tr("Default"));
    // The handlers of all profile entries restore first, then set the title and the target for
    // "Delete". The empty target given here and for the last session keeps these two from being
    // deleted.
    connect(defaults, &QAction::triggered, this, [this] {
        restoreProfileFromFile(QString(), true);
        setProfileTitle(QStringLiteral("default"));
        setDeletableProfile(QString());
    });
    m_lastSessionAction = addProfileEntry(m_profileMenu, group, check, tr("Last Session"));
    connect(m_lastSessionAction, &QAction::triggered, this, [this] {
        restoreProfileFromFile(lastSessionPath(), true);
        setProfileTitle(lastSessionPath());
        setDeletableProfile(QString());
    });

    m_profileMenu->addSeparator();
    QMenu* userProfiles = m_profileMenu->addMenu(tr("User Profiles"));
    userProfiles->setProperty("profile", true);
    addUserProfileEntries(userProfiles, group, check);

    m_profileMenu->addSeparator();
    m_profileMenu->addAction(tr("Save As"), this, &TaAppMenuBar::saveProfileAs);
    m_deleteAction = m_profileMenu->addAction(tr("Delete"), this, &TaAppMenuBar::deleteProfile);

    // These steps need both actions created above. setChecked does not emit triggered, so a
    // rebuild marks "Last Session" without restoring a profile.
    setProfileTitle(workingProfilePath());
    m_lastSessionAction->setChecked(true);
    setDeletableProfile(QString());
}

void TaAppMenuBar::addUserProfileEntries(QMenu* userProfiles, QActionGroup* group, const QIcon& check)
{
    const QString folder = ZuAppSettings::getProfilePath();
    QDir().mkpath(folder);
    // Has to come before the listing, which looks only at files directly in the folder; profiles
    // moved up now are then found at once.
    importSubfolderProfiles(folder);
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Unsorted);
    qCDebug(zuDebugLines) << "profileList: " << names;
    for (const QString& name : names) {
        const QString file = folder + QLatin1Char('/') + name;
        // baseName stops at the first dot: "lab.v2.ini" is shown as "lab", while the handlers
        // below keep the full file name.
        QAction* entry = addProfileEntry(userProfiles, group, check, QFileInfo(name).baseName());
        entry->setProperty("profile", true);
        QString versionGroup;
        // versionGroup is required by the call, but its result is not used here.
        entry->setIcon(protectionMark(isProfileProtected(file, versionGroup)));
        connect(entry, &QAction::triggered, this, [this, file, name] {
            restoreProfileFromFile(file, true);
            setProfileTitle(name);
            setDeletableProfile(name);
        });
    }
}

void TaAppMenuBar::setDeletableProfile(const QString& fileName)
{
    m_deleteAction->setEnabled(!fileName.isEmpty());
    // The action itself carries the file name to deleteProfile, and it is enabled exactly when
    // that name is not empty.
    m_deleteAction->setData(fileName.isEmpty() ? QVariant() : QVariant(fileName));
}

void TaAppMenuBar::setProfileTitle(const QString& profileFile)
{
    m_profileMenu->setTitle(tr("User Profile: ") + profileDisplayName(profileFile));
}

void TaAppMenuBar::saveProfileAs()
{
    TaQuestionBox::TextQuestion question;
    question.title = tr("Profile name settings");
    question.label = tr("New profile name:");
    QString name;
    if (!TaQuestionBox::askText(question, name))
        return;
    const QString folder = ZuAppSettings::getProfilePath();
    // The name is checked before it becomes part of a path, and nothing is written when there is a
    // problem.
    const QString problem = profileNameProblem(name, folder);
    if (!problem.isEmpty()) {
        warn(problem);
        return;
    }
    storeProfileInFile(folder + QLatin1Char('/') + name + QStringLiteral(".ini"), true);
    // The rebuild lists the new file, but puts the check mark back on "Last Session"; the new
    // profile has to be chosen before it can be deleted.
    buildProfileMenu();
}

void TaAppMenuBar::deleteProfile()
{
    // The name is copied now because activating "Last Session" below empties the action's data.
    const QString name = m_deleteAction->data().toString();
    if (name.isEmpty())
        return;
    const QString file = ZuAppSettings::getProfilePath() + QLatin1Char('/') + name;
    QString versionGroup;
    if (isProfileProtected(file, versionGroup)) {
        TaQuestionBox::TextQuestion question;
        question.title = tr("Password for protected profile?");
        question.label = tr("Password:");
        question.password = true;
        QString password;
        // Cancelling the question ends like a wrong password: the message appears and the file
        // stays.
        if (!TaQuestionBox::askText(question, password) || !passwordMatches(file, password)) {
            warn(tr("Couldn't delete profile because of wrong password!"));
            return;
        }
    }
    // Runs the "Last Session" handler at once, so the profile about to go is no longer the chosen
    // one. If removal then fails, the last session stays selected.
    m_lastSessionAction->activate(QAction::Trigger);
    // Windows refuses to remove a read-only file, so the permissions are set before the attempt.
    setOwnerPermissions(file);
    if (QFile::remove(file))
        buildProfileMenu();
    else
        warn(tr("Couldn't delete profile!"));
    // After a successful removal m_deleteAction is the rebuilt menu's entry, otherwise still the
    // old one; either way no target remains.
    setDeletableProfile(QString());
}
