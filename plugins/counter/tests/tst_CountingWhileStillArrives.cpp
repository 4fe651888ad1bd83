// Counting in the main window on the simulated microscope while a still is on its way: the camera
// is told to take its time with each still, so the clicks right after the live button land on the
// live picture that the still is about to replace. Settings as after a first start (the still is
// shown for a review time of 3 s; the still is twice the live picture's size). The still's file is
// the picture as the camera took it, the marks land on the still, editable, in the one counter
// they were begun in, stay past the review, undo and redo one at a time where they are shown, and
// go into the annotated copy when the operator goes back to live view, also before the still's
// file is written. A counter begun on the live picture ends with it: it is burned into the still,
// and the marks of the transfer begin a counter of their own. A still that gets no file leaves its
// marks on the live picture where they were put.
#include "CounterStatisticsRows.h"
#include "InProcessSimCamera.h"
#include "InProcessSimProgram.h"
#include "SimCameraDriver.h"
#include "TaDeviceSetManager.h"
#include "TaGsCountMark.h"
#include "TaGsManipCounter.h"
#include "TaGuiMainWindow.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaSnapshotMediaSaver.h"
#include "TaCounterTool.h"
#include "TaTallisk.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "iZUKernelImage.h"
#include "ZuSignalCenter.h"

#include <QColorDialog>
#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QAction>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;
// Long enough for the clicks to come first on a busy computer; they need no event loop.
constexpr int kSlowStillMs = 2000;

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

ZuGsEditor* editor()
{
    return ZuGsEditor::getInstance();
}

bool isLive()
{
    return TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt()
           & ZuPhotoDeviceDriver::CamStateLive;
}

bool showsLiveImage()
{
    return kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame;
}

QString stillFile()
{
    const ZuMediaInfo& media = kernel()->getMediaInfo();
    return media.getMediaKind() == ZuMediaInfo::MediaCameraStill
               ? media.getParameter(ZuMediaInfo::ParamFilePath).toString()
               : QString();
}

QList<TaGsCountMark*> shownMarks(TaGsManipCounter* manipulator)
{
    QList<TaGsCountMark*> shown;
    for (const QList<TaGsCountMark*>& marks : manipulator->counters()) {
        for (TaGsCountMark* mark : marks) {
            if (mark->isVisible() && !mark->isAlwaysHidden())
                shown << mark;
        }
    }
    return shown;
}

QList<QPointF> placesOf(const QList<TaGsCountMark*>& marks)
{
    QList<QPointF> places;
    for (const TaGsCountMark* mark : marks)
        places << mark->pos();
    return places;
}

QList<QPointF> scaled(const QList<QPointF>& places, double factor)
{
    QList<QPointF> scaledPlaces;
    for (const QPointF& place : places)
        scaledPlaces << place * factor;
    return scaledPlaces;
}

// Marks are kept in whole pixels: a place within a pixel of another is the same.
bool samePlaces(const QList<QPointF>& places, const QList<QPointF>& expected)
{
    if (places.size() != expected.size())
        return false;
    for (int i = 0; i < places.size(); ++i) {
        const QPointF apart = places.at(i) - expected.at(i);
        if (qAbs(apart.x()) > 1.0 || qAbs(apart.y()) > 1.0)
            return false;
    }
    return true;
}

QString placesText(const QList<QPointF>& places)
{
    QStringList texts;
    for (const QPointF& place : places)
        texts << QStringLiteral("(%1, %2)").arg(place.x()).arg(place.y());
    return texts.join(QStringLiteral(" "));
}

std::unique_ptr<ZuImage> readImage(const QString& path)
{
    ZuAppStatus status;
    return std::unique_ptr<ZuImage>(ZuImageTools::loadImageFile(path, status));
}

QString annotatedCopyOf(const QString& still)
{
    const QFileInfo info(still);
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("_copy_1.jpg"));
}

