// Every word of the program fits its room, in each of its fourteen languages: the program is
// started in the language (headless, on the simulated microscope, with its tool plug-ins and its
// own look), and every button, check box, label and group-box title is measured in the font it is
// drawn in against the room its widget has (TextFit): each tool panel, every page of it, before
// and after the stage's home run, the main window around them with its header and tool bar,
// the statistics window, every page of the preferences, the file-save options and the About box.
//
// The test executable is both: without arguments it is the test that starts one program run per
// language; with "--run LANGUAGE" it is that run, whose scenario starts once the program is up.
#include "ProgramScenario.h"
#include "TaCloseCoordinator.h"
#include "TaGuiMainWindow.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QtTest>

namespace {

QString& runLanguage()
{
    static QString language;
    return language;
}

TaGuiMainWindow* mainWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<TaGuiMainWindow*>(widget))
            return window;
    return nullptr;
}

// Lets layouts and deferred updates run.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QStringList prefixed(const QString& where, const QStringList& cuts)
{
    QStringList named;
    for (const QString& cut : cuts)
        named << where + QStringLiteral(": ") + cut;
    return named;
}

// What is cut in the panel, on every page of each stacked widget inside it: each page is shown in
// turn, and the page shown before is shown again.
QStringList cutOnEveryPage(QWidget* panel, const QString& where)
{
    settle();
    QStringList cuts = prefixed(where, TextFit::cutTexts(panel));
    for (QStackedWidget* stack : panel->findChildren<QStackedWidget*>()) {
        if (!stack->isVisible())
            continue;
        const int shown = stack->currentIndex();
        for (int page = 0; page < stack->count(); ++page) {
            if (page == shown)
                continue;
            stack->setCurrentIndex(page);
            settle();
            cuts << prefixed(QStringLiteral("%1, page %2 of %3").arg(where).arg(page).arg(stack->objectName()),
                             TextFit::cutTexts(panel));
        }
        stack->setCurrentIndex(shown);
    }
    settle();
    return cuts;
}

// The tool's panel with its title row, chosen and unfolded to its full height; null when it does
// not unfold.
QWidget* unfolded(TaToolBase* tool)
{
    tool->setAnimated(false);
    tool->slotActivate(true);
    QWidget* page = tool->getGuiWidget();
    QWidget* content = page->parentWidget();
    const bool shown = QTest::qWaitFor([page, content] {
        return page->isVisible() && content->maximumHeight() == QWIDGETSIZE_MAX
               && content->height() >= content->minimumSizeHint().height();
    }, 10000);
    QWidget* panel = page;
    while (panel->parentWidget() && panel->objectName() != QStringLiteral("theToolPanel") + tool->getToolIdName())
        panel = panel->parentWidget();
    return shown && panel->parentWidget() ? panel : nullptr;
}

bool drivesHomed(QWidget* panel)
{
    const QString home = QCoreApplication::translate("TaGuiXYZStageUi", "Home");
    for (const char* name : {"thePBHomeXY", "thePBHomeZ"}) {
        auto* button = panel->findChild<QPushButton*>(QLatin1String(name));
        if (!button || button->text() != home)
            return false;
    }
    return true;
}

// The run inside the program.
class FitScenario : public QObject
{
    Q_OBJECT

private:
    TaGuiMainWindow* m_window = nullptr;
    QWidget* m_shown = nullptr;

