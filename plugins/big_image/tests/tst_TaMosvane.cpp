// The big image plug-in's media handler on the signal bus: suffixes, opening, saving, creating
// and previews, and its plug-in.
#include "TaAvailableScreen.h"
#include "TaMosvane.h"
#include "TaMosvaneKernelImage.h"
#include "TaMosvanePlugin.h"
#include "ZuAtomicFile.h"
#include "ZuDisplayText.h"
#include "ZuImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuMetadata.h"
#include "ZuOutsideImageFile.h"
#include "ZuSignalCenter.h"
#include "support/LogLines.h"
#include "support/SpecimenPicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QPluginLoader>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

Q_DECLARE_METATYPE(ZuMediaInfo::MediaKind)

namespace {

// A big image on disk: tiles of 640 x 480, 3 levels, described in run7/run7.msvi.
TaTilePyramid writePyramid(const QString& folder)
{
    // Nothing is written to disk here: only the geometry and the names are filled in, and callers
    // that need tiles or a description write them from the result. A width of 2560 in tiles of 640
    // gives 4 tiles a side in level 1, then 2, then 1, hence the 3 levels.
    TaTilePyramid pyramid;
    TaTilePyramid::forRequestedSize(QSize(2560, 1920), QSize(1920, 1080), pyramid);
    pyramid.tileFolder = folder;
    pyramid.tileName = QStringLiteral("bi");
    // The last part of the folder's path becomes the image name, so .../run7 gives "run7".
    pyramid.imageName = QFileInfo(folder).fileName();
    pyramid.tileExtension = QStringLiteral("jpg");
    return pyramid;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The parent folders are made first, so tests can name paths such as deep/deep.msvi in folders
    // that do not exist yet. If that fails, the write after it fails too and the caller sees
    // false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ZuAtomicFile::writeAtomically(path, bytes, QStringLiteral("test")).isOk();
}

// A description without metadata: the Big_Image elements given, Media empty.
QByteArray plainDescription(const QStringList& bigImages)
{
    // The elements go in as given, without escaping or checking, so a caller can pass broken or
    // deeply nested markup as well as proper Big_Image elements.
    QByteArray text = "<description><Common Media=\"\"/>";
    for (const QString& element : bigImages)
        text += element.toUtf8();
    return text + "</description>";
}

// Puts a plain still into the kernel, as the medium a failed open must leave.
void showStill()
{
    ZuImageTools::setImageAsNewMedia(new ZuImage(64, 48, 3, ZuImage::Depth8), QPointF(), 1.0, QStringLiteral("still"));
}

} // namespace

// Drives one handler through the signals of the shared bus and judges it by what comes back in the
// reference arguments, by the kernel's current medium and by the log. The handler, the root folder
// with the run7 pyramid and the kernel live through all tests, so a test that depends on the open
// medium sets it first. The folder question and the refusal message are replaced by lambdas that
// read and fill the members below, which lets create requests run without a window.
class TestTaMosvane : public QObject
{
    Q_OBJECT

private:
    // Holds the run7 pyramid and the files that tests add beside it. Declared before the handler,
    // so it is destroyed after it.
    QTemporaryDir m_root;
    QTemporaryDir m_userSettings;
    // The handler under test. It is given no parent, so this pointer alone deletes it.
    std::unique_ptr<TaMosvane> m_mosvane;
    QStringList m_answers;     // folder dialog answers, in turn
    // Counts each folder question, including those answered with an empty path, so a test can tell
    // "asked and cancelled" from "not asked".
    int m_dialogs = 0;
    QStringList m_refusals;
    QStringList m_titles;

    ZuSignalCenter* bus() { return ZuSignalCenter::getInstance(); }
    ZuKernelData* kernel() { return ZuKernelData::getInstance(); }

