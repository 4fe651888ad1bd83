#include "ZuFileError.h"

#include "UnwritableFolder.h"
#include "ZuDisplayText.h"

#include <QtTest>
#include <QTemporaryDir>

#include <cerrno>

class TestZuFileError : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;

    QString at(const QString& relative) const { return m_root->filePath(relative); }

    void makeFile(const QString& relative)
    {
        QFile file(at(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
    }

    // A folder is made with the folders above it, or is there already; either way nothing is said.
    void folderIsMadeWithItsParents_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("one level") << "a";
        QTest::newRow("three levels") << "a/b/c";
        QTest::newRow("there already") << ".";
        QTest::newRow("with a trailing separator") << "x/y/";
    }
    void folderIsMadeWithItsParents()
    {
        QFETCH(QString, folder);
        QCOMPARE(ZuFileError::makeFolder(at(folder)), QString());
        QVERIFY(QFileInfo(at(folder)).isDir());
        QCOMPARE(ZuFileError::makeFolder(at(folder)), QString());
    }

    // A file where the folder or a folder above it belongs is named as what is in the way.
    void aFileInTheWayIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::newRow("the folder itself") << "data" << "data";
        QTest::newRow("a folder above it") << "data" << "data/profiles/old";
    }
    void aFileInTheWayIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        makeFile(file);
        const QString why = ZuFileError::makeFolder(at(folder));
        QCOMPARE(why, QString("%1 is a file, not a folder").arg(ZuDisplayText::path(at(file))));
        QVERIFY(QFileInfo(at(file)).isFile());
    }

    // A folder inside one that nobody may write: the reason is the system's (no permission to
    // write, an immutable folder), not that the folder does not exist, which is all a write into
    // it would find.
    void aFolderThatCannotBeMadeSaysWhy()
    {
        QVERIFY(QDir().mkpath(at("data")));
        const UnwritableFolder unwritable(at("data"));
        if (!unwritable.isHeld())
            QSKIP("this computer cannot keep a folder from being written (chattr is missing or refused)");
        const QString why = ZuFileError::makeFolder(at("data/Images/2026"));
        QVERIFY2(why == ZuFileError::reason(EACCES) || why == ZuFileError::reason(EPERM), qPrintable(why));
        QVERIFY(!QFileInfo::exists(at("data/Images")));
        QCOMPARE(ZuFileError::cannotCreateFolder(at("data/Images"), why),
                 QString("Cannot create the folder %1: %2").arg(ZuDisplayText::path(at("data/Images")), why));
    }
};

QTEST_GUILESS_MAIN(TestZuFileError)
#include "tst_ZuFileError.moc"
