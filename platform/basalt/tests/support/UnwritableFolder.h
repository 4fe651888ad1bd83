#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// A folder that nobody may write while this lives, root included, as a read-only mount or an
// immutable folder is: nothing can be made in it. Root passes over the permission bits, so for root
// the folder is made immutable (chattr +i), which needs a file system that has immutable folders;
// anybody else loses the right to write it. Written again when this ends.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString& folder)
        : m_folder(folder)
    {
        if (::geteuid() == 0)
            m_held = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_folder}) == 0;
        else
            m_held = ::chmod(QFile::encodeName(m_folder).constData(), 0555) == 0;
    }
    ~UnwritableFolder()
    {
        if (!m_held)
            return;
        if (::geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        else
            ::chmod(QFile::encodeName(m_folder).constData(), 0755);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // False when this computer cannot keep the folder from being written (a test then skips).
    bool isHeld() const { return m_held; }

private:
    QString m_folder;
    bool m_held = false;
};
