// Copy names of a file in its folder.
#include "uniqueCopyFileName.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Compares the returned path with the expected one for a table of names, each row in a temporary
// folder of its own.
class TestUniqueCopyFileName : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("copy");
        QTest::newRow("first copy") << "photo.png" << QStringList() << "photo_copy_1.png";
        QTest::newRow("copy of a copy counts on") << "photo_copy_2.png" << QStringList() << "photo_copy_3.png";
        // The highest number counts, not how many copies there are: 4 gives 5, and "x" is no
        // number.
        QTest::newRow("above the highest in the folder")
            << "photo.png" << QStringList({"photo_copy_4.png", "photo_copy_x.png", "photo_copy_2.png"})
            << "photo_copy_5.png";
        // Without a number the whole name is kept and counting starts behind it.
        QTest::newRow("copy word without number") << "photo_copy_x.png" << QStringList() << "photo_copy_x_1.png";
        QTest::newRow("upper-case copy word") << "photo_COPY_7.png" << QStringList() << "photo_COPY_8.png";
        // The base name ends at the first dot, so the number goes before the whole suffix.
        QTest::newRow("double suffix") << "scan.ome.tif" << QStringList() << "scan_copy_1.ome.tif";
        QTest::newRow("other suffix not counted") << "photo.png" << QStringList({"photo_copy_9.jpg"})
                                                  << "photo_copy_1.png";
    }

    void names()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, present);
        QFETCH(QString, copy);
        QTemporaryDir dir;
        // Only the neighbours are created; the file itself need not exist for its copy name.
        for (const QString& name : present) {
            QFile made(dir.filePath(name));
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        QCOMPARE(uniqueCopyFileName(QFileInfo(dir.filePath(file))), QDir(dir.path()).absoluteFilePath(copy));
    }
};

QTEST_GUILESS_MAIN(TestUniqueCopyFileName)
#include "tst_UniqueCopyFileName.moc"
