#pragma once

#include <QPushButton>

class QIcon;
class QLabel;

// A checkable tool button of the statistics window: the block's icon at 24 x 24 and its name,
// side by side, 48 pixels high. Made without a parent; the layout that takes it gives it one.
class TaStatisticsToolIconButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int kHeight = 48;
    static constexpr int kIconSize = 24;

    TaStatisticsToolIconButton(const QString& text, const QIcon& icon, QWidget* parent = nullptr);

    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }

protected:
    bool event(QEvent* event) override;

private:
    QLabel* m_iconLabel;
    QLabel* m_textLabel;
};
