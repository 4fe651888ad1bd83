#pragma once

#include "PaneloqExport.h"

#include <QCheckBox>

// A check box whose text breaks into lines at its words when its row is narrower than the text,
// for the narrow tool panels: in the main window's large font a translated option ("Сглаженные
// швы", "Corregir viñeteado") is wider than the panel, and a plain check box cuts it off. The
// indicator stands before the first line, and the whole box, every line of its text included, is
// clicked as one.
class PANELOQ_EXPORT TaWrappingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TaWrappingCheckBox(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    // From the box's start edge to where its text begins: indicator and spacing.
    int textIndent() const;
    QRect textRect(const QRect& box) const;
};
