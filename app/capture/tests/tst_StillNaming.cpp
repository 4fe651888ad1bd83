/*
 * Compares the paths and formats returned by the functions of TaStillNaming with tables of
 * expected results; no state passes from one test to the next. Qt Test runs a slot once for each
 * row that the slot of the same name ending in _data has filled in. In the path tables an empty
 * expected string means that the input gives no path. Expected paths are spelled with forward
 * slashes and go through QDir::toNativeSeparators before they are compared.
 */
#include "TaStillNaming.h"

#include <QtTest>
#include <QDir>

// File names of every naming mode, and what hostile settings, dialog fields or barcode texts
// turn into.
class TestStillNaming : public QObject
{
    Q_OBJECT

private slots:
    void automaticPath_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pattern") << "Image" << "jpg" << "/m/Image_20261214_093005042.jpg";
        QTest::newRow("format case") << "Image" << "TIF" << "/m/Image_20261214_093005042.tif";
        // Separators in the key become underscores and the dots stay, so the key cannot add a
        // folder; a key that is only ".." is refused instead.
        QTest::newRow("key with separators") << "../a/b" << "png" << "/m/.._a_b_20261214_093005042.png";
        QTest::newRow("key dot-dot") << ".." << "png" << "";
        QTest::newRow("unknown format") << "Image" << "exe" << "";
        QTest::newRow("format with a path") << "Image" << "jpg/../../x" << "";
    }
    void automaticPath()
    {
        QFETCH(QString, key);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // The single digits and the 42 ms show the padding: 09:30:05.042 becomes 093005042.
        const QDateTime time(QDate(2026, 12, 14), QTime(9, 30, 5, 42));
        QCOMPARE(TaStillNaming::automaticPath("/m", key, time, format), QDir::toNativeSeparators(expected));
    }

    // A suffix that is a known format stays, whatever the filter says; otherwise the filter
    // supplies it. Only the last suffix is replaced: a.b.exe becomes a.b.jpg.
    void dialogPath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("other suffix replaced") << "/d/still.gif" << "*.tif" << "/d/still.tif";
        QTest::newRow("no suffix added") << "/d/still" << "*.tif" << "/d/still.tif";
        QTest::newRow("capital suffix kept") << "/d/still.PNG" << "*.tif" << "/d/still.PNG";
        QTest::newRow("dotted name keeps its base") << "/d/a.b.exe" << "*.jpg" << "/d/a.b.jpg";
        QTest::newRow("broken filter falls back") << "/d/still" << "*.exe" << "/d/still.jpg";
        QTest::newRow("cancelled") << "" << "*.jpg" << "";
    }
    void dialogPath()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(TaStillNaming::dialogPath(chosen, filter), QDir::toNativeSeparators(expected));
    }

    // A file name is used as it stands or refused, not repaired: a separator gives an empty path
    // here, where automaticPath() turns it into an underscore.
    void individualPath_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "A_B_007.jpg" << "/t/A_B_007.jpg";
        QTest::newRow("separator") << "../007.jpg" << "";
        QTest::newRow("unknown suffix") << "007.exe" << "";
        QTest::newRow("dot-dot") << ".." << "";
        QTest::newRow("empty") << "" << "";
    }
    void individualPath()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        QCOMPARE(TaStillNaming::individualPath("/t", fileName), QDir::toNativeSeparators(expected));
    }

    void servicePathPrefixesTheFileName()
    {
        QCOMPARE(TaStillNaming::servicePath(QDir::toNativeSeparators("/d/s/still.tif")),
                 QDir::toNativeSeparators("/d/s/SERVICE_still.tif"));
    }

    // The file name joins the key, the shot's folder and its number. Without a folder in the
    // relative path the base folder's name takes its place, hence Image_m_12. A "." or ".." folder
    // is refused, while reserved characters become underscores in the folder and in the file name.
    void sequencePath_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("time-lapse shot") << "series7/12" << "Image" << "jpg" << "/m/series7/Image_series7_12.jpg";
        QTest::newRow("no folder") << "12" << "Image" << "png" << "/m/Image_m_12.png";
        QTest::newRow("climbs out") << "../x/12" << "Image" << "jpg" << "";
        QTest::newRow("dot folder") << "./12" << "Image" << "jpg" << "";
        QTest::newRow("key with separator") << "s/1" << "a/../b" << "tif" << "/m/s/a_.._b_s_1.tif";
        QTest::newRow("reserved characters") << "s:1/2*" << "Image" << "bmp" << "/m/s_1/Image_s_1_2_.bmp";
        QTest::newRow("unknown format") << "s/1" << "Image" << "gif" << "";
    }
    void sequencePath()
    {
        QFETCH(QString, relative);
        QFETCH(QString, key);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(TaStillNaming::sequencePath("/m", relative, key, format), QDir::toNativeSeparators(expected));
    }

    // For jpg the option counts down from the best quality (0, 1, 2 give 3, 2, 1) at 8 bits. For
    // png and tif option 1 selects 16 bits with quality 3.
    void individualFormat_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("bits");
        QTest::newRow("jpg high") << "jpg" << 0 << 3 << 8;
        QTest::newRow("jpg middle") << "JPG" << 1 << 2 << 8;
        QTest::newRow("jpg low") << "jpg" << 2 << 1 << 8;
        QTest::newRow("png 8") << "png" << 0 << 1 << 8;
        QTest::newRow("png 16") << "png" << 1 << 3 << 16;
        QTest::newRow("tif 16") << "tif" << 1 << 3 << 16;
        QTest::newRow("bmp") << "bmp" << 5 << 1 << 8;
        QTest::newRow("unknown keeps quality") << "gif" << 1 << 2 << 8;
    }
    void individualFormat()
    {
        QFETCH(QString, type);
        QFETCH(int, option);
        QFETCH(int, quality);
        QFETCH(int, bits);
        // The 2 is the quality passed in, which an unknown type gets back.
        const TaStillNaming::IndividualFormat format = TaStillNaming::individualFormat(type, option, 2);
        QCOMPARE(format.quality, quality);
        QCOMPARE(format.bitsPerChannel, bits);
    }

    // Both /m2/b.jpg and /m/../b.jpg begin with the text /m, so comparing prefixes alone would
    // accept them; the second resolves to /b.jpg. The folder itself does not count as inside.
    void isInsideRefusesSiblingsWithTheSamePrefix()
    {
        QVERIFY(TaStillNaming::isInside("/m", "/m/a/b.jpg"));
        QVERIFY(!TaStillNaming::isInside("/m", "/m2/b.jpg"));
        QVERIFY(!TaStillNaming::isInside("/m", "/m/../b.jpg"));
        QVERIFY(!TaStillNaming::isInside("/m", "/m"));
    }
};

QTEST_GUILESS_MAIN(TestStillNaming)
#include "tst_StillNaming.moc"
