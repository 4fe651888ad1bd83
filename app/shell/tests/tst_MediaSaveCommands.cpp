// File > "Save As" and "Save" against an export handler of the test's own, connected as a plug-in
// connects (before the program starts), and the kernel's own answer for still files.
#include "TaMediaSaveCommands.h"

#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"
#include "support/EditorFixtures.h"

#include <QFileDialog>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Type number of the rectangle that save() lays over the image as an annotation, counted from the
// editor's own base value.
constexpr int kMarkType = ZuGsObject::kObjectTypeBase + 61;

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

} // namespace

// The tests and the callbacks set in initTestCase() talk through the members. A test sets m_typed,
// m_chosenFilter, m_claim and m_fail before it calls a command, because the dialog and the export
// request are answered while that call runs. Afterwards it reads m_exported, m_told and the
// m_offered values.
class TestMediaSaveCommands : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    // Where the operator's files go. It is kept apart from m_dataDir so that a change of
    // LastSavePath from one folder to the other can be seen.
    QTemporaryDir m_dir;
    QGraphicsScene* m_scene = nullptr;
    QStringList m_calls;
    RecordingManipulator* m_manipulator = nullptr;

    // The test's export handler: what it was asked, whether it takes requests and how they end.
    QStringList m_exported;
    // False makes the handler record a request but leave it to others, which is how the kernel's
    // own writing is reached.
    bool m_claim = true;
    bool m_fail = false;
    QStringList m_told;

    // The operator at the file dialog: what it offered, and the answer (a null name cancels).
    QString m_offeredFilters;
    // The filter preselected when the dialog came up, read before the answer selects another.
    QString m_offeredFilter;
    QString m_offeredFolder;
    QString m_typed;
    QString m_chosenFilter;

    // Puts a small plain image on show and then rewrites its media info, so the same picture can
    // pass for a camera still or, with another kind, for a video. An empty file name stands for
    // media without a file. The saved state is cleared last, so a test that needs media already
    // saved must set it after this call.
    void showStill(int kind, const QString& file)
    {
        auto* image = new ZuImage(16, 12, 3, ZuImage::Depth8);
        image->fillColor(0.2f, 0.4f, 0.6f);
        QVERIFY(ZuImageTools::setImageAsNewMedia(image, QPointF(0, 0), 1.0, QStringLiteral("still")));
        ZuMediaInfo info = kernel()->getMediaInfo();
        info.setParameter(ZuMediaInfo::ParamMediaKind, kind);
        info.setParameter(ZuMediaInfo::ParamFilePath, file);
        kernel()->setMediaInfo(info);
        kernel()->setSavedState(false);
    }

