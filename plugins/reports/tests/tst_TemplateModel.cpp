/*
 * Checks how a template model loads, edits, resets and saves report templates, above all that a
 * refused file leaves the model exactly as it was. Before each test, and each data row, a new
 * model loads the same open template, so every test starts from a set path, two nodes and a clear
 * modified flag. The tests act on that model and compare signal counts, a JSON snapshot of its
 * state and the message boxes, which are collected in a list instead of shown. The folder, tools
 * list and data source last for the whole run, so files written by one test are still there for
 * later ones.
 */
#include "FileSizeLimit.h"
#include "TaEditorToolsList.h"
#include "TaPageCountWidget.h"
#include "TaPageSectionWidgets.h"
#include "TaPageSectionsCfg.h"
#include "TaReportNode.h"
#include "TaTemplateModel.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeFactory.h"
#include "support/ReportTestSupport.h"

#include "ZuDisplayText.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The template every model of these tests starts from: geometry, sections and two nodes that all
// differ from the defaults, so that any change a refused file makes shows.
const char* const kOpenTemplate = R"({
  "config": {"pageWidth": 800, "marginWidth": 0.1},
  "header": {"text": "<p>Head ${PROGRAM_NAME}</p>", "enabled": true},
  "footer": {"text": "<p>Foot</p>", "enabled": false},
  "pageNumbering": {"text": "", "enabled": true},
  "nodes": [
    {"name": "Text Document", "config": {"text": "<p>one</p>"}},
    {"name": "Measurement table", "config": {"value": 2}}
  ]
})";

using Box = QPair<QString, QString>;

// A file that cannot be opened yields the marker text rather than empty bytes, so a comparison can
// tell it from a file that exists but is empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Succeeds only if the file opens and takes the whole array; a short write counts as failure. The
// file closes on return, so a caller can open the path again at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Everything of a model that a load may change.
QJsonObject stateOf(TaTemplateModel& model)
{
    QJsonObject state;
    QJsonObject config;
    model.context()->saveToJson(config);
    state.insert("config", config);
    // Each section is stored under the key it has in the template file, which lets tests overlay
    // changes written as template JSON on this snapshot.
    for (auto section : {std::make_pair("header", model.header()), std::make_pair("footer", model.footer()),
                         std::make_pair("pageNumbering", model.pageNumbering())}) {
        QJsonObject json;
        section.second->saveToJson(json);
        state.insert(section.first, json);
    }
    QJsonArray nodes;
    for (int i = 0; i < model.nodeCount(); ++i)
        model.nodeAt(i)->saveToJson(nodes);
    state.insert("nodes", nodes);
    // Path and modified flag are not part of a template file, but a load may change them too, so a
    // refused load that touched only these would still show.
    state.insert("path", model.templatePath());
    state.insert("modified", model.isModified());
    return state;
}

// Returns the node objects themselves, not their contents. Comparing two such lists finds a node
// that was deleted and built again with equal contents, which the JSON snapshot cannot show. The
// pointers stay usable only until the model deletes the nodes.
QVector<TaReportNode*> nodesOf(const TaTemplateModel& model)
{
    QVector<TaReportNode*> nodes;
    for (int i = 0; i < model.nodeCount(); ++i)
        nodes << model.nodeAt(i);
    return nodes;
}

} // namespace

class TestTemplateModel : public QObject
{
    Q_OBJECT

private:
    ReportSettingsFixture m_settings;
    // Shared by all tests of the run and not emptied between them; a test that reuses a file name
    // overwrites the file.
    QTemporaryDir m_folder;
    TaTextDocumentNodeFactory m_textFactory;
    TestNodeFactory m_tableFactory{"Measurement table"};
    TaEditorToolsList m_tools;
    FakeDataSource m_source;
    // Declared after the factories, tools list and data source it is given pointers to, so it
    // would also be destroyed before them.
    std::unique_ptr<TaTemplateModel> m_model;
    // Title and text of each message box the model asked for since init(), in order.
    QVector<Box> m_boxes;
    QString m_openPath;

