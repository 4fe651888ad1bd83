#include "TaGuiMainWindow.h"

#include "QtAdvancedStylesheet.h"
#include "TaGuiToolBar.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "TaZuGsView.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuPluginInterface.h"
#include "ZuSignalCenter.h"

#include <QtTest>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// As long as a busy computer may take to show the window, move the focus or show a text: a passing
// test never waits it out.
constexpr int kWaitMs = 60000;

QStringList toolSetting(const char* key)
{
    ZuAppSettings::beginGroup(TaToolBase::kKeyTools);
    const QStringList value = ZuAppSettings::value(QLatin1String(key)).toStringList();
    ZuAppSettings::endGroup();
    return value;
}

// An in-process tool plug-in with three ordinary tools, each with a panel. Like a real plug-in it
// connects its own handler to the profile change while its tools are created; the handler notes
// the tool state stored in the profile at the moment it runs.
class PanelToolPlugin : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    QStringList activeSeenAtProfileChange;

    QStringList toolNames() override { return {"ToolA", "ToolB", "ToolC"}; }
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack*) override
    {
        auto* tool = new TaToolBase(mainWindow, QStringLiteral("xyz.svg"), toolName, toolName, false);
        tool->setGuiWidget(new QLabel(toolName));
        if (toolName == QLatin1String("ToolA"))
            connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileAboutToChange, this,
                    [this] { activeSeenAtProfileChange = toolSetting("active"); });
        return true;
    }
    int loadOrder() override { return 5; }
};

// How many receivers the settings object's profile change has, read from Qt's own account of the
// object's connections.
int profileChangedReceivers()
{
    static QStringList dumped;
    dumped.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        dumped << text.split('\n');
    });
    ZuAppSettings::getInstance()->dumpObjectInfo();
    qInstallMessageHandler(previous);
    int receivers = 0;
    bool inSignal = false;
    for (const QString& line : qAsConst(dumped)) {
        const QString text = line.trimmed();
        if (text.startsWith("signal:") || text.startsWith("SIGNALS"))
            inSignal = text == QLatin1String("signal: signalProfileChanged()");
        else if (inSignal)
            ++receivers;
    }
    return receivers;
}

} // namespace

// One main window for the whole run, as in the program: its start-up of the devices happens once
// per process, and its close releases them. The slots run in order.
class TestGuiMainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noDevices;
    PanelToolPlugin m_plugin;
    TaGuiMainWindow* m_window = nullptr;
    int m_aboutToStart = 0;
    int m_pluginsLoaded = 0;
    QStringList m_questions;

