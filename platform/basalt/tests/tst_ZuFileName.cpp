#include "ZuFileName.h"

#include "ZuDisplayText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// A name whose bytes are no UTF-8 text is held so that its bytes come back exactly: a file of such
// a name, dropped or asked for, is that file, never "does not exist". Text names stay Qt's text.

class TestZuFileName : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The names of this test are those of a UTF-8 system, as every system running the program.
        QVERIFY(QFile::encodeName(QStringLiteral("\u00E9")) == QByteArray("\xC3\xA9"));
    }

    void bytesComeBackExactly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("ASCII") << QByteArray("/tmp/a b.jpg") << true;
        QTest::newRow("UTF-8 text") << QByteArray("/tmp/caf\xC3\xA9 \xD9\x85\xE2\x82\xAC\xF0\x9F\x98\x80.jpg") << true;
        QTest::newRow("Latin-1 bytes") << QByteArray("/tmp/caf\xE9\xFF.jpg") << false;
        QTest::newRow("a stray continuation byte") << QByteArray("a\x80z") << false;
        QTest::newRow("a character cut short at the end") << QByteArray("a\xE2\x82") << false;
        QTest::newRow("a character cut short before text") << QByteArray("\xF0\x9F\x98z") << false;
        QTest::newRow("an overlong slash") << QByteArray("a\xC0\xAF") << false;
        QTest::newRow("an encoded surrogate") << QByteArray("a\xED\xB2\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("a\xF4\x90\x80\x80") << false;
        QTest::newRow("U+10080 beside a held byte") << QByteArray("\xF0\x90\x82\x80\xFF") << false;
        QTest::newRow("only bytes") << QByteArray("\xFE\xFF\x80\xC1") << false;
    }

    void bytesComeBackExactly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        const QString name = ZuFileName::fromBytes(bytes);
        QCOMPARE(ZuFileName::toBytes(name), bytes);
        QCOMPARE(ZuFileName::holdsBytes(name), !text);
        if (text)
            QCOMPARE(name, QFile::decodeName(bytes));
        // Shown, every byte that is no text is one replacement character, the text around it kept.
        const QString shown = ZuFileName::shown(name);
        QVERIFY(!ZuFileName::holdsBytes(shown));
        QCOMPARE(shown.count(QChar(0xFFFD)) > 0, !text);
        QVERIFY(ZuDisplayText::path(name).contains(shown));
    }

    // A file named with bytes that are no text is there under the name it is given, and a URL of
    // it (as a file manager drags it) names it.
    void aFileOfSuchANameIsFound()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9\xFF.jpg";
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        const QString name = ZuFileName::fromBytes(bytes);
        QVERIFY(ZuFileName::exists(name));
        // What Qt alone makes of the bytes names no file.
        QVERIFY(!QFile::exists(QFile::decodeName(bytes)));

        const QUrl dragged = QUrl::fromEncoded("file://" + QByteArray(bytes).toPercentEncoding("/"));
        QCOMPARE(ZuFileName::fromLocalFileUrl(dragged), name);
        const QString text = dir.filePath(QStringLiteral("caf\u00E9.jpg"));
        QCOMPARE(ZuFileName::fromLocalFileUrl(QUrl::fromLocalFile(text)), text);
        QCOMPARE(ZuFileName::fromLocalFileUrl(QUrl(QStringLiteral("https://example.org/a.jpg"))), QString());
        QVERIFY(!ZuFileName::exists(ZuFileName::fromBytes(QFile::encodeName(dir.path()) + "/caf\xE9\xFE.jpg")));
        // Qt lists such a name with replacement characters and could not remove it with the folder.
        QCOMPARE(::unlink(bytes.constData()), 0);
    }

    // A drag's uri list names the file whichever way its file manager writes the name's bytes.
    void aDraggedListNamesItsFirstFile_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray latin1("/tmp/caf\xE9\xFF.jpg");
        QTest::newRow("percent-encoded") << QByteArray("file:///tmp/caf%E9%FF.jpg\r\n") << latin1;
        QTest::newRow("raw bytes") << QByteArray("file:///tmp/caf\xE9\xFF.jpg\r\n") << latin1;
        QTest::newRow("raw bytes, no line end, a second file after")
            << QByteArray("file:///tmp/caf\xE9\xFF.jpg\nfile:///tmp/b.jpg") << latin1;
        QTest::newRow("raw UTF-8 text and a space")
            << QByteArray("file:///tmp/na\xC3\xAFve a.jpg\r\n") << QByteArray("/tmp/na\xC3\xAFve a.jpg");
        QTest::newRow("a percent sign of the name, encoded")
            << QByteArray("file:///tmp/100%25.jpg\r\n") << QByteArray("/tmp/100%.jpg");
        // A list's comments and empty lines name nothing; the file after them is the first.
        QTest::newRow("a comment first") << QByteArray("# from a file manager\r\nfile:///tmp/caf%E9%FF.jpg\r\n")
                                         << latin1;
        QTest::newRow("empty lines first") << QByteArray("\r\n\nfile:///tmp/caf%E9%FF.jpg\r\n") << latin1;
        QTest::newRow("comments only") << QByteArray("# one\r\n# two\r\n") << QByteArray();
        // "localhost" is this computer; another computer's file is no file of this one.
        QTest::newRow("localhost") << QByteArray("file://localhost/tmp/caf%E9%FF.jpg\r\n") << latin1;
        QTest::newRow("LOCALHOST, a name of text") << QByteArray("file://LOCALHOST/tmp/a.jpg\r\n")
                                                   << QByteArray("/tmp/a.jpg");
        QTest::newRow("another computer") << QByteArray("file://otherhost/tmp/a.jpg\r\n") << QByteArray();
        QTest::newRow("another computer, a name of bytes")
            << QByteArray("file://otherhost/tmp/caf%E9%FF.jpg\r\n") << QByteArray();
    }

    void aDraggedListNamesItsFirstFile()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ZuFileName::toBytes(ZuFileName::fromLocalFileUrl(ZuFileName::firstUrlOfList(list))), bytes);
    }

    // A file of another computer is named by its host, so that it can be refused as such.
    void anotherComputerIsNamed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host");
        QTest::newRow("no host") << "file:///tmp/a.jpg" << QString();
        QTest::newRow("localhost") << "file://localhost/tmp/a.jpg" << QString();
        QTest::newRow("another computer") << "file://otherhost/tmp/a.jpg" << "otherhost";
        QTest::newRow("a web address") << "https://otherhost/a.jpg" << QString();
    }

    void anotherComputerIsNamed()
    {
        QFETCH(QString, url);
        QFETCH(QString, host);
        QCOMPARE(ZuFileName::otherComputerOf(QUrl(url)), host);
    }
};

QTEST_GUILESS_MAIN(TestZuFileName)
#include "tst_ZuFileName.moc"
