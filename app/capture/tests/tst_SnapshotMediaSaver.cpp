/*
 * Checks the snapshot saver from the save request to the finished file. A request goes out as a
 * signal of the signal centre, the saver puts the still into a queue, a worker writes it, and the
 * test waits for the written count before reading the file back with FreeImage. init() gives a
 * test its own media folder, profile, window, saver and kernel still; cleanup() opens the gate, if
 * there is one, before it deletes the window, and the saver must be gone with it. Tests about a
 * full queue or a late write put in a writer that waits on this gate.
 */
#include "TaSnapshotMediaSaver.h"

#include "PrefStorageIndividualOptions.h"
#include "TaGuiMainWindowBase.h"
#include "TaProgressIndicator.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZUKernelImage.h"
#include "ZuImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"

#include <FreeImage.h>

#include <QtTest>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <mutex>

namespace {

// As long as a busy computer may take to write a still: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// The main window as the saver sees it: its Qt parent and the holder of the file-save options.
class TestMainWindow : public TaGuiMainWindowBase
{
public:
    TestMainWindow() : m_options(new PrefStorageIndividualOptions(this)) {}
    // Returns the same object as options(), so what a test types into the dialog is what the saver
    // finds there.
    QDialog* getStorageOptionsDialog() override { return m_options; }
    PrefStorageIndividualOptions* options() { return m_options; }

private:
    PrefStorageIndividualOptions* m_options;
};

// A still whose top-left pixel is red and bottom row blue, so that the file shows orientation
// and channel order.
ZuImage* makeStill(int width = 33, int height = 17, int red = 200)
{
    // With the default height of 17, rows 0 to 7 become red and rows 8 to 16 stay blue. Pixels are
    // stored red, green, blue. Tests pass their own red value where they must tell one still from
    // another. The caller owns the result.
    auto* image = new ZuImage(width, height, 3, ZuImage::Depth8);
    image->fillColor(0.f, 0.f, 1.f);
    for (int y = 0; y < height / 2; ++y) {
        uchar* row = image->getScanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = uchar(red);
            row[3 * x + 1] = 0;
            row[3 * x + 2] = 0;
        }
    }
    return image;
}

// A kernel image that computes its full-resolution picture later: it answers with a number and
// delivers first a stranger's fragment, then its own.
class DeferredKernelImage : public ZUKernelImage
{
public:
    static constexpr int kTag = 7;
    explicit DeferredKernelImage(std::unique_ptr<ZuImage> image) : ZUKernelImage(std::move(image)) {}

    // Takes the finished picture from the base class but answers with a null image and tag 7. The
    // stranger's fragment with tag 8 follows after 30 ms and the real one with tag 7 after 60 ms,
    // so a receiver that takes the first arrival, without comparing tags, saves the wrong picture.
    // Both deliveries need a running event loop.
    ProxyData getImageFragment(const QRect& region, double scale, bool processed) override
    {
        const ProxyData now = ZUKernelImage::getImageFragment(region, scale, processed);
        ZuImage* picture = now.image;
        // Having this object as the timer's context means that nothing is delivered once it has
        // been destroyed.
        QTimer::singleShot(30, this, [this] { deliverFragment(FrameData(makeStranger(), 0, 0, 1.0, QRect(), kTag + 1)); });
        QTimer::singleShot(60, this, [this, picture, now] {
            deliverFragment(FrameData(picture, 0, 0, 1.0, now.rect, kTag));
        });
        ProxyData later = now;
        later.image = nullptr;
        later.tag = kTag;
        return later;
    }

private:
    // At 4 x 4 it cannot be mistaken for the 40 x 20 still of the test if it ends up in the file.
    static ZuImage* makeStranger() { return new ZuImage(4, 4, 3, ZuImage::Depth8); }
};

