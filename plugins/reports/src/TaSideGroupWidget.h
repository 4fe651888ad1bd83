#pragma once

#include <QFrame>

class QHBoxLayout;

// A row of controls in an options pane.
class TaSideGroupWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TaSideGroupWidget(QWidget* parent = nullptr);
    ~TaSideGroupWidget() override;

    void addWidget(QWidget* widget);

private:
    QHBoxLayout* m_layout;
};
