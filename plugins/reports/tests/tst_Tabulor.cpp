// The report tool's plug-in in a bare main window: the list of recent templates and how it is kept,
// the export through the editor, the editor and statistics buttons, the tool's deactivation, and
// who deletes the windows when the main window or the plug-in goes first.
#include "GuiTabulorUi.h"
#include "Tabulor.h"
#include "TaGuiMainWindowBase.h"
#include "TaReportKernelData.h"
#include "TaReportTemplatesEditor.h"
#include "TaStatisticsWindow.h"
#include "TaTemplateModel.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"
#include "ZuAtomicFile.h"
#include "ZuSignalCenter.h"
#include "support/ReportTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The main window and the plug-in with its tool built, as the program makes them.
struct PluginRig
{
    // The window is declared before the plug-in, and members are destroyed in reverse order, so a
    // rig that goes out of scope deletes the plug-in first and the window last. A test that needs
    // the other order resets window itself.
    std::unique_ptr<TaGuiMainWindowBase> window = std::make_unique<TaGuiMainWindowBase>();
    std::unique_ptr<Tabulor> plugin = std::make_unique<Tabulor>();

    // The tool is built in the constructor, so form() and its widgets can be used as soon as the
    // rig exists. Settings that the start is meant to find must therefore be stored before the rig
    // is made.
    PluginRig() { plugin->createTool(Tabulor::kToolName, window.get(), nullptr); }

    GuiTabulorUi* form() const { return plugin->form(); }
    QComboBox* list() const { return form()->theTemplatePath; }
    // The full paths are the item data; the visible text is the file name alone, so comparing
    // texts would not tell two folders apart.
    QStringList listedPaths() const
    {
        QStringList paths;
        for (int i = 0; i < list()->count(); ++i)
            paths << list()->itemData(i).toString();
        return paths;
    }
    // With an empty list currentData() is an invalid QVariant, which turns into an empty string,
    // the value the tests expect for no selection.
    QString currentPath() const { return list()->currentData().toString(); }
};

// Puts the list and the selection where the plug-in reads them at its start. The group has to be
// closed again, or keys set later by a test would land inside it.
void storeTemplateList(const QStringList& paths, const QString& current)
{
    ZuAppSettings::beginGroup(Tabulor::kSettingsGroup);
    ZuAppSettings::setValue(Tabulor::kTemplatePathsKey, paths);
    ZuAppSettings::setValue(Tabulor::kCurrentTemplateKey, current);
    ZuAppSettings::endGroup();
}

// Adds a text block, so that the template counts as modified.
void modify(TaReportTemplatesEditor* editor)
{
    // A failing QVERIFY returns from this helper only. The test is marked as failed but goes on
    // after the call.
    QVERIFY(editor->model()->addNode(QStringLiteral("Text Document")));
    QVERIFY(editor->model()->isModified());
}

} // namespace

class TestTabulor : public QObject
{
    Q_OBJECT

private:
    // Both are held by pointer because init() makes them and cleanup() drops them, and QtTest runs
    // those two around each test function and each data row.
    std::unique_ptr<ReportSettingsFixture> m_settings;
    std::unique_ptr<QTemporaryDir> m_folder;

    // Files a.rtp, b.rtp, ... by letter; made on first use (the list only needs them to exist).
    QString file(QChar letter)
    {
        const QString path = m_folder->filePath(QString(letter) + QStringLiteral(".rtp"));
        // A file that was removed is made again when its letter is asked for. A test that needs a
        // missing file must build the path with m_folder->filePath() instead.
        if (!QFile::exists(path))
            ZuAtomicFile::writeAtomically(path, "{}", QStringLiteral("TestTabulor"));
        return path;
    }
    // One path for each letter, in the order of the letters: "cab" gives c.rtp, a.rtp, b.rtp, and
    // an empty string gives an empty list. This lets the data rows write whole lists as short
    // words.
    QStringList files(const QString& letters)
    {
        QStringList paths;
        for (QChar letter : letters)
            paths << file(letter);
        return paths;
    }

