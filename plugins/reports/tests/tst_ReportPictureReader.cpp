#include "TaReportPictureReader.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

QByteArray pngOf(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A complete black-and-white picture: one bit per pixel, so that pictures around the pixel limit
// stay small in memory.
QByteArray bitmapOf(int width, int height)
{
    QByteArray bytes = QStringLiteral("P4\n%1 %2\n").arg(width).arg(height).toLatin1();
    bytes.append(QByteArray((width + 7) / 8 * height, '\x55'));
    return bytes;
}

} // namespace

class TestReportPictureReader : public QObject
{
    Q_OBJECT

private slots:
    void picturesUpToTheLimitAreDecoded_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("small") << 3 << 2 << true;
        QTest::newRow("exactly the limit") << 10000 << 10000 << true;
        QTest::newRow("one row more") << 10000 << 10001 << false;
        QTest::newRow("one column more") << 10001 << 10000 << false;
        QTest::newRow("a long line") << 100000001 << 1 << false;
    }

    void picturesUpToTheLimitAreDecoded()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, accepted);
        const QImage image = TaReportPictureReader::readData(bitmapOf(width, height));
        QCOMPARE(!image.isNull(), accepted);
        if (accepted)
            QCOMPARE(image.size(), QSize(width, height));
    }

    void headersThatLieAreRefused()
    {
        // The header claims a size the data does not hold; it is refused before anything is made.
        QByteArray lying = "P4\n60000 60000\n";
        lying.append(QByteArray(64, '\0'));
        QVERIFY(TaReportPictureReader::readData(lying).isNull());
        QVERIFY(TaReportPictureReader::readData("not a picture").isNull());
        QVERIFY(TaReportPictureReader::readData(QByteArray()).isNull());
    }

    void dataUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QSize>("size");
        const QByteArray png = pngOf(QSize(5, 4), Qt::red);
        const QString base64 = QString::fromLatin1(png.toBase64());
        // As the text block writes it: a blank after the comma.
        QTest::newRow("text block form") << "data:image/png;base64, " + base64 << QSize(5, 4);
        QTest::newRow("no blank") << "data:image/png;base64," + base64 << QSize(5, 4);
        QTest::newRow("upper case") << "DATA:image/png;BASE64," + base64 << QSize(5, 4);
        QTest::newRow("percent-encoded bytes")
            << "data:image/png," + QString::fromLatin1(png.toPercentEncoding()) << QSize(5, 4);
        QTest::newRow("no comma") << "data:image/png;base64" << QSize();
        QTest::newRow("not a picture") << "data:text/plain,hello" << QSize();
        QTest::newRow("a file") << "file:///dev/zero" << QSize();
        QTest::newRow("a resource") << "qrc:/picture.png" << QSize();
        QTest::newRow("the network") << "http://127.0.0.1:1/picture.png" << QSize();
    }

    void dataUrls()
    {
        QFETCH(QString, url);
        QFETCH(QSize, size);
        const QImage image = TaReportPictureReader::readDataUrl(QUrl(url));
        QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
    }

    void filesAreReadOnlyWhenRegular()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("picture.png");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pngOf(QSize(7, 3), Qt::blue));
        }
        QCOMPARE(TaReportPictureReader::readFile(path).size(), QSize(7, 3));
        QVERIFY(TaReportPictureReader::readFile(folder.path()).isNull());
        QVERIFY(TaReportPictureReader::readFile("/dev/zero").isNull());
        QVERIFY(TaReportPictureReader::readFile(folder.filePath("missing.png")).isNull());
    }
};

QTEST_MAIN(TestReportPictureReader)
#include "tst_ReportPictureReader.moc"