    // Sends a load request and returns the handled flag as the slots left it. Flag and status are
    // filled by reference, so the result can be read at once only because the slots have run by
    // the time emit returns. Pass handledBefore as true to play a request that another handler has
    // already taken.
    bool load(const QString& path, ZuAppStatus& status, bool handledBefore = false)
    {
        bool handled = handledBefore;
        emit bus()->signalMediaLoadRequest(path, true, handled, status);
        return handled;
    }

private slots:
    void initTestCase()
    {
        // Qt's file dialogs keep their column widths in the user's settings: these tests start from none.
        QVERIFY(m_userSettings.isValid());
        // QSettings takes a new path only for objects made after the call, so this has to come
        // before anything here opens settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        // A fixed screen size keeps layouts the same on every machine. It is set before the
        // handler exists and before the first pyramid is written.
        TaAvailableScreen::setOverride(QSize(1920, 1080));
        m_mosvane = std::make_unique<TaMosvane>(nullptr, nullptr);
        // Stands in for the folder question: each call takes the next prepared answer, and an
        // empty list answers with an empty path, which counts as cancelling. The lambda holds this
        // object's pointer, so the handler must not outlive the test object.
        m_mosvane->setFolderDialog([this](QWidget*, const QString& title, const QString&) {
            ++m_dialogs;
            m_titles << title;
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
        m_mosvane->setRefusal([this](QWidget*, const QString&, const QString& text) { m_refusals << text; });
        // A small pyramid on disk, opened by several tests.
        const TaTilePyramid pyramid = writePyramid(m_root.filePath(QStringLiteral("run7")));
        // Tiles first, then the description that names them. Both lie in the run7 folder, so the
        // folder and the .msvi file in it can each be used to open the image.
        QVERIFY(SpecimenPicture::writeTiles(SpecimenPicture::render(pyramid.imageSize), pyramid));
        QVERIFY(SpecimenPicture::writeDescription(pyramid, QString(), pyramid.tileFolder + QStringLiteral("/run7.msvi")));
    }

    void cleanupTestCase()
    {
        // The kernel is a singleton that outlives this object, so the last image is taken out of
        // it while the handler and the tile folder still exist.
        kernel()->setImage(nullptr);
        TaAvailableScreen::setOverride(QSize());
    }

    // Qt Test runs this before every data row, not just once per test function, so the counts
    // compared in a row belong to that row alone.
    void init()
    {
        m_answers.clear();
        m_dialogs = 0;
        m_refusals.clear();
        m_titles.clear();
    }

    void pluginCreatesTheHandler()
    {
        TaMosvanePlugin plugin;
        QCOMPARE(plugin.toolNames(), QStringList{"Mosvane"});
        QCOMPARE(plugin.loadOrder(), 350);
        // An unknown tool name yields false and leaves the plug-in without a handler, which the
        // next check confirms. Only the name from toolNames() creates one.
        QVERIFY(!plugin.createTool(QStringLiteral("Other"), nullptr, nullptr));
        QVERIFY(!plugin.mosvane());
        QVERIFY(plugin.createTool(QStringLiteral("Mosvane"), nullptr, nullptr));
        QVERIFY(plugin.mosvane());
        // The handler was created without a parent, so it is deleted here. Left alive, it would
        // listen on the same bus as the fixture's handler, and later requests would be answered
        // twice.
        delete plugin.mosvane();
        // The six slots in their order.
        const QMetaObject& meta = TaMosvane::staticMetaObject;
        QStringList slotNames;
        // Starting at methodOffset() skips the slots inherited from QObject, such as deleteLater.
        // The meta-object lists slots in the order of their declaration, so moving one in the
        // header fails this test as surely as renaming it.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Slot)
                slotNames << QString::fromLatin1(meta.method(i).name());
        }
        QCOMPARE(slotNames, (QStringList{"slotGetLoadExtensions", "slotGetSaveExtensions", "slotMediaLoadRequest",
                                         "slotMediaSaveRequest", "slotMediaCreateRequest", "slotMediaLoadIcon"}));
    }

    void pluginFileLoads()
    {
        QPluginLoader loader(QStringLiteral(MOSVANE_PLUGIN_FILE));
        // Loads the built library rather than the class linked into this test, so it also covers
        // the exported plug-in metadata. The instance is checked before the cast because only the
        // loader's error string tells why loading failed.
        QObject* instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        // The cast goes by the interface, which succeeds only if the plug-in declares it to Qt's
        // meta-object system. Deriving from the class would not be enough.
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->toolNames(), QStringList{"Mosvane"});
        QCOMPARE(plugin->loadOrder(), 350);
    }

    void suffixLists_data()
    {
        QTest::addColumn<bool>("saveList");
        QTest::addColumn<int>("mediaKind");
        QTest::addColumn<QStringList>("imagesBefore");
        QTest::addColumn<QStringList>("imagesAfter");
        const QStringList none;
        const QStringList msvi{"msvi"};
        // Both load rows run with kind 0, so msvi is offered for opening although no big image is
        // open. The save rows expect it for kind 31 alone, and in each case it goes behind the
        // suffixes already there.
        QTest::newRow("load, no group yet") << false << 0 << none << msvi;
        QTest::newRow("load, after another handler's") << false << 0 << QStringList{"jpg"} << QStringList{"jpg", "msvi"};
        QTest::newRow("save while a big image is open") << true << 31 << QStringList{"tif"} << QStringList{"tif", "msvi"};
        QTest::newRow("save while a still is open") << true << 0 << QStringList{"tif"} << QStringList{"tif"};
        QTest::newRow("save with no medium") << true << 100 << none << none;
    }

