/*
 * Follows tool plug-ins from the files of a folder to the tools they create, and checks the order
 * and the log entries on the way. The order is tried with objects built in this process and then
 * with real libraries, which go through addFolder() and createTools(). The log callback is set
 * once for the run and fills one shared list, which is emptied before each test so that a test
 * sees only its own entries.
 */
#include "TaToolPluginLoader.h"

#include "ZuAppStatus.h"
#include "ZuPluginInterface.h"

#include <QtTest>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// An in-process plug-in that records its createTool calls in a shared list.
class InProcessPlugin : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    // The list of calls is held by reference and shared between plug-ins, so it must outlive them
    // and shows the order across them. Without a list of tools, the plug-in offers one tool under
    // its own name.
    InProcessPlugin(const QString& name, int order, QStringList& calls, QStringList tools = {})
        : m_name(name), m_order(order), m_calls(calls), m_tools(tools.isEmpty() ? QStringList{name} : tools)
    {
    }
    QStringList toolNames() override { return m_tools; }
    bool createTool(const QString& toolName, TaGuiMainWindowBase*, QUndoStack*) override
    {
        // Recorded before the result is decided, so a refused tool counts as a call too.
        m_calls << toolName;
        return toolName != QLatin1String("refused");
    }
    int loadOrder() override { return m_order; }
    QString name() const { return m_name; }

private:
    QString m_name;
    int m_order;
    QStringList& m_calls;
    QStringList m_tools;
};

// At namespace scope because the log callback captures nothing and could not reach a local list.
QStringList s_logged;

} // namespace

class TestToolPluginLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZuAppStatus::setLogLimit(3);
        ZuAppStatus::setLogCB([](ZuAppStatus status) { s_logged << status.getSource() + ": " + status.getMessage(); });
    }

    void init() { s_logged.clear(); }

    void loadOrderWithStableTies()
    {
        QStringList calls;
        InProcessPlugin late("late", 500, calls), tieFirst("tieFirst", 75, calls), early("early", 10, calls),
            tieSecond("tieSecond", 75, calls, {"twoA", "refused", "twoB"});
        QObject foreign;
        TaToolPluginLoader loader;
        // Added with load orders 500, 75, 10 and 75, with a plain QObject in between that has no
        // plug-in interface. The result must be 10, 75, 75, 500, the two equal ones as they were
        // added and the plain object left out.
        for (QObject* instance : QList<QObject*>{&late, &tieFirst, &foreign, &early, &tieSecond})
            loader.addInstance(instance);

        QStringList order;
        // The cast holds because the only added objects with the interface are of this class.
        for (ZuPluginInterface* plugin : loader.plugins())
            order << static_cast<InProcessPlugin*>(plugin)->name();
        QCOMPARE(order, QStringList({"early", "tieFirst", "tieSecond", "late"}));

        const QStringList names = loader.createTools(nullptr, nullptr);
        // "refused" is listed although its createTool() returned false, and "twoB" is still asked
        // for after it.
        QCOMPARE(names, QStringList({"early", "tieFirst", "twoA", "refused", "twoB", "late"}));
        QCOMPARE(calls, names);
        QVERIFY(s_logged.isEmpty());
    }

    void filesSortedIgnoringCase()
    {
        QTemporaryDir dir;
        // The files stay empty, so they can only be picked by name. Without regard to case, "a.so"
        // comes before "a2.so" because the dot sorts before the digit; "c.txt" falls out by its
        // suffix.
        for (const char* name : {"b.so", "A.so", "c.txt", "a2.so"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder with a library's suffix must not be listed.
        QVERIFY(QDir(dir.path()).mkdir("folder.so"));
        QStringList names;
        for (const QString& file : TaToolPluginLoader::pluginFiles(dir.path()))
            names << QFileInfo(file).fileName();
        QCOMPARE(names, QStringList({"A.so", "a2.so", "b.so"}));
        QVERIFY(TaToolPluginLoader::pluginFiles(dir.filePath("missing")).isEmpty());
    }

    void realLibrariesInLoadOrder()
    {
        // The built plug-ins plus a file that is no library at all.
        QTemporaryDir dir;
        // Copied to a temporary folder so that the broken file can be put beside them without
        // touching the built ones.
        for (const QString& file : TaToolPluginLoader::pluginFiles(SHELL_TEST_PLUGIN_DIR))
            QVERIFY(QFile::copy(file, dir.filePath(QFileInfo(file).fileName())));
        QFile broken(dir.filePath("broken.so"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is no shared library\n");
        broken.close();

        TaToolPluginLoader loader;
        loader.addFolder(dir.path());
        QCOMPARE(loader.plugins().size(), 3);

        QUndoStack undoStack;
        const QStringList names = loader.createTools(nullptr, &undoStack);
        // The zeta tools lead although their names sort last, so load order outweighs the
        // alphabet.
        const QStringList expected{"zeta_first", "zeta_second", "alpha_first", "alpha_second", "Beta_first", "Beta_second"};
        QCOMPARE(names, expected);
        // The libraries leave their record as a property of the undo stack, which shows that the
        // stack given to createTools() reached them.
        QCOMPARE(undoStack.property("createdTools").toStringList(), expected);

        // One entry for the broken file, none for the plug-in of another interface.
        QCOMPARE(s_logged.size(), 1);
        QVERIFY(s_logged.first().startsWith("TaGuiMainWindow::loadPlugins: "));
        QVERIFY(s_logged.first().contains("broken.so"));
    }

    void chosenFolderReplacesTheProgramFolder()
    {
        QCOMPARE(TaToolPluginLoader::pluginFolder(), QCoreApplication::applicationDirPath() + "/Plugins");
        TaToolPluginLoader::setPluginFolder("/elsewhere/Plugins");
        QCOMPARE(TaToolPluginLoader::pluginFolder(), QString("/elsewhere/Plugins"));
        // The chosen folder is static and would outlast this test, so the path is cleared at the
        // end.
        TaToolPluginLoader::setPluginFolder(QString());
    }
};

QTEST_MAIN(TestToolPluginLoader)
#include "tst_ToolPluginLoader.moc"
