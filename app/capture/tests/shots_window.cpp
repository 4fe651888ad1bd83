// shots_window OUT [LANGUAGE]: the main window on the simulated microscope inside its frameless
// title-bar strip, as the program shows it: normal and maximized, with two measurements selected
// and the group trash between them; the header's live, "Video" and "Offline" pages; the tool bar
// folded, unfolded and with its help panel.
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGsManipPointer.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaGuiTitleBarStrip.h"
#include "TaGuiToolBar.h"
#include "TaProgramLook.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "ZuGsEditor.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUndoStack>

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("window"), app.arguments());
    if (!session.isValid())
        return 1;
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(session.dataFolder(), noTools.path());
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    // Styled as the program styles itself: the title strip's menus take their height from it.
    session.applyProgramLook(QStringLiteral("light"));
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });

    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(window);
    TaGuiTitleBarStrip::makeFrameless(window);
    auto* strip = new TaGuiTitleBarStrip(QRect(80, 60, 1400, 860), false);
    TaGuiTitleBarStrip::makeFrameless(strip);
    strip->setWindowTitle(ZuAppSettings::getProgramName());
    strip->setMinimumSize(window->minimumSize());
    strip->setContentWindow(window);
    window->setMinimumSize(0, 0);
    window->setTitleBarStrip(strip);
    strip->show();
    if (session.requireLiveImage(QStringLiteral("frameless-normal")))
        session.shoot(strip, QStringLiteral("frameless-normal"), 1000);

    // Two measurements on the live image, both selected: the group trash sits between them.
    ZuGsManipLine lines(nullptr, window->getUndoStack());
    ZuGsManipRect rects(nullptr, window->getUndoStack());
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    ZuGsObject* line = lines.getGsObject(lines.createLine(QLineF(300, 300, 900, 600), Qt::yellow));
    ZuGsObject* rect = rects.getGsObject(rects.createRect(QRectF(1100, 250, 500, 380), Qt::cyan));
    editor->setCurrentObject(line, false);
    editor->addToSelection({rect});
    session.shoot(strip, QStringLiteral("two-objects-selected"), 500);
    editor->slotDeleteAllGsItems();
    window->getUndoStack()->clear();

    // The header's status pages: live (running now), "Video", and "Offline" once live view stops.
    auto* header = window->findChild<TaGuiHeaderWindow*>();
    session.shoot(header, QStringLiteral("header-live"));
    header->theStWStack->setCurrentWidget(header->theRecWidget);
    header->theRecLabel->setText(QApplication::translate("TaGuiHeaderWindow", "Video"));
    session.shoot(header, QStringLiteral("header-video"));
    TaDeviceSetManager::getInstance()->startLiveVideo(false);
    if (session.waitFor(QStringLiteral("the header's \"Offline\" page once live video stopped"),
                        [header] { return header->theStWStack->currentWidget() == header->theOffLineWidget; }))
        session.shoot(header, QStringLiteral("header-offline"));

    // The tool bar: unfolded, with its help panel, folded.
    auto* toolBar = qobject_cast<TaGuiToolBar*>(window->getToolbarDock()->widget());
    if (toolBar->isFolded())
        toolBar->slotFold();
    session.shoot(window->getToolbarDock(), QStringLiteral("toolbar-unfolded"), 600);
    if (auto* help = toolBar->findChild<QCheckBox*>(QStringLiteral("helpcheckBox")))
        help->setChecked(true);
    toolBar->setHelpText(header->m_moveButton->statusTip(), 30);
    session.shoot(window->getToolbarDock(), QStringLiteral("toolbar-help"), 600);
    toolBar->slotFold();
    session.shoot(window->getToolbarDock(), QStringLiteral("toolbar-folded"), 600);

    strip->maximizeButtonClicked();
    session.shoot(strip, QStringLiteral("frameless-maximized"), 800);

    strip->close();
    delete strip;
    return session.exitCode();
}