// The largest difference of two pictures of one size in the square of the given half side around
// a point, as a sum over red, green and blue on a scale of 0 to 765.
int largestDifferenceAround(const ZuImage& one, const ZuImage& other, const QPoint& centre, int halfSide)
{
    float largest = 0;
    for (int y = centre.y() - halfSide; y <= centre.y() + halfSide; ++y) {
        for (int x = centre.x() - halfSide; x <= centre.x() + halfSide; ++x) {
            if (x < 0 || y < 0 || x >= one.getWidth() || y >= one.getHeight())
                continue;
            float r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
            one.getDataAt(x, y, r1, g1, b1);
            other.getDataAt(x, y, r2, g2, b2);
            largest = qMax(largest, qAbs(r1 - r2) + qAbs(g1 - g2) + qAbs(b1 - b2));
        }
    }
    return qRound(largest * 255);
}

} // namespace

class TestCountingWhileStillArrives : public QObject
{
    Q_OBJECT

private:
    // In-process, so that the test can tell the camera to take its time.
    InProcessSimProgram m_program;
    TaTallisk* m_plugin = nullptr;
    TaGuiMainWindow* m_window = nullptr;
    QString m_unmarked;
    // A turnstile of one permit that every write of the saver passes: while the test holds the
    // permit, no still file is written. Shared with the saver's thread, which may outlive a test.
    std::shared_ptr<QSemaphore> m_writes = std::make_shared<QSemaphore>(1);
    bool m_writesHeld = false;
    // While set, every write of the saver fails; shared with the saver's thread.
    std::shared_ptr<std::atomic<bool>> m_failWrites = std::make_shared<std::atomic<bool>>(false);
    // The kinds of the media that came, in order.
    QList<int> m_mediaKinds;

    void holdWrites(bool hold)
    {
        if (hold == m_writesHeld)
            return;
        if (hold)
            m_writes->acquire();
        else
            m_writes->release();
        m_writesHeld = hold;
    }

