#pragma once

#include "TaEditorWindowFrame.h"

#include <QMainWindow>

class QFrame;
class QPushButton;
class TaBaseDisplayWidget;
class TaEditorToolsList;
class TaReportKernelData;
class TaReportPagedView;
class TaTemplateModel;
struct TaTemplatesEditorWindowUi;

// The window in which the operator builds a report template: the pages on the left, the block
// tools, the header, footer and page number toggles and the selected block's options on the right,
// the file buttons below. It owns the form, the page view, the tool list and the template model;
// a subclass supplies the folders and the file suffix and filter, and registers the node types.
// Frameless, with its own title bar, exactly when its parent window is. GUI thread only.
class TaTemplatesEditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kFixedWidth = 1316;

    TaTemplatesEditorWindow(const QString& title, TaReportKernelData* dataSource, QWidget* parent);
    ~TaTemplatesEditorWindow() override;

    // Starts an empty template without asking.
    bool newTemplate();
    bool loadTemplate(const QString& path);

    // Whether the close question offers Cancel besides Yes and No (on by default). The plug-in
    // turns it off for a close that must end with the window closed.
    void setCloseCancelEnabled(bool enabled) { m_closeCancelEnabled = enabled; }
    bool isCloseCancelEnabled() const { return m_closeCancelEnabled; }

    // Asks whether to save a modified template (Yes, No); false when a save was wanted and did
    // not happen, so that the template must stay.
    bool maybeSave();
    // The folder that template files are opened from and saved to.
    QString templatesFolder() const { return templatesPath(); }

    TaTemplateModel* model() const { return m_model; }
    TaReportPagedView* pageView() const { return m_pageView; }
    TaEditorToolsList* toolsList() const { return m_toolsList; }
    TaTemplatesEditorWindowUi* form() const { return m_form; }
    QFrame* nodeOptionsFrame() const { return m_nodeOptionsFrame; }
    bool isFrameless() const { return m_frame.isFrameless(); }

signals:
    void editorClosed();

public slots:
    void slotNewTemplate();
    void slotOpenTemplate();
    bool slotSaveTemplate();
    void slotSaveTemplateAs();
    void slotPrintReport();
    void slotTemplateStatusChanged(QString aPath, bool aModified);
    void slotEditorSelectionChanged(TaBaseDisplayWidget* aSelectedWidget);
    void slotHeaderButtonClicked(bool aChecked);
    void slotFooterButtonClicked(bool aChecked);
    void slotPageNumberButtonClicked(bool aChecked);
    void slotHeaderStateChanged(bool aEnabled);
    void slotFooterStateChanged(bool aEnabled);
    void slotPageNumberingStateChanged(bool aEnabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    virtual QString templatesPath() const = 0;
    virtual void setTemplatesPath(const QString& path) = 0;
    virtual QString pdfPath() const = 0;
    virtual void setPdfPath(const QString& path) = 0;
    virtual QString templateFileSuffix() const = 0;
    virtual QString templateFileFilter() const = 0;

    // Deletes the page view, the options pane and the model, in that order; a subclass whose
    // factories the nodes use calls it before the factories go. Runs once.
    void destroyTemplate();

private:
    void buildSidePanel();
    QPushButton* addFileButton(QLayout* layout, const char* text);
    QPushButton* addSectionButton(QLayout* layout, const QString& iconPath);
    // The chosen template file (its folder remembered), or empty.
    QString chooseTemplateFile();

    TaTemplatesEditorWindowUi* m_form;
    TaEditorWindowFrame m_frame;
    TaReportPagedView* m_pageView = nullptr;
    TaEditorToolsList* m_toolsList = nullptr;
    TaTemplateModel* m_model = nullptr;
    bool m_shown = false;
    QString m_title;
    QFrame* m_nodeOptionsFrame = nullptr;
    QPushButton* m_headerButton = nullptr;
    QPushButton* m_footerButton = nullptr;
    QPushButton* m_pageNumberButton = nullptr;
    bool m_closeCancelEnabled = true;
};
