// The counting tool in the main window on the simulated microscope: a still is taken, marks are
// clicked into two counters through the view, and every step is undone and redone; the marks and
// the values the statistics read come back as they were. Marks put on a still while it is shown
// for its review, and Preferences opened on a still with marks, leave the marks in place.
#include "CounterStatisticsRows.h"
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGsCountMark.h"
#include "TaGsManipCounter.h"
#include "TaGuiMainWindow.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaSnapshotMediaSaver.h"
#include "TaTallisk.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// As long as a busy computer may take to go live, take and write a still or move the focus: a
// passing test never waits it out.
constexpr int kWaitMs = 60000;

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

ZuGsEditor* editor()
{
    return ZuGsEditor::getInstance();
}

// Where the marks are, in whole pixels as the kernel keeps them.
QList<QPoint> markPositions(TaGsManipCounter* manipulator)
{
    QList<QPoint> positions;
    for (const QList<TaGsCountMark*>& marks : manipulator->counters()) {
        for (const TaGsCountMark* mark : marks)
            positions << QPoint(int(mark->pos().x()), int(mark->pos().y()));
    }
    return positions;
}

} // namespace

class TestCounterOnMicroscope : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    TaTallisk* m_plugin = nullptr;
    TaGuiMainWindow* m_window = nullptr;
    QStringList m_saveRequests;
    // From the tests of the review on, the program's own saver writes the stills.
    bool m_saverTakesStills = false;

    void click(const QPointF& imagePos)
    {
        TaZuGsView* view = m_window->getGsView();
        const QPoint at = view->mapFromScene(editor()->mapToScene(imagePos));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    static bool isLive() { return TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1; }

    // The live button pressed on a still: live view again, the still's marks kept as the program
    // keeps them.
    void backToLiveView()
    {
        if (!isLive())
            m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(isLive(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame, kWaitMs);
    }

    // A still through the live button, written by the program's saver and shown for the review
    // time of a first start (3 s); its file, empty when none came.
    QString stillUnderReview()
    {
        m_window->getLiveButton()->click();
        // Shown once its file has been named: the review begins there.
        if (!QTest::qWaitFor([] { return !stillFile().isEmpty(); }, kWaitMs))
            return QString();
        return stillFile();
    }

    static QString stillFile()
    {
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        return media.getMediaKind() == ZuMediaInfo::MediaCameraStill
            ? media.getParameter(ZuMediaInfo::ParamFilePath).toString()
            : QString();
    }

    // The counting tool open on the image, the selection empty: the next click begins a counter.
    TaGsManipCounter* startCounting()
    {
        TaToolBase* tool = m_plugin->tool();
        if (!tool->isActive())
            tool->getToolButton()->click();
        editor()->setCurrentObject(nullptr, false);
        return m_plugin->manipulator();
    }

    QPointF at(double x, double y) const
    {
        const QSize image = kernel()->getCurrentImageSize();
        return QPointF(image.width() * x, image.height() * y);
    }

    static QStringList mediaFiles()
    {
        return QDir(ZuAppSettings::value(QStringLiteral("MediaPath")).toString()).entryList(QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        // The still is shown and stays on screen: no review time that would bring live video back.
        ZuAppSettings::setValue(QStringLiteral("ST_ShowImage"), true);
        ZuAppSettings::setValue(QStringLiteral("ST_RevDuration"), 0);
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaSaveRequest, this,
                [this](const QString& name, bool& handled, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality, bool) {
                    m_saveRequests << name;
                    handled = !m_saverTakesStills;
                });
        m_plugin = new TaTallisk;
        TaToolPluginLoader::registerInstance(m_plugin);
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window, kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame, kWaitMs);
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
        TaToolPluginLoader::unregisterInstance(m_plugin);
        delete m_plugin;
    }

    void countOnAStillThenUndoAndRedoEverything()
    {
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("Counter"));
        QVERIFY(tool);
        QCOMPARE(tool, m_plugin->tool());

        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_saveRequests, QStringList({"Image"}), kWaitMs);
        QCOMPARE(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
        QVERIFY(kernel()->getMediaInfo().isCalibrated());
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kWaitMs);
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        TaGsManipCounter* counter = m_plugin->manipulator();
        QCOMPARE(editor()->getActiveManipulator(), counter);

        QUndoStack* undo = m_window->getUndoStack();
        const int start = undo->index();
        const QSize image = kernel()->getCurrentImageSize();
        const auto at = [&](double x, double y) { return QPointF(image.width() * x, image.height() * y); };
        for (const QPointF& pos : {at(0.2, 0.3), at(0.4, 0.3), at(0.6, 0.3)})
            click(pos);
        // The operator clears the selection; the next click begins a new counter.
        editor()->setCurrentObject(nullptr, false);
        for (const QPointF& pos : {at(0.3, 0.7), at(0.7, 0.7)})
            click(pos);

        QCOMPARE(counter->counters().keys(), QList<int>({1, 2}));
        const QStringList rows = counterStatisticsRows(counter);
        QCOMPARE(rows, QStringList({"Counter1: 3 pcs, 60 %", "Counter2: 2 pcs, 40 %"}));
        const QList<QPoint> positions = markPositions(counter);
        QCOMPARE(positions.size(), 5);
        QVERIFY2((positions.first() - at(0.2, 0.3)).manhattanLength() < 6, "the first mark lies where it was clicked");
        QCOMPARE(undo->index(), start + 5);

        undo->setIndex(start);
        QVERIFY(counter->counters().isEmpty());
        QVERIFY(kernel()->getObjectsOfType(TaGsManipCounter::kKernelType).isEmpty());
        QVERIFY(editor()->getGsObjectsOfType(TaGsCountMark::kItemType).isEmpty());

        undo->setIndex(start + 5);
        QCOMPARE(counterStatisticsRows(counter), rows);
        QCOMPARE(markPositions(counter), positions);
        QCOMPARE(editor()->getGsObjectsOfType(TaGsCountMark::kItemType).size(), 5);
    }

    // Counting goes on after the marks above. Control held lends the events to the pointer and
    // leaves the tool open; Ctrl+Z takes the last mark back and each redo key brings it again,
    // as anywhere in the window.
    void undoAndRedoFromTheKeyboardWhileCounting()
    {
        TaToolBase* tool = m_plugin->tool();
        TaGsManipCounter* counter = m_plugin->manipulator();
        QVERIFY(tool->isActive());
        QUndoStack* undo = m_window->getUndoStack();
        const int index = undo->index();
        const QStringList rows = counterStatisticsRows(counter);
        QCOMPARE(rows, QStringList({"Counter1: 3 pcs, 60 %", "Counter2: 2 pcs, 40 %"}));
        TaZuGsView* view = m_window->getGsView();
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kWaitMs);

        QTest::keyPress(view, Qt::Key_Control);
        QVERIFY(editor()->getActiveManipulator() != counter);
        QVERIFY(tool->isActive());
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undo->index(), index - 1);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 3 pcs, 75 %", "Counter2: 1 pcs, 25 %"}));
        QVERIFY(tool->isActive());
        QCOMPARE(editor()->getActiveManipulator(), counter);

        // Both redo keys of the README, each after another undo.
        const QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL + Qt::Key_Y),
                                           QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)};
        for (const QKeySequence& redoKey : redoKeys) {
            if (undo->index() == index)
                QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(undo->index(), index - 1);
            QTest::keySequence(view, redoKey);
            QCOMPARE(undo->index(), index);
            QCOMPARE(counterStatisticsRows(counter), rows);
            QVERIFY(tool->isActive());
            QCOMPARE(editor()->getActiveManipulator(), counter);
        }
    }

    // As after a first start: the saver names and writes each still and shows it for the review
    // time of 3 s, after which live view returns by itself, unless marks were put on the still
    // meanwhile: then it stays, with its marks, undoable, until the operator goes back to live
    // view, where its marks are kept in an annotated copy as on any other still.
    void marksPutOnAStillDuringItsReviewStay()
    {
        m_saverTakesStills = true;
        ZuAppSettings::remove(QStringLiteral("ST_ShowImage"));
        ZuAppSettings::remove(QStringLiteral("ST_RevDuration"));
        const QString media = m_dataDir.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        ZuAppSettings::setValue(QStringLiteral("MediaPath"), media);
        backToLiveView();
        TaProgressIndicator* indicator = TaProgressIndicator::getInstance();
        QSignalSpy written(TaSnapshotMediaSaver::instance(), &TaSnapshotMediaSaver::signalWriteFinished);

        // Nothing put on it: the review ends and live view comes back.
        const QString unmarked = stillUnderReview();
        QVERIFY(!unmarked.isEmpty());
        QVERIFY(indicator->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(isLive() && stillFile().isEmpty(), kWaitMs);
        QVERIFY(QFileInfo::exists(unmarked));

        const QString still = stillUnderReview();
        QVERIFY(!still.isEmpty());
        QVERIFY2(indicator->isRunning(), "the marks are put within the review time");
        TaGsManipCounter* counter = startCounting();
        QUndoStack* undo = m_window->getUndoStack();
        const int before = undo->index();
        for (const QPointF& pos : {at(0.25, 0.5), at(0.5, 0.5), at(0.75, 0.5)})
            click(pos);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 3 pcs, 100 %"}));
        // Past the end of the review time and of the still's write.
        QTRY_VERIFY_WITH_TIMEOUT(written.count() >= 2, kWaitMs);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!indicator->isRunning(), kWaitMs);

        QCOMPARE(stillFile(), still);
        QVERIFY(!isLive());
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 3 pcs, 100 %"}));
        QCOMPARE(editor()->getGsObjectsOfType(TaGsCountMark::kItemType).size(), 3);
        QCOMPARE(undo->index(), before + 3);
        QVERIFY(undo->canUndo());
        QVERIFY(!kernel()->isSavedState());
        undo->undo();
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 2 pcs, 100 %"}));
        undo->redo();

        const QStringList beforeLive = mediaFiles();
        backToLiveView();
        QTRY_COMPARE_WITH_TIMEOUT(mediaFiles().size(), beforeLive.size() + 1, kWaitMs);
    }

    // Preferences opened on a still with marks leave the still and its marks on screen (live view
    // would replace them); on live view they start it as before.
    void preferencesOnAStillWithMarksKeepIt()
    {
        // No review time: the still stays by itself.
        ZuAppSettings::setValue(QStringLiteral("ST_RevDuration"), 0);
        const QString still = stillUnderReview();
        QVERIFY(!still.isEmpty());
        TaGsManipCounter* counter = startCounting();
        click(at(0.3, 0.3));
        click(at(0.6, 0.6));
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 2 pcs, 100 %"}));
        QUndoStack* undo = m_window->getUndoStack();
        const int marked = undo->index();

        QDialog* preferences = m_window->getPreferencesDialog();
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window, kWaitMs));
        QTest::keyClick(m_window, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(preferences->isVisible(), kWaitMs);
        QVERIFY2(!isLive(), "live view replaces the still");
        QCOMPARE(stillFile(), still);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 2 pcs, 100 %"}));
        preferences->findChild<QPushButton*>(QStringLiteral("thePbCancel"))->click();
        QVERIFY(!preferences->isVisible());
        QVERIFY(!isLive());
        QCOMPARE(stillFile(), still);
        QCOMPARE(counterStatisticsRows(counter), QStringList({"Counter1: 2 pcs, 100 %"}));
        QCOMPARE(editor()->getGsObjectsOfType(TaGsCountMark::kItemType).size(), 2);
        QCOMPARE(undo->index(), marked);
        QVERIFY(undo->canUndo());

        // Live view again once the still is written: its marks go into a copy beside it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(still), kWaitMs);
        backToLiveView();
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->isSavedState(), kWaitMs);
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window, kWaitMs));
        QTest::keyClick(m_window, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(preferences->isVisible(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(isLive(), kWaitMs);
        preferences->findChild<QPushButton*>(QStringLiteral("thePbCancel"))->click();
        QVERIFY(!preferences->isVisible());
    }
};

QTEST_MAIN(TestCounterOnMicroscope)
#include "tst_CounterOnMicroscope.moc"
