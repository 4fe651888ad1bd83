#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class TaReportNode;
class TaTemplateContext;

// The form of a wrapper: left margin, content column, right margin.
struct TaNodeWrapperWidgetUi
{
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* leftMargin = nullptr;
    QVBoxLayout* contentVerticalLayout = nullptr;
    QFrame* rightMargin = nullptr;

    void setupUi(QWidget* widget);
};

// A node's widget on a page, between the page's left and right margins. Made per placement; the
// page or scene that shows it owns it.
class TaNodeWrapperWidget : public QWidget
{
    Q_OBJECT

public:
    // Both margins get the context's margin width (the default page's when context is null).
    TaNodeWrapperWidget(QWidget* parent, TaReportNode* node, TaTemplateContext* context);
    ~TaNodeWrapperWidget() override;

    // Puts the content into the column; content is forgotten when it is destroyed.
    void setContentWidget(QWidget* content);
    QWidget* contentWidget() const { return m_content; }
    // Where the layout puts the content: between the margins, the wrapper's full height. Known
    // without the layout having run, which a wrapper that is never shown leaves undone.
    QRect contentArea() const;
    TaReportNode* node() const { return m_node; }

    // Resizes the wrapper to its size hint.
    void updateSize();
    // The widget's size hint, its height taken from the content's size hint when there is one.
    QSize sizeHint() const override;

    const TaNodeWrapperWidgetUi& form() const { return m_form; }

private:
    TaNodeWrapperWidgetUi m_form;
    TaReportNode* m_node;
    QPointer<QWidget> m_content;
    int m_margin = 0;
};
