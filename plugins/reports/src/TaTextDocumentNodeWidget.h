#pragma once

#include "TaBaseDisplayWidget.h"
#include "TaTextDocumentNodeOptionsWidget.h"

#include <QColor>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextEdit>

class TaTextDocumentNodeCfg;
class TaTemplateContext;

// A block of rich text on a report page, as wide as the page's content. While no options pane is
// open it shows its text with the keywords replaced; while one is open the operator edits the
// template text itself (keywords unreplaced), and every edit is stored in the configuration.
//
// The document reads pictures only from "data:" URLs, each sized before it is decoded; every
// other address (files, resources, network) is answered with a placeholder, so opening a template
// never reads a file it names.
class TaTextDocumentNodeWidget : public QTextEdit, public TaBaseDisplayWidget
{
    Q_OBJECT

public:
    // The configuration is not owned and outlives the widget.
    TaTextDocumentNodeWidget(QWidget* parent, TaTextDocumentNodeCfg* cfg);
    ~TaTextDocumentNodeWidget() override;

    const QString& displayName() const override;
    QWidget* widget(int index) override;
    // Shows the text of another text block of the template; not while the text is being edited.
    bool showConfig(TaBaseEditorNodeCfg* cfg) override;
    bool drawShown(QPainter* painter, const QSize& size) override;
    // Switches to editing: shows the raw text and binds a new pane to this widget.
    TaBaseOptionsWidget* createOptionsWidget(QWidget* parent, bool showPlacementOptions) override;

    // The title of the options pane.
    virtual QString optionsTitle() const;
    // Shows html without counting it as an edit.
    virtual void setDisplayText(const QString& html);

    QSize sizeHint() const override;

    TaTextDocumentNodeCfg* config() const { return m_cfg; }
    TaTextDocumentNodeOptionsWidget* optionsWidget() const { return m_optionsWidget; }
    TaTemplateContext* context() const;

    // Inserts the picture of a file at the cursor, widthPercent of this widget's width wide and
    // floating by floatMode (0 none, 1 left, 2 right); false when the file gives no picture.
    bool insertPicture(const QString& path, int widthPercent, int floatMode);
    // The HTML of such a picture: shown widgetWidth x widthPercent / 100 wide, stored as PNG at
    // most three times that wide. Empty when the picture cannot be stored.
    static QString pictureHtml(const QImage& picture, int widgetWidth, int widthPercent, int floatMode);
    // Takes the keyboard focus and hands the focus of the page view back to this block.
    void returnFocus();

    // The picture shown for every address other than a "data:" URL and for refused pictures.
    static QImage placeholderPicture();

public slots:
    void slotFontSizeChanged(uint aFontSize);
    void slotTextColorChanged(QColor aColor);
    void slotBoldChanged(bool aEnabled);
    void slotItalicChanged(bool aEnabled);
    void slotUnderlineChanged(bool aEnabled);
    void slotAlignmentChanged(Qt::Alignment aAlignment);
    void slotVAlignmentChanged(QTextCharFormat::VerticalAlignment aVAlignment);
    // Shows the format at the cursor in the open pane.
    void slotStateChanged();
    // Editing ended: stores the text and shows it with keywords replaced again.
    void slotOptionsWidgetDestroyed();

protected slots:
    // Stores every edit and marks the template modified.
    virtual void slotTextChanged();

protected:
    QSize viewportSizeHint() const override;
    QVariant loadResource(int type, const QUrl& name) override;

    // The configuration's text with every keyword replaced.
    QString displayedText() const;

private:
    // The document's HTML, or "" for an empty document, into the configuration; true when it
    // changed (then signalWidgetConfigChanged was emitted).
    bool storeText();
    void afterFormatting();

    TaTextDocumentNodeCfg* m_cfg;
    QPointer<TaTextDocumentNodeOptionsWidget> m_optionsWidget;
    // The same pane by address only, for telling which pane is going away.
    const QObject* m_optionsPane = nullptr;
};