    void suffixLists()
    {
        QFETCH(bool, saveList);
        QFETCH(int, mediaKind);
        QFETCH(QStringList, imagesBefore);
        QFETCH(QStringList, imagesAfter);
        ZuMediaInfo info;
        info.setParameter(ZuMediaInfo::ParamMediaKind, mediaKind);
        // Only the record's kind changes, no image is loaded. The kernel keeps this record after
        // the test, which is why later tests open their own medium first.
        kernel()->setMediaInfo(info);
        QMap<QString, QStringList> groups{{"Video", {"mp4"}}};
        // With no earlier suffixes the Images key is left out altogether, so the handler has to
        // create the group itself. The Video group is there to show that other groups stay as they
        // were.
        if (!imagesBefore.isEmpty())
            groups.insert(QStringLiteral("Images"), imagesBefore);
        if (saveList)
            emit bus()->signalGetSaveExtensions(groups);
        else
            emit bus()->signalGetLoadExtensions(groups);
        QCOMPARE(groups.value(QStringLiteral("Images")), imagesAfter);
        QCOMPARE(groups.value(QStringLiteral("Video")), QStringList{"mp4"});
    }

    void loadRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("handledBefore");
        // The handled flag expected after the request. It is separate from opens because a
        // description that cannot be read is still claimed: the handler takes the request, reports
        // the error and leaves the medium alone.
        QTest::addColumn<bool>("claimed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the tile folder") << QStringLiteral("run7") << false << true << true;
        QTest::newRow("the description") << QStringLiteral("run7/run7.msvi") << false << true << true;
        QTest::newRow("a suffix in capitals") << QStringLiteral("RUN7.MSVI") << false << true << true;
        // Stills are the kernel's own loader's, which answers in every process.
        QTest::newRow("another kind of file") << QStringLiteral("run7/notes.txt") << false << false << false;
        QTest::newRow("a video") << QStringLiteral("clip.avi") << false << false << false;
        // Claimed is true here only because the flag went in as true. The file itself could be
        // opened, so a changed medium would show that the handler ignored the flag.
        QTest::newRow("handled already") << QStringLiteral("run7/run7.msvi") << true << true << false;
        QTest::newRow("a missing description") << QStringLiteral("gone.msvi") << false << true << false;
        QTest::newRow("a refused description") << QStringLiteral("refused.msvi") << false << true << false;
    }

    void loadRequests()
    {
        QFETCH(QString, path);
        QFETCH(bool, handledBefore);
        QFETCH(bool, claimed);
        QFETCH(bool, opens);
        // Capitals and a refused geometry (levels 99) beside the real one.
        QFile::remove(m_root.filePath(QStringLiteral("RUN7.MSVI")));
        QVERIFY(QFile::copy(m_root.filePath(QStringLiteral("run7/run7.msvi")), m_root.filePath(QStringLiteral("RUN7.MSVI"))));
        QVERIFY(writeFile(m_root.filePath(QStringLiteral("refused.msvi")),
                          plainDescription({"<Big_Image tilename=\"bi\" name=\"refused\" tileext=\"jpg\" width=\"640\" "
                                            "height=\"480\" tilewidth=\"640\" tileheight=\"480\" levels=\"99\"/>"})));
        showStill();
        // Read after the still is in place. Comparing this id later shows that a failed or
        // unclaimed request left the same medium open, not merely another still.
        const QString stillId = kernel()->getMediaInfo().getId();
        LogLines log;
        ZuAppStatus status;
        const bool handled = load(m_root.filePath(path), status, handledBefore);
        QCOMPARE(handled, claimed);
        // The cast gives null for the still's image, so one pointer serves both outcomes: set when
        // the big image was opened, null when the still stayed.
        auto* image = qobject_cast<TaMosvaneKernelImage*>(kernel()->getImage());
        if (opens) {
            QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
            QVERIFY(image);
            QCOMPARE(image->getImageSize(), QSize(2560, 1920));
            QCOMPARE(image->getChannels(), 3);
            QCOMPARE(image->getBitDepth(), 8);
            QCOMPARE(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaTiledBigImage));
            QVERIFY(kernel()->isSavedState());
            QVERIFY(!image->isNull());
        } else {
            // The open medium stays.
            QVERIFY(!image);
            QCOMPARE(kernel()->getMediaInfo().getId(), stillId);
            // Only a request the handler took itself may report an error. The status carries a
            // general message for the user, while the log line names the inner step that failed.
            // For requests of others, and for those handled before, the status has to stay ok.
            if (claimed && !handledBefore) {
                QVERIFY(status.isError());
                QCOMPARE(status.getMessage(), QStringLiteral("Image read error"));
                QCOMPARE(status.getSource(), QStringLiteral("TaMosvane::slotMediaLoadRequest"));
                QVERIFY(log.contains(QStringLiteral("TaMosvane::loadBigImage")));
            } else {
                QVERIFY(status.isOk());
            }
        }
    }

    // A description that nests its elements 100,000 deep (Qt's DOM overflowed the stack on it)
    // is refused before any document is built, by the loader and by the preview, naming the file;
    // the open medium stays.
    void deeplyNestedDescriptionsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("description");
        const QByteArray deep = QByteArray("<a>").repeated(100000);
        // One row is well-formed and the other breaks off after the last opening tag, yet both
        // must give the same refusal. The depth therefore has to be noticed while reading, before
        // the missing end tags could be reported as an ordinary syntax error.
        QTest::newRow("closed") << plainDescription({QString::fromLatin1(deep + QByteArray("</a>").repeated(100000))});
        QTest::newRow("never closed") << QByteArray("<description><Common Media=\"\"/>") + deep;
    }

    void deeplyNestedDescriptionsAreRefused()
    {
        QFETCH(QByteArray, description);
        const QString path = m_root.filePath(QStringLiteral("deep/deep.msvi"));
        QVERIFY(writeFile(path, description));
        showStill();
        const QString stillId = kernel()->getMediaInfo().getId();
        // Both ways in share this text but deliver it differently: a load puts it into the log and
        // gives the general message in the status, a preview puts it at the start of the status's
        // message.
        const QString refusal = ZuDisplayText::path(path) + QStringLiteral(" is refused: too deeply nested document");

        LogLines log;
        ZuAppStatus status;
        QVERIFY(load(path, status));
        QCOMPARE(status.getMessage(), QStringLiteral("Image read error"));
        QCOMPARE(kernel()->getMediaInfo().getId(), stillId);
        QVERIFY2(log.contains(refusal), qPrintable(log.lines().join('\n')));

        ZuImage* image = nullptr;
        ZuAppStatus previewStatus;
        // The same file goes to the preview, which reads descriptions by its own request. The
        // image pointer has to stay null, so there is nothing to free afterwards.
        emit bus()->signalMediaGetImage(path, &image, 160, previewStatus);
        QVERIFY(!image);
        QVERIFY2(previewStatus.getMessage().startsWith(refusal), qPrintable(previewStatus.getMessage()));
    }

    void openedImagesTakeTheirBitsFromTheRecord_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("bitsPerChannel");
        // Bits per channel are the record's bits per pixel divided by the channels of its format:
        // 24 over three channels gives 8, 16 over one gives 16, 8 over one gives 8. Without a
        // depth the image counts as 8-bit.
        QTest::newRow("8-bit colour") << 24 << QStringLiteral("RGB2") << 8;
        QTest::newRow("16-bit mono") << 16 << QStringLiteral("MONO") << 16;
        QTest::newRow("8-bit mono") << 8 << QStringLiteral("MONO") << 8;
        QTest::newRow("no depth") << 0 << QString() << 8;
    }

    void openedImagesTakeTheirBitsFromTheRecord()
    {
        QFETCH(int, bits);
        QFETCH(QString, format);
        QFETCH(int, bitsPerChannel);
        // Only the geometry is needed. No tiles are written for this image and opening it still
        // has to succeed, so a load must not depend on the tile files being there.
        const TaTilePyramid pyramid = writePyramid(m_root.filePath(QStringLiteral("bits")));
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(pyramid.imageSize, 1.0, QString());
        // The row without a depth or format leaves the record as createImageInfo made it, instead
        // of storing a zero or an empty format.
        if (bits > 0)
            record.setParameter(ZuMediaInfo::ParamBitsPerPixel, bits);
        if (!format.isEmpty())
            record.setParameter(ZuMediaInfo::ParamPixelFormat, QVariant::fromValue(FourCC::fromString(format)));
        QString text;
        // The record travels the whole way round: coded as metadata, set into the description,
        // written to disk and read back by the load. The bit depth checked below can therefore
        // only come from the file.
        QVERIFY(TaBigImageDescription::fromPyramid(pyramid, QString())
                    .composeText(ZuMetadata::codeMetadata(record), text)
                    .isOk());
        const QString path = m_root.filePath(QStringLiteral("bits.msvi"));
        QVERIFY(writeFile(path, text.toUtf8()));
        ZuAppStatus status;
        QVERIFY(load(path, status));
        QVERIFY(status.isOk());
        // Three channels whatever the record: a third of 8 bits would be 2 bits a channel.
        QCOMPARE(kernel()->getImage()->getChannels(), 3);
        QCOMPARE(kernel()->getImage()->getBitDepth(), bitsPerChannel);
    }

    void aDescriptionWithoutMetadataTakesTheFirstSizedElement()
    {
        const QString path = m_root.filePath(QStringLiteral("plain/plain.msvi"));
        // The first element has a height but a width of 0, so it must be passed over and the
        // second one taken. Its numbers fit together: 4 levels mean 8 tiles a side in level 1, and
        // 8 x 625 = 5000, 8 x 500 = 4000.
        QVERIFY(writeFile(path, plainDescription({
                                    "<Big_Image tilename=\"bi\" name=\"plain\" tileext=\"jpg\" width=\"0\" height=\"4000\" "
                                    "tilewidth=\"640\" tileheight=\"480\" levels=\"1\"/>",
                                    "<Big_Image tilename=\"bi\" name=\"plain\" tileext=\"jpg\" width=\"5000\" "
                                    "height=\"4000\" tilewidth=\"625\" tileheight=\"500\" levels=\"4\"/>",
                                })));
        // The spy is set up before the load, since the signal comes while the request is being
        // handled. Exactly one is expected, as the passed-over element must not be announced.
        QSignalSpy loaded(bus(), &ZuSignalCenter::signalMediaLoaded);
        ZuAppStatus status;
        QVERIFY(load(path, status));
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(loaded.count(), 1);
        const ZuMediaInfo& record = kernel()->getMediaInfo();
        QCOMPARE(record.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(5000, 4000));
        QCOMPARE(record.getMediaKind(), int(ZuMediaInfo::MediaTiledBigImage));
        QCOMPARE(record.getParameter(ZuMediaInfo::ParamFilePath).toString(), path);
        QCOMPARE(kernel()->getImage()->getImageSize(), QSize(5000, 4000));
    }

    void createLayouts_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("format");
        // Paths relative to the row's own temporary folder, given to the folder question in this
        // order. An empty list plays a cancelled question.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("channels");        // 0: no image
        QTest::addColumn<int>("bitsPerChannel");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("refusals");
        const QStringList fresh{"new/scan"};
        QTest::newRow("16-bit mono") << 16 << QStringLiteral("MONO") << fresh << 1 << 16 << 1 << 0;
        QTest::newRow("8-bit colour") << 24 << QStringLiteral("RGB2") << fresh << 3 << 8 << 1 << 0;
        QTest::newRow("16-bit colour with alpha") << 64 << QStringLiteral("RGBA") << fresh << 4 << 16 << 1 << 0;
        QTest::newRow("bit depth 100 counts as 24") << 100 << QStringLiteral("RGB2") << fresh << 3 << 8 << 1 << 0;
        QTest::newRow("an unknown format has 8 bits") << 24 << QStringLiteral("ABCD") << fresh << 3 << 8 << 1 << 0;
        QTest::newRow("cancelled") << 24 << QStringLiteral("RGB2") << QStringList() << 0 << 0 << 1 << 0;
        // 8 bits a pixel cannot hold three channels of 8 bits, so no layout exists. This has to be
        // found before the question, hence 0 dialogs although an answer is ready.
        QTest::newRow("no channels: not asked") << 8 << QStringLiteral("RGB2") << fresh << 0 << 0 << 0 << 0;
        // A folder that already holds tiles is refused with a message and the question comes
        // again, which makes 2 dialogs and 1 refusal. The file lies one level down in used/L1, and
        // the folder still counts as filled.
        QTest::newRow("a folder with files, then a new one")
            << 24 << QStringLiteral("RGB2") << QStringList{"used", "new/scan"} << 3 << 8 << 2 << 1;
        QTest::newRow("an existing empty folder") << 24 << QStringLiteral("RGB2") << QStringList{"empty"} << 3 << 8 << 1 << 0;
    }

    void createLayouts()
    {
        QFETCH(int, bits);
        QFETCH(QString, format);
        QFETCH(QStringList, answers);
        QFETCH(int, channels);
        QFETCH(int, bitsPerChannel);
        QFETCH(int, dialogs);
        QFETCH(int, refusals);
        // New for every row, so new/scan does not exist yet each time. It is declared before the
        // image, which is therefore destroyed before its folder is removed.
        QTemporaryDir folders;
        QVERIFY(writeFile(folders.filePath(QStringLiteral("used/L1/bi0000.jpg")), "old tile"));
        QVERIFY(QDir().mkpath(folders.filePath(QStringLiteral("empty"))));
        for (const QString& answer : answers)
            m_answers << folders.filePath(answer);
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(QSize(20000, 15000), 1.0, QString());
        record.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
        record.setParameter(ZuMediaInfo::ParamBitsPerPixel, bits);
        record.setParameter(ZuMediaInfo::ParamPixelFormat, QVariant::fromValue(FourCC::fromString(format)));
        LogLines log;
        iZUKernelImage* image = nullptr;
        bool handled = false;
        emit bus()->signalMediaCreateRequest(&image, record, handled);
        // The image belongs to whoever sent the request. It is taken over before the first check,
        // because a failing check returns from the function at once.
        std::unique_ptr<iZUKernelImage> owned(image);
        // Holds for every row, also for a cancelled question or an impossible layout: a request
        // for a big image is claimed even when no image comes of it.
        QVERIFY(handled);
        QCOMPARE(m_dialogs, dialogs);
        QCOMPARE(m_refusals.size(), refusals);
        for (const QString& title : qAsConst(m_titles))
            QCOMPARE(title, QStringLiteral("Create new image folder"));
        if (channels == 0) {
            QVERIFY(!image);
            // Cancelling is the user's choice and leaves no log line. An impossible layout is
            // logged, as no question was shown that could explain the missing image.
            QCOMPARE(log.contains(QStringLiteral("TaMosvane::slotMediaCreateRequest")), dialogs == 0);
            return;
        }
        auto* big = qobject_cast<TaMosvaneKernelImage*>(image);
        QVERIFY(big);
        QCOMPARE(big->getChannels(), channels);
        QCOMPARE(big->getBitDepth(), bitsPerChannel);
        // The size padded to whole tiles goes back into the record, with the name and the kind.
        QCOMPARE(record.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(20032, 15040));
        QVERIFY(m_answers.isEmpty());
        // The last answer is the accepted one, since any earlier answer was refused.
        const QString folder = QFileInfo(folders.filePath(answers.last())).absoluteFilePath();
        const QString name = QFileInfo(folder).fileName();
        QCOMPARE(record.getParameter(ZuMediaInfo::ParamMediaName).toString(), name);
        QCOMPARE(record.getMediaKind(), int(ZuMediaInfo::MediaTiledBigImage));
        const TaTilePyramid& pyramid = big->pyramid();
        QCOMPARE(pyramid.tileFolder, folder);
        QCOMPARE(pyramid.tileName, QStringLiteral("bi"));
        QCOMPARE(pyramid.tileExtension, QStringLiteral("jpg"));
        QCOMPARE(pyramid.imageName, name);
        QCOMPARE(pyramid.levels, 6);
        // The level folders have to exist as soon as the image is created, before any tile is
        // written.
        QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"L1", "L2", "L3", "L4", "L5", "L6"}));
    }

    // The default folder question shows a long file type and size whole, and the date beside them.
    void folderDialogShowsWholeColumns()
    {
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("notes.microscopyprotocolexport")), QByteArray(479, 'x')));
        // Holds what is still wrong, and is empty once every column is wide enough. The starting
        // text remains if no file dialog with a tree view is ever found, so a failure names the
        // stage that was reached.
        QString narrow = QStringLiteral("no dialog");
        QElapsedTimer clock;
        QTimer answer;
        answer.setInterval(10);
        // The folder question blocks in its own event loop, so the dialog can only be examined
        // from a timer that fires inside it. The locals captured by reference stay valid, as this
        // function waits until the dialog is closed.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* files = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
            if (!files)
                return;
            // The time limit starts when the dialog is first seen, so a slow start does not use it
            // up.
            if (!clock.isValid())
                clock.start();
            // Each column as wide as its widest text, once the file is listed with its details and
            // the columns have followed them.
            narrow = QStringLiteral("the file is not listed");
            // Qt's file model lists a file first and fills in its details later from another
            // thread. Column 3 holds the date, and a text there shows that the details have
            // arrived.
            if (files->model()->rowCount(files->rootIndex()) > 0
                && !files->model()->index(0, 3, files->rootIndex()).data().toString().isEmpty()) {
                narrow.clear();
                for (int column = 1; column < 4; ++column) {
                    const int width = files->header()->sectionSize(column);
                    // QTreeView makes sizeHintForColumn protected, while its base class has it
                    // public, so the call goes through the base.
                    const int needs = static_cast<QAbstractItemView*>(files)->sizeHintForColumn(column);
                    if (width < needs)
                        narrow = QStringLiteral("column %1: %2 < %3").arg(column).arg(width).arg(needs);
                }
            }
            // Widths that are still too small are measured again at the next tick, until they fit
            // or 10 seconds have gone by. The timer is stopped before the dialog is rejected, and
            // the rejection makes the question return an empty path.
            if (narrow.isEmpty() || clock.elapsed() > 10000) {
                answer.stop();
                dialog->reject();
            }
        });
        answer.start();
        QCOMPARE(TaMosvane::askForFolder(nullptr, QStringLiteral("Create new image folder"), folder.path() + QLatin1Char('/')),
                 QString());
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow));
    }

    void createRequestsForOthersAreLeft_data()
    {
        QTest::addColumn<bool>("handledBefore");
        QTest::addColumn<int>("mediaKind");
        QTest::newRow("handled already") << true << 31;
        QTest::newRow("not a big image") << false << 0;
    }

    void createRequestsForOthersAreLeft()
    {
        QFETCH(bool, handledBefore);
        QFETCH(int, mediaKind);
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(QSize(20000, 15000), 1.0, QString());
        record.setParameter(ZuMediaInfo::ParamMediaKind, mediaKind);
        iZUKernelImage* image = nullptr;
        bool handled = handledBefore;
        emit bus()->signalMediaCreateRequest(&image, record, handled);
        QCOMPARE(handled, handledBefore);
        QVERIFY(!image);
        QCOMPARE(m_dialogs, 0);
        // A request of the right kind but with no place to put the image is left unclaimed too, as
        // nothing could be handed back.
        handled = false;
        record.setParameter(ZuMediaInfo::ParamMediaKind, 31);
        emit bus()->signalMediaCreateRequest(nullptr, record, handled);
        QVERIFY(!handled);
    }

    void saveRequests()
    {
        ZuAppStatus status;
        // Saving needs a big image as the open medium, so run7 is opened first.
        QVERIFY(load(m_root.filePath(QStringLiteral("run7")), status));
        QVERIFY(status.isOk());
        const QString tileFolder = m_root.filePath(QStringLiteral("run7"));
        struct Case
        {
            const char* name;
            QString path;
            bool handledBefore;
            // The flag expected afterwards. Unlike a failed load, a failed save leaves it false
            // and reports the error in the status, as the unwritable case shows.
            bool handled;
            bool error;
        };
        // A folder in place of the file: nothing can be written there.
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("blocked.msvi"))));
        const Case cases[] = {
            {"elsewhere", m_root.filePath(QStringLiteral("copies/run7 copy.MSVI")), false, true, false},
            {"a still's key", QStringLiteral("Image"), false, false, false},
            {"another suffix", m_root.filePath(QStringLiteral("x.tif")), false, false, false},
            {"handled already", m_root.filePath(QStringLiteral("y.msvi")), true, true, false},
            {"unwritable", m_root.filePath(QStringLiteral("blocked.msvi")), false, false, true},
        };
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("copies"))));
        for (const Case& c : cases) {
            LogLines log;
            bool handled = c.handledBefore;
            ZuAppStatus saveStatus;
            emit bus()->signalMediaSaveRequest(c.path, handled, saveStatus, ZuMediaInfo::QualityDefault, false);
            QVERIFY2(handled == c.handled, c.name);
            QVERIFY2(saveStatus.isError() == c.error, c.name);
            if (c.error) {
                QCOMPARE(saveStatus.getMessage(), QStringLiteral("File open error."));
                QCOMPARE(saveStatus.getSource(), QStringLiteral("TaMosvane::slotMediaSaveRequest"));
            }
        }
        // The copy names the tile folder and opens the same image.
        const QString copy = m_root.filePath(QStringLiteral("copies/run7 copy.MSVI"));
        // Only the first case saved anything. The record still names that copy after the four
        // others, so requests that were refused or that failed did not change the path of the open
        // medium.
        QCOMPARE(kernel()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString(), copy);
        QString text;
        QVERIFY(TaBigImageDescription::readText(copy, text, QStringLiteral("test")).isOk());
        // The copy lies outside the tile folder, so its Media attribute has to carry the full path
        // to the tiles. Opening the copy below must lead back to run7 and not to the copies
        // folder.
        QVERIFY(text.contains(QStringLiteral("Media=\"%1\"").arg(tileFolder)));
        QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("y.msvi"))));
        QVERIFY(load(copy, status));
        QVERIFY(status.isOk());
        QCOMPARE(qobject_cast<TaMosvaneKernelImage*>(kernel()->getImage())->pyramid().tileFolder, tileFolder);
        // With a still open nothing is saved.
        showStill();
        bool handled = false;
        emit bus()->signalMediaSaveRequest(m_root.filePath(QStringLiteral("z.msvi")), handled, status,
                                           ZuMediaInfo::QualityDefault, false);
        QVERIFY(!handled);
        QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("z.msvi"))));
    }

    void previews_data()
    {
        QTest::addColumn<QSize>("tile");         // empty: the tile file holds no image
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("preview");      // empty: no preview
        QTest::addColumn<QString>("error");      // the start of the status's message
        const QByteArray plain = plainDescription({"<Big_Image tilename=\"bi\" tileext=\"png\" levels=\"2\"/>"});
        // The width asked for limits the longer side, and the other follows the tile's shape: 470
        // x 160 / 626 is about 120. The tall tile turns this round and gets 120 x 160.
        QTest::newRow("wide tile") << QSize(626, 470) << plain << 160 << QSize(160, 120) << QString();
        QTest::newRow("tall tile") << QSize(470, 626) << plain << 160 << QSize(120, 160) << QString();
        QTest::newRow("no width") << QSize(626, 470) << plain << 0 << QSize() << QStringLiteral("No preview of 0 pixels");
        // A tile file that exists but cannot be decoded is an error. A tile missing at the named
        // level, or a level that is no number, gives no preview and an ok status in the rows
        // below.
        QTest::newRow("unreadable tile") << QSize() << plain << 160 << QSize() << QStringLiteral("No preview from");
        QTest::newRow("no tile at that level")
            << QSize(626, 470) << plainDescription({"<Big_Image tilename=\"bi\" tileext=\"png\" levels=\"5\"/>"}) << 160
            << QSize() << QString();
        QTest::newRow("levels not a number")
            << QSize(626, 470) << plainDescription({"<Big_Image tilename=\"bi\" tileext=\"png\" levels=\"x\"/>"}) << 160
            << QSize() << QString();
        QTest::newRow("not XML") << QSize(626, 470) << QByteArray("<description>") << 160 << QSize()
                                 << QStringLiteral("Cannot read .msvi metadata. DOM error in line ");
    }

    void previews()
    {
        QFETCH(QSize, tile);
        QFETCH(QByteArray, description);
        QFETCH(int, width);
        QFETCH(QSize, preview);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // The tile always lies in L2, whatever the description says. With levels 2 it is the
        // single tile of the smallest level, with levels 5 nothing is found.
        const QString tilePath = folder.filePath(QStringLiteral("L2/bi0000.png"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("L2"))));
        if (tile.isEmpty())
            QVERIFY(writeFile(tilePath, QByteArray()));
        else
            QVERIFY(ZuImageFile::save(ZuImage(tile.width(), tile.height(), 3, ZuImage::Depth8), tilePath).isOk());
        const QString path = folder.filePath(QStringLiteral("p.msvi"));
        QVERIFY(writeFile(path, description));
        LogLines log;
        ZuImage* image = nullptr;
        // The status goes in with an earlier warning instead of empty, so the checks below also
        // cover a caller who passes the same status on from an earlier step.
        ZuAppStatus status(ZuAppStatus::Warning, 1, QStringLiteral("earlier"), QStringLiteral("test"));
        emit bus()->signalMediaGetImage(path, &image, width, status);
        std::unique_ptr<ZuImage> owned(image);
        if (preview.isEmpty()) {
            QVERIFY(!image);
        } else {
            QVERIFY(image);
            QCOMPARE(image->getSize(), preview);
            QCOMPARE(image->getChannelNum(), 3);
        }
        if (error.isEmpty()) {
            QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        } else {
            QVERIFY(status.isError());
            QVERIFY2(status.getMessage().startsWith(error), qPrintable(status.getMessage()));
            QCOMPARE(status.getSource(), QStringLiteral("TaMosvane::slotMediaLoadIcon"));
        }
        // Previews never write to the log.
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));
    }

    void previewsOfFoldersAndOthers()
    {
        // A folder stands for the description inside it; other names and filled answers stay.
        ZuImage* image = nullptr;
        ZuAppStatus status;
        emit bus()->signalMediaGetImage(m_root.filePath(QStringLiteral("run7")), &image, 100, status);
        std::unique_ptr<ZuImage> owned(image);
        QVERIFY(image);
        // The smallest level of run7 is one tile of 640 x 480, and 480 x 100 / 640 = 75.
        QCOMPARE(image->getSize(), QSize(100, 75));
        ZuImage* other = nullptr;
        emit bus()->signalMediaGetImage(m_root.filePath(QStringLiteral("run7/L1/bi0000.jpg")), &other, 100, status);
        QVERIFY(!other);
        // The pointer goes in already filled, as if another handler had answered. It must come
        // back the same: replacing it would lose the first image, which only the owner above
        // frees.
        ZuImage* given = image;
        emit bus()->signalMediaGetImage(m_root.filePath(QStringLiteral("run7")), &given, 100, status);
        QCOMPARE(given, image);
        ZuAppStatus missing;
        emit bus()->signalMediaGetImage(m_root.filePath(QStringLiteral("none.msvi")), &other, 100, missing);
        QVERIFY(!other);
        QVERIFY(missing.isError());
        QVERIFY(missing.getMessage().contains(QStringLiteral("none.msvi")));
    }

    // The tile of a preview is read while the window goes on: this decoder reads it only once a
    // timer of the window's thread has run (else it gives up after a while), and the preview comes.
    void aPreviewIsReadWhileTheWindowGoesOn()
    {
        QTemporaryDir folder;
        const QString release = folder.filePath(QStringLiteral("release"));
        const QString decoder = folder.filePath(QStringLiteral("waiting.sh"));
        // The script looks for the release file every 0.05 seconds and gives up with exit code 3
        // after 1200 rounds, about a minute. Once the file is there it becomes the real decoder
        // with the same arguments. That program's path is read here, before the setting is
        // changed, or the script would start itself.
        QVERIFY(writeFile(decoder, QStringLiteral("#!/bin/sh\ni=0\nwhile [ ! -e '%1' ]; do\n  i=$((i + 1))\n"
                                                  "  [ $i -gt 1200 ] && exit 3\n  sleep 0.05\ndone\nexec '%2' \"$@\"\n")
                                       .arg(release, ZuOutsideImageFile::decoderProgram())
                                       .toUtf8()));
        QVERIFY(QFile::setPermissions(decoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ZuOutsideImageFile::setDecoderProgram(decoder);
        // The decoder setting is shared by the whole process. The guard puts it back even when a
        // check fails and returns early, so later previews do not wait on a script whose folder is
        // gone.
        const auto restore = qScopeGuard([] { ZuOutsideImageFile::setDecoderProgram(QString()); });
        bool windowWentOn = false;
        // This fires only if events of this thread are handled while the emit below is still
        // running. If the preview blocked the thread, the release file would not appear, the
        // decoder would give up and no image would come.
        QTimer::singleShot(0, this, [&] {
            windowWentOn = true;
            writeFile(release, QByteArray());
        });
        ZuImage* image = nullptr;
        ZuAppStatus status;
        emit bus()->signalMediaGetImage(m_root.filePath(QStringLiteral("run7")), &image, 100, status);
        std::unique_ptr<ZuImage> owned(image);
        QVERIFY(windowWentOn);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QVERIFY(image);
        QCOMPARE(image->getSize(), QSize(100, 75));
    }
};

// The folder question needs widgets, so the tests run under a QApplication, which this macro
// creates when Qt Widgets is in the build. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestTaMosvane)
#include "tst_TaMosvane.moc"