// Holds a saved file as FreeImage reads it and unloads it at the end of the scope. The bitmap is
// null when the file is missing or unreadable, so tests check it before they look at pixels.
struct LoadedFile
{
    FIBITMAP* bitmap = nullptr;
    explicit LoadedFile(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        // The type is taken from the file's content and not from its suffix, so the tests see the
        // format that was really written.
        bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    }
    ~LoadedFile() { if (bitmap) FreeImage_Unload(bitmap); }
    QByteArray xmp() const
    {
        FITAG* tag = nullptr;
        if (!bitmap || !FreeImage_GetMetadata(FIMD_XMP, bitmap, "XMLPacket", &tag))
            return QByteArray();
        // The tag belongs to the bitmap, so its bytes are copied out. A file that was not loaded
        // or has no XMP packet gives an empty array.
        return QByteArray(static_cast<const char*>(FreeImage_GetTagValue(tag)), int(FreeImage_GetTagLength(tag)));
    }
    // Needs a loaded bitmap. FreeImage keeps the bottom row first, so the top row of the picture
    // is the last scan line.
    int topLeftRed() const
    {
        BYTE* top = FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1);
        if (FreeImage_GetImageType(bitmap) == FIT_RGB16)
            return reinterpret_cast<FIRGB16*>(top)->red / 257;
        // The place of red within a pixel depends on the platform, so FreeImage's own index is
        // used.
        return top[FI_RGBA_RED];
    }
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and for data-driven ones
// around each row, so a row does not inherit the saver, profile or media folder of the row before.
class TestSnapshotMediaSaver : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir* m_media = nullptr;
    // Numbers the profiles, profile0.ini, profile1.ini and so on, so that no test reads settings
    // another one stored.
    int m_profiles = 0;
    TestMainWindow* m_window = nullptr;
    // Shared by all tests and not emptied by init(): a test that pushes a step has to clear the
    // stack itself.
    QUndoStack m_undoStack;
    // Guards m_log between the log callback and loggedStartingWith().
    std::mutex m_logMutex;
    QList<ZuAppStatus> m_log;
    // Null unless the test has called holdWrites().
    std::shared_ptr<QSemaphore> m_gate;

    // Null once the window has been deleted, so it can be used between init() and that point.
    TaSnapshotMediaSaver* saver() { return TaSnapshotMediaSaver::instance(); }

    // The slots fill the references while the signal is being emitted, so both results are ready
    // on return. The status starts as a warning with a text of its own, which shows whether the
    // saver wrote to it. The handled pointer is output only: its value on entry is not passed on.
    ZuAppStatus requestStill(const QString& key = QStringLiteral("Image"), bool* handled = nullptr)
    {
        bool isHandled = false;
        ZuAppStatus status(ZuAppStatus::Warning, 7, QStringLiteral("untouched"), QStringLiteral("test"));
        emit ZuSignalCenter::getInstance()->signalMediaSaveRequest(key, isHandled, status, ZuMediaInfo::QualityDefault,
                                                                   false);
        if (handled)
            *handled = isHandled;
        return status;
    }

    // A still with an annotation (one undo step), saved as the live button saves it: shown for the
    // review time, then live view again.
    ZuAppStatus requestReviewedStill(int reviewSeconds)
    {
        ZuAppSettings::setValue("ST_ShowImage", true);
        ZuAppSettings::setValue("ST_RevDuration", reviewSeconds);
        // The undo step is the telltale for the return to live view: it disappears when the review
        // ends by clearing the still, and remains when the still is kept.
        m_undoStack.push(new QUndoCommand(QStringLiteral("mark")));
        bool handled = false;
        ZuAppStatus status;
        emit ZuSignalCenter::getInstance()->signalMediaSaveRequest("Image", handled, status,
                                                                   ZuMediaInfo::QualityDefault, true);
        return status;
    }

    // The image stays with the caller. A name such as "lapse1/4" stands for a subfolder and a shot
    // and leads to lapse1/Image_lapse1_4 plus the suffix.
    ZuAppStatus requestImage(const ZuImage& image, ZuMediaInfo& info, const QString& name)
    {
        bool isHandled = false;
        ZuAppStatus status;
        emit ZuSignalCenter::getInstance()->signalImageSaveRequest(&image, info, name, isHandled, status,
                                                                   ZuMediaInfo::QualityHigh);
        return status;
    }

    QStringList mediaFiles(const QString& subfolder = QString()) const
    {
        // Hidden files are listed too, so a leftover beside the expected file would upset the
        // counts.
        return QDir(m_media->filePath(subfolder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Every write waits for a permit of the gate, so that tests can fill the queue; each write
    // then fails with the reason given, if any. The worker shares the gate, and cleanup() opens it
    // whatever the test's outcome, so the worker never waits on a gate that is gone.
    QSemaphore& holdWrites(const QString& failure = QString())
    {
        // The new gate has no permits, so the first write already stops at it.
        m_gate = std::make_shared<QSemaphore>();
        saver()->setWriter([gate = m_gate, failure](const QString& path, FIBITMAP* bitmap, int flags, int format) {
            // The permit is taken before the failure is returned, so a failing write can be held
            // back just like a successful one.
            gate->acquire();
            if (!failure.isEmpty())
                return ZuAppStatus(ZuAppStatus::Error, -1, "Cannot write " + path + ": " + failure, "test");
            // The last two arguments change places here: the saver passes flags before format,
            // while writeBitmap() takes format before flags.
            return ZuImageFile::writeBitmap(bitmap, path, format, flags);
        });
        return *m_gate;
    }

    // The record of a time-lapse shot.
    static ZuMediaInfo sequenceRecord(const ZuImage& image)
    {
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(image.getSize(), 1.0, QString());
        info.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaImageSequence));
        return info;
    }

    // Counts from the creation of the saver, hence from init(). qWait() keeps the event loop
    // running, which deferred fragments and the saver's reports to this thread rely on. With a
    // count of 0 it returns at once.
    bool waitWritten(int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (saver()->writtenCount() < count && clock.elapsed() < kWaitMs)
            QTest::qWait(10);
        return saver()->writtenCount() >= count;
    }

    // The first logged status whose message starts so; an Ok status when there is none.
    ZuAppStatus loggedStartingWith(const QString& start)
    {
        // The status is returned as a copy, so the caller can use it after the lock has been
        // released.
        std::lock_guard<std::mutex> lock(m_logMutex);
        for (const ZuAppStatus& status : qAsConst(m_log)) {
            if (status.getMessage().startsWith(start))
                return status;
        }
        return ZuAppStatus();
    }

private slots:
    void initTestCase()
    {
        // Set ahead of the settings, so that whatever looks up the data folder during
        // initialisation finds the temporary one.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log << status;
        });
    }

    // The order matters: the settings are in place before the saver is created, the saver exists
    // before the start signal goes out, and the kernel receives its still last. A test that needs
    // other settings changes them afterwards, before its request.
    void init()
    {
        m_media = new QTemporaryDir;
        // A fresh profile for every test, outside the media folder.
        ZuAppSettings::setProfile(
            new QSettings(m_dataDir.filePath(QStringLiteral("profile%1.ini").arg(m_profiles++)), QSettings::IniFormat));
        ZuAppSettings::setValue("MediaPath", m_media->path());
        // 1 lets the saver name the file itself; the tests use 0 for the save dialog and 2 for the
        // individual options.
        ZuAppSettings::setValue("ST_AutoSave", 1);
        ZuAppSettings::setValue("ST_ShowImage", false);
        m_log.clear();
        m_window = new TestMainWindow;
        TaSnapshotMediaSaver::createInstance(&m_undoStack, m_window);
        emit ZuSignalCenter::getInstance()->signalAppAboutToStart();
        QVERIFY(ZuImageTools::setImageAsNewMedia(makeStill(), QPointF(0.5, 0.5), 1.0, "still"));
    }

    // Deleting the window waits until the queued stills are written, so the gate has to be opened
    // first or a test that failed early would hang here.
    void cleanup()
    {
        // 1000 permits are far more than the writes any of these tests queues.
        if (m_gate)
            m_gate->release(1000);
        // Gives up the test's share alone; the writer keeps the gate alive through its own.
        m_gate.reset();
        // The window is already null after closingWritesEveryQueuedStill(), and deleting null does
        // nothing.
        delete m_window;
        QVERIFY(!saver());
        // Goes after the saver, so that the folder is not removed while a file is still being
        // written into it.
        delete m_media;
    }

    void claimsOnlyKeysWithoutSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("handledBefore");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("key") << "Image" << false << true;
        QTest::newRow("file name with suffix") << "big.png" << false << false;
        QTest::newRow("already handled") << "Image" << true << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void claimsOnlyKeysWithoutSuffix()
    {
        QFETCH(QString, name);
        QFETCH(bool, handledBefore);
        QFETCH(bool, claimed);
        bool isHandled = handledBefore;
        ZuAppStatus status(ZuAppStatus::Warning, 7, QStringLiteral("untouched"), QStringLiteral("test"));
        emit ZuSignalCenter::getInstance()->signalMediaSaveRequest(name, isHandled, status, ZuMediaInfo::QualityDefault,
                                                                   false);
        // A request that somebody else has handled stays handled; the saver must not reset the
        // flag, nor save the still a second time.
        QCOMPARE(isHandled, claimed || handledBefore);
        // For an unclaimed name the status is still the warning it started with.
        QCOMPARE(status.isOk(), claimed);
        QVERIFY(waitWritten(claimed ? 1 : 0));
        QCOMPARE(mediaFiles().size(), claimed ? 1 : 0);
    }

    // Only an ordinary still is saved: a video, or a mosaic too big for memory that lives in a
    // tiled image, is left to whoever shows it, whatever the key.
    void onlyOrdinaryStillsAreClaimed_data()
    {
        QTest::addColumn<QString>("key");
        // -1 stands for a video, 0 for an ordinary image, and a positive value is the media kind
        // to be recorded.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("video") << "Image" << -1 << false;
        QTest::newRow("big mosaic") << "Panorama_" << int(ZuMediaInfo::MediaTiledBigImage) << false;
        QTest::newRow("ordinary mosaic") << "Panorama_" << 0 << true;
    }
    void onlyOrdinaryStillsAreClaimed()
    {
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(bool, claimed);
        ZuMediaInfo info = kind < 0
            ? ZuMediaInfo::createVideoInfo(QSize(64, 48), 10, 25.0, 1.0, QString(), FourCC(), 0)
            : ZuMediaInfo::createImageInfo(kind ? QSize(20000, 15001) : QSize(33, 17), 1.0, QString());
        if (kind > 0)
            info.setParameter(ZuMediaInfo::ParamMediaKind, kind);
        // Only the record changes; the kernel still holds the small still from init(). The
        // decision must therefore come from the record, not from the picture.
        ZuKernelData::getInstance()->setMediaInfo(info);
        ZuKernelData::getInstance()->setSavedState(false);
        // Starts with the opposite of the expected answer, so the comparison below passes only if
        // the request has really set it.
        bool handled = !claimed;
        const ZuAppStatus status = requestStill(key, &handled);
        // Leaving a medium to others is no error: the status comes back Ok although handled stays
        // false. That differs from a key with a suffix, where the status is not touched.
        QVERIFY(status.isOk());
        QCOMPARE(handled, claimed);
        if (claimed)
            QVERIFY(waitWritten(1));
        else
            QTest::qWait(20);
        const QStringList files = mediaFiles();
        QCOMPARE(files.size(), claimed ? 1 : 0);
        QVERIFY(files.isEmpty() || files.first().startsWith(key));
        // An unclaimed medium must not look saved: neither the saved state nor a file path may be
        // recorded for it.
        QCOMPARE(ZuKernelData::getInstance()->isSavedState(), claimed);
        QCOMPARE(!ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString().isEmpty(),
                 claimed);
    }

    void automaticNameWritesTheStillAndRecordsIt()
    {
        ZuKernelData::getInstance()->setSavedState(false);
        QVERIFY(requestStill().isOk());
        QVERIFY(waitWritten(1));
        const QStringList files = mediaFiles();
        QCOMPARE(files.size(), 1);
        // The name is the key, eight digits, an underscore and nine digits. The fresh profile sets
        // no format, and the result is jpg.
        QVERIFY2(QRegularExpression("^Image_\\d{8}_\\d{9}\\.jpg$").match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        const ZuMediaInfo& info = ZuKernelData::getInstance()->getMediaInfo();
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamFilePath).toString(),
                 QDir::toNativeSeparators(m_media->filePath(files.first())));
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt(), 24);
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamQuality).toInt(), 3);
        QVERIFY(ZuKernelData::getInstance()->isSavedState());
        LoadedFile file(m_media->filePath(files.first()));
        QVERIFY(file.bitmap);
        // JPEG is lossy, so the red may come back slightly changed.
        QVERIFY(qAbs(file.topLeftRed() - 200) <= 4);
        QVERIFY(file.xmp().contains("Created by: Marvedel ORVANTA"));
    }

    void deferredKernelImageIsSavedWhenItsFragmentArrives()
    {
        std::unique_ptr<ZuImage> still(makeStill(40, 20, 123));
        ZuKernelData::getInstance()->setImage(new DeferredKernelImage(std::move(still)));
        // PNG is lossless, so the red value can be compared exactly.
        ZuAppSettings::setValue("ST_ImgFormat", "png");
        QVERIFY(requestStill().isOk());
        QVERIFY(waitWritten(1));
        LoadedFile file(m_media->filePath(mediaFiles().value(0)));
        QVERIFY(file.bitmap);
        // A width of 4 here would mean that the fragment with the wrong tag had been saved.
        QCOMPARE(int(FreeImage_GetWidth(file.bitmap)), 40);
        QCOMPARE(file.topLeftRed(), 123);
    }

    void reviewKeepsTheStillUntilItEnds()
    {
        // A minute is long enough for the review to be still running when the new media arrives,
        // so the stop below comes from the signal and not from the clock.
        QVERIFY(requestReviewedStill(60).isOk());
        QVERIFY(TaProgressIndicator::getInstance()->isRunning());
        QCOMPARE(m_undoStack.count(), 1);
        // New media during the review ends it without clearing anything.
        bool claimed = false;
        emit ZuSignalCenter::getInstance()->signalNewMediaReady(ZuMediaInfo(), claimed);
        QVERIFY(!TaProgressIndicator::getInstance()->isRunning());
        QCOMPARE(m_undoStack.count(), 1);
        // The stack outlives this test, so the step is taken off here.
        m_undoStack.clear();
    }

    void bitsFollowFormatAndSetting_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<int>("imageType");
        QTest::newRow("tif 16") << "tif" << true << int(FIT_RGB16);
        QTest::newRow("png 16") << "png" << true << int(FIT_RGB16);
        // JPEG files hold 8 bits per channel here, so the setting for deep colour has no effect on
        // them.
        QTest::newRow("jpg stays 8") << "jpg" << true << int(FIT_BITMAP);
        QTest::newRow("tif 8") << "tif" << false << int(FIT_BITMAP);
    }
    void bitsFollowFormatAndSetting()
    {
        QFETCH(QString, format);
        QFETCH(bool, deep);
        QFETCH(int, imageType);
        ZuAppSettings::setValue("ST_ImgFormat", format);
        ZuAppSettings::setValue("ST_16BitColor", deep);
        QVERIFY(requestStill().isOk());
        QVERIFY(waitWritten(1));
        LoadedFile file(m_media->filePath(mediaFiles().value(0)));
        QVERIFY(file.bitmap);
        QCOMPARE(int(FreeImage_GetImageType(file.bitmap)), imageType);
        // One tolerance serves all rows; the JPEG row is the one that needs it.
        QVERIFY(qAbs(file.topLeftRed() - 200) <= 4);
    }

    // A shot must be written by the record passed with it. If the kernel's record were used, the
    // file would come out with 8 bits and without a scale.
    void timeLapseShotUsesItsOwnRecord()
    {
        // The kernel shows a monochrome, uncalibrated medium; the shot is colour at 0.5 um.
        ZuMediaInfo kernelInfo = ZuKernelData::getInstance()->getMediaInfo();
        kernelInfo.setParameter(ZuMediaInfo::ParamBitsPerPixel, 8);
        kernelInfo.setUmPerPixel(-1, -1);
        ZuKernelData::getInstance()->setMediaInfo(kernelInfo);
        ZuAppSettings::setValue("ST_ImgFormat", "bmp");
        std::unique_ptr<ZuImage> shot(makeStill(21, 9));
        ZuMediaInfo info = sequenceRecord(*shot);
        info.setParameter(ZuMediaInfo::ParamBitsPerPixel, 24);
        info.setUmPerPixel(0.5, 0.5);
        QVERIFY(requestImage(*shot, info, QStringLiteral("lapse1/4")).isOk());
        QVERIFY(waitWritten(1));
        LoadedFile file(m_media->filePath("lapse1/Image_lapse1_4.bmp"));
        QVERIFY(file.bitmap);
        QCOMPARE(int(FreeImage_GetBPP(file.bitmap)), 24);
        // 0.5 um per pixel makes 1000000 / 0.5 = 2000000 pixels per metre.
        QCOMPARE(int(FreeImage_GetDotsPerMeterX(file.bitmap)), 2000000);
    }

    void timeLapseMetadataCarriesHandlersElements()
    {
        ZuAppSettings::setValue("ST_ImgFormat", "tif");
        // Plays the part of another component that adds its own element to the metadata before the
        // file is saved.
        QMetaObject::Connection addLapse = connect(
            ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMetadataAboutToSave, this,
            [](QDomDocument& document, QDomElement& element) {
                QDomElement lapse = document.createElement(QStringLiteral("TimeLapse"));
                lapse.setAttribute(QStringLiteral("shot"), 4);
                element.appendChild(lapse);
            });
        std::unique_ptr<ZuImage> shot(makeStill());
        ZuMediaInfo info = sequenceRecord(*shot);
        const ZuAppStatus status = requestImage(*shot, info, QStringLiteral("lapse2/4"));
        // Cut before the first check, since a failing check returns at once and would leave the
        // handler in place for later tests. It may be cut this early because the metadata is
        // gathered during the request, not when the worker writes.
        disconnect(addLapse);
        QVERIFY(status.isOk());
        QVERIFY(waitWritten(1));
        LoadedFile file(m_media->filePath("lapse2/Image_lapse2_4.tif"));
        QVERIFY(file.bitmap);
        QVERIFY(file.xmp().contains("<TimeLapse shot=\"4\"/>"));
    }

    void saveDialogFixesTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // A suffix that is not kept is replaced by the one of the set format, and a missing one is
        // added. PNG in capitals stays as typed although the set format is tif.
        QTest::newRow("other suffix") << "typed.gif" << "typed.tif";
        QTest::newRow("no suffix") << "typed" << "typed.tif";
        QTest::newRow("capital suffix") << "typed.PNG" << "typed.PNG";
        QTest::newRow("cancelled") << "" << "";
    }
    void saveDialogFixesTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        ZuAppSettings::setValue("ST_AutoSave", 0);
        ZuAppSettings::setValue("ST_ImgFormat", "tif");
        const QString chosenFolder = m_media->filePath("chosen");
        QDir().mkpath(chosenFolder);
        QString offered;
        // Stands in for the dialog: it notes the filter offered and answers with the typed path,
        // or with an empty string for a cancelled dialog. It refers to locals of this test, so it
        // may be called only while the test runs.
        saver()->setSaveDialog([&](QWidget*, const QString&, const QString&, QString* selected) {
            offered = *selected;
            return typed.isEmpty() ? QString() : chosenFolder + QLatin1Char('/') + typed;
        });
        // Cancelling counts as a handled request without error, so the status is Ok in all four
        // rows.
        QVERIFY(requestStill().isOk());
        QCOMPARE(offered, QStringLiteral("*.tif"));
        QVERIFY(waitWritten(written.isEmpty() ? 0 : 1));
        QCOMPARE(mediaFiles("chosen"), written.isEmpty() ? QStringList() : QStringList{written});
        if (!written.isEmpty())
            QCOMPARE(ZuAppSettings::value("LastSavePath").toString(), QDir::toNativeSeparators(chosenFolder));
    }

    void individualOptionsNameAndNumber()
    {
        ZuAppSettings::setValue("ST_AutoSave", 2);
        PrefStorageIndividualOptions* options = m_window->options();
        // A colon is not allowed in Windows file names; it comes out as an underscore, so
        // "Sample:7" gives "Sample_7".
        options->findChild<QLineEdit*>("theField1TE")->setText("Sample:7");
        options->findChild<QLineEdit*>("theField3TE")->setText("Anna");
        options->slotImageType(3);
        ZuAppSettings::setValue("SIO_Location", m_media->path());
        options->findChild<QLabel*>("theLocationLB")->setText(m_media->path());
        // Created before the request, because the next name is announced as part of saving.
        QSignalSpy names(options, &PrefStorageIndividualOptions::signalNewIndividualFileName);
        QVERIFY(requestStill().isOk());
        QVERIFY(waitWritten(1));
        // The two filled fields and the three-digit number are joined by underscores. After the
        // save the number moves from 001 to 002, in the announced name as well as in the stored
        // start number.
        QCOMPARE(mediaFiles(), QStringList{"Sample_7_Anna_001.png"});
        QCOMPARE(names.value(0).value(0).toString(), QStringLiteral("Sample_7_Anna_002"));
        QCOMPARE(ZuAppSettings::value("SIO_StartNumber").toInt(), 2);
    }

    void individualOptionsDiscardKeepsTheFileAndAdvances()
    {
        ZuAppSettings::setValue("ST_AutoSave", 2);
        PrefStorageIndividualOptions* options = m_window->options();
        options->findChild<QLabel*>("theLocationLB")->setText(m_media->path());
        // Occupies exactly the name the options would give to the next still, which forces the
        // question about overwriting.
        QFile existing(m_media->filePath(options->getFileName()));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep");
        existing.close();
        // False means that the file on disk is to be kept.
        saver()->setOverwriteQuestion([](const QString&) { return false; });
        QVERIFY(requestStill().isOk());
        // Gives a mistaken write time to show up before the count is checked.
        QTest::qWait(50);
        QCOMPARE(saver()->writtenCount(), 0);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep"));
        // The number advances although nothing was written, so the next still does not run into
        // the same file again.
        QCOMPARE(options->getFileBaseName(), QStringLiteral("002"));
    }

    void serviceModeAttachesFilesAndPrefixes()
    {
        ZuAppSettings::setValue("ServiceMode", true);
        const QString data = ZuAppSettings::getAppDataPath();
        for (const char* name : {"image.bia", "parameters.json", "errlog.txt"}) {
            QFile file(data + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file contains its own name, so the attached bytes show which file they came
            // from.
            file.write(name);
        }
        QVERIFY(requestStill().isOk());
        QVERIFY(waitWritten(1));
        const QStringList files = mediaFiles();
        QCOMPARE(files.size(), 1);
        // Service mode decides on the prefix, on tif and on 16 bits, although the profile sets
        // neither a format nor deep colour.
        QVERIFY(files.first().startsWith("SERVICE_Image_") && files.first().endsWith(".tif"));
        const ZuMediaInfo& info = ZuKernelData::getInstance()->getMediaInfo();
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamServiceParameters).toByteArray(), QByteArray("parameters.json"));
        QVERIFY(!info.hasParameter(ZuMediaInfo::ParamServiceSdkLog));
        LoadedFile file(m_media->filePath(files.first()));
        QCOMPARE(int(FreeImage_GetImageType(file.bitmap)), int(FIT_RGB16));
        // init() renews the profile and the media folder but not the application data folder, so
        // these files would still be there for later tests.
        for (const char* name : {"image.bia", "parameters.json", "errlog.txt"})
            QFile::remove(data + QLatin1Char('/') + QLatin1String(name));
    }

    // Settings and keys that yield no usable file name. The request must end in an error, with
    // nothing written in the media folder and the still left unsaved.
    void hostileSettingsWriteNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("request");
        QTest::newRow("format with a path") << "ST_ImgFormat" << "../../evil" << "Image";
        QTest::newRow("unknown format") << "ST_ImgFormat" << "exe" << "Image";
        QTest::newRow("key of dots") << "ST_ImgFormat" << "jpg" << "..";
        QTest::newRow("naming mode without a name") << "ST_AutoSave" << "3" << "Image";
    }
    void hostileSettingsWriteNothing()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, request);
        ZuAppSettings::setValue(key, value);
        ZuKernelData::getInstance()->setSavedState(false);
        const ZuAppStatus status = requestStill(request);
        QVERIFY(status.isError());
        // Leaves the worker a moment, so that a write started by mistake would be seen.
        QTest::qWait(20);
        QCOMPARE(saver()->writtenCount(), 0);
        QVERIFY(mediaFiles().isEmpty());
        QVERIFY(!ZuKernelData::getInstance()->isSavedState());
    }

    // Fills the saver to the brim, checks that further requests are refused, then opens the gate
    // and checks that it works as before.
    void queueFullThenFreed()
    {
        QSemaphore& gate = holdWrites();
        ZuAppSettings::setValue("ST_ImgFormat", "bmp");
        std::unique_ptr<ZuImage> image(makeStill(16, 8));
        ZuMediaInfo info = sequenceRecord(*image);
        // One entry in the writer and twenty queued.
        for (int shot = 0; shot <= TaSnapshotMediaSaver::kQueueCapacity; ++shot)
            QVERIFY(requestImage(*image, info, QStringLiteral("full/%1").arg(shot)).isOk());
        // The worker takes its first entry in its own time, so the count may need a moment to
        // settle.
        QTRY_COMPARE_WITH_TIMEOUT(saver()->queuedCount(), TaSnapshotMediaSaver::kQueueCapacity, kWaitMs);
        const ZuAppStatus refused = requestImage(*image, info, QStringLiteral("full/late"));
        QVERIFY(refused.isError());
        // The outer status reports the failed save; the reason, that no place became free in time,
        // is in its cause.
        QCOMPARE(refused.getCause().getMessage(),
                 QStringLiteral("Timeout reached while trying to push image into the save queue"));
        // The still on screen that could not be handed over is not marked saved.
        ZuKernelData::getInstance()->setSavedState(false);
        QVERIFY(requestStill().isError());
        QVERIFY(!ZuKernelData::getInstance()->isSavedState());
        gate.release(1000);
        QVERIFY(waitWritten(TaSnapshotMediaSaver::kQueueCapacity + 1));
        QVERIFY(requestImage(*image, info, QStringLiteral("full/after")).isOk());
        // The 21 stills from the loop and this one make 22. The refused "late" shot must not turn
        // up afterwards, which the number of files confirms.
        QVERIFY(waitWritten(TaSnapshotMediaSaver::kQueueCapacity + 2));
        QCOMPARE(mediaFiles("full").size(), TaSnapshotMediaSaver::kQueueCapacity + 2);
    }

    // The request takes the still as it stands; the file is built from it later, on the worker,
    // while the caller goes on with its image.
    void fileHoldsTheStillAsRequested_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<int>("imageType");
        QTest::newRow("tif 16") << "tif" << true << int(FIT_RGB16);
        QTest::newRow("jpg 8") << "jpg" << false << int(FIT_BITMAP);
        QTest::newRow("bmp 8") << "bmp" << false << int(FIT_BITMAP);
    }
    void fileHoldsTheStillAsRequested()
    {
        QFETCH(QString, format);
        QFETCH(bool, deep);
        QFETCH(int, imageType);
        QSemaphore& gate = holdWrites();
        ZuAppSettings::setValue("ST_ImgFormat", format);
        ZuAppSettings::setValue("ST_16BitColor", deep);
        // Red rows fill the top JPEG block, so that its colour comes back as it went.
        std::unique_ptr<ZuImage> shot(makeStill(24, 16, 120));
        ZuMediaInfo info = sequenceRecord(*shot);
        QVERIFY(requestImage(*shot, info, QStringLiteral("taken/1")).isOk());
        // Repaints the caller's image green while the write is still held. Had the saver kept a
        // reference instead of its own copy, the file would show green and a red of 0.
        shot->fillColor(0.f, 1.f, 0.f);
        gate.release(1000);
        QVERIFY(waitWritten(1));
        LoadedFile file(m_media->filePath(QStringLiteral("taken/Image_taken_1.") + format));
        QVERIFY(file.bitmap);
        QCOMPARE(int(FreeImage_GetImageType(file.bitmap)), imageType);
        QVERIFY(qAbs(file.topLeftRed() - 120) <= 4);
    }

    // The second request runs nested inside the first one's wait, on the same thread. Anything the
    // saver kept in a single shared place for the waiting image would be overwritten, and one
    // still would be lost or saved twice.
    void secondRequestDuringAWaitKeepsBothImages()
    {
        QSemaphore& gate = holdWrites();
        ZuAppSettings::setValue("ST_ImgFormat", "png");
        std::unique_ptr<ZuImage> filler(makeStill(8, 4));
        std::unique_ptr<ZuImage> first(makeStill(8, 4, 100));
        std::unique_ptr<ZuImage> second(makeStill(8, 4, 150));
        ZuMediaInfo info = sequenceRecord(*filler);
        for (int shot = 0; shot <= TaSnapshotMediaSaver::kQueueCapacity; ++shot)
            QVERIFY(requestImage(*filler, info, QStringLiteral("fill/%1").arg(shot)).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(saver()->queuedCount(), TaSnapshotMediaSaver::kQueueCapacity, kWaitMs);
        // The first request waits for space; the second arrives inside that wait, and space
        // comes while both wait.
        ZuAppStatus secondStatus(ZuAppStatus::Warning, 0, QString(), QString());
        // A request takes the record by reference and may change it, so two requests under way at
        // once need a record each.
        ZuMediaInfo secondInfo = info;
        // Fires after 20 ms, when the first request is already waiting with its event loop
        // running. The gate opens at 200 ms, which leaves the second request time to start waiting
        // as well.
        QTimer::singleShot(20, this, [&] { secondStatus = requestImage(*second, secondInfo, QStringLiteral("two/b")); });
        QTimer::singleShot(200, this, [&gate] { gate.release(1000); });
        QVERIFY(requestImage(*first, info, QStringLiteral("two/a")).isOk());
        // Starts as a warning, so Ok can only come from the second request itself.
        QTRY_VERIFY_WITH_TIMEOUT(secondStatus.isOk(), kWaitMs);
        // One more than the capacity came from the filling loop, and the two waiting requests add
        // two.
        QVERIFY(waitWritten(TaSnapshotMediaSaver::kQueueCapacity + 3));
        LoadedFile a(m_media->filePath("two/Image_two_a.png"));
        LoadedFile b(m_media->filePath("two/Image_two_b.png"));
        QVERIFY(a.bitmap && b.bitmap);
        // Different red values and a lossless format show that each file holds its own still.
        QCOMPARE(a.topLeftRed(), 100);
        QCOMPARE(b.topLeftRed(), 150);
    }

    void closingWritesEveryQueuedStill()
    {
        QSemaphore& gate = holdWrites();
        ZuAppSettings::setValue("ST_ImgFormat", "jpg");
        std::unique_ptr<ZuImage> image(makeStill(64, 32));
        ZuMediaInfo info = sequenceRecord(*image);
        // Fewer than the queue can hold, so none of the requests has to wait while the gate is
        // shut.
        const int count = 12;
        for (int shot = 0; shot < count; ++shot)
            QVERIFY(requestImage(*image, info, QStringLiteral("close/%1").arg(shot)).isOk());
        gate.release(1000);
        // Returns once the queue has been written; the files are counted right after it without
        // further waiting.
        delete m_window;
        // Keeps cleanup() from deleting the window a second time.
        m_window = nullptr;
        QVERIFY(!saver());
        const QStringList files = mediaFiles("close");
        QCOMPARE(files.size(), count);
        for (const QString& name : files) {
            LoadedFile file(m_media->filePath("close/" + name));
            QVERIFY2(file.bitmap, qPrintable(name));
        }
    }

    void failingWriteIsReportedAndLeavesTheStillUnsaved()
    {
        saver()->setWriter([](const QString& path, FIBITMAP*, int, int) {
            return ZuAppStatus(ZuAppStatus::Error, -1, "Cannot write " + path + ": No space left on device", "test");
        });
        // Ok means that the still has been handed to the queue. The failure happens later on the
        // worker and reaches the user through the log.
        QVERIFY(requestStill().isOk());
        // The path is already recorded when the request returns, before anything has been written.
        const QString path = ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString();
        QTRY_VERIFY_WITH_TIMEOUT(loggedStartingWith(QStringLiteral("Image save error")).isError(), kWaitMs);
        const ZuAppStatus reported = loggedStartingWith(QStringLiteral("Image save error"));
        // A lost picture must not go by unnoticed, so the report asks for a dialog; its text names
        // the file and the reason.
        QCOMPARE(reported.getPreferredDestination(), int(ZuAppStatus::DestDialog));
        QVERIFY2(reported.getMessage().contains(path) && reported.getMessage().contains("No space left on device"),
                 qPrintable(reported.getMessage()));
        // The still counted as saved from the request on, and this is withdrawn once the failure
        // has been passed on, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!ZuKernelData::getInstance()->isSavedState(), kWaitMs);
        QVERIFY(mediaFiles().isEmpty());
    }

    // The review time ends while the still's file is still being written: the still stays until
    // the write is done, and stays for good (unsaved, with its annotations) when it fails. The file
    // counts as on its way until the worker is done with it, either way.
    void reviewWaitsForTheWrite_data()
    {
        QTest::addColumn<bool>("writeSucceeds");
        QTest::newRow("write succeeds late") << true;
        QTest::newRow("write fails") << false;
    }
    void reviewWaitsForTheWrite()
    {
        QFETCH(bool, writeSucceeds);
        QSemaphore& gate = holdWrites(writeSucceeds ? QString() : QStringLiteral("disk full"));
        // One second of review is over long before the gate opens, so the end of the review and
        // the end of the write come in a fixed order.
        QVERIFY(requestReviewedStill(1).isOk());
        const QString path = ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString();
        QVERIFY(!path.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!TaProgressIndicator::getInstance()->isRunning(), kWaitMs);
        // The time is up, the file is not written yet: nothing is cleared.
        QCOMPARE(m_undoStack.count(), 1);
        QVERIFY(TaSnapshotMediaSaver::isWriting(path));
        // A single permit is enough, as one still is waiting.
        gate.release();
        if (writeSucceeds) {
            // The review's end was put off until now: with the file written, the step is cleared
            // and live view may return.
            QTRY_COMPARE_WITH_TIMEOUT(m_undoStack.count(), 0, kWaitMs);
            QVERIFY(ZuKernelData::getInstance()->isSavedState());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!ZuKernelData::getInstance()->isSavedState(), kWaitMs);
            // The saved state has just been withdrawn; the extra wait would reveal a clearing that
            // came after it.
            QTest::qWait(50);
            QCOMPARE(m_undoStack.count(), 1);
            // The path stays in the record after the failure, so it alone does not prove that a
            // file exists; the saved state has to be asked.
            QCOMPARE(ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString(), path);
        }
        QVERIFY(!TaSnapshotMediaSaver::isWriting(path));
        // After a failed write the step is still on the shared stack and must not reach the next
        // test.
        m_undoStack.clear();
    }
};

QTEST_MAIN(TestSnapshotMediaSaver)
#include "tst_SnapshotMediaSaver.moc"
