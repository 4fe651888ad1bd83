/*
 * Checks how the text of a .msvi description becomes a TaBigImageDescription and back again. Small
 * helpers build XML around one good set of attributes, so a test changes a single value and the
 * rest stays valid. Most tests hand that text to parse without touching the disk; a few go through
 * readText and writeFile in a temporary folder. Two things are observed throughout: the values the
 * object holds afterwards and, for refusals, the reason in the captured log. The folder lookup for
 * tiles is tested apart, on real folders and without a description file.
 */
#include "TaBigImageDescription.h"

#include "TaTilePyramid.h"
#include "ZuImageTools.h"
#include "support/LogLines.h"

#include <QtTest>

namespace {

const QString kSource = QStringLiteral("Test::read");
// The tests never create a file here: parse is handed its text, and this path only has to turn up
// in messages, as the document type and nesting refusals check.
const QString kOrigin = QStringLiteral("/scans/run7/run7.msvi");

// The numbers fit together: 6 levels halve the image five times, so level 1 has 32 x 32 tiles, 32
// * 626 = 20032 and 32 * 470 = 15040, and level 6 is a single tile. There is no "orientation"
// here, which the orientation tests rely on.
const QString kAttributes = QStringLiteral("tilename=\"bi\" name=\"run7\" tileext=\"jpg\" width=\"20032\" height=\"15040\" "
                                           "tilewidth=\"626\" tileheight=\"470\" levels=\"6\"");

// An empty common leaves the "Common" element out altogether, while the default gives one with an
// empty "Media". Empty attributes leave exactly "<Big_Image />", the string that the row "no
// Big_Image" cuts out.
QString descriptionText(const QString& bigImageAttributes, const QString& common = QStringLiteral("<Common Media=\"\"/>"))
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n") + common
           + QStringLiteral("\n<Big_Image ") + bigImageAttributes + QStringLiteral("/>\n</x:xmpmeta>\n");
}

// Gives kAttributes with one attribute changed. The value goes in unescaped, so a quote or an
// ampersand in it would break the XML.
QString replaced(const QString& attribute, const QString& value)
{
    QString attributes = kAttributes;
    // The word boundary keeps "name" from matching inside "tilename", and "width" inside
    // "tilewidth".
    const QRegularExpression pattern(QStringLiteral("\\b") + attribute + QStringLiteral("=\"[^\"]*\""));
    const QString assignment = attribute + QStringLiteral("=\"") + value + QLatin1Char('"');
    if (attributes.contains(pattern))
        return attributes.replace(pattern, assignment);
    // An attribute that kAttributes lacks is put in front: "orientation" gives
    // orientation="BottomLeft" tilename="bi" and so on.
    return assignment + QLatin1Char(' ') + attributes;
}

