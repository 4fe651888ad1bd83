#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class TaBaseEditorNodeFactory;

// The form of a tool entry.
struct TaEditorToolWidgetUi
{
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* toolFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* toolIconLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* dotsIconLabel = nullptr;

    void setupUi(QFrame* widget);
};

// One node type in the editor's tool list: icon, name and a grip; a left-button press drags the
// type into the page view.
class TaEditorToolWidget : public QFrame
{
    Q_OBJECT

public:
    // The factory is not owned.
    TaEditorToolWidget(TaBaseEditorNodeFactory* factory, QWidget* parent);
    ~TaEditorToolWidget() override;

    void setText(const QString& text);
    void setIcon(const QIcon& icon);

    TaEditorToolWidgetUi& form() { return m_form; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TaEditorToolWidgetUi m_form;
    TaBaseEditorNodeFactory* m_factory;
};
