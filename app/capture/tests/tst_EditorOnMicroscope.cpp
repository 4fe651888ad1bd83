// The editor in the main window on the simulated microscope: the live image stays fitted while the
// window changes size, and measurement objects made on the live image are moved, deleted and
// brought back with the pointer and undo, then burned into the next still.
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "TaZuGsManipZoom.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuGsLineObject.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"
#include "ZuGsRectObject.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "iZUKernelImage.h"
#include "ZuSignalCenter.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// As long as a busy computer may take to go live, take a still or lay out the window: a passing
// test never waits it out.
constexpr int kWaitMs = 60000;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

ZuGsEditor* editor()
{
    return ZuGsEditor::getInstance();
}

// Positions given through the view land on whole screen pixels: a few image pixels apart at the
// fit scale.
bool near(const QPointF& actual, const QPointF& expected)
{
    // The limit is on |dx| + |dy|, not on each axis: an offset of (3, 3) passes, (4, 3) does not.
    return (actual - expected).manhattanLength() <= 6;
}

} // namespace

// The cases share one window, whose live image has to be running before the first of them. Pointer
// input is given in image coordinates of the editor and sent as real mouse events to the view, so
// the tests hold at whatever scale the window gives.
class TestEditorOnMicroscope : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    // Names from the save requests, filled by the handler connected in initTestCase and compared
    // after the still.
    QStringList m_saveRequests;
    TaGuiMainWindow* m_window = nullptr;

    TaZuGsView* view() const { return m_window->getGsView(); }
    TaZuGsManipZoom* zoom() const { return m_window->findChild<TaGuiHeaderWindow*>()->zoomManipulator(); }

    void waitForLive()
    {
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() & 1, kWaitMs);
        // The camera's state alone is not enough: the tests measure and draw on the image, so the
        // kernel must hold a live frame too.
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame, kWaitMs);
    }

    void mouse(QEvent::Type type, const QPointF& editorPos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Goes from editor item to scene to viewport. The last step rounds to a whole pixel, which
        // is why results are compared with near().
        const QPoint at = view()->mapFromScene(editor()->mapToScene(editorPos));
        // Qt reports no causing button for a move; the held ones are in buttons. A release is the
        // reverse: it names the left button while buttons is already empty.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view()->viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view()->viewport(), &event);
    }
    // The move passes through the midpoint first, so the target sees a drag under way before the
    // end position arrives.
    void drag(const QPointF& from, const QPointF& to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        ZuAppSettings::setValue("ST_RevDuration", 0);
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });
        // Setting handled claims the request, and the name is all that is kept of it.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaSaveRequest, this,
                [this](const QString& name, bool& handled, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality, bool) {
                    m_saveRequests << name;
                    handled = true;
                });
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        // The Delete key sent later depends on keyboard focus, which needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(m_window, kWaitMs));
        QVERIFY(manager()->getActiveCamera());
        waitForLive();
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
    }

    void liveImageStaysFittedWhileTheWindowIsResized()
    {
        QCOMPARE(zoom()->zoomMode(), int(TaZuGsManipZoom::Fit));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(editor()->scale() - zoom()->fitScale()) < 0.001, kWaitMs);
        for (const QSize& size : {QSize(1000, 700), QSize(1500, 900), QSize(1280, 800)}) {
            const double before = editor()->scale();
            m_window->resize(size);
            // The change is awaited first. Until the new layout is done, the old scale may still
            // equal the old fit scale, and the next check would pass too early. Each size in the
            // list must therefore differ in fit from the one before it.
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(editor()->scale() - before) > 0.001, kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(editor()->scale() - zoom()->fitScale()) < 0.001, kWaitMs);
            // The whole image is in view.
            const QRectF shown = editor()->mapRectToScene(editor()->boundingRect());
            // One unit of margin on each side absorbs rounding in the fitted scale.
            QVERIFY(view()->sceneRect().adjusted(-1, -1, 1, 1).contains(shown));
        }
        QCOMPARE(zoom()->zoomMode(), int(TaZuGsManipZoom::Fit));
    }

    void measurementsAreEditedAndBurnedIntoTheNextStill()
    {
        QUndoStack* undo = m_window->getUndoStack();
        // Both manipulators use the window's own undo stack, so the edits made by pointer and key
        // and the undo() below meet in one history.
        ZuGsManipLine lines(nullptr, undo);
        ZuGsManipRect rects(nullptr, undo);
        QVERIFY(lines.isRegistered() && rects.isRegistered());
        const QSize live = kernel()->getCurrentImageSize();
        QCOMPARE(live, QSize(1920, 1080));
        ZuGsObject* line = lines.getGsObject(lines.createLine(QLineF(200, 300, 800, 300), Qt::yellow));
        ZuGsObject* rect = rects.getGsObject(rects.createRect(QRectF(1000, 500, 400, 300), Qt::cyan));
        QVERIFY(line && rect);
        // Taken before the rubber band: selecting must add no entry, and moving two objects must
        // add just one.
        const int created = undo->count();

        // A rubber band around both, then the line dragged: both move, one entry.
        drag(QPointF(100, 200), QPointF(1500, 900));
        QCOMPARE(editor()->getSelection().size(), 2);
        // The press at (500, 300) hits the line, which runs from x = 200 to 800 at y = 300.
        drag(QPointF(500, 300), QPointF(600, 350));
        QCOMPARE(undo->count(), created + 1);
        // The real offset is measured because pixel rounding keeps it from being exactly (100,
        // 50). The rectangle must then have moved by precisely the same amount.
        const QPointF moved = line->pos() - QPointF(200, 300);
        QVERIFY(near(moved, QPointF(100, 50)));
        QCOMPARE(rect->pos(), QPointF(1000, 500) + moved);

        // Delete, then undo: both come back where they were moved to.
        view()->setFocus();
        editor()->setFocus();
        QTest::keyClick(view(), Qt::Key_Delete);
        QVERIFY(editor()->getGsObjectsOfType(ZuGsLineObject::kItemType).isEmpty());
        // An object lives both as an editor item and as kernel data, and Delete has to remove
        // both.
        QVERIFY(kernel()->getObjectsOfType(ZuGsManipLine::kKernelType).isEmpty());
        undo->undo();
        // Fetched again by id, since the pointers from before the deletion may no longer be valid.
        line = lines.getGsObject(1);
        rect = rects.getGsObject(1);
        QVERIFY(line && rect);
        QCOMPARE(line->pos(), QPointF(200, 300) + moved);
        QCOMPARE(rect->pos(), QPointF(1000, 500) + moved);

        // The next still: the live button in still mode.
        m_saveRequests.clear();
        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_saveRequests, QStringList({"Image"}), kWaitMs);
        QCOMPARE(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
        // Measurements stay, burned in and hidden since.
        QVERIFY(line->isAlwaysHidden() && !line->isVisible());
        QVERIFY(rect->isAlwaysHidden());
        QVERIFY(kernel()->getObject(ZuGsManipLine::kKernelType, 1)->getParameter(ZuKernelObjectData::ParamBurned).toBool());

        iZUKernelImage::ProxyData fragment = kernel()->getImage()->getImageFragment(QRect(), 1.0, false);
        // Takes ownership of the fragment's image, so it is freed even when a check below returns
        // early.
        std::unique_ptr<ZuImage> still(fragment.image);
        QVERIFY(still);
        // One factor serves both axes, as still and live image share their aspect ratio. With a
        // still 3840 wide it is 2, and live point (600, 350) is read at (1200, 700).
        const double toStill = double(still->getWidth()) / live.width();
        const auto colourAt = [&](const QPointF& livePos) {
            float red = 0, green = 0, blue = 0;
            still->getDataAt(qRound(livePos.x() * toStill), qRound(livePos.y() * toStill), red, green, blue);
            return QColor::fromRgbF(red, green, blue);
        };
        // Halfway along the 600 long line. Yellow means high red and green with low blue; the wide
        // thresholds allow for some blending.
        const QColor onLine = colourAt(line->pos() + QPointF(300, 0));
        QVERIFY2(onLine.red() > 200 && onLine.green() > 200 && onLine.blue() < 80, qPrintable(onLine.name()));
        // The middle of the left edge, 150 down a height of 300, because the cyan is looked for on
        // the outline.
        const QColor onRect = colourAt(rect->pos() + QPointF(0, 150));
        QVERIFY2(onRect.red() < 80 && onRect.green() > 200 && onRect.blue() > 200, qPrintable(onRect.name()));
        // Clears the items while both manipulators still exist; they go out of scope right after.
        editor()->slotDeleteAllGsItems();
    }
};

QTEST_MAIN(TestEditorOnMicroscope)
#include "tst_EditorOnMicroscope.moc"