// A failing QVERIFY or QCOMPARE leaves only this helper; the calling test is marked failed but
// runs on. The bytes are flushed when file goes out of scope, so the caller can read them right
// after the call.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly)); // test fixture, not program output
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestTaBigImageDescription : public QObject
{
    Q_OBJECT

private slots:
    // The image and tile sizes all differ, so a value stored in the wrong member shows.
    void readsAGoodDescription()
    {
        TaBigImageDescription description;
        QVERIFY(TaBigImageDescription::parse(descriptionText(kAttributes, QStringLiteral("<Common Media=\"/scans/run7\"/>")),
                                             kOrigin, 3, 8, kSource, description)
                    .isOk());
        QCOMPARE(description.media, QStringLiteral("/scans/run7"));
        QCOMPARE(description.tileName, QStringLiteral("bi"));
        QCOMPARE(description.imageName, QStringLiteral("run7"));
        QCOMPARE(description.tileExtension, QStringLiteral("jpg"));
        QCOMPARE(description.width, 20032);
        QCOMPARE(description.height, 15040);
        QCOMPARE(description.tileWidth, 626);
        QCOMPARE(description.tileHeight, 470);
        QCOMPARE(description.levels, 6);
        QCOMPARE(description.orientation, int(TaTilePyramid::TopLeft));
    }

    // "before" is put into the object ahead of the reading, because parse takes the orientation it
    // finds there as its starting value. The text can switch it to BottomLeft, in upper or mixed
    // case; a missing attribute or "TopLeft" leaves it alone. So an object read into twice carries
    // its earlier orientation along.
    void orientation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        const int top = TaTilePyramid::TopLeft;
        const int bottom = TaTilePyramid::BottomLeft;
        QTest::newRow("BOTTOMLEFT") << descriptionText(replaced("orientation", "BOTTOMLEFT")) << top << bottom;
        QTest::newRow("BottomLeft") << descriptionText(replaced("orientation", "BottomLeft")) << top << bottom;
        QTest::newRow("missing on a new object") << descriptionText(kAttributes) << top << top;
        QTest::newRow("missing keeps the one it had") << descriptionText(kAttributes) << bottom << bottom;
        QTest::newRow("TopLeft leaves it") << descriptionText(replaced("orientation", "TopLeft")) << bottom << bottom;
    }

    void orientation()
    {
        QFETCH(QString, text);
        QFETCH(int, before);
        QFETCH(int, after);
        TaBigImageDescription description;
        description.orientation = before;
        QVERIFY(TaBigImageDescription::parse(text, kOrigin, 3, 8, kSource, description).isOk());
        QCOMPARE(description.orientation, after);
    }

    // The second "Big_Image" has levels 3 instead of 6 and the second "Common" has "/b", and these
    // win. "Other" carries levels="x", which would refuse the whole text if attributes were taken
    // from elements of another name.
    void laterElementsOverwriteEarlierOnes()
    {
        const QString text = QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><Common Media=\"/a\"/>"
                                            "<Big_Image %1/><Other levels=\"x\"/><Common Media=\"/b\"/><Big_Image %2/></x:xmpmeta>")
                                 .arg(kAttributes, replaced("levels", "3"));
        TaBigImageDescription description;
        QVERIFY(TaBigImageDescription::parse(text, kOrigin, 3, 8, kSource, description).isOk());
        QCOMPARE(description.media, QStringLiteral("/b"));
        QCOMPARE(description.levels, 3);
    }

    // Unlike the orientation, the folder is not carried over from an earlier reading: without
    // "Common" the preset "/earlier" is cleared.
    void withoutCommonTheFolderIsEmpty()
    {
        TaBigImageDescription description;
        description.media = QStringLiteral("/earlier");
        QVERIFY(TaBigImageDescription::parse(descriptionText(kAttributes, QString()), kOrigin, 3, 8, kSource, description).isOk());
        QVERIFY(description.media.isEmpty());
    }

    // Every refusal is logged with its reason and leaves the description as it was, values read
    // before the failing one included.
    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        // A fragment of the expected log line, so the wording around it may change freely.
        QTest::addColumn<QString>("reason");
        QTest::newRow("levels x") << descriptionText(replaced("levels", "x")) << "\"levels\" is not an integer";
        QTest::newRow("DOM error") << QStringLiteral("<x:xmpmeta>\n<Big_Image\n</x:xmpmeta>")
                                   << "Cannot read .msvi file. DOM error in line 3 :";
        QTest::newRow("no Big_Image") << descriptionText(QString()).replace(QStringLiteral("<Big_Image />"), QString())
                                      << "image size";
        QTest::newRow("width 0") << descriptionText(replaced("width", "0")) << "\"width\" is 0, outside 1 to 2147483647";
        // One more than the largest int. The message has to show the number as written, so it must
        // not have wrapped around on the way.
        QTest::newRow("width beyond int") << descriptionText(replaced("width", "2147483648"))
                                          << "\"width\" is 2147483648, outside";
        QTest::newRow("negative height") << descriptionText(replaced("height", "-5")) << "\"height\" is -5";
        QTest::newRow("tile width 0") << descriptionText(replaced("tilewidth", "0")) << "\"tilewidth\" is 0";
        QTest::newRow("tile beyond the image library") << descriptionText(replaced("tilewidth", "300000"))
                                                       << "tiles of 300000 x 470";
        // Each side is shorter than the 300000 refused above; here it is the product of the two
        // that is too large. replaced changes one attribute at a time, so the height is swapped by
        // a plain text replacement.
        QTest::newRow("a tile of too many bytes") << descriptionText(replaced("tilewidth", "200000").replace(
                                                         QStringLiteral("tileheight=\"470\""),
                                                         QStringLiteral("tileheight=\"200000\"")))
                                                  << "tiles of 200000 x 200000";
        // One above the largest number of levels allowed.
        QTest::newRow("levels 17") << descriptionText(replaced("levels", "17")) << "levels 17 outside 1 to 16";
        QTest::newRow("a slash in the tile name") << descriptionText(replaced("tilename", "../bi")) << "leads out";
        QTest::newRow("a backslash in the name") << descriptionText(replaced("name", "a\\b")) << "leads out";
        QTest::newRow("two dots in the name") << descriptionText(replaced("name", "a..b")) << "leads out";
        QTest::newRow("a colon in the extension") << descriptionText(replaced("tileext", "c:jpg")) << "leads out";
        QTest::newRow("an extension that is no tile format") << descriptionText(replaced("tileext", "exe"))
                                                             << "tile extension \"exe\"";
        // An empty extension is refused, whereas an empty "Media" is a valid value that means the
        // description's own folder.
        QTest::newRow("no extension") << descriptionText(replaced("tileext", "")) << "tile extension \"\"";
        QTest::newRow("a document type") << QStringLiteral("<!DOCTYPE x [<!ENTITY a \"aaaa\">]>") + descriptionText(kAttributes)
                                         << "/scans/run7/run7.msvi is refused: it holds a document type declaration";
        // The elements stand where "Common" usually does. The depth must end in a logged refusal,
        // not in a stack used up by recursion.
        QTest::newRow("nested 100,000 deep")
            << descriptionText(kAttributes, QStringLiteral("<a>").repeated(100000) + QStringLiteral("</a>").repeated(100000))
            << "/scans/run7/run7.msvi is refused: too deeply nested document";
    }

    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        LogLines log;
        TaBigImageDescription description;
        // 77 and "/kept" occur in none of the texts, so finding them afterwards shows that parse
        // wrote nothing to these members.
        description.width = 77;
        description.media = QStringLiteral("/kept");
        QVERIFY(TaBigImageDescription::parse(text, kOrigin, 3, 8, kSource, description).isError());
        QCOMPARE(description.width, 77);
        QCOMPARE(description.media, QStringLiteral("/kept"));
        QVERIFY2(log.contains(kSource + QStringLiteral(": ")) && log.contains(reason), qPrintable(log.lines().join('\n')));
    }

    // The reading is all or nothing where a reading that kept the values read before a failure
    // would leave a description of one image's size and another's tiles: "levels" that is no
    // number refuses the description even though width and height came before it, and the
    // description holds what it held.
    void aFailureKeepsNoValueReadBeforeIt()
    {
        TaBigImageDescription description;
        QVERIFY(TaBigImageDescription::parse(descriptionText(kAttributes), kOrigin, 3, 8, kSource, description).isOk());
        // The values differ from those of kAttributes, and "levels" comes last, so the sizes,
        // names and extension have been passed before the failure.
        const QString otherImage = QStringLiteral("tilename=\"xy\" name=\"other\" tileext=\"png\" width=\"999\" "
                                                  "height=\"888\" tilewidth=\"111\" tileheight=\"222\" levels=\"x\"");
        LogLines log;
        QVERIFY(TaBigImageDescription::parse(descriptionText(otherImage, QStringLiteral("<Common Media=\"/other\"/>")),
                                             kOrigin, 3, 8, kSource, description)
                    .isError());
        QCOMPARE(description.width, 20032);
        QCOMPARE(description.height, 15040);
        QCOMPARE(description.tileWidth, 626);
        QCOMPARE(description.tileName, QStringLiteral("bi"));
        QCOMPARE(description.imageName, QStringLiteral("run7"));
        // The first text had an empty "Media", so empty is the kept value here and "/other" would
        // be a leak.
        QCOMPARE(description.media, QString());
        QVERIFY(log.contains(QStringLiteral("\"levels\" is not an integer")));
    }

    // XML 1.0 cannot carry a NUL character, so the name is set on the object and checkValues is
    // called directly.
    void namesWithNulAreRefused()
    {
        TaBigImageDescription description;
        QVERIFY(TaBigImageDescription::parse(descriptionText(kAttributes), kOrigin, 3, 8, kSource, description).isOk());
        description.imageName = QStringLiteral("run") + QChar(0) + QStringLiteral("7");
        QVERIFY(description.checkValues(3, 8).isError());
        // Putting the good name back and passing shows that the NUL alone caused the refusal.
        description.imageName = QStringLiteral("run7");
        QVERIFY(description.checkValues(3, 8).isOk());
        // "JPG" shows that the case of the extension does not matter.
        for (const char* extension : {"JPG", "jpeg", "png", "tif", "tiff", "bmp"}) {
            description.tileExtension = QLatin1String(extension);
            QVERIFY2(description.checkValues(3, 8).isOk(), extension);
        }
    }

    void readingFiles()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("run7.msvi"));
        // UTF-8 with a byte-order mark, a name beyond Latin-1.
        writeFile(path, QByteArray("\xEF\xBB\xBF") + descriptionText(replaced("name", QStringLiteral("Probe \u00e9\u4e2d"))).toUtf8());
        QString text;
        QVERIFY(TaBigImageDescription::readText(path, text, kSource).isOk());
        TaBigImageDescription description;
        // The byte-order mark must not get in the way of parse, and the name must survive as
        // UTF-8.
        QVERIFY(TaBigImageDescription::parse(text, kOrigin, 3, 8, kSource, description).isOk());
        QCOMPARE(description.imageName, QStringLiteral("Probe \u00e9\u4e2d"));

        LogLines log;
        QVERIFY(TaBigImageDescription::readText(folder.filePath(QStringLiteral("none.msvi")), text, kSource).isError());
        QVERIFY(log.contains(QStringLiteral("Cannot open ") + folder.filePath(QStringLiteral("none.msvi")) + QStringLiteral(" file.")));
    }

    // Above 16 MiB a file is refused before anything is read (a sparse file takes no disk).
    void oversizedFilesAreRefusedUnread()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("huge.msvi"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Growing the file by resize writes no data. It ends up at 16777217 bytes, one past
            // the limit, and the inner scope closes it before it is read.
            QVERIFY(file.resize(TaBigImageDescription::kMaxFileBytes + 1));
        }
        LogLines log;
        QString text = QStringLiteral("untouched");
        QVERIFY(TaBigImageDescription::readText(path, text, kSource).isError());
        QCOMPARE(text, QStringLiteral("untouched"));
        QVERIFY(log.contains(QStringLiteral("at most 16777216 bytes")));
    }

    // In "media" a leading "@" stands for the temporary root, whose path is known only at run
    // time.
    void tileFolders_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("imageName");
        QTest::addColumn<bool>("levelFolderBeside");
        QTest::addColumn<QString>("expected"); // relative to the temporary folder; "@" is the description's folder
        QTest::newRow("empty is the description's folder") << "" << "run7" << false << "@";
        QTest::newRow("an existing folder") << "@tiles" << "run7" << false << "tiles";
        // Resolved from the folder of the description, not the working directory: run7/../tiles
        // becomes tiles, without the dots.
        QTest::newRow("relative to the description") << "../tiles" << "run7" << false << "tiles";
        // The recorded folder does not exist, but "L1" lies beside the description and the image
        // name is "run7", like the last part of the recorded path and the description's folder.
        // Both conditions are needed: the two rows below each miss one and get the recorded path
        // back unchanged.
        QTest::newRow("moved with its description") << "/nowhere/run7" << "run7" << true << "@";
        QTest::newRow("not moved: no level folder") << "/nowhere/run7" << "run7" << false << "/nowhere/run7";
        QTest::newRow("not moved: another name") << "/nowhere/run7" << "other" << true << "/nowhere/run7";
    }

    void tileFolders()
    {
        QFETCH(QString, media);
        QFETCH(QString, imageName);
        QFETCH(bool, levelFolderBeside);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("tiles"));
        QDir(root.path()).mkpath(QStringLiteral("run7"));
        const QString own = root.filePath(QStringLiteral("run7"));
        if (levelFolderBeside)
            QDir(own).mkpath(QStringLiteral("L1"));
        // Only the folders are created, not this file: its path is enough to find the folder it
        // would lie in.
        const QString descriptionPath = own + QStringLiteral("/run7.msvi");
        const QString mediaPath = media.startsWith(QLatin1Char('@')) ? root.filePath(media.mid(1)) : media;
        const QString expectedPath = expected == QLatin1String("@") ? own
                                     : expected.startsWith(QLatin1Char('/')) ? expected
                                                                              : root.filePath(expected);
        QCOMPARE(TaBigImageDescription::resolveTileFolder(mediaPath, descriptionPath, imageName), expectedPath);
    }

    // The written text holds the metadata, "Media" on "Common" and "Big_Image" last with its
    // attributes in their fixed order; read back it gives the same description.
    void writtenDescriptionsReadBack()
    {
        TaTilePyramid pyramid;
        // The requested 20000 x 15000 grows to 20032 x 15040, so that whole tiles of 626 x 470
        // fill it 32 times each way.
        QVERIFY(TaTilePyramid::forRequestedSize(QSize(20000, 15000), QSize(1920, 1080), pyramid).isOk());
        pyramid.tileName = QStringLiteral("bi");
        // Quotes, "&" and "<" would break the attribute if they were written unescaped.
        pyramid.imageName = QStringLiteral("Run \"7\" & <more>");
        pyramid.tileExtension = QStringLiteral("jpg");
        pyramid.orientation = TaTilePyramid::BottomLeft;
        const TaBigImageDescription written = TaBigImageDescription::fromPyramid(pyramid, QStringLiteral("/scans/run7"));
        QString text;
        QVERIFY(written.composeText(ZuImageTools::codeMetadata(false), text).isOk());

        // Only white space may stand between "Big_Image" and the closing tag, which is what proves
        // that it comes last.
        const QRegularExpression order(QStringLiteral("<Big_Image tilename=\"bi\" name=\"Run &quot;7&quot; &amp; &lt;more&gt;\" "
                                                      "tileext=\"jpg\" width=\"20032\" height=\"15040\" tilewidth=\"626\" "
                                                      "tileheight=\"470\" levels=\"6\" orientation=\"BottomLeft\"/>\\s*</x:xmpmeta>"));
        QVERIFY2(text.contains(order), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("<Common Media=\"/scans/run7\"/>")));

        TaBigImageDescription read;
        QVERIFY(TaBigImageDescription::parse(text, kOrigin, 3, 8, kSource, read).isOk());
        QCOMPARE(read.media, written.media);
        QCOMPARE(read.imageName, written.imageName);
        QCOMPARE(read.width, written.width);
        QCOMPARE(read.levels, written.levels);
        QCOMPARE(read.orientation, written.orientation);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("run7.msvi"));
        QVERIFY(TaBigImageDescription::writeFile(path, text, kSource).isOk());
        QString fromDisk;
        QVERIFY(TaBigImageDescription::readText(path, fromDisk, kSource).isOk());
        QCOMPARE(fromDisk, text);
        // Hidden files are listed too, so a temporary file left behind by the writing would show.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("run7.msvi")});
    }

    // "Media" is set only on a "Common" that is already there; none is created for it. "Big_Image"
    // is added in either case, even though this object's sizes were never set.
    void metadataWithoutCommonGetsNoMedia()
    {
        TaBigImageDescription description;
        description.media = QStringLiteral("/scans");
        QString text;
        QVERIFY(description.composeText(QStringLiteral("<root><other/></root>"), text).isOk());
        QVERIFY(!text.contains(QStringLiteral("Media")));
        QVERIFY(text.contains(QStringLiteral("<Big_Image tilename=")));

        // Neither element is closed. The failure is read from the returned status here, with the
        // same wording that parse logs.
        const ZuAppStatus broken = description.composeText(QStringLiteral("<root>\n<other>"), text);
        QVERIFY(broken.isError());
        QVERIFY(broken.getMessage().startsWith(QStringLiteral("Cannot read .msvi file. DOM error in line ")));
    }
};

QTEST_MAIN(TestTaBigImageDescription)
#include "tst_TaBigImageDescription.moc"