    // Returns the full path, or an empty string if the file could not be written completely.
    QString writeTemplate(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

    // The model's nodes in order, as type names.
    QStringList nodeNames() const
    {
        // The number after the colon comes from indexOf(), while the order comes from nodeAt(), so
        // one comparison checks that both agree. The open template gives "Text Document:0",
        // "Measurement table:1".
        QStringList names;
        for (TaReportNode* node : nodesOf(*m_model))
            names << node->factory()->name() + ":" + QString::number(m_model->indexOf(node));
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_folder.isValid());
        // QSignalSpy can record a signal argument only if its type is known to the meta-object
        // system; the spies on signalBeforeDeleteNode need this.
        qRegisterMetaType<TaReportNode*>();
        // Template files name their nodes by factory name. Just these two types are registered, so
        // a name such as "Trend" is an unknown type in these tests.
        m_tools.registerFactory(&m_textFactory);
        m_tools.registerFactory(&m_tableFactory);
        m_openPath = writeTemplate("open.rtp", kOpenTemplate);
        QVERIFY(!m_openPath.isEmpty());
    }

    void init()
    {
        // The model must have the tools list before it loads, since the nodes in the file are
        // created through the registered factories.
        m_model = std::make_unique<TaTemplateModel>(nullptr, &m_source);
        m_model->setToolsList(&m_tools);
        m_boxes.clear();
        // Collecting the boxes keeps a failed load or save from stopping the run in a dialog, and
        // lets tests compare the exact wording.
        m_model->setMessageBox([this](const QString& title, const QString& text) { m_boxes.append({title, text}); });
        QVERIFY(m_model->loadTemplate(m_openPath));
        QVERIFY(m_boxes.isEmpty());
    }

    void cleanup() { m_model.reset(); }

    void theDataSourceKnowsTheLastModel()
    {
        QCOMPARE(m_source.templateContext(), m_model->context());
        // Destroying the model must also clear the pointer the source holds, or the source would
        // keep the address of a deleted context. The reset() in cleanup() then finds an empty
        // pointer, which does no harm.
        m_model.reset();
        QCOMPARE(m_source.templateContext(), nullptr);
    }

    void theOpenTemplateIsAsWritten()
    {
        QCOMPARE(m_model->pageWidth(), 800);
        // The margin is held as a float, so it is compared with 0.1f; the double 0.1 is a
        // different number.
        QCOMPARE(m_model->context()->marginFraction(), 0.1f);
        QVERIFY(m_model->isHeaderEnabled());
        QVERIFY(!m_model->isFooterEnabled());
        QVERIFY(m_model->isPageNumberingEnabled());
        QCOMPARE(m_model->header()->text(), QString("<p>Head ${PROGRAM_NAME}</p>"));
        QCOMPARE(nodeNames(), QStringList({"Text Document:0", "Measurement table:1"}));
        QCOMPARE(m_model->templatePath(), m_openPath);
        QVERIFY(!m_model->isModified());
    }