private slots:
    void initTestCase()
    {
        // startFolder() expects its Images and Videos folders directly below this folder.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("current.ini"), QSettings::IniFormat));
        // Keeps just the messages meant for a dialog, so m_told holds what the operator would be
        // shown and not the rest of the log.
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            if (status.getPreferredDestination() & ZuAppStatus::DestDialog)
                m_told << status.getMessage();
        });
        m_scene = new QGraphicsScene(this);
        m_scene->addItem(ZuGsEditor::getInstance());
        ZuGsEditor::getInstance()->addEditorWindow();
        m_manipulator = new RecordingManipulator(QStringLiteral("marks"), m_calls);

        ZuSignalCenter* bus = ZuSignalCenter::getInstance();
        // The clip export's suffixes, as it adds them.
        connect(bus, &ZuSignalCenter::signalGetExportExtensions, this,
                [](QMap<QString, QStringList>& groups) { groups["Video"] << "mp4"; });
        // handled and status are references to the sender's variables. The receiver lives in the
        // same thread, so the slot runs inside the emit and its answer is there when the emit
        // returns.
        connect(bus, &ZuSignalCenter::signalMediaExportRequest, this,
                [this](const QString& path, bool& handled, ZuAppStatus& status, ZuMediaInfo::MediaFormatQuality quality) {
                    QCOMPARE(handled, false);
                    QCOMPARE(quality, ZuMediaInfo::QualityDefault);
                    // Recorded before the handler decides, so m_exported also holds requests it
                    // declines, such as clip.mp4.
                    m_exported << path;
                    // It writes PNG and TIFF files, as a plug-in might.
                    const QString suffix = QFileInfo(path).suffix().toLower();
                    if (!m_claim || (suffix != "png" && suffix != "tif"))
                        return;
                    // A failing export still counts as taken: handled is true and only the status
                    // tells of the error.
                    handled = true;
                    if (m_fail)
                        status = ZuAppStatus(ZuAppStatus::Error, -1, "Disk full", "test");
                });
        emit bus->signalAppAboutToStart();

        // Stands in for the operator at each dialog that is asked for. What a file dialog offers
        // is recorded first, so it can be checked even when the answer is Rejected; a dialog of
        // another kind is rejected unread.
        TaQuestionBox::setDialogAnswerer([this](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files)
                return int(QDialog::Rejected);
            m_offeredFilters = files->nameFilters().join(";;");
            m_offeredFilter = files->selectedNameFilter();
            m_offeredFolder = files->directory().absolutePath();
            // A dialog with the wrong title or mode is cancelled like a null name. No export
            // request follows then, and the comparison of m_exported in saveAs() fails.
            if (files->windowTitle() != "Save" || !files->testOption(QFileDialog::DontUseNativeDialog)
                || files->acceptMode() != QFileDialog::AcceptSave || m_typed.isNull())
                return int(QDialog::Rejected);
            // With no filter named by the row, the one the dialog preselected stays in force.
            if (!m_chosenFilter.isEmpty())
                files->selectNameFilter(m_chosenFilter);
            files->selectFile(m_dir.filePath(m_typed));
            return int(QDialog::Accepted);
        });
    }

    void cleanupTestCase() { delete m_manipulator; }

    // Runs before each data row as well. LastSavePath starts at the data folder, so that saveAs()
    // can show it moving to m_dir and a cancelled dialog can show it staying. m_typed is not reset
    // here; the tests that open the dialog set it themselves.
    void init()
    {
        m_exported.clear();
        m_told.clear();
        m_claim = true;
        m_fail = false;
        m_chosenFilter.clear();
        ZuAppSettings::setValue("LastSavePath", m_dataDir.path());
    }

    // Removes the rectangle of the annotated row in save(); left in the editor, it would make the
    // rows after it annotated too.
    void cleanup() { qDeleteAll(ZuGsEditor::getInstance()->getAllChildGsObjects()); }

    void saveAs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosenFilter");
        QTest::addColumn<bool>("claim");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("filters");
        QTest::addColumn<QString>("exported");
        QTest::addColumn<bool>("saved");
        const QString stills = "*.jpg;;*.tif;;*.png;;*.bmp";
        // The video suffix comes from the test's own answer to signalGetExportExtensions and
        // stands before the still suffixes, which a video offers as well for saving a frame.
        const QString videos = "*.mp4;;" + stills;
        const int still = ZuMediaInfo::MediaCameraStill;
        const int video = ZuMediaInfo::MediaVideo;
        // "shot" has no suffix, so the preselected "*.png" completes it to shot.png.
        QTest::newRow("still: the preferred suffix appended")
            << still << "shot" << "" << true << false << stills << "shot.png" << true;
        QTest::newRow("still: typed suffix in capitals kept")
            << still << "IMAGE.PNG" << "" << true << false << stills << "IMAGE.PNG" << true;
        QTest::newRow("still: the filter chosen in the dialog")
            << still << "shot" << "*.tif" << true << false << stills << "shot.tif" << true;
        // For a still, mp4 is not among the known suffixes, so it is taken as part of the name and
        // .png is added after it, not put in its place.
        QTest::newRow("still: a video suffix is no still suffix")
            << still << "clip.mp4" << "" << true << false << stills << "clip.mp4.png" << true;
        QTest::newRow("video: a frame as a still")
            << video << "frame.png" << "" << true << false << videos << "frame.png" << true;
        // The request for clip.mp4 goes out and is recorded, but the handler takes only png and
        // tif. It stays unclaimed, the media stays unsaved and the operator gets one message.
        QTest::newRow("video: nobody takes it, nothing is saved")
            << video << "clip" << "" << true << false << videos << "clip.mp4" << false;
        QTest::newRow("failed export leaves it unsaved")
            << still << "shot" << "" << true << true << stills << "shot.png" << false;
        // The handler is asked first here too, so written.png is in m_exported although the kernel
        // does the writing.
        QTest::newRow("the kernel writes a still")
            << still << "written" << "" << false << false << stills << "written.png" << true;
    }

    void saveAs()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, chosenFilter);
        QFETCH(QString, exported);
        QFETCH(bool, saved);
        QFETCH(bool, claim);
        m_claim = claim;
        QFETCH(bool, fail);
        m_fail = fail;
        m_typed = typed;
        m_chosenFilter = chosenFilter;
        // These two settings decide which filter is preselected: "*.png" for a still, "*.mp4" for
        // a video.
        ZuAppSettings::setValue("ST_ImgFormat", "png");
        ZuAppSettings::setValue("ST_VideoFormat", "mp4");
        showStill(kind, QString());

        TaMediaSaveCommands::saveAs(nullptr);
        QTEST(m_offeredFilters, "filters");
        QCOMPARE(m_offeredFilter, kind == ZuMediaInfo::MediaVideo ? QString("*.mp4") : QString("*.png"));
        // Compares the whole list, so a second request for the same save would fail as well.
        QCOMPARE(m_exported, QStringList{m_dir.filePath(exported)});
        QCOMPARE(kernel()->isSavedState(), saved);
        // Checked for every row: the folder is remembered even when the export failed or nobody
        // took it.
        QCOMPARE(ZuAppSettings::value("LastSavePath").toString(), QDir::toNativeSeparators(m_dir.path()));
        // Nobody took the request: the operator hears of it.
        QCOMPARE(m_told.size(), !saved && !fail ? 1 : 0);
        // The test's handler never writes a file, so one found here was written by the kernel.
        if (!claim)
            QVERIFY(QFileInfo::exists(m_dir.filePath(exported)));
    }

    void cancelledSaveAsDoesNothing()
    {
        // It must be null and not merely empty, since the dialog's answer tests isNull().
        m_typed = QString();
        showStill(ZuMediaInfo::MediaCameraStill, QString());
        TaMediaSaveCommands::saveAs(nullptr);
        QVERIFY(m_exported.isEmpty());
        QVERIFY(!kernel()->isSavedState());
        QCOMPARE(ZuAppSettings::value("LastSavePath").toString(), m_dataDir.path());
    }

    // Rows in order of precedence: LastSavePath wins over MediaPath, and only when both are empty
    // does the kind of media choose between the user's Images and Videos. An expected value
    // without a leading slash is a folder below the data folder.
    void startFolder_data()
    {
        QTest::addColumn<QString>("lastSavePath");
        QTest::addColumn<QString>("mediaPath");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last folder") << "/last" << "/media" << false << "/last";
        QTest::newRow("media folder") << "" << "/media" << true << "/media";
        QTest::newRow("user images") << "" << "" << false << "Images";
        QTest::newRow("user videos") << "" << "" << true << "Videos";
    }

    void startFolder()
    {
        QFETCH(QString, lastSavePath);
        QFETCH(QString, mediaPath);
        QFETCH(bool, video);
        QFETCH(QString, expected);
        ZuAppSettings::setValue("LastSavePath", lastSavePath);
        ZuAppSettings::setValue("MediaPath", mediaPath);
        const QString folder = TaMediaSaveCommands::startFolder(video);
        // Cleared before the comparisons, because a failing QCOMPARE returns at once and init()
        // does not reset this setting.
        ZuAppSettings::setValue("MediaPath", QString());
        if (expected.startsWith('/'))
            QCOMPARE(folder, expected);
        else
            QCOMPARE(folder, m_dataDir.path() + "/" + expected);
    }

    // A known suffix is kept whatever its case (b.TIF), an unknown one gets the filter's suffix
    // added (b.raw becomes b.raw.png), and a filter without a suffix adds nothing, not even a dot.
    void completedNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("completed");
        QTest::newRow("known still suffix") << "/a/b.TIF" << "*.png" << false << "/a/b.TIF";
        QTest::newRow("unknown suffix") << "/a/b.raw" << "*.png" << false << "/a/b.raw.png";
        QTest::newRow("video suffix for a video") << "/a/c.mp4" << "*.png" << true << "/a/c.mp4";
        QTest::newRow("filter without suffix") << "/a/b" << "*." << false << "/a/b";
        QTest::newRow("no filter at all") << "/a/b" << "" << false << "/a/b";
    }

    void completedNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(bool, video);
        const QMap<QString, QStringList> extensions{{"Images", {"jpg", "tif", "png"}}, {"Video", {"mp4"}}};
        QTEST(TaMediaSaveCommands::completedFileName(chosen, filter, extensions, video), "completed");
    }

    // An empty target means that no export request may go out at all. "Save" writes over the
    // media's own file only for a plain still; an annotated one goes to still_copy_1.png so that
    // the original stays as it was.
    void save_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<bool>("annotated");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("savedAfter");
        const int still = ZuMediaInfo::MediaCameraStill;
        QTest::newRow("own file") << still << true << false << false << false << "still.png" << true;
        QTest::newRow("annotated: a copy beside it") << still << true << false << true << false << "still_copy_1.png" << true;
        QTest::newRow("saved already") << still << true << true << false << false << "" << true;
        QTest::newRow("video") << int(ZuMediaInfo::MediaVideo) << true << false << false << false << "" << false;
        QTest::newRow("file gone") << still << false << false << false << false << "" << false;
        QTest::newRow("failed export") << still << true << false << false << true << "still.png" << false;
    }

    void save()
    {
        QFETCH(int, kind);
        QFETCH(bool, fileExists);
        QFETCH(bool, savedBefore);
        QFETCH(bool, annotated);
        QFETCH(bool, fail);
        QFETCH(QString, target);
        m_fail = fail;
        const QString file = m_dir.filePath("still.png");
        // The folder is shared by all rows, so a file left by an earlier row would spoil "file
        // gone".
        QFile::remove(file);
        if (fileExists) {
            ZuImage image(4, 4, 3, ZuImage::Depth8);
            QVERIFY(ZuImageFile::save(image, file).isOk());
        }
        showStill(kind, file);
        // Has to follow showStill(), which clears the saved state.
        kernel()->setSavedState(savedBefore);
        // The editor is its parent object, and cleanup() deletes it after the row.
        if (annotated)
            new RectObject(m_manipulator, ZuGsEditor::getInstance(), kMarkType, QSizeF(3, 3), Qt::red);

        TaMediaSaveCommands::saveImageCopy();
        QCOMPARE(m_exported, target.isEmpty() ? QStringList() : QStringList{m_dir.filePath(target)});
        QTEST(kernel()->isSavedState(), "savedAfter");
    }
};

QTEST_MAIN(TestMediaSaveCommands)
#include "tst_MediaSaveCommands.moc"