    // Each cut on a line of its own: a failure message would be shortened.
    static void reportCuts(const QStringList& cuts)
    {
        for (const QString& cut : cuts)
            qInfo().noquote() << QStringLiteral("cut in %1: %2").arg(runLanguage(), cut);
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 texts cut in %2").arg(cuts.size()).arg(runLanguage())));
    }

private slots:
    void initTestCase()
    {
        m_window = mainWindow();
        QVERIFY(m_window);
        m_shown = m_window->window();
        m_shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_shown));
        // The stage tool is usable once the camera shows live video; every tool then is that can
        // be on the simulated microscope without an image of its own.
        QVERIFY(QTest::qWaitFor([] {
            TaToolBase* stage = TaToolBase::getTool(QStringLiteral("XYZ"));
            return stage && stage->isEnabled();
        }, 60000));
    }

    void toolPanels_data()
    {
        QTest::addColumn<QString>("toolId");
        for (TaToolBase* tool : TaToolBase::getToolsList())
            QTest::newRow(qPrintable(tool->getToolIdName())) << tool->getToolIdName();
    }
    void toolPanels()
    {
        QFETCH(QString, toolId);
        TaToolBase* tool = TaToolBase::getTool(toolId);
        QVERIFY(tool);
        if (!tool->isEnabled() || !tool->getGuiWidget())
            QSKIP("not usable on the simulated microscope without an image of its own");
        QWidget* panel = unfolded(tool);
        QVERIFY(panel);
        reportCuts(cutOnEveryPage(panel, toolId));
    }

    // The stage's buttons say what they do next, and the scan tool offers its corners, once both
    // drives have found their reference: every panel again.
    void panelsOnceTheStageIsActive()
    {
        TaToolBase* stage = TaToolBase::getTool(QStringLiteral("XYZ"));
        QVERIFY(stage);
        QWidget* stagePanel = unfolded(stage);
        QVERIFY(stagePanel);
        for (const char* name : {"thePBHomeZ", "thePBHomeXY"}) {
            auto* home = stagePanel->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY(home);
            home->click();
        }
        QVERIFY(QTest::qWaitFor([stagePanel] { return drivesHomed(stagePanel); }, 120000));
        QStringList cuts;
        for (TaToolBase* tool : TaToolBase::getToolsList()) {
            if (!tool->isEnabled() || !tool->getGuiWidget())
                continue;
            QWidget* panel = unfolded(tool);
            QVERIFY(panel);
            cuts << cutOnEveryPage(panel, tool->getToolIdName() + QStringLiteral(" with the stage active"));
        }
        reportCuts(cuts);
    }

    // The main window around the panels: title bar, menu bar, header and tool bar, with the panels
    // of the tools chosen above.
    void aroundThePanels()
    {
        reportCuts(TextFit::cutTexts(m_shown));
    }

    // The statistics window, opened from its tool's panel with its list of blocks.
    void statisticsWindow()
    {
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("tabulor"));
        QVERIFY(tool);
        QWidget* panel = unfolded(tool);
        QVERIFY(panel);
        auto* open = panel->findChild<QAbstractButton*>(QStringLiteral("theStatisticsButton"));
        QVERIFY(open);
        const QWidgetList before = QApplication::topLevelWidgets();
        open->click();
        QWidget* window = nullptr;
        QVERIFY(QTest::qWaitFor([&before, &window] {
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (shown->isVisible() && !before.contains(shown))
                    window = shown;
            return window != nullptr;
        }, 10000));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        settle();
        const QStringList cuts = TextFit::cutTexts(window);
        window->close();
        reportCuts(cuts);
    }

    void preferencePages()
    {
        m_window->openPreferenceDlg(0);
        QDialog* preferences = m_window->getPreferencesDialog();
        QVERIFY(QTest::qWaitForWindowExposed(preferences));
        QListWidget* pages = m_window->getPreferencesPageList();
        QStringList cuts;
        for (int row = 0; row < pages->count(); ++row) {
            pages->setCurrentRow(row);
            settle();
            const QWidget* page = m_window->getPreferencesPageStack()->widget(row);
            cuts << prefixed(QString::fromLatin1(page ? page->metaObject()->className() : "page"),
                             TextFit::cutTexts(preferences));
        }
        preferences->reject();
        reportCuts(cuts);
    }

    void fileSaveOptions()
    {
        QDialog* options = m_window->getStorageOptionsDialog();
        options->show();
        QVERIFY(QTest::qWaitForWindowExposed(options));
        settle();
        const QStringList cuts = TextFit::cutTexts(options);
        options->hide();
        reportCuts(cuts);
    }

    void aboutBox()
    {
        const QString aboutText = QCoreApplication::translate("TaAppMenuBar", "About");
        QAction* about = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* bar = qobject_cast<QMenuBar*>(widget))
                for (QAction* menu : bar->actions())
                    if (menu->menu())
                        for (QAction* action : menu->menu()->actions())
                            if (action->text() == aboutText)
                                about = action;
        QVERIFY(about);
        QStringList cuts;
        bool shown = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            poll.stop();
            settle();
            shown = true;
            cuts = TextFit::cutTexts(box);
            box->close();
        });
        poll.start(20);
        about->trigger();
        QVERIFY(shown);
        reportCuts(cuts);
    }
};

int runProgram(const QString& language)
{
    runLanguage() = language;
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    static int failures = -1;
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, [] {
        QTimer::singleShot(0, qApp, [] {
            FitScenario scenario;
            failures = QTest::qExec(&scenario, {QStringLiteral("scenario-") + runLanguage()});
            TaCloseCoordinator::requestClose();
        });
    });
    QByteArray program(ORVANTA_PROGRAM);
    char* arguments[] = {program.data(), nullptr};
    const int exitCode = orvantaMain(1, arguments);
    return exitCode != 0 ? exitCode : failures == 0 ? 0 : 1;
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void everyWordFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "German", "French", "Italian", "Polish", "Russian", "Slovakian",
                                     "Spanish", "Hindi", "Japanese", "Korean", "Arabic", "ChineseSimple",
                                     "ChineseTraditional"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void everyWordFits()
    {
        QFETCH(QString, language);
        ProgramScenario::runWithProfile("GEN_Language=" + language.toLatin1(), language,
                                        QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR), 240000,
                                        QStringLiteral("TestTextsFit"));
    }
};

int main(int argc, char** argv)
{
    return ProgramScenario::testMain<TestTextsFit>(argc, argv, runProgram);
}

#include "tst_TextsFit.moc"
