/*
 * Owns the nodes and page sections of one template and moves them to and from a JSON file. A load
 * runs in two stages: it reads, parses and builds new nodes on the side, and only then touches the
 * open template, ending with setTemplatePath. Edits to the node list go through markModified,
 * which announces the first change after a clean state; a successful load or save clears that
 * state again. The nodes and sections share the context held here, so they must be gone before it
 * is.
 */
#include "TaTemplateModel.h"

#include "TaEditorToolsList.h"
#include "TaPageCountWidget.h"
#include "TaPageSectionWidgets.h"
#include "TaPageSectionsCfg.h"
#include "TaReportKernelData.h"
#include "TaReportNode.h"
#include "TaReportPrinter.h"
#include "ZuAtomicFile.h"
#include "ZuDisplayText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <vector>

namespace {

const QString kConfigKey = QStringLiteral("config");
const QString kHeaderKey = QStringLiteral("header");
const QString kFooterKey = QStringLiteral("footer");
const QString kPageNumberingKey = QStringLiteral("pageNumbering");
const QString kNodesKey = QStringLiteral("nodes");
const QString kNameKey = QStringLiteral("name");

constexpr qint64 kReadChunkBytes = 1024 * 1024;

// A missing or non-object section reads as an empty object: disabled, text kept.
void loadSection(TaPageSectionsCfg& section, const QJsonValue& value)
{
    section.loadFromJson(value.isObject() ? value.toObject() : QJsonObject());
}

QJsonObject savedSection(const TaPageSectionsCfg& section)
{
    QJsonObject json;
    section.saveToJson(json);
    return json;
}

// Works on the section directly and announces nothing; newTemplate emits the three state signals
// itself.
void resetSection(TaPageSectionsCfg& section)
{
    section.setText(QString());
    section.setEnabled(false);
}

// The whole file, read in chunks so that nothing is allocated beyond what arrived: a device that
// never ends (or a file that grows) stops at the size limit.
bool readBounded(QFile& file, QByteArray& bytes)
{
    // A file already known to be too large is refused before the first read. A device that reports
    // a smaller size than it delivers passes here and is stopped in the loop.
    if (file.size() > TaTemplateModel::kMaxFileBytes)
        return false;
    while (true) {
        const QByteArray chunk = file.read(kReadChunkBytes);
        if (chunk.isEmpty())
            break;
        // Tested before appending, so the buffer never exceeds the limit; a file of exactly
        // 268435456 bytes is still accepted.
        if (bytes.size() + chunk.size() > TaTemplateModel::kMaxFileBytes)
            return false;
        bytes.append(chunk);
    }
    // An empty chunk means either the end of the file or a read error; only the error state tells
    // them apart.
    return file.error() == QFileDevice::NoError;
}

} // namespace

TaTemplateModel::TaTemplateModel(QWidget* widgetParent, TaReportKernelData* kernelData)
    : m_kernelData(kernelData)
    , m_context(kernelData)
    , m_header(new TaPageSectionsCfg(&m_context))
    , m_footer(new TaPageSectionsCfg(&m_context))
    , m_pageNumbering(new TaPageSectionsCfg(&m_context))
    , m_widgetParent(widgetParent)
    , m_messageBox([](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box.exec();
    })
{
    // The data source holds the address of a member of this object, so the destructor has to take
    // it back.
    if (m_kernelData)
        m_kernelData->setTemplateContext(&m_context);
    connect(&m_context, &TaTemplateContext::signalTemplateModified, this, &TaTemplateModel::slotTemplateModified);
}

TaTemplateModel::~TaTemplateModel()
{
    if (m_kernelData)
        m_kernelData->setTemplateContext(nullptr);
    // The list is emptied before the nodes die, so code reached from a node's destructor finds no
    // half-deleted entries. Unlike clearNodes, this sends no signalBeforeDeleteNode.
    const QVector<TaReportNode*> nodes = std::exchange(m_nodes, {});
    qDeleteAll(nodes);
}

void TaTemplateModel::setMessageBox(MessageBox messageBox)
{
    m_messageBox = std::move(messageBox);
}

int TaTemplateModel::indexOf(const TaReportNode* node) const
{
    // The list stores non-const pointers, so the cast only makes the comparison possible; the node
    // is not changed. Gives -1 for a node that is not in the list.
    return m_nodes.indexOf(const_cast<TaReportNode*>(node));
}

TaReportNode* TaTemplateModel::addNode(const QString& name, int index)
{
    // Without a tools list each name counts as unknown.
    TaBaseEditorNodeFactory* factory = m_toolsList ? m_toolsList->factory(name) : nullptr;
    if (!factory)
        return nullptr;
    auto* node = new TaReportNode(m_widgetParent, factory, &m_context);
    insertNode(index, node);
    return node;
}

void TaTemplateModel::appendNode(TaReportNode* node)
{
    insertNode(-1, node);
}