    // An index from 0 to the node count is the place of insertion. Anything else appends: with two
    // nodes, 3, -1 and -5 all put the new node at position 2.
    void addNode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        // Two nodes are open.
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("between") << 1 << 1;
        QTest::newRow("at the count") << 2 << 2;
        QTest::newRow("past the count") << 3 << 2;
        QTest::newRow("-1") << -1 << 2;
        QTest::newRow("-5") << -5 << 2;
    }

    void addNode()
    {
        QFETCH(int, index);
        QFETCH(int, position);
        // The spies are created after init() has loaded the template, so the signals of that load
        // are not counted.
        QSignalSpy status(m_model.get(), &TaTemplateModel::signalTemplateStatusChanged);
        QSignalSpy listChanged(m_model.get(), &TaTemplateModel::signalListChanged);
        TaReportNode* node = m_model->addNode("Text Document", index);
        QVERIFY(node);
        QCOMPARE(m_model->nodeCount(), 3);
        QCOMPARE(m_model->nodeAt(position), node);
        QCOMPARE(node->context(), m_model->context());
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(status.count(), 1);
        // The status signal carries the template path and the new modified flag.
        QCOMPARE(status.first(), QVariantList({m_openPath, true}));

        // Marked once: a second node announces no status.
        m_model->addNode("Measurement table");
        QCOMPARE(status.count(), 1);
        QCOMPARE(listChanged.count(), 2);
    }

    // Factory names must match exactly: "Measurements Table" is not "Measurement table". The
    // refusal is a null result without any signal, and the template stays unmodified.
    void addNodeOfUnknownTypeChangesNothing()
    {
        QSignalSpy status(m_model.get(), &TaTemplateModel::signalTemplateStatusChanged);
        QSignalSpy listChanged(m_model.get(), &TaTemplateModel::signalListChanged);
        QCOMPARE(m_model->addNode("Measurements Table", 0), nullptr);
        QCOMPARE(m_model->nodeCount(), 2);
        QCOMPARE(status.count() + listChanged.count(), 0);
        QVERIFY(!m_model->isModified());
    }

    // As a target, -1 means the last place, so moving a from 0 to -1 turns "abc" into "bca". Any
    // other index outside 0 to 2, as source or target, leaves the order alone, and so does a move
    // onto itself.
    void moveNode_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        // Three nodes a, b, c are open.
        QTest::newRow("first to -1 (last)") << 0 << -1 << "bca";
        QTest::newRow("first to last") << 0 << 2 << "bca";
        QTest::newRow("last to first") << 2 << 0 << "cab";
        QTest::newRow("onto itself") << 1 << 1 << "abc";
        QTest::newRow("from past the end") << 3 << 1 << "abc";
        QTest::newRow("to past the end") << 0 << 3 << "abc";
        QTest::newRow("from -1") << -1 << 0 << "abc";
        QTest::newRow("to -2") << 0 << -2 << "abc";
    }

    void moveNode()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        m_model->addNode("Text Document");
        QVERIFY(m_model->loadTemplate(m_openPath)); // back to unmodified, two nodes
        // Adds the third node by appendNode() instead of addNode(), which would mark the template
        // modified. The flag has to be clear before the move, because the last check reads it.
        m_model->appendNode(new TaReportNode(nullptr, &m_textFactory, m_model->context()));
        m_model->setTemplatePath(m_openPath);
        // Letters are tied to the node objects before the move. Type names would not do, since the
        // first and the third node are both text nodes.
        QMap<TaReportNode*, QChar> names;
        for (int i = 0; i < 3; ++i)
            names.insert(m_model->nodeAt(i), QChar('a' + i));

        QSignalSpy status(m_model.get(), &TaTemplateModel::signalTemplateStatusChanged);
        QSignalSpy listChanged(m_model.get(), &TaTemplateModel::signalListChanged);
        m_model->moveNode(from, to);
        QString result;
        for (int i = 0; i < m_model->nodeCount(); ++i)
            result += names.value(m_model->nodeAt(i));
        QCOMPARE(result, order);
        // A move is silent even when the order changes: neither signal is sent and the modified
        // flag stays clear. The sum is 0 only if both counts are.
        QCOMPARE(status.count() + listChanged.count(), 0);
        QVERIFY(!m_model->isModified());
    }

    void deleteNodeAnnouncesFirst()
    {
        TaReportNode* first = m_model->nodeAt(0);
        // QPointer turns null when its object is destroyed, so it shows that the node still lives
        // while the signal is handled and is gone once deleteNode() returns.
        QPointer<TaReportNode> watched(first);
        // Listeners may still use the node here. A failing check in the lambda leaves only the
        // lambda, but the test is still recorded as failed.
        connect(m_model.get(), &TaTemplateModel::signalBeforeDeleteNode, this, [&](TaReportNode* node) {
            QCOMPARE(node, first);
            QVERIFY(watched);
        });
        QSignalSpy listChanged(m_model.get(), &TaTemplateModel::signalListChanged);
        m_model->deleteNode(first);
        QVERIFY(!watched);
        QCOMPARE(m_model->nodeCount(), 1);
        QCOMPARE(listChanged.count(), 1);
        QVERIFY(m_model->isModified());
    }

    // A fresh model already has no path and no changes, so newTemplate() has no new status to
    // report. The section states are announced nevertheless, although they were disabled before,
    // so that listeners can set their switches from them.
    void newTemplateOnAFreshModelAnnouncesNoStatus()
    {
        TaTemplateModel fresh(nullptr, nullptr);
        QSignalSpy status(&fresh, &TaTemplateModel::signalTemplateStatusChanged);
        QSignalSpy header(&fresh, &TaTemplateModel::signalHeaderStateChanged);
        QSignalSpy footer(&fresh, &TaTemplateModel::signalFooterStateChanged);
        QSignalSpy numbering(&fresh, &TaTemplateModel::signalPageNumberingStateChanged);
        QVERIFY(fresh.newTemplate());
        QCOMPARE(status.count(), 0);
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.first(), QVariantList({false}));
        QCOMPARE(footer.count(), 1);
        QCOMPARE(numbering.count(), 1);
    }

    void newTemplateResetsEverything()
    {
        QSignalSpy status(m_model.get(), &TaTemplateModel::signalTemplateStatusChanged);
        QSignalSpy deleted(m_model.get(), &TaTemplateModel::signalBeforeDeleteNode);
        // The section object must survive the reset with only its contents cleared, so that
        // pointers to it held elsewhere stay valid.
        TaPageSectionsCfg* header = m_model->header();
        QVERIFY(m_model->newTemplate());
        QCOMPARE(deleted.count(), 2);
        QCOMPARE(m_model->nodeCount(), 0);
        // The default geometry, against 800 and 0.1 in the open template.
        QCOMPARE(m_model->pageWidth(), 952);
        QCOMPARE(m_model->context()->marginFraction(), 0.12f);
        QVERIFY(!m_model->isHeaderEnabled());
        QVERIFY(!m_model->isPageNumberingEnabled());
        QCOMPARE(m_model->header(), header);
        QCOMPARE(header->text(), QString());
        // The path goes from the open file to none, so one status is due, sent with an empty path
        // and a clear flag.
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.first(), QVariantList({QString(), false}));
    }

    void sectionSwitchesAnnounceOnlyChanges()
    {
        QSignalSpy header(m_model.get(), &TaTemplateModel::signalHeaderStateChanged);
        QSignalSpy status(m_model.get(), &TaTemplateModel::signalTemplateStatusChanged);
        // The header is already enabled in the open template, so this call changes nothing and
        // must stay silent.
        m_model->setHeaderEnabled(true);
        QCOMPARE(header.count(), 0);
        m_model->setHeaderEnabled(false);
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.first(), QVariantList({false}));
        m_model->setFooterEnabled(true);
        QVERIFY(m_model->isFooterEnabled());
        // Switching a section does not by itself announce a template status.
        QCOMPARE(status.count(), 0);
    }

    void aChangedConfigurationMarksTheTemplateModified()
    {
        QSignalSpy status(m_model.get(), &TaTemplateModel::signalTemplateStatusChanged);
        // The notice goes from a configuration through the context to the model, which sets its
        // flag. The direct slot call below finds the flag set and sends no second status.
        m_model->context()->notifyTemplateModified();
        QVERIFY(m_model->isModified());
        QCOMPARE(status.count(), 1);
        m_model->slotTemplateModified();
        QCOMPARE(status.count(), 1);
    }

    void sectionAndPageWidgetsComeFromTheModel()
    {
        // The widgets are created without a parent, so the test owns them and must delete them.
        std::unique_ptr<TaHeaderWidget> header(m_model->createHeaderWidget());
        std::unique_ptr<TaFooterWidget> footer(m_model->createFooterWidget());
        std::unique_ptr<TaPageCountWidget> count(m_model->createPageCountWidget(2));
        QCOMPARE(header->config(), m_model->header());
        QCOMPARE(footer->config(), m_model->footer());
        // The widget shows the text with its markup gone and the placeholder replaced by a value,
        // while the section itself keeps the raw text.
        QCOMPARE(header->toPlainText(), QString("Head Orvanta"));
        // The page index counts from 0 and the number shown from 1, so index 2 reads "3".
        QCOMPARE(count->text(), QString("3"));
    }

    void roundTrip()
    {
        m_model->header()->setText("<p>Report of ${CREATION_DATE_ISO}</p>");
        m_model->footer()->setEnabled(true);
        auto* text = qobject_cast<TaTextDocumentNodeCfg*>(m_model->nodeAt(0)->config());
        QVERIFY(text);
        text->setText("<p>a &lt;b&gt; 'quoted' text</p>");
        // Drops the edits made above along with the open template. What is saved below is built
        // from here on, with the default width 952 and margin 0.12.
        m_model->newTemplate(); // default geometry, then the sections and nodes again
        m_model->header()->setText("<p>Report of ${CREATION_DATE_ISO}</p>");
        m_model->setHeaderEnabled(true);
        m_model->setPageNumberingEnabled(true);
        qobject_cast<TaTextDocumentNodeCfg*>(m_model->addNode("Text Document")->config())
            ->setText("<p>a &lt;b&gt; 'quoted' text</p>");
        static_cast<TestNodeCfg*>(m_model->addNode("Measurement table")->config())->value = 5;

        const QString path = m_folder.filePath("roundtrip.rtp");
        QSignalSpy closeEditors(m_model.get(), &TaTemplateModel::signalCloseAllEditors);
        QVERIFY(m_model->saveTemplate(path));
        QCOMPARE(closeEditors.count(), 1);
        QCOMPARE(m_model->templatePath(), path);
        QVERIFY(!m_model->isModified());
        const QByteArray saved = readAll(path);
        // The float 0.12f widened to a double is 0.11999999731779099, and that is the number
        // written.
        QVERIFY(saved.contains("\"marginWidth\": 0.11999999731779099"));
        QVERIFY(saved.contains("\n    \"config\": {")); // the indented form
        // Comparing parsed objects leaves key order and white space out; the indentation has its
        // own check above.
        const QJsonObject written = QJsonDocument::fromJson(saved).object();
        const QJsonObject expected = jsonObject(R"({
          "config": {"marginWidth": 0.11999999731779099, "pageWidth": 952},
          "header": {"text": "<p>Report of ${CREATION_DATE_ISO}</p>", "enabled": true},
          "footer": {"text": "", "enabled": false},
          "pageNumbering": {"text": "", "enabled": true},
          "nodes": [
            {"name": "Text Document", "config": {"text": "<p>a &lt;b&gt; 'quoted' text</p>"}},
            {"name": "Measurement table", "config": {"value": 5}}
          ]
        })");
        QCOMPARE(written, expected);

        // Loads with a second model that shares only the tools list and has no data source, so
        // nothing can come through from the first model except by way of the file.
        TaTemplateModel other(nullptr, nullptr);
        other.setToolsList(&m_tools);
        QVERIFY(other.loadTemplate(path));
        const QString again = m_folder.filePath("again.rtp");
        QVERIFY(other.saveTemplate(again));
        QCOMPARE(QJsonDocument::fromJson(readAll(again)).object(), written);
        // Exact equality holds because a float widened to a double and narrowed again is the same
        // float.
        QCOMPARE(other.context()->marginFraction(), 0.12f);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // The title of the box the load must show; empty means that the file is refused without a
        // box, as for valid JSON whose root is an array.
        QTest::addColumn<QString>("boxTitle");
        QTest::newRow("root an array") << QByteArray(R"([{"config": {"pageWidth": 600}}])") << QString();
        QTest::newRow("root a number") << QByteArray("42") << "Error reading file"; // not JSON to Qt 5
        // The cut after 150 bytes falls inside the footer text, so config and header are complete
        // while the document is not.
        QTest::newRow("truncated") << QByteArray(kOpenTemplate).left(150) << "Error reading file";
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << "Error reading file";
        QTest::newRow("empty file") << QByteArray() << "Error reading file";
        // Starts with a valid width, header and node that all differ from the open template. The
        // rows below add a faulty node after them, so a model that applied parts while still
        // reading would be caught with 600, "new" or "kept?" in its state.
        const QByteArray before = R"({"config": {"pageWidth": 600}, "header": {"text": "new", "enabled": true},
                                      "nodes": [{"name": "Text Document", "config": {"text": "kept?"}}, )";
        QTest::newRow("node without config") << before + R"({"name": "Text Document"}]})" << "Error reading file";
        QTest::newRow("config not an object") << before + R"({"name": "Text Document", "config": "x"}]})"
                                              << "Error reading file";
        QTest::newRow("config refused by its type") << before + R"({"name": "Text Document", "config": {"text": 1}}]})"
                                                    << "Error reading file";
        // The unknown type "Trend" alone would just be left out. The check has to go on past it
        // and refuse the file for the value -1 in the node that follows.
        QTest::newRow("refused after an unknown one")
            << before + R"({"name": "Trend", "config": {}}, {"name": "Measurement table", "config": {"value": -1}}]})"
            << "Error reading file";
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, boxTitle);
        const QString path = writeTemplate("refused.rtp", contents);
        const QJsonObject before = stateOf(*m_model);
        // Taken along with the snapshot, since nodes rebuilt with the same contents would give
        // equal JSON but different pointers.
        const QVector<TaReportNode*> nodes = nodesOf(*m_model);
        QSignalSpy status(m_model.get(), &TaTemplateModel::signalTemplateStatusChanged);
        QSignalSpy listChanged(m_model.get(), &TaTemplateModel::signalListChanged);
        QSignalSpy header(m_model.get(), &TaTemplateModel::signalHeaderStateChanged);
        QSignalSpy deleted(m_model.get(), &TaTemplateModel::signalBeforeDeleteNode);

        QVERIFY(!m_model->loadTemplate(path));
        QCOMPARE(stateOf(*m_model), before);
        QCOMPARE(nodesOf(*m_model), nodes);
        // Counts cannot be negative, so a sum of 0 means that none of the four signals was sent,
        // not even to announce and then undo a change.
        QCOMPARE(status.count() + listChanged.count() + header.count() + deleted.count(), 0);
        if (boxTitle.isEmpty()) {
            QVERIFY(m_boxes.isEmpty());
        } else {
            QCOMPARE(m_boxes, QVector<Box>({{boxTitle, "Cannot read file " + ZuDisplayText::path(path)}}));
        }
    }

    // Qt's parser refuses more than 1024 levels; the box said only that the file cannot be read.
    void tooDeeplyNestedFilesGiveTheReason()
    {
        // The 2000 nested arrays are closed properly, so depth is the one reason to refuse this
        // text. The parser's reason then follows the path in the box.
        const QString path = writeTemplate("deep.rtp", QByteArray(R"({"nodes": )") + QByteArray(2000, '[')
                                                           + QByteArray(2000, ']') + '}');
        const QJsonObject before = stateOf(*m_model);
        QVERIFY(!m_model->loadTemplate(path));
        QCOMPARE(stateOf(*m_model), before);
        QCOMPARE(m_boxes,
                 QVector<Box>({{"Error reading file",
                                   "Cannot read file " + ZuDisplayText::path(path) + ": too deeply nested document"}}));
    }

    void unreadablePathsAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.rtp";
        QTest::newRow("a folder") << "folder.rtp";
    }

    void unreadablePathsAreReported()
    {
        QFETCH(QString, name);
        // Runs for both rows. The second time the folder already exists and mkdir() fails, which
        // does not matter here, so the result is not checked.
        QDir(m_folder.path()).mkdir("folder.rtp");
        const QString path = m_folder.filePath(name);
        const QJsonObject before = stateOf(*m_model);
        QVERIFY(!m_model->loadTemplate(path));
        QCOMPARE(stateOf(*m_model), before);
        // A path that cannot be opened has its own title and wording, apart from those for a file
        // that was opened but refused.
        QCOMPARE(m_boxes, QVector<Box>({{"Cannot read", "Cannot open file " + ZuDisplayText::path(path)}}));
    }

    void filesAboveTheLimitAreNotRead()
    {
        // A valid template padded with blanks (which JSON allows) to one byte above the limit.
        const QString path = m_folder.filePath("huge.rtp");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Width 600 differs from the open template's 800 and the node list is empty, so the
            // state would change if the file were read after all.
            const QByteArray head = R"({"config": {"pageWidth": 600}, "nodes": []})";
            QVERIFY(file.write(head) == head.size());
            const QByteArray blanks(1024 * 1024, ' ');
            // Counts the blanks still to write, so that head and blanks together make
            // kMaxFileBytes + 1. A write may take fewer bytes than asked, hence only what was
            // written is subtracted.
            qint64 left = TaTemplateModel::kMaxFileBytes + 1 - head.size();
            while (left > 0) {
                const qint64 written = file.write(blanks.constData(), qMin<qint64>(left, blanks.size()));
                QVERIFY(written > 0);
                left -= written;
            }
        }
        const QJsonObject before = stateOf(*m_model);
        QVERIFY(!m_model->loadTemplate(path));
        // Removed at once, before any check can end the test, because the folder lives until the
        // end of the run.
        QFile::remove(path);
        QCOMPARE(stateOf(*m_model), before);
        QCOMPARE(m_boxes, QVector<Box>({{"Error reading file", "Cannot read file " + ZuDisplayText::path(path)}}));
    }

    void partsOfAFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("nodes");
        // Expected: the open template's state with the row's changes.
        QTest::newRow("no config keeps the geometry")
            << QByteArray(R"({"nodes": []})")
            << QByteArray(R"({"config": {"pageWidth": 800, "marginWidth": 0.10000000149011612}})") << QStringList();
        // Both values are out of range and the old ones stay, yet the load succeeds.
        // 0.10000000149011612 is the float 0.1f as a double. The file has no node list, so the
        // nodes stay as well.
        QTest::newRow("insane geometry is kept out")
            << QByteArray(R"({"config": {"pageWidth": 0, "marginWidth": 0.9}})")
            << QByteArray(R"({"config": {"pageWidth": 800, "marginWidth": 0.10000000149011612}})")
            << QStringList({"Text Document:0", "Measurement table:1"});
        // Without a text the section in the file is not applied at all: its "enabled": true is
        // ignored, the old text stays and the header ends up disabled.
        QTest::newRow("a header of only enabled")
            << QByteArray(R"({"header": {"enabled": true}})")
            << QByteArray(R"({"header": {"text": "<p>Head ${PROGRAM_NAME}</p>", "enabled": false}})")
            << QStringList({"Text Document:0", "Measurement table:1"});
        QTest::newRow("a header with text")
            << QByteArray(R"({"header": {"enabled": true, "text": "New"}})")
            << QByteArray(R"({"header": {"text": "New", "enabled": true}})")
            << QStringList({"Text Document:0", "Measurement table:1"});
        // The number 1 is not taken as true. The text is still applied, so only the switch falls
        // back to disabled.
        QTest::newRow("enabled not a bool")
            << QByteArray(R"({"header": {"enabled": 1, "text": "New"}})")
            << QByteArray(R"({"header": {"text": "New", "enabled": false}})")
            << QStringList({"Text Document:0", "Measurement table:1"});
        QTest::newRow("page numbering without text")
            << QByteArray(R"({"pageNumbering": {"enabled": true}})")
            << QByteArray(R"({"pageNumbering": {"text": "", "enabled": false}})")
            << QStringList({"Text Document:0", "Measurement table:1"});
        QTest::newRow("empty node list") << QByteArray(R"({"nodes": []})") << QByteArray("{}") << QStringList();
        // Of the six entries only the second names a registered type. Those with an unknown name,
        // a number or no name, and those that are no objects, are skipped without refusing the
        // file, unlike a known type with a bad config.
        QTest::newRow("the display name is no key")
            << QByteArray(R"({"nodes": [{"name": "Measurements Table", "config": {"value": 1}},
                                         {"name": "Measurement table", "config": {"value": 1}},
                                         {"name": 7, "config": {}}, {"config": {}}, [], "Text Document"]})")
            << QByteArray("{}") << QStringList({"Measurement table:0"});
        // A value of the wrong kind counts as no list, so the old nodes stay; an empty array would
        // delete them.
        QTest::newRow("nodes not an array")
            << QByteArray(R"({"nodes": {"name": "Text Document"}})") << QByteArray("{}")
            << QStringList({"Text Document:0", "Measurement table:1"});
    }

    void partsOfAFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, nodes);
        const QString path = writeTemplate("part.rtp", contents);
        QJsonObject state = stateOf(*m_model);
        // A section the file leaves out reads as an empty one: disabled, its text kept.
        for (const char* section : {"header", "footer", "pageNumbering"}) {
            QJsonObject part = state.value(section).toObject();
            part.insert("enabled", false);
            state.insert(section, part);
        }
        const QJsonObject changes = QJsonDocument::fromJson(expected).object();
        // Overlays the row key by key, so parts and keys it does not name keep their base value.
        // For "a header with text" the base has the old text and false; the row replaces both with
        // "New" and true, while the footer stays as it was.
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            QJsonObject part = state.value(it.key()).toObject();
            const QJsonObject changed = it.value().toObject();
            for (auto key = changed.begin(); key != changed.end(); ++key)
                part.insert(key.key(), key.value());
            state.insert(it.key(), part);
        }
        state.insert("path", path);
        QSignalSpy header(m_model.get(), &TaTemplateModel::signalHeaderStateChanged);

        QVERIFY(m_model->loadTemplate(path));
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(nodeNames(), nodes);
        QJsonObject loaded = stateOf(*m_model);
        // The nodes are checked by name and position above, so they are taken out of both sides.
        loaded.remove("nodes");
        state.remove("nodes");
        QVERIFY2(loaded == state, (QJsonDocument(loaded).toJson() + QJsonDocument(state).toJson()).constData());
        QCOMPARE(header.count(), 1); // announced even when unchanged
    }

    void anEmptyNodeListDeletesTheOldNodesAnnounced()
    {
        const QVector<TaReportNode*> old = nodesOf(*m_model);
        QVector<TaReportNode*> announced;
        connect(m_model.get(), &TaTemplateModel::signalBeforeDeleteNode, this,
                [&announced](TaReportNode* node) { announced.append(node); });
        QVERIFY(m_model->loadTemplate(writeTemplate("empty.rtp", R"({"nodes": []})")));
        // After the load the old nodes are deleted, so these pointers are compared as addresses
        // only and must not be followed. The signals have to come in list order.
        QCOMPARE(announced, old);
        QCOMPARE(m_model->nodeCount(), 0);
    }

    void savingAlwaysClosesEditorsFirst()
    {
        // A plain file stands where the path needs a folder, so nothing can be created below it
        // and the save must fail.
        const QString blocked = m_folder.filePath("plain-file");
        QVERIFY(writeFile(blocked, "x"));
        const QString path = blocked + "/inside.rtp";
        QSignalSpy closeEditors(m_model.get(), &TaTemplateModel::signalCloseAllEditors);
        QVERIFY(!m_model->saveTemplate(path));
        // Sent even though the save fails, because editors are closed before the file is tried.
        // The template path still names the file that was open.
        QCOMPARE(closeEditors.count(), 1);
        QCOMPARE(m_boxes, QVector<Box>({{"Cannot save", "Cannot create file " + ZuDisplayText::path(path)}}));
        QCOMPARE(m_model->templatePath(), m_openPath);
    }

    void aFailedSaveKeepsTheOldFile()
    {
        const QString path = m_folder.filePath("kept.rtp");
        QVERIFY(writeFile(path, kOpenTemplate));
        m_model->addNode("Text Document");
        // With 5000 characters of text the template cannot fit into the 1000 bytes allowed below.
        qobject_cast<TaTextDocumentNodeCfg*>(m_model->nodeAt(2)->config())->setText(QString(5000, 'x'));
        {
            const FileSizeLimit limit(1000);
            QVERIFY(!m_model->saveTemplate(path));
        }
        QCOMPARE(readAll(path), QByteArray(kOpenTemplate));
        QCOMPARE(m_boxes, QVector<Box>({{"Cannot save", "Cannot create file " + ZuDisplayText::path(path)}}));
        // The changes are not on disk, so the template must still count as modified and keep its
        // former path.
        QVERIFY(m_model->isModified());
        QCOMPARE(m_model->templatePath(), m_openPath);
        // No hidden file starting with ".kept" may be left beside the target after the failed
        // save. QDir::Hidden is needed, since names with a leading dot are not listed otherwise.
        QCOMPARE(QDir(m_folder.path()).entryList({".kept*"}, QDir::Files | QDir::Hidden), QStringList());
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated meta-object code has to
// be included below, after the class.
QTEST_MAIN(TestTemplateModel)
#include "tst_TemplateModel.moc"
