// shots_counter OUT [LANGUAGE]: the counting tool in the main window on the simulated microscope:
// a still with the labelled marks of two counters and the magnifier over one of them, the
// counter panel on its own, and the question "GridDeletion" asked when the calibration changes
// while grid counting is on.
#include "SimProgramEnvironment.h"
#include "TaCounterTool.h"
#include "TaDeviceSetManager.h"
#include "TaGsManipCounter.h"
#include "TaGuiChBoxDialog.h"
#include "TaGuiMainWindow.h"
#include "TaProgramLook.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "TaTallisk.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QGraphicsSceneHoverEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

void click(TaGuiMainWindow* window, const QPointF& imagePos)
{
    TaZuGsView* view = window->getGsView();
    const QPoint at = view->mapFromScene(ZuGsEditor::getInstance()->mapToScene(imagePos));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A still, then the counting tool: three marks in one counter, two in the next, and the
// magnifier over the last.
void shootCounting(TaScreenshotSession& session, TaGuiMainWindow* window, TaTallisk* plugin)
{
    const auto stillShown = [] { return kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaCameraStill; };
    TaToolBase* tool = plugin->tool();
    if (!session.requireLiveImage(QStringLiteral("counter")))
        return;
    window->getLiveButton()->click();
    if (!session.waitFor(QStringLiteral("a calibrated still with the counting tool usable"),
                         [&] { return stillShown() && tool->isEnabled(); }))
        return;
    tool->getToolButton()->click();
    TaScreenshotSession::settle(300);
    const QSize image = kernel()->getCurrentImageSize();
    const auto at = [&](double x, double y) { return QPointF(image.width() * x, image.height() * y); };
    for (const QPointF& pos : {at(0.25, 0.3), at(0.42, 0.36), at(0.58, 0.28)})
        click(window, pos);
    ZuGsEditor::getInstance()->setCurrentObject(nullptr, false);
    for (const QPointF& pos : {at(0.32, 0.68), at(0.66, 0.62)})
        click(window, pos);

    // The pointer rests beside the last mark: the magnifier shows it enlarged.
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverEnter);
    hover.setPos(at(0.655, 0.615));
    hover.setScenePos(ZuGsEditor::getInstance()->mapToScene(hover.pos()));
    plugin->manipulator()->hoverEnterEvent(&hover);
    session.shoot(window, QStringLiteral("still-with-two-counters"), 800);
    session.shoot(plugin->panel(), QStringLiteral("panel"));
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("counter"), app.arguments());
    if (!session.isValid())
        return 1;
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(session.dataFolder(), noTools.path());
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    ZuAppSettings::setValue(QStringLiteral("ST_ShowImage"), true);
    ZuAppSettings::setValue(QStringLiteral("ST_RevDuration"), 0);
    session.applyProgramLook(QStringLiteral("dark"));
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });

    auto* plugin = new TaTallisk;
    TaToolPluginLoader::registerInstance(plugin);
    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(window);
    window->resize(1400, 860);
    window->show();
    shootCounting(session, window, plugin);

    auto* question = new TaGuiChBoxDialog(TaGsManipCounter::kGridDeletionKey, window);
    TaGsManipCounter::prepareGridDeletionQuestion(*question);
    question->setModal(false);
    session.shoot(question, QStringLiteral("grid-deletion-question"));
    // The question shows in its own window, with its title: the whole screen.
    session.shootScreen(QStringLiteral("grid-deletion-question-on-screen"));

    window->close();
    delete window;
    TaToolPluginLoader::unregisterInstance(plugin);
    delete plugin;
    return session.exitCode();
}
