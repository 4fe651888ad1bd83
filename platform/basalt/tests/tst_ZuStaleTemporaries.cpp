// Which leftovers of interrupted writes go: only temporaries of the atomic writer, at the top of the
// folder, untouched for a while and locked by nobody.
#include "ZuStaleTemporaries.h"

#include "TestFiles.h"
#include "ZuAtomicFile.h"

#include <QDateTime>
#include <QtTest>

using TestFiles::entries;

namespace {

bool setAge(const QString& path, qint64 ageSeconds)
{
    const QDateTime when = QDateTime::currentDateTime().addSecs(-ageSeconds);
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// A file of that many bytes whose last change lies ageSeconds back.
bool makeFile(const QString& path, int bytes, qint64 ageSeconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(bytes, 'v')) != bytes)
        return false;
    file.close();
    return setAge(path, ageSeconds);
}

} // namespace

class TestZuStaleTemporaries : public QObject
{
    Q_OBJECT

private slots:
    void namesOfTheAtomicWriter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("recording") << ".Video_20240101_101010.mp4.tmp-a1B2c3" << true;
        QTest::newRow("profile") << ".current.ini.tmp-XyZ789" << true;
        QTest::newRow("not hidden") << "clip.mp4.tmp-a1B2c3" << false;
        QTest::newRow("five characters") << ".clip.mp4.tmp-a1B2c" << false;
        QTest::newRow("seven characters") << ".clip.mp4.tmp-a1B2c3d" << false;
        QTest::newRow("other marks") << ".clip.mp4.tmp-a1B2_3" << false;
        QTest::newRow("no name") << "..tmp-a1B2c3" << false;
        QTest::newRow("scratch copy") << ".current.ini.out-a1B2c3" << false;
        QTest::newRow("ordinary file") << "clip.mp4" << false;
    }

    void namesOfTheAtomicWriter()
    {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        QCOMPARE(ZuStaleTemporaries::isTemporaryName(name), temporary);
    }

    void removesOnlyStaleTemporaries()
    {
        QTemporaryDir folder;
        const QString stale = folder.filePath(".Video_1.mp4.tmp-a1B2c3");
        QVERIFY(makeFile(stale, 4096, 3600));
        // Just written: it may belong to a writer that has not locked it yet.
        QVERIFY(makeFile(folder.filePath(".Video_2.mp4.tmp-d4E5f6"), 10, 5));
        // Not a temporary of ours, old as it is.
        QVERIFY(makeFile(folder.filePath("clip.mp4.tmp-a1B2c3"), 10, 3600));
        QVERIFY(makeFile(folder.filePath("Video_3.mp4"), 10, 3600));
        // Below the folder: not looked at.
        QVERIFY(QDir(folder.path()).mkdir("series"));
        QVERIFY(makeFile(folder.filePath("series/.0.jpg.tmp-g7H8i9"), 10, 3600));
        // A link with a temporary's name, to a file elsewhere that must survive.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("precious");
        QVERIFY(makeFile(target, 10, 3600));
        QVERIFY(QFile::link(target, folder.filePath(".link.mp4.tmp-j1K2l3")));

        const QList<ZuStaleTemporaries::Removed> removed = ZuStaleTemporaries::removeIn(folder.path(), 600);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().path, stale);
        QCOMPARE(removed.first().bytes, qint64(4096));
        QCOMPARE(entries(folder.path()), (QStringList{".Video_2.mp4.tmp-d4E5f6", ".link.mp4.tmp-j1K2l3",
                                                      "Video_3.mp4", "clip.mp4.tmp-a1B2c3"}));
        QVERIFY(QFile::exists(folder.filePath("series/.0.jpg.tmp-g7H8i9")));
        QVERIFY(QFile::exists(target));
    }

    // A recording that is being written, however old its temporary looks, is never removed: its
    // writer holds the temporary's lock until it commits or cancels.
    void leavesATemporaryThatIsBeingWritten()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("Video_4.mp4");
        ZuAtomicFile writing(target);
        QVERIFY(writing.open());
        QCOMPARE(writing.write("frames"), qint64(6));
        QVERIFY(setAge(writing.temporaryPath(), 3600));

        QVERIFY(ZuStaleTemporaries::removeIn(folder.path(), 600).isEmpty());
        QVERIFY(QFile::exists(writing.temporaryPath()));
        QVERIFY(writing.commit());
        QCOMPARE(entries(folder.path()), QStringList{"Video_4.mp4"});
    }

    void aMissingFolderRemovesNothing()
    {
        QVERIFY(ZuStaleTemporaries::removeIn(QString()).isEmpty());
        QVERIFY(ZuStaleTemporaries::removeIn(QStringLiteral("/nonexistent/orvanta")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZuStaleTemporaries)
#include "tst_ZuStaleTemporaries.moc"