private slots:
    void initTestCase()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        qputenv("ORVANTA_DEVICE_PLUGIN_PATH", m_noDevices.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("current.ini"), QSettings::IniFormat));
        acss::QtAdvancedStylesheet::getInstance()->setStylesDirPath(ORVANTA_STYLES_DIR);
        acss::QtAdvancedStylesheet::getInstance()->setCurrentStyle("WindowsStyle");

        // The tool state of a previous run.
        ZuAppSettings::beginGroup(TaToolBase::kKeyTools);
        ZuAppSettings::setValue("active", QStringList{"ToolB"});
        ZuAppSettings::setValue("collapsed", QStringList{"ToolA", "Gone"});
        ZuAppSettings::endGroup();

        TaToolPluginLoader::setPluginFolder(SHELL_TEST_PLUGIN_DIR);
        TaToolPluginLoader::registerInstance(&m_plugin);
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.text;
            return QMessageBox::No;
        });
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, this, [this] { ++m_aboutToStart; });
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalPluginsLoaded, this, [this] { ++m_pluginsLoaded; });

        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    }

    void cleanupTestCase() { delete m_window; }

    void constructionLoadsPluginsInLoadOrder()
    {
        QCOMPARE(m_pluginsLoaded, 1);
        QCOMPARE(m_aboutToStart, 0);
        // The in-process plug-in (order 5) before the libraries of the folder (10, 50, 50).
        // The capture-mode tools of the camera handler come first and are not plug-ins.
        QStringList ids;
        for (TaToolBase* tool : TaToolBase::getToolsList()) {
            if (!tool->isCaptureModeTool())
                ids << tool->getToolIdName();
        }
        QCOMPARE(ids, QStringList({"ToolA", "ToolB", "ToolC"}));
        QCOMPARE(m_window->getUndoStack()->property("createdTools").toStringList(),
                 QStringList({"zeta_first", "zeta_second", "alpha_first", "alpha_second", "Beta_first", "Beta_second"}));
        QCOMPARE(m_window->getToolbarDock()->widget(), m_window->toolBar());
        QCOMPARE(m_window->getGsView()->objectName(), QString("theGsView"));
        QVERIFY(m_window->getLiveButton());
    }

    void deferredInitializationRunsOnce()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window, kWaitMs));
        QCOMPARE(m_aboutToStart, 1);
        m_window->hide();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window, kWaitMs));
        QCOMPARE(m_aboutToStart, 1);
    }

    void placeholderMediaWithoutCamera()
    {
        const ZuMediaInfo& media = ZuKernelData::getInstance()->getMediaInfo();
        QCOMPARE(media.getMediaKind(), int(ZuMediaInfo::MediaNone));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamMediaName).toString(), QString("Empty"));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(640, 480));
        QVERIFY(ZuKernelData::getInstance()->isSavedState());
    }

    void toolStateRestoredFromTheProfile()
    {
        QVERIFY(TaToolBase::getTool("ToolB")->isActive());
        QVERIFY(!TaToolBase::getTool("ToolA")->isActive());
        QVERIFY(!TaToolBase::getTool("ToolA")->isExpanded());
        QVERIFY(TaToolBase::getTool("ToolC")->isExpanded());
    }

    void helpFromAnotherThreadArrivesAsAnEvent()
    {
        m_window->toolBar()->findChild<QCheckBox*>("helpcheckBox")->setChecked(true);
        QThread* thread = QThread::create([this] { m_window->displayHelp("From the saver", 30); });
        thread->start();
        QVERIFY(thread->wait(kWaitMs));
        delete thread;
        QTRY_COMPARE_WITH_TIMEOUT(m_window->toolBar()->shownHelpText(), QString("From the saver"), kWaitMs);
    }

    void presentationModeHidesAndRestoresTheParts()
    {
        QSignalSpy spy(m_window, &TaGuiMainWindowBase::signalPresentationModeChanged);
        m_window->slotChangePresentationMode();
        QVERIFY(m_window->isPresentationMode());
        QVERIFY(!m_window->getToolbarDock()->isVisible());
        QVERIFY(!m_window->menuBar()->isVisible());
        m_window->slotChangePresentationMode();
        QVERIFY(m_window->getToolbarDock()->isVisible());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
    }

    // Return and Enter in a tool panel's field confirm the field; elsewhere they press the live
    // button. F2 presses it from anywhere, the field included.
    void returnInAFieldConfirmsTheField()
    {
        m_window->show();
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window, kWaitMs));
        // The live button's shortcuts (the button itself is disabled without a camera).
        QList<QSignalSpy*> liveKeys;
        QSignalSpy* f2 = nullptr;
        for (QShortcut* shortcut : m_window->findChildren<QShortcut*>()) {
            if (shortcut->key() == QKeySequence(Qt::Key_Return) || shortcut->key() == QKeySequence(Qt::Key_Enter))
                liveKeys << new QSignalSpy(shortcut, &QShortcut::activated);
            else if (shortcut->key() == QKeySequence(Qt::Key_F2))
                f2 = new QSignalSpy(shortcut, &QShortcut::activated);
        }
        QCOMPARE(liveKeys.size(), 2);
        QVERIFY(f2);
        const auto presses = [&liveKeys] {
            int count = 0;
            for (QSignalSpy* spy : qAsConst(liveKeys))
                count += spy->count();
            return count;
        };

        auto* field = new QSpinBox(m_window->toolBar());
        field->show();
        field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kWaitMs);
        QSignalSpy confirmed(field, &QSpinBox::editingFinished);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(presses(), 0);
        QCOMPARE(confirmed.count(), 2);
        QTest::keyClick(field, Qt::Key_F2);
        QCOMPARE(f2->count(), 1);

        delete field;
        QWidget* view = m_window->getGsView();
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kWaitMs);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(presses(), 1);
        QTest::keyClick(view, Qt::Key_F2);
        QCOMPARE(f2->count(), 2);
        qDeleteAll(liveKeys);
        delete f2;
    }

    void gridAndCrossExcludeEachOther()
    {
        m_window->slotGridMode();
        QCOMPARE(int(m_window->gridMode()), 1);
        m_window->slotCrossMode();
        QCOMPARE(int(m_window->gridMode()), 2);
        m_window->slotCrossMode();
        QCOMPARE(int(m_window->gridMode()), 0);
    }

    // The tool state is stored before the plug-ins' handlers of a profile change run.
    void toolStateIsStoredBeforePluginsHearOfAProfileChange()
    {
        TaToolBase::getTool("ToolC")->slotActivate(true);
        emit ZuAppSettings::getInstance()->signalProfileAboutToChange();
        emit ZuAppSettings::getInstance()->signalProfileChanged();
        QVERIFY2(m_plugin.activeSeenAtProfileChange.contains("ToolC"),
                 qPrintable(m_plugin.activeSeenAtProfileChange.join(',')));
    }

    void storesDoNotPileUpRestores()
    {
        const int others = profileChangedReceivers();
        m_window->slotSettingsProfileAboutToChange();
        m_window->slotSettingsProfileAboutToChange();
        QCOMPARE(profileChangedReceivers(), others + 1);
        ZuAppSettings::beginGroup(TaToolBase::kKeyTools);
        ZuAppSettings::setValue("active", QStringList{"ToolA"});
        ZuAppSettings::endGroup();
        emit ZuAppSettings::getInstance()->signalProfileChanged();
        QVERIFY(TaToolBase::getTool("ToolA")->isActive());
        // The restore took its connection down: a later profile change restores nothing.
        TaToolBase::getTool("ToolB")->slotActivate(true);
        emit ZuAppSettings::getInstance()->signalProfileChanged();
        QVERIFY(TaToolBase::getTool("ToolB")->isActive());
    }

    // The window carries the undo keys (every key itself: shell.UndoKeys): Ctrl+Z and Ctrl+Y from
    // the image view reach the window's undo stack; in a field being typed in they do not.
    void undoKeysReachTheWindowsStack()
    {
        m_window->show();
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window, kWaitMs));
        QUndoStack* stack = m_window->getUndoStack();
        stack->push(new QUndoCommand(QStringLiteral("an edit")));
        const int done = stack->index();
        QWidget* view = m_window->getGsView();
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kWaitMs);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack->index(), done - 1);
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(stack->index(), done);

        auto* field = new QSpinBox(m_window->toolBar());
        field->show();
        field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kWaitMs);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack->index(), done);
        delete field;
        stack->clear();
    }

    void closeWithoutCameraStoresToolStateAndAsksNothing()
    {
        TaToolBase::getTool("ToolC")->slotActivate(true);
        TaToolBase::getTool("ToolB")->slotExpandGui(false);
        QSignalSpy closing(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToClose);
        QVERIFY(m_window->close());
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(closing.count(), 1);
        QCOMPARE(toolSetting("active"), QStringList{"ToolC"});
        QCOMPARE(toolSetting("collapsed"), QStringList({"ToolA", "ToolB"}));
    }
};

QTEST_MAIN(TestGuiMainWindow)
#include "tst_GuiMainWindow.moc"
