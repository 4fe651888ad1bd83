// The folder of themed icon copies in the temporary folder: one per process, named after it, and
// the folders of processes that ended without removing theirs (a crash) go at the next start.
#include "QtAdvancedStylesheet.h"

#include <QProcess>
#include <QtTest>

class TestThemedIconFolder : public QObject
{
    Q_OBJECT

private:
    // Removes itself and everything made in it when the test object is destroyed.
    QTemporaryDir m_temporary;

    // The file lies two folders deep, so a leftover goes only if it is removed with all its
    // contents.
    QString makeFolder(const QString& name)
    {
        const QString path = m_temporary.filePath(name);
        QDir().mkpath(path + "/0/1");
        QFile file(path + "/0/1/icon.svg");
        file.open(QIODevice::WriteOnly);
        return path;
    }

private slots:
    void leftoversOfEndedProcessesGo()
    {
        QVERIFY(m_temporary.isValid());
        // QDir::tempPath() reads TMPDIR on Unix. It is set before the manager is first asked for,
        // so that its folder and its clean-up stay inside the test's own folder.
        qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
        QProcess ended;
        ended.start("true", QStringList());
        QVERIFY(ended.waitForStarted());
        // Read before waitForFinished(), since processId() is 0 once the process has ended.
        const qint64 endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QString ownPid = QString::number(QCoreApplication::applicationPid());

        const QString crashed = makeFolder(QString("orvanta-icons-%1-a1b2c3").arg(endedPid));
        // None of these may go: the first carries the id of a living process, the second no
        // process id, the third another prefix.
        const QStringList kept {makeFolder("orvanta-icons-" + ownPid + "-d4e5f6"), makeFolder("orvanta-icons-name"),
                                makeFolder("other-program-1")};

        acss::QtAdvancedStylesheet* manager = acss::QtAdvancedStylesheet::getInstance();
        QVERIFY(manager->setStylesDirPath(QStringLiteral(ORVANTA_STYLES_DIR)).isOk());
        QVERIFY(manager->setCurrentStyle(QStringLiteral("Windows")).isOk());
        const QString themed = acss::getPathSVG(acss::AppIcons, QStringLiteral("orvanta.svg"));
        QVERIFY2(themed.startsWith(m_temporary.filePath("orvanta-icons-" + ownPid + "-")), qPrintable(themed));
        QVERIFY(QFileInfo::exists(themed));
        QVERIFY(!QFileInfo::exists(crashed));
        for (const QString& folder : kept)
            QVERIFY2(QFileInfo::exists(folder + "/0/1/icon.svg"), qPrintable(folder));
    }
};

QTEST_MAIN(TestThemedIconFolder)
#include "tst_ThemedIconFolder.moc"
