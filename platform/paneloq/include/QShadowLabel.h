#pragma once

#include "PaneloqExport.h"

#include <QColor>
#include <QLabel>
#include <QMargins>
#include <QPoint>

// A label whose text carries a soft shadow, for section titles of the tool panels.
class PANELOQ_EXPORT QShadowLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QShadowLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit QShadowLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // A title in the given font family and point size.
    QShadowLabel(const QString& fontFamily, int pointSize, QWidget* parent);

    QColor getShadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    QPoint getShadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QPoint& offset);
    // A one-line title given less room than its text draws the whole text in a smaller font (down to
    // three fifths of its size) rather than losing its end: translated titles of the narrow tool
    // panels are often longer than the English ones.
    void setShrinkToFit(bool shrink);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // One line of plain text, the kind whose ink is kept inside the label.
    bool isPlainLine() const;
    // How far the ink of the text and its shadow, drawn in the font, reaches past the start and end
    // of the text's advance.
    QMargins inkOverhang(const QFont& font) const;
    QRect textRect(const QFont& font) const;
    void drawText(QPainter& painter, const QRect& rect, const QColor& color) const;

    bool m_shrinkToFit = false;
    QColor m_shadowColor = QColor(0, 0, 0, 96);
    QPoint m_shadowOffset = QPoint(1, 1);
};
