#pragma once

#include <QPixmap>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The form of a tool group.
struct TaEditorToolComboUi
{
    QVBoxLayout* verticalLayout_3 = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* toolFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* toolIconLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* arrowIconLabel = nullptr;
    QFrame* contentsFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;

    void setupUi(QWidget* widget);
};

// A collapsible group of tools in the editor's side panel: a click on its head opens or closes
// it, and it closes when it loses the focus.
class TaEditorToolCombo : public QWidget
{
    Q_OBJECT

public:
    explicit TaEditorToolCombo(QWidget* parent = nullptr);
    ~TaEditorToolCombo() override;

    void setText(const QString& text);
    void setIcon(const QIcon& icon);
    QWidget* contentsFrame() const;
    const TaEditorToolComboUi& form() const { return m_form; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setOpen(bool open);

    TaEditorToolComboUi m_form;
    QPixmap m_collapsedArrow;
    QPixmap m_expandedArrow;
};
