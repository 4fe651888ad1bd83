#pragma once

#include "TaTemplateContext.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QWidget;
class TaEditorToolsList;
class TaFooterWidget;
class TaHeaderWidget;
class TaPageCountWidget;
class TaPageSectionsCfg;
class TaReportKernelData;
class TaReportNode;

// One report template: its ordered nodes, its header, footer and page numbering, its template
// context, the file it came from and whether it changed since. Reads and writes template files
// (JSON, ".rtp"; the format is described in the plug-in's README). GUI thread only.
//
// Loading reads the whole file into new nodes before anything changes, so a file that is refused
// anywhere leaves the open template (nodes, sections, geometry, path) exactly as it was. Saving
// writes a temporary file beside the target and renames it, so a failed save keeps the old file.
class TaTemplateModel : public QObject
{
    Q_OBJECT

public:
    // Files above this size are refused without being read.
    static constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

    // Shows an error to the operator: title and text. By default a modal warning box without a
    // parent; tests and headless runs replace it.
    using MessageBox = std::function<void(const QString& title, const QString& text)>;

    // widgetParent: the parent of every widget the model makes; kernelData (not owned, may be
    // null) learns this model's context as its template context.
    TaTemplateModel(QWidget* widgetParent, TaReportKernelData* kernelData);
    ~TaTemplateModel() override;

    void setMessageBox(MessageBox messageBox);

    // The registry of node types (not owned); the editor sets it once.
    void setToolsList(TaEditorToolsList* toolsList) { m_toolsList = toolsList; }
    TaEditorToolsList* toolsList() const { return m_toolsList; }

    int nodeCount() const { return m_nodes.size(); }
    // For 0 <= index < nodeCount.
    TaReportNode* nodeAt(int index) const { return m_nodes.at(index); }
    int indexOf(const TaReportNode* node) const;

    // A new node of the named type at index (appended for an index outside 0..nodeCount, -1
    // included); null and nothing changed for an unknown type. Marks modified.
    TaReportNode* addNode(const QString& name, int index = -1);
    // Take a node made elsewhere (owned from now on); mark modified.
    void appendNode(TaReportNode* node);
    void insertNode(int index, TaReportNode* node);
    // to -1 means the last position; nothing happens unless both positions exist. Emits nothing
    // and does not mark the template modified: the page view redraws itself.
    void moveNode(int from, int to);
    // Announces, deletes and forgets the node; marks modified.
    void deleteNode(TaReportNode* node);
    // Announces and deletes every node; the modified state stays.
    void clearNodes();

    // An empty template with the default geometry and disabled sections, without a file.
    bool newTemplate();
    // Replaces the open template by the file's, or reports why not and changes nothing.
    bool loadTemplate(const QString& path);
    // Writes the template to path; on failure reports it and keeps the file that was there.
    bool saveTemplate(const QString& path);

    QString templatePath() const { return m_path; }
    bool isModified() const { return m_modified; }
    // Sets the path and clears the modified state, announcing a change.
    void setTemplatePath(const QString& path);

    bool isHeaderEnabled() const;
    bool isFooterEnabled() const;
    bool isPageNumberingEnabled() const;
    // Announce a change; they do not mark the template modified.
    void setHeaderEnabled(bool enabled);
    void setFooterEnabled(bool enabled);
    void setPageNumberingEnabled(bool enabled);
    TaPageSectionsCfg* header() const { return m_header.get(); }
    TaPageSectionsCfg* footer() const { return m_footer.get(); }
    TaPageSectionsCfg* pageNumbering() const { return m_pageNumbering.get(); }

    // New widgets for one page, with the model's widget parent.
    TaHeaderWidget* createHeaderWidget();
    TaFooterWidget* createFooterWidget();
    TaPageCountWidget* createPageCountWidget(int pageIndex);

    int pageWidth() const { return m_context.pageWidth(); }
    void setPageWidth(int width) { m_context.setPageWidth(width); }
    void activateContext() { m_context.activate(); }
    void deactivateContext() { m_context.deactivate(); }
    void notifyListChanged() { emit signalListChanged(); }
    TaTemplateContext* context() { return &m_context; }

signals:
    void signalTemplateStatusChanged(QString aPath, bool aIsModified);
    // Open in-place editors write their text back now.
    void signalCloseAllEditors();
    void signalListChanged();
    void signalBeforeDeleteNode(TaReportNode* aNode);
    void signalHeaderStateChanged(bool aEnabled);
    void signalFooterStateChanged(bool aEnabled);
    void signalPageNumberingStateChanged(bool aEnabled);

public slots:
    // Marks the template modified (a node's configuration, or the editor's own action, changed it).
    void slotTemplateModified();

private:
    void markModified();
    void insertAt(int index, TaReportNode* node);
    void showError(const char* title, const char* text, const QString& path);

    TaEditorToolsList* m_toolsList = nullptr;
    QVector<TaReportNode*> m_nodes;
    TaReportKernelData* m_kernelData;
    TaTemplateContext m_context;
    std::unique_ptr<TaPageSectionsCfg> m_header;
    std::unique_ptr<TaPageSectionsCfg> m_footer;
    std::unique_ptr<TaPageSectionsCfg> m_pageNumbering;
    QWidget* m_widgetParent;
    QString m_path;
    bool m_modified = false;
    MessageBox m_messageBox;
};