    // A template with one text block, written by the editor itself.
    QString writeTemplate(TaReportTemplatesEditor* editor, const QString& name)
    {
        const QString path = m_folder->filePath(name);
        editor->newTemplate();
        editor->model()->addNode(QStringLiteral("Text Document"));
        // An empty path tells the caller that the save failed.
        if (!editor->model()->saveTemplate(path))
            return QString();
        // Takes the editor off the file just written, so that an export of it later has to load it
        // from disk and a path seen in the model can't be left over from here.
        editor->newTemplate();
        return path;
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<ReportSettingsFixture>();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_settings->isValid() && m_folder->isValid());
    }
    void cleanup()
    {
        // A test may leave a callback that writes into its own local vector; without this,
        // messages of the next test would go there. cleanup() also runs after a failed check,
        // where the rest of the test is skipped.
        ZuAppStatus::setLogCB(nullptr);
        m_folder.reset();
        m_settings.reset();
    }

    void offersOneToolAt75()
    {
        Tabulor plugin;
        QCOMPARE(plugin.toolNames(), QStringList({"Statistics tools"}));
        QCOMPARE(plugin.loadOrder(), 75);
        // Declared after the plug-in, so here the window is destroyed first, the reverse of
        // PluginRig.
        TaGuiMainWindowBase window;
        // The name is matched with case. A refused name must build nothing, neither tool nor data
        // source, and must not keep the right name from working afterwards.
        QVERIFY(!plugin.createTool(QStringLiteral("statistics tools"), &window, nullptr));
        QVERIFY(!plugin.tool() && !plugin.kernelData());
        QVERIFY(plugin.createTool(QStringLiteral("Statistics tools"), &window, nullptr));
        // The tool is looked up under "tabulor", which is not the name createTool() takes.
        QCOMPARE(TaToolBase::getTool(QStringLiteral("tabulor")), plugin.tool());
        QCOMPARE(plugin.tool()->getGuiWidget(), plugin.panel());
        // These two act once per click. The editor and statistics buttons, in contrast, stay
        // checked while their window is open.
        QVERIFY(!plugin.form()->theBrowseButton->isCheckable() && !plugin.form()->theExportButton->isCheckable());
        QCOMPARE(plugin.form()->theEditorButton->size(), QSize(32, 24));
    }

    // Stored lists as the next start finds them.
    void restoresTheListAndTheSelection_data()
    {
        // Each letter stands for one file, as in files(); an empty string is an empty list or no
        // selection.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("the second current") << "abc" << "b" << "abc" << "b";
        QTest::newRow("current not listed") << "ab" << "c" << "ab" << "a";
        // Only the path as text differs here: "B.rtp" is not "b.rtp", so the selection falls back
        // to the first entry.
        QTest::newRow("current differs in case") << "ab" << "B" << "ab" << "a";
        // x.rtp is stored but deleted before the start. It drops out of the list, "axb" becoming
        // "ab", and the selection it held goes to a.
        QTest::newRow("current file vanished") << "axb" << "x" << "ab" << "a";
        QTest::newRow("nothing current") << "ab" << "" << "ab" << "a";
        QTest::newRow("empty list") << "" << "a" << "" << "";
    }
    void restoresTheListAndTheSelection()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        QFETCH(QString, listed);
        QFETCH(QString, selected);
        const QStringList storedPaths = files(stored);
        // files() has just created x.rtp along with the others, so it can only be removed now. In
        // rows without an x this does nothing.
        QFile::remove(m_folder->filePath(QStringLiteral("x.rtp")));
        // The path is put together without file(), which would bring the removed x.rtp back.
        storeTemplateList(storedPaths, current.isEmpty() ? QString() : m_folder->filePath(current + ".rtp"));

        PluginRig rig;
        QCOMPARE(rig.listedPaths(), files(listed));
        QCOMPARE(rig.currentPath(), selected.isEmpty() ? QString() : file(selected.at(0)));
        QCOMPARE(rig.list()->currentText(), selected.isEmpty() ? QString() : selected + ".rtp");
        QCOMPARE(rig.list()->toolTip(), rig.currentPath());
    }

    // The operator browses from a list of stored templates, the first current.
    void browsingPutsTheChosenFileOnTop_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen"); // empty: the dialog is cancelled
        QTest::addColumn<QString>("listed");
        // In all rows but the cancelled one the chosen file ends up first and current, and the
        // others keep their order behind it.
        QTest::newRow("a new file") << "ab" << "c" << "cab";
        QTest::newRow("a listed file") << "abc" << "c" << "cab";
        QTest::newRow("the current file") << "abc" << "a" << "abc";
        // The list holds five at most: f goes on top of a to e, and e, the last, drops out.
        QTest::newRow("a sixth file") << "abcde" << "f" << "fabcd";
        // A listed file is moved, not added a second time, so nothing drops out: e goes to the
        // front and a to d stay.
        QTest::newRow("a listed file of five") << "abcde" << "e" << "eabcd";
        QTest::newRow("into an empty list") << "" << "a" << "a";
        QTest::newRow("cancelled") << "abc" << "" << "abc";
    }
    void browsingPutsTheChosenFileOnTop()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QString, listed);
        storeTemplateList(files(stored), stored.isEmpty() ? QString() : file(stored.at(0)));
        const QString chosenPath = chosen.isEmpty() ? QString() : file(chosen.at(0));
        // A folder of its own, different from the one the stored templates are in, so that the
        // check of the start folder can tell the two sources apart.
        const QString templatesFolder = m_folder->filePath(QStringLiteral("templates"));
        QVERIFY(QDir().mkpath(templatesFolder));
        ZuAppSettings::setValue(QStringLiteral("ReportTemplatesPath"), templatesFolder);
        PluginRig rig;

        QString startFolder;
        // Has to be set up before the click, because click() returns only when the dialog has been
        // closed.
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            startFolder = dialog->directory().absolutePath();
            // The reject is queued, so the dialog closes after this handler has returned and not
            // from within it.
            if (chosenPath.isEmpty())
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            else
                chooseFile(dialog, chosenPath);
        });
        rig.form()->theBrowseButton->click();

        QCOMPARE(rig.listedPaths(), files(listed));
        // Holds for the cancelled row too, since there the first stored file was current and stays
        // so.
        QCOMPARE(rig.currentPath(), file(listed.at(0)));
        QCOMPARE(rig.list()->toolTip(), rig.currentPath());
        // From the current template's folder, or the editor's templates folder without one.
        QCOMPARE(startFolder, QDir(stored.isEmpty() ? templatesFolder : m_folder->path()).absolutePath());
    }

    void theListAndTheSelectionSurviveARestart()
    {
        {
            PluginRig rig;
            // Each chosen file goes on top, so browsing to a, b and c in turn leaves the list as
            // c, b, a with c current.
            for (QChar letter : QStringLiteral("abc")) {
                whenModal<QFileDialog>([this, letter](QFileDialog* dialog) { chooseFile(dialog, file(letter)); });
                rig.form()->theBrowseButton->click();
            }
            // Index 1 is b. A selection other than the first is needed, as the first entry is also
            // what a start falls back to when the stored selection is not found.
            rig.list()->setCurrentIndex(1);
            // Sent while the first rig still exists. The end of the scope then destroys that rig
            // before the second one reads the settings.
            emit ZuSignalCenter::getInstance()->signalAppAboutToClose();
        }
        PluginRig restarted;
        QCOMPARE(restarted.listedPaths(), files("cba"));
        QCOMPARE(restarted.currentPath(), file('b'));
    }

    void exportWithoutATemplateOnlyWarns()
    {
        PluginRig rig;
        QVector<ZuAppStatus> logged;
        ZuAppStatus::setLogCB([&logged](ZuAppStatus status) { logged.append(status); });
        rig.form()->theExportButton->click();

        QCOMPARE(logged.size(), 1);
        const ZuAppStatus& warning = logged.first();
        QCOMPARE(warning.getCategory(), ZuAppStatus::Warning);
        QCOMPARE(warning.getCode(), 0);
        QCOMPARE(warning.getMessage(), QStringLiteral("No report template selected."));
        QCOMPARE(warning.getSource(), QStringLiteral("Tabulor::slotExportClicked"));
        QCOMPARE(warning.getPreferredDestination(), int(ZuAppStatus::DestDialog));
        // No editor means that the export gave up before it created one, and not only before it
        // printed.
        QVERIFY(!rig.plugin->editor());
    }

    // The editor holds a modified template when the operator exports another one: the editor's
    // save question comes before the chosen template is loaded over it.
    void exportAsksToSaveAModifiedTemplateFirst_data()
    {
        // The reply goes to the save question, dialogSeen is the title of the file dialog that
        // must follow it, and exported tells whether the PDF is written in the end.
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("dialogSeen");
        QTest::addColumn<bool>("exported");
        QTest::newRow("not saved") << int(QMessageBox::No) << "Choose file to print to" << true;
        // The modified template has no path yet, so Yes leads to a file dialog. Cancelling that
        // one must stop the export as well, or the unsaved changes would be lost to the loading.
        QTest::newRow("save cancelled") << int(QMessageBox::Yes) << "Choose file to save" << false;
    }
    void exportAsksToSaveAModifiedTemplateFirst()
    {
        QFETCH(int, reply);
        QFETCH(QString, dialogSeen);
        QFETCH(bool, exported);
        PluginRig rig;
        // The editor is created on demand, so editor() gives nothing until the button has been
        // clicked.
        rig.form()->theEditorButton->click();
        TaReportTemplatesEditor* editor = rig.plugin->editor();
        QVERIFY(editor && editor->isVisible());
        const QString chosen = writeTemplate(editor, QStringLiteral("chosen.rtp"));
        QVERIFY(!chosen.isEmpty());
        whenModal<QFileDialog>([&](QFileDialog* dialog) { chooseFile(dialog, chosen); });
        rig.form()->theBrowseButton->click();
        QCOMPARE(rig.currentPath(), chosen);
        modify(editor);

        QString question;
        // Preset to a text that is no path: if the question never came, the check for an empty
        // path below would fail instead of passing by chance.
        QString pathAtQuestion = QStringLiteral("unasked");
        whenModal<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            // Read while the question is open. A path that is still empty shows that the chosen
            // template has not been loaded yet.
            pathAtQuestion = editor->model()->templatePath();
            answer(box, QMessageBox::StandardButton(reply));
        });
        QString dialogTitle;
        const QString pdf = m_folder->filePath(QStringLiteral("report.pdf"));
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialogTitle = dialog->windowTitle();
            if (exported)
                chooseFile(dialog, pdf);
            else
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        });
        rig.form()->theExportButton->click();

        QCOMPARE(question, QStringLiteral("The template is modified, do you want to save it first?"));
        QCOMPARE(pathAtQuestion, QString());
        QCOMPARE(dialogTitle, dialogSeen);
        QCOMPARE(QFile::exists(pdf), exported);
        // After the export the editor holds the chosen template, unmodified. After the cancelled
        // save it still holds the operator's own one, without a path and still modified.
        QCOMPARE(editor->model()->templatePath(), exported ? chosen : QString());
        QCOMPARE(editor->model()->isModified(), !exported);
    }

    void theEditorButtonOpensANewTemplateAndKeepsAnEditorTheOperatorKeeps()
    {
        PluginRig rig;
        QToolButton* button = rig.form()->theEditorButton;
        button->click();
        TaReportTemplatesEditor* editor = rig.plugin->editor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->parent(), rig.window.get());
        modify(editor);

        QMessageBox::StandardButtons offered;
        whenModal<QMessageBox>([&offered](QMessageBox* box) {
            offered = box->standardButtons();
            answer(box, QMessageBox::Cancel);
        });
        button->click();
        QCOMPARE(offered, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QVERIFY(editor->isVisible());
        // The click itself unchecks the button, so the checked state found here must have been put
        // back when the close was cancelled.
        QVERIFY(button->isChecked());
        QVERIFY(editor->model()->isModified());

        // Answering No drops the changes and lets the editor close. The editor is only hidden by
        // that, which is why the same pointer is checked after the next click.
        whenModal<QMessageBox>([](QMessageBox* box) { answer(box, QMessageBox::No); });
        button->click();
        QVERIFY(!editor->isVisible());
        QVERIFY(!button->isChecked());

        // Opened again: the same editor with a new, empty template.
        button->click();
        QCOMPARE(rig.plugin->editor(), editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->model()->nodeCount(), 0);
        QVERIFY(!editor->model()->isModified() && editor->model()->templatePath().isEmpty());
        // Closed by the operator: the button follows.
        editor->close();
        QVERIFY(!button->isChecked());
    }

    void theStatisticsButtonOpensAndClosesTheOneWindow()
    {
        PluginRig rig;
        QToolButton* button = rig.form()->theStatisticsButton;
        button->click();
        TaStatisticsWindow* window = rig.plugin->statisticsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->parent(), rig.window.get());
        // The visible window keeps the data source active, and closing it must release the source
        // again, so the count goes 0, 1, 0.
        QCOMPARE(rig.plugin->kernelData()->activeCount(), 1);
        button->click();
        QVERIFY(!window->isVisible());
        QCOMPARE(rig.plugin->kernelData()->activeCount(), 0);

        button->click();
        // Closing hides the window without deleting it; the next click shows the same object.
        QCOMPARE(rig.plugin->statisticsWindow(), window);
        QVERIFY(window->isVisible());
        // Closed by the operator: the button follows.
        window->close();
        QVERIFY(!button->isChecked());
    }

    void deactivatingTheToolClosesTheWindows()
    {
        PluginRig rig;
        rig.plugin->tool()->slotActivate(true);
        rig.form()->theEditorButton->click();
        rig.form()->theStatisticsButton->click();
        TaReportTemplatesEditor* editor = rig.plugin->editor();
        // Without a change there would be no save question, and the buttons it offers could not be
        // checked.
        modify(editor);

        QMessageBox::StandardButtons offered;
        whenModal<QMessageBox>([&offered](QMessageBox* box) {
            offered = box->standardButtons();
            answer(box, QMessageBox::No);
        });
        rig.plugin->tool()->slotActivate(false);
        // There is no Cancel here, unlike when the editor button closes the editor: the
        // deactivation of the tool can't be stopped from the question.
        QCOMPARE(offered, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!editor->isVisible());
        QVERIFY(!rig.form()->theEditorButton->isChecked());
        // Only for that close.
        QVERIFY(editor->isCloseCancelEnabled());
        QVERIFY(!rig.plugin->statisticsWindow()->isVisible());
        QVERIFY(!rig.form()->theStatisticsButton->isChecked());
    }

    // Whichever goes first deletes the editor and the statistics window, each once, while the data
    // source they use still exists.
    void theWindowsAreDeletedOnceWhoeverGoesFirst_data()
    {
        QTest::addColumn<bool>("mainWindowFirst");
        QTest::newRow("main window first") << true;
        QTest::newRow("plug-in first") << false;
    }
    void theWindowsAreDeletedOnceWhoeverGoesFirst()
    {
        QFETCH(bool, mainWindowFirst);
        auto rig = std::make_unique<PluginRig>();
        rig->form()->theEditorButton->click();
        rig->form()->theStatisticsButton->click();
        // The handler below runs while the plug-in is being destroyed. At that time rig->plugin is
        // already null, because unique_ptr::reset() clears its pointer before it deletes the
        // object, so a plain pointer is needed.
        Tabulor* plugin = rig->plugin.get();
        int deleted = 0;
        int deletedWithSource = 0;
        // Declared after the rig and the counters, so it is destroyed before them. When a check
        // fails early, this cuts the connections before the rig deletes the windows and the
        // handler could touch counters that are gone.
        QObject watcher;
        for (QObject* window : {static_cast<QObject*>(plugin->editor()), static_cast<QObject*>(plugin->statisticsWindow())}) {
            connect(window, &QObject::destroyed, &watcher, [&] {
                ++deleted;
                // Adds 1 only if the data source still exists when this window is deleted.
                deletedWithSource += plugin->kernelData() != nullptr;
            });
        }

        if (mainWindowFirst) {
            // Deletes the editor, the statistics window and the panel with it. The plug-in lives
            // on and must give null for each of them, not a dangling pointer.
            rig->window.reset();
            QVERIFY(!plugin->editor() && !plugin->statisticsWindow() && !plugin->panel() && !plugin->tool());
            // The program's close after its window: nothing of the panel is touched.
            emit ZuSignalCenter::getInstance()->signalAppAboutToClose();
            rig->plugin.reset();
        } else {
            rig->plugin.reset();
            // The main window still exists here, so windows the plug-in had left behind would be
            // found among its children.
            QVERIFY(rig->window->findChildren<TaReportTemplatesEditor*>().isEmpty());
            QVERIFY(rig->window->findChildren<TaStatisticsWindow*>().isEmpty());
            rig->window.reset();
        }
        // One for each of the two windows. The second count being 2 as well means that neither
        // outlived the data source.
        QCOMPARE(deleted, 2);
        QCOMPARE(deletedWithSource, 2);
    }
};

QTEST_MAIN(TestTabulor)
#include "tst_Tabulor.moc"