void TaTemplateModel::insertNode(int index, TaReportNode* node)
{
    // The node is in place before the signals go out, so a listener already finds it with indexOf.
    insertAt(index, node);
    markModified();
    emit signalListChanged();
}

void TaTemplateModel::insertAt(int index, TaReportNode* node)
{
    // An index equal to the size is valid and inserts at the end: with 3 nodes, 0 to 3 insert
    // there, while -1 or 4 append.
    if (index >= 0 && index <= m_nodes.size())
        m_nodes.insert(index, node);
    else
        m_nodes.append(node);
}

void TaTemplateModel::moveNode(int from, int to)
{
    // In an empty template this yields -1 again, which the range check below turns away.
    if (to == -1)
        to = m_nodes.size() - 1;
    if (from < 0 || from >= m_nodes.size() || to < 0 || to >= m_nodes.size())
        return;
    // The target is the position after the node was taken out: moving 0 to 2 in A B C D gives B C
    // A D.
    m_nodes.move(from, to);
}

void TaTemplateModel::deleteNode(TaReportNode* node)
{
    // Sent while the node is alive and still listed, so listeners can look up its index and let go
    // of it before the delete.
    emit signalBeforeDeleteNode(node);
    m_nodes.removeAll(node);
    delete node;
    markModified();
    emit signalListChanged();
}

void TaTemplateModel::clearNodes()
{
    // Taken out first, so that nobody reached from the announcements sees a deleted node.
    const QVector<TaReportNode*> nodes = std::exchange(m_nodes, {});
    // Each node is still alive when announced, but nodeCount is already 0 and indexOf gives -1,
    // which differs from deleteNode.
    for (TaReportNode* node : nodes) {
        emit signalBeforeDeleteNode(node);
        delete node;
    }
    emit signalListChanged();
}

bool TaTemplateModel::newTemplate()
{
    clearNodes();
    m_context.resetToDefaults();
    // The section objects stay, so that no section widget made earlier can reach a freed one.
    resetSection(*m_header);
    resetSection(*m_footer);
    resetSection(*m_pageNumbering);
    emit signalHeaderStateChanged(false);
    emit signalFooterStateChanged(false);
    emit signalPageNumberingStateChanged(false);
    // Must be worked out before the path and the flag are cleared. A template that was already new
    // and unmodified sends no status signal.
    const bool changed = !m_path.isEmpty() || m_modified;
    m_path.clear();
    m_modified = false;
    if (changed)
        emit signalTemplateStatusChanged(m_path, m_modified);
    return true;
}

bool TaTemplateModel::loadTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showError(QT_TR_NOOP("Cannot read"), QT_TR_NOOP("Cannot open file %1"), path);
        return false;
    }
    QByteArray bytes;
    if (!readBounded(file, bytes)) {
        showError(QT_TR_NOOP("Error reading file"), QT_TR_NOOP("Cannot read file %1"), path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::DeepNesting) {
        // Valid JSON all the same, to any other reader: the operator is told what is refused.
        showError(QT_TR_NOOP("Error reading file"), QT_TR_NOOP("Cannot read file %1: too deeply nested document"),
                  path);
        return false;
    }
    if (parseError.error != QJsonParseError::NoError) {
        showError(QT_TR_NOOP("Error reading file"), QT_TR_NOOP("Cannot read file %1"), path);
        return false;
    }
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();

    // Every node entry is read into a new node before the template changes: one refused entry
    // refuses the file.
    const QJsonValue nodesValue = root.value(kNodesKey);
    // Owns the new nodes until they are handed over, so an early return frees those already built.
    std::vector<std::unique_ptr<TaReportNode>> loaded;
    if (nodesValue.isArray()) {
        const QJsonArray entries = nodesValue.toArray();
        for (const QJsonValue& element : entries) {
            const QJsonObject entry = element.toObject();
            const QJsonValue name = entry.value(kNameKey);
            if (!name.isString())
                continue;
            TaBaseEditorNodeFactory* factory = m_toolsList ? m_toolsList->factory(name.toString()) : nullptr;
            // Skipped, not refused: a file with a node type that is not registered loads without
            // that node, and the next save no longer contains it.
            if (!factory)
                continue;
            // The node joins the shared context while that still holds the open template's
            // geometry; the file's geometry is applied further down.
            auto node = std::make_unique<TaReportNode>(m_widgetParent, factory, &m_context);
            const QJsonValue config = entry.value(kConfigKey);
            if (!config.isObject() || !node->loadConfig(config.toObject())) {
                showError(QT_TR_NOOP("Error reading file"), QT_TR_NOOP("Cannot read file %1"), path);
                return false;
            }
            loaded.push_back(std::move(node));
        }
    }

    // From here on nothing returns false. Any new check that can refuse the file belongs above
    // this line, or a refused file would leave a half-changed template.
    const QJsonValue config = root.value(kConfigKey);
    if (config.isObject())
        m_context.loadFromJson(config.toObject());
    loadSection(*m_header, root.value(kHeaderKey));
    emit signalHeaderStateChanged(m_header->isEnabled());
    loadSection(*m_footer, root.value(kFooterKey));
    emit signalFooterStateChanged(m_footer->isEnabled());
    loadSection(*m_pageNumbering, root.value(kPageNumberingKey));
    emit signalPageNumberingStateChanged(m_pageNumbering->isEnabled());
    if (nodesValue.isArray()) {
        clearNodes();
        // Each append marks the template modified and reports a list change: 3 nodes give 4 list
        // signals, counting the one from clearNodes.
        for (std::unique_ptr<TaReportNode>& node : loaded)
            appendNode(node.release());
    }
    // Has to come last, because it clears the modified state the appends have just set. Until then
    // the status signal still carries the old path.
    setTemplatePath(path);
    return true;
}