    void click(const QPointF& imagePos)
    {
        TaZuGsView* view = m_window->getGsView();
        const QPoint at = view->mapFromScene(editor()->mapToScene(imagePos));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QPointF at(double x, double y) const
    {
        const QSize image = kernel()->getCurrentImageSize();
        return QPointF(image.width() * x, image.height() * y);
    }

    // Once the still shown has its file: the marks on it go into a copy beside that file.
    bool backToLiveView()
    {
        const QString still = stillFile();
        if (!still.isEmpty() && !QTest::qWaitFor([&still] { return QFileInfo::exists(still); }, kWaitMs))
            return false;
        if (!isLive())
            m_window->getLiveButton()->click();
        return QTest::qWaitFor([] { return isLive() && showsLiveImage(); }, kWaitMs);
    }

    // The counting tool open on the live image; nothing selected, so the next click begins a
    // counter. The marks of earlier tests are gone with their stills.
    TaGsManipCounter* countOnLiveView()
    {
        TaToolBase* tool = m_plugin->tool();
        if (!backToLiveView() || !QTest::qWaitFor([tool] { return tool->isEnabled(); }, kWaitMs))
            return nullptr;
        if (!tool->isActive())
            tool->getToolButton()->click();
        editor()->setCurrentObject(nullptr, false);
        if (!tool->isActive() || editor()->getActiveManipulator() != m_plugin->manipulator())
            return nullptr;
        return m_plugin->manipulator();
    }

    // The live button, then clicks at once, before the slow still can come: it needs the event
    // loop to arrive and nothing here runs it. False when the still came first after all.
    bool clickWhileTheStillIsOnItsWay(const QList<QPointF>& places)
    {
        m_window->getLiveButton()->click();
        if (!showsLiveImage())
            return false;
        for (const QPointF& place : places)
            click(place);
        return showsLiveImage();
    }

    // The tip of the status bar's Undo or Redo button: the step it takes back or brings back.
    QString stepTip(const QString& button) const
    {
        for (const QToolButton* stepButton : m_window->findChildren<QToolButton*>()) {
            if (stepButton->defaultAction() && stepButton->defaultAction()->text() == button)
                return stepButton->defaultAction()->toolTip();
        }
        return QString();
    }

    static QString waitForStill()
    {
        return QTest::qWaitFor([] { return !stillFile().isEmpty(); }, kWaitMs) ? stillFile() : QString();
    }

    // How far a picture file differs from the unmarked picture around each place; a mark drawn
    // there gives more than 150, none less than 40. Empty when a file cannot be read.
    QList<int> differencesFromUnmarked(const QString& file, const QList<QPointF>& places) const
    {
        const std::unique_ptr<ZuImage> unmarked = readImage(m_unmarked);
        const std::unique_ptr<ZuImage> picture = readImage(file);
        QList<int> differences;
        if (!unmarked || !picture || picture->getSize() != unmarked->getSize())
            return differences;
        for (const QPointF& place : places)
            differences << largestDifferenceAround(*picture, *unmarked, place.toPoint(), 30);
        return differences;
    }

    // The picture the program shows now, whole.
    static std::unique_ptr<ZuImage> shownPicture()
    {
        return std::unique_ptr<ZuImage>(kernel()->getImage()->getImageFragment(QRect(), 1.0, false).image);
    }

    // How far the picture shown now differs from the given one around each place; empty when
    // they differ in size.
    static QList<int> differencesFromShown(const ZuImage& picture, const QList<QPointF>& places)
    {
        const std::unique_ptr<ZuImage> shown = shownPicture();
        QList<int> differences;
        if (!shown || shown->getSize() != picture.getSize())
            return differences;
        for (const QPointF& place : places)
            differences << largestDifferenceAround(*shown, picture, place.toPoint(), 30);
        return differences;
    }

    static QString differencesText(const QList<int>& differences)
    {
        QStringList texts;
        for (int difference : differences)
            texts << QString::number(difference);
        return texts.join(QStringLiteral(", "));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.setUp());
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });
        const QString media = m_program.dataFilePath(QStringLiteral("Images"));
        QVERIFY(QDir().mkpath(media));
        ZuAppSettings::setValue(QStringLiteral("MediaPath"), media);
        m_plugin = new TaTallisk;
        TaToolPluginLoader::registerInstance(m_plugin);
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(isLive() && showsLiveImage(), kWaitMs);
        TaSnapshotMediaSaver::instance()->setWriter(
            [writes = m_writes, fail = m_failWrites](const QString& path, FIBITMAP* bitmap, int flags, int format) {
                writes->acquire();
                writes->release();
                if (fail->load())
                    return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("No space left on device"),
                                       QStringLiteral("test writer"));
                return ZuImageFile::writeBitmap(bitmap, path, format, flags);
            });
        // The operator cancels every save dialog ("ST_AutoSave" 0).
        TaSnapshotMediaSaver::instance()->setSaveDialog(
            [](QWidget*, const QString&, const QString&, QString*) { return QString(); });
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this,
                [this](const ZuMediaInfo& next, bool&) { m_mediaKinds << next.getMediaKind(); });
        SimCameraDriver* camera = InProcessSimCamera::driver();
        QVERIFY(camera);
        // Two stills of the same place are the same picture.
        QVERIFY(camera->setSwitch(QStringLiteral("NoiseStdDev"), 0.0).isOk());

        // The picture the camera takes here, with nothing on it, through its review back to live.
        m_window->getLiveButton()->click();
        m_unmarked = waitForStill();
        QVERIFY(!m_unmarked.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(isLive() && showsLiveImage(), kWaitMs);
        QVERIFY(QFileInfo::exists(m_unmarked));
        QVERIFY(camera->setSwitch(QStringLiteral("SlowTransferMs"), kSlowStillMs).isOk());
    }

    void cleanup()
    {
        holdWrites(false);
        m_failWrites->store(false);
        ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 1);
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        delete m_window;
        TaToolPluginLoader::unregisterInstance(m_plugin);
        delete m_plugin;
    }

    // Five clicks while the still is on its way. The still file holds the camera's picture alone;
    // the five marks are on the still, editable and undoable, past the end of its review, and the
    // annotated copy written on the way back to live view holds them.
    void marksPutBeforeTheStillArrivesStayOffItsFile()
    {
        TaGsManipCounter* counter = countOnLiveView();
        QVERIFY(counter);
        QSignalSpy written(TaSnapshotMediaSaver::instance(), &TaSnapshotMediaSaver::signalWriteFinished);
        QUndoStack* undo = m_window->getUndoStack();
        QVERIFY(clickWhileTheStillIsOnItsWay(
            {at(0.2, 0.3), at(0.4, 0.3), at(0.6, 0.3), at(0.3, 0.7), at(0.7, 0.7)}));
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 5 pcs, 100 %"}));

        const QString still = waitForStill();
        QVERIFY(!still.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(written.count() == 1, kWaitMs);
        QCOMPARE(written.first().at(0).toString(), still);
        QVERIFY(written.first().at(1).toBool());

        // The file: the camera's picture, where the marks are as well as anywhere else.
        const QList<TaGsCountMark*> marks = shownMarks(counter);
        QCOMPARE(marks.size(), 5);
        const std::unique_ptr<ZuImage> unmarked = readImage(m_unmarked);
        const std::unique_ptr<ZuImage> saved = readImage(still);
        QVERIFY(unmarked && saved);
        QCOMPARE(saved->getSize(), unmarked->getSize());
        for (const TaGsCountMark* mark : marks) {
            const int difference = largestDifferenceAround(*saved, *unmarked, mark->pos().toPoint(), 30);
            QVERIFY2(difference < 40, qPrintable(QStringLiteral("%1 at a mark").arg(difference)));
        }

        // The review would have ended by now; the still and its marks stay, unsaved and undoable.
        TaProgressIndicator* indicator = TaProgressIndicator::getInstance();
        QTRY_VERIFY_WITH_TIMEOUT(!indicator->isRunning(), kWaitMs);
        QVERIFY(!isLive());
        QCOMPARE(stillFile(), still);
        QCOMPARE(shownMarks(counter).size(), 5);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 5 pcs, 100 %"}));
        QVERIFY(!kernel()->isSavedState());
        QVERIFY(undo->canUndo());
        undo->undo();
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 4 pcs, 100 %"}));
        undo->redo();
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 5 pcs, 100 %"}));

        // Back to live view: the marks go into a copy beside the still.
        QList<QPoint> places;
        for (const TaGsCountMark* mark : shownMarks(counter))
            places << mark->pos().toPoint();
        QVERIFY(backToLiveView());
        const QString copy = annotatedCopyOf(still);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy), kWaitMs);
        const std::unique_ptr<ZuImage> annotated = readImage(copy);
        QVERIFY(annotated);
        QCOMPARE(annotated->getSize(), unmarked->getSize());
        for (const QPoint& place : qAsConst(places)) {
            const int difference = largestDifferenceAround(*annotated, *unmarked, place, 30);
            QVERIFY2(difference > 150, qPrintable(QStringLiteral("%1 at a mark of the copy").arg(difference)));
        }
        const std::unique_ptr<ZuImage> afterCopy = readImage(still);
        QVERIFY(afterCopy);
        QVERIFY(largestDifferenceAround(*afterCopy, *unmarked, places.first(), 30) < 40);
    }

    // One click while the still is on its way and four on the still: one still, one counting.
    void aCountBegunBeforeTheStillArrivesGoesOnOnIt()
    {
        TaGsManipCounter* counter = countOnLiveView();
        QVERIFY(counter);
        QVERIFY(counterStatisticsRows(counter).isEmpty());
        QVERIFY(clickWhileTheStillIsOnItsWay({at(0.15, 0.5)}));
        QVERIFY(!waitForStill().isEmpty());
        for (const QPointF& place : {at(0.3, 0.5), at(0.45, 0.5), at(0.6, 0.5), at(0.75, 0.5)})
            click(place);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 5 pcs, 100 %"}));
        QCOMPARE(counter->counters().size(), 1);
        QCOMPARE(shownMarks(counter).size(), 5);
        QVERIFY(backToLiveView());
    }

    // Five marks carried from the live picture onto the still of twice its size. Each undo takes
    // back its own mark and each redo brings it back; every other mark stays where it is shown,
    // and the counting stays in its counter and its colour. The copy holds the marks left.
    void undoAndRedoOfEachCarriedMarkMoveNoOther()
    {
        TaGsManipCounter* counter = countOnLiveView();
        QVERIFY(counter);
        const QSize live = kernel()->getCurrentImageSize();
        QVERIFY(clickWhileTheStillIsOnItsWay(
            {at(0.25, 0.35), at(0.35, 0.4), at(0.45, 0.45), at(0.55, 0.5), at(0.65, 0.55)}));
        const QString still = waitForStill();
        QVERIFY(!still.isEmpty());
        QCOMPARE(kernel()->getCurrentImageSize(), live * 2);
        const QList<TaGsCountMark*> marks = shownMarks(counter);
        const QList<QPointF> places = placesOf(marks);
        QCOMPARE(places.size(), 5);
        const QColor colour = marks.first()->getColor();

        TaZuGsView* view = m_window->getGsView();
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kWaitMs);
        for (int left = 4; left >= 0; --left) {
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(placesOf(shownMarks(counter)), places.mid(0, left));
            if (left > 0) {
                QCOMPARE(editor()->getCurrentObject(), static_cast<ZuGsObject*>(shownMarks(counter).last()));
                QCOMPARE(m_plugin->panel()->colorDialog()->currentColor(), colour);
            }
        }
        for (int shown = 1; shown <= 5; ++shown) {
            QTest::keySequence(view, QKeySequence(Qt::CTRL + Qt::Key_Y));
            QCOMPARE(placesOf(shownMarks(counter)), places.mid(0, shown));
        }
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 4 pcs, 100 %"}));

        QVERIFY(backToLiveView());
        const QString copy = annotatedCopyOf(still);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy), kWaitMs);
        const QList<int> differences = differencesFromUnmarked(copy, places);
        QCOMPARE(differences.size(), 5);
        for (int mark = 0; mark < 5; ++mark) {
            QVERIFY2(mark < 4 ? differences.at(mark) > 150 : differences.at(mark) < 40,
                     qPrintable(QStringLiteral("around the marks of the copy: %1").arg(differencesText(differences))));
        }
    }

    // Back to live view while the still's file is still being written: the marks go into the
    // annotated copy at their places on the still, twice the live picture's size, and leave with
    // it. Nothing of them stays on the live picture or in the undo steps, and the next still's
    // file has none of them, neither where they were nor at twice that place.
    void marksOfAStillLeftBeforeItsFileGoIntoItsCopy()
    {
        TaGsManipCounter* counter = countOnLiveView();
        QVERIFY(counter);
        holdWrites(true);
        QVERIFY(clickWhileTheStillIsOnItsWay({at(0.15, 0.2), at(0.3, 0.25), at(0.4, 0.4)}));
        const QString still = waitForStill();
        QVERIFY(!still.isEmpty());
        const QList<QPointF> places = placesOf(shownMarks(counter));
        QCOMPARE(places.size(), 3);
        QVERIFY(!QFileInfo::exists(still));

        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(isLive() && showsLiveImage(), kWaitMs);
        QVERIFY(shownMarks(counter).isEmpty());
        QVERIFY(counterStatisticsRows(counter).isEmpty());
        QVERIFY(!m_window->getUndoStack()->canUndo());
        holdWrites(false);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(still), kWaitMs);
        const QList<int> inTheCopy = differencesFromUnmarked(annotatedCopyOf(still), places);
        QCOMPARE(inTheCopy.size(), 3);
        for (int difference : inTheCopy)
            QVERIFY2(difference > 150, qPrintable(QStringLiteral("in the copy: %1").arg(differencesText(inTheCopy))));

        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!stillFile().isEmpty() && stillFile() != still, kWaitMs);
        const QString next = stillFile();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(next), kWaitMs);
        const QList<int> inTheNext = differencesFromUnmarked(next, places + scaled(places, 2));
        QCOMPARE(inTheNext.size(), 6);
        for (int difference : inTheNext)
            QVERIFY2(difference < 40, qPrintable(QStringLiteral("in the next still: %1").arg(differencesText(inTheNext))));
        QVERIFY(backToLiveView());
    }

    // A counter begun on the live picture ends with it: it is burned into the still as it was
    // when the still was asked for, and the marks put while the still is on its way begin a
    // counter of their own, on the still and not in its file.
    void aCounterBegunOnTheLivePictureEndsWithIt()
    {
        TaGsManipCounter* counter = countOnLiveView();
        QVERIFY(counter);
        for (const QPointF& place : {at(0.2, 0.25), at(0.5, 0.25)})
            click(place);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 2 pcs, 100 %"}));
        QVERIFY(clickWhileTheStillIsOnItsWay({at(0.2, 0.7), at(0.5, 0.7), at(0.8, 0.7)}));
        const QString still = waitForStill();
        QVERIFY(!still.isEmpty());
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 2 pcs, 40 %", "Counter2: 3 pcs, 60 %"}));

        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(still), kWaitMs);
        const QList<int> burned = differencesFromUnmarked(still, placesOf(counter->counters().value(1)));
        const QList<int> onTheStill = differencesFromUnmarked(still, placesOf(shownMarks(counter)));
        QCOMPARE(burned.size(), 2);
        QCOMPARE(onTheStill.size(), 3);
        for (int difference : burned)
            QVERIFY2(difference > 150, qPrintable(QStringLiteral("burned: %1").arg(differencesText(burned))));
        for (int difference : onTheStill)
            QVERIFY2(difference < 40, qPrintable(QStringLiteral("on the still: %1").arg(differencesText(onTheStill))));
        QVERIFY(backToLiveView());
    }

    // The counter begun on the live picture is burned into the still by the program, which is a
    // step of the undo stack: its tip says so, and not "Change object" as if it were one of the
    // operator's marks. Undone, the burned marks are marks again over the still's picture without
    // them (each mark drawn once, the rest of the picture as it was; the counting is unchanged);
    // redone, they are burned again, in the picture as it came; the next undo takes back the last
    // mark put.
    void theFirstUndoAfterTheStillSaysWhatItTakesBack()
    {
        TaGsManipCounter* counter = countOnLiveView();
        QVERIFY(counter);
        for (const QPointF& place : {at(0.2, 0.25), at(0.5, 0.25)})
            click(place);
        QVERIFY(clickWhileTheStillIsOnItsWay({at(0.2, 0.7), at(0.5, 0.7), at(0.8, 0.7)}));
        QVERIFY(!waitForStill().isEmpty());
        const QStringList counted{"Counter1: 2 pcs, 40 %", "Counter2: 3 pcs, 60 %"};
        QCOMPARE(counterStatisticsRows(counter), counted);
        const QList<QPointF> onTheStill = placesOf(shownMarks(counter));
        QCOMPARE(onTheStill.size(), 3);
        const QList<QPointF> burnedIn = placesOf(counter->counters().value(1));
        QCOMPARE(burnedIn.size(), 2);
        const std::unique_ptr<ZuImage> asItCame = shownPicture();
        QVERIFY(asItCame);
        const QString burnIn = QStringLiteral("Burn measurements into the still");
        QCOMPARE(stepTip(QStringLiteral("Undo")), QStringLiteral("Undo: ") + burnIn);

        TaZuGsView* view = m_window->getGsView();
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kWaitMs);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stepTip(QStringLiteral("Redo")), QStringLiteral("Redo: ") + burnIn);
        QCOMPARE(shownMarks(counter).size(), 5);
        QCOMPARE(counterStatisticsRows(counter), counted);
        const QList<int> whereBurned = differencesFromShown(*asItCame, burnedIn);
        const QList<int> elsewhere = differencesFromShown(*asItCame, onTheStill);
        const QString found = QStringLiteral("where burned: %1; under the other marks: %2")
                                  .arg(differencesText(whereBurned), differencesText(elsewhere));
        QVERIFY2(whereBurned.size() == 2 && whereBurned.at(0) > 150 && whereBurned.at(1) > 150, qPrintable(found));
        QVERIFY2(elsewhere == QList<int>({0, 0, 0}), qPrintable(found));
        QTest::keySequence(view, QKeySequence(Qt::CTRL + Qt::Key_Y));
        QCOMPARE(stepTip(QStringLiteral("Undo")), QStringLiteral("Undo: ") + burnIn);
        QCOMPARE(placesOf(shownMarks(counter)), onTheStill);
        QCOMPARE(differencesFromShown(*asItCame, burnedIn + onTheStill), QList<int>({0, 0, 0, 0, 0}));

        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 2 pcs, 50 %", "Counter2: 2 pcs, 50 %"}));
        QVERIFY(backToLiveView());
    }

    // Marks carried onto a still of twice the live picture's size, and the still gets no file.
    // Back on the live picture the marks are where they were put, and an undo and a redo there
    // move no other mark. The next still burns them in at its own size, not at twice that.
    void marksOfAStillWithoutAFileStayWhereTheyWerePut_data()
    {
        QTest::addColumn<int>("autoSave");
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("save dialog cancelled") << 0 << false;
        QTest::newRow("no name to save under") << 3 << false;
        QTest::newRow("write failed, live view back by itself") << 1 << true;
    }

    void marksOfAStillWithoutAFileStayWhereTheyWerePut()
    {
        QFETCH(int, autoSave);
        QFETCH(bool, writeFails);
        TaGsManipCounter* counter = countOnLiveView();
        QVERIFY(counter);
        ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), autoSave);
        m_failWrites->store(writeFails);
        QSignalSpy written(TaSnapshotMediaSaver::instance(), &TaSnapshotMediaSaver::signalWriteFinished);
        m_mediaKinds.clear();
        QVERIFY(clickWhileTheStillIsOnItsWay({at(0.1, 0.12), at(0.2, 0.1), at(0.15, 0.22)}));
        const QList<QPointF> places = placesOf(shownMarks(counter));
        QCOMPARE(places.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(m_mediaKinds.contains(ZuMediaInfo::MediaCameraStill), kWaitMs);
        // A still whose file could not be written gives way to live view at once, with its marks.
        if (writeFails) {
            QTRY_VERIFY_WITH_TIMEOUT(written.count() == 1, kWaitMs);
            QVERIFY(!written.first().at(1).toBool());
        }
        QTRY_VERIFY_WITH_TIMEOUT(isLive() && showsLiveImage(), kWaitMs);
        const auto shownWhere = [&places, counter](int count) {
            const QList<QPointF> shown = placesOf(shownMarks(counter));
            return samePlaces(shown, places.mid(0, count))
                       ? QString()
                       : QStringLiteral("marks at %1, put at %2").arg(placesText(shown), placesText(places));
        };
        QVERIFY2(shownWhere(3).isEmpty(), qPrintable(shownWhere(3)));
        TaZuGsView* view = m_window->getGsView();
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kWaitMs);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(shownWhere(2).isEmpty(), qPrintable(shownWhere(2)));
        QTest::keySequence(view, QKeySequence(Qt::CTRL + Qt::Key_Y));
        QVERIFY2(shownWhere(3).isEmpty(), qPrintable(shownWhere(3)));

        ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 1);
        m_failWrites->store(false);
        m_window->getLiveButton()->click();
        const QString next = waitForStill();
        QVERIFY(!next.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(next), kWaitMs);
        const QList<int> differences = differencesFromUnmarked(next, scaled(places, 2) + scaled(places, 4));
        QCOMPARE(differences.size(), 6);
        const QString text = QStringLiteral("at the still's places, then twice them: ") + differencesText(differences);
        for (int mark = 0; mark < 6; ++mark)
            QVERIFY2(mark < 3 ? differences.at(mark) > 150 : differences.at(mark) < 40, qPrintable(text));
        QVERIFY(backToLiveView());
    }
};

QTEST_MAIN(TestCountingWhileStillArrives)
#include "tst_CountingWhileStillArrives.moc"
