// A media record travels inside the image files it describes: it must come back whole from every
// format that holds XMP.
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuMediaInfo.h"
#include "ZuMetadata.h"

#include <QtTest>
#include <QTemporaryDir>

// Runs one round trip for each file suffix: a filled record is exported as an XMP packet, saved
// with a small image, then read back from disk and parsed into a fresh record. The suffix picks
// the file name, and comparing the parameters and the id with the original decides the result.
class TestMediaInfoInImageFiles : public QObject
{
    Q_OBJECT

private slots:
    void recordSurvivesSavedFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("jpg") << "jpg";
        QTest::newRow("png") << "png";
        QTest::newRow("tif") << "tif";
    }

    void recordSurvivesSavedFile()
    {
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        ZuMediaInfo record = ZuMediaInfo::createImageInfo(QSize(37, 23), 1.8, dir.filePath("still." + suffix));
        // 0.3125 is 5/16, exact in binary, so a mismatch cannot come from the literal itself being
        // rounded.
        record.setUmPerPixel(0.3125, 0.3125);
        record.setParameter(ZuMediaInfo::ParamExposureTime, 12.5);
        // The quotes, angle brackets and ampersand need XML escaping, and the multiplication sign
        // takes two bytes in UTF-8.
        record.setParameter(ZuMediaInfo::ParamObjective, QString::fromUtf8("40\u00D7 \"Plan\" <oil> & more"));
        // The last argument is 5 ms, which a time written in whole seconds would lose.
        record.setParameter(ZuMediaInfo::ParamCaptureTime, QDateTime(QDate(2026, 12, 14), QTime(17, 7, 37, 5)));

        ZuImage image(37, 23, 3, ZuImage::Depth8);
        image.fillColor(0.2f, 0.5f, 0.8f);
        ZuImageSaveOptions options;
        options.xmpPacket = record.exportToXMP().toString(1).toUtf8();
        const QString path = dir.filePath("still." + suffix);
        QVERIFY2(ZuImageFile::save(image, path, options).isOk(), qPrintable(path));

        ZuImage loaded;
        ZuImageFileInfo info;
        QVERIFY(ZuImageFile::load(path, loaded, &info).isOk());
        QDomDocument document;
        // Decodes as UTF-8 to mirror the toUtf8() used on saving.
        QVERIFY(ZuMetadata::getXMPDocumentFromString(QString::fromUtf8(info.xmpPacket), document).isOk());
        ZuMediaInfo restored;
        QVERIFY(restored.importFromXMP(document).isOk());
        QCOMPARE(restored.getParameters(), record.getParameters());
        QCOMPARE(restored.getId(), record.getId());
    }
};

QTEST_GUILESS_MAIN(TestMediaInfoInImageFiles)
#include "tst_MediaInfoInImageFiles.moc"