bool TaTemplateModel::saveTemplate(const QString& path)
{
    // Must precede the serialisation below, or text still held by an open in-place editor would
    // not reach the file.
    emit signalCloseAllEditors();

    QJsonObject root;
    QJsonObject config;
    m_context.saveToJson(config);
    root.insert(kConfigKey, config);
    root.insert(kHeaderKey, savedSection(*m_header));
    root.insert(kFooterKey, savedSection(*m_footer));
    root.insert(kPageNumberingKey, savedSection(*m_pageNumbering));
    QJsonArray nodes;
    for (const TaReportNode* node : qAsConst(m_nodes)) {
        // A node that cannot be saved ends the save before the target file is touched.
        if (!node->saveToJson(nodes))
            return false;
    }
    root.insert(kNodesKey, nodes);

    const ZuAppStatus status = ZuAtomicFile::writeAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented),
                                                             QStringLiteral("TaTemplateModel::saveTemplate"));
    if (!status.isOk()) {
        status.logStatus();
        showError(QT_TR_NOOP("Cannot save"), QT_TR_NOOP("Cannot create file %1"), path);
        return false;
    }
    // Reached only after a successful write, so a failed save keeps the old path and the modified
    // state.
    setTemplatePath(path);
    return true;
}

bool TaTemplateModel::printReport(const QString& pdfPath)
{
    emit signalCloseAllEditors();
    TaReportPrinter printer(this);
    return printer.print(pdfPath);
}

void TaTemplateModel::showError(const char* title, const char* text, const QString& path)
{
    // The texts arrive marked with QT_TR_NOOP and are translated here; the path is filled in after
    // translation, so %1 must survive in each translation. An empty message box function silences
    // the error.
    if (m_messageBox)
        m_messageBox(tr(title), tr(text).arg(ZuDisplayText::path(path)));
}

void TaTemplateModel::setTemplatePath(const QString& path)
{
    // Saving an edited template under its own path still counts as a change, because the modified
    // state ends; saving it again unedited is silent.
    const bool changed = path != m_path || m_modified;
    m_path = path;
    m_modified = false;
    if (changed)
        emit signalTemplateStatusChanged(m_path, m_modified);
}

bool TaTemplateModel::isHeaderEnabled() const
{
    return m_header->isEnabled();
}

bool TaTemplateModel::isFooterEnabled() const
{
    return m_footer->isEnabled();
}

bool TaTemplateModel::isPageNumberingEnabled() const
{
    return m_pageNumbering->isEnabled();
}

void TaTemplateModel::setHeaderEnabled(bool enabled)
{
    // Announced only when setEnabled returns true, whereas loading and newTemplate announce the
    // state in any case.
    if (m_header->setEnabled(enabled))
        emit signalHeaderStateChanged(enabled);
}

void TaTemplateModel::setFooterEnabled(bool enabled)
{
    if (m_footer->setEnabled(enabled))
        emit signalFooterStateChanged(enabled);
}

void TaTemplateModel::setPageNumberingEnabled(bool enabled)
{
    if (m_pageNumbering->setEnabled(enabled))
        emit signalPageNumberingStateChanged(enabled);
}

TaHeaderWidget* TaTemplateModel::createHeaderWidget()
{
    // Each call makes another widget on the same section object, so widgets of several pages share
    // one header. When the model has no widget parent, the caller has to give the widget a parent
    // or delete it.
    return new TaHeaderWidget(m_widgetParent, m_header.get());
}

TaFooterWidget* TaTemplateModel::createFooterWidget()
{
    return new TaFooterWidget(m_widgetParent, m_footer.get());
}

TaPageCountWidget* TaTemplateModel::createPageCountWidget(int pageIndex)
{
    return new TaPageCountWidget(m_widgetParent, pageIndex);
}

void TaTemplateModel::slotTemplateModified()
{
    markModified();
}

void TaTemplateModel::markModified()
{
    // Only the step from clean to modified is announced; later edits stay silent until a save, a
    // load or a new template clears the flag.
    if (m_modified)
        return;
    m_modified = true;
    emit signalTemplateStatusChanged(m_path, m_modified);
}
