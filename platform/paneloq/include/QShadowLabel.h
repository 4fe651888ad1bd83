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
    // A one-line label given less room than its text draws the whole text in a smaller font (down to
    // three fifths of its size) rather than losing its end: a caption that shares its narrow row
    // with a value. A tool panel's title wraps instead (below).
    void setShrinkToFit(bool shrink);
    // The font the text is drawn in at the label's present width: the label's own, or the smaller
    // one a caption that shrinks to fit takes.
    QFont shownFont() const;

    // A title with word wrap (setWordWrap) keeps its font and breaks into lines where its row is
    // narrower than the text: at its blanks, hyphens and soft hyphens, and inside a word only
    // where one word alone is wider than the row. The label is as tall as its lines at the width
    // it has, in every layout, so that nothing below it is covered or cut.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Plain text, the kind whose ink is kept inside the label.
    bool isPlainText() const;
    // One line of plain text.
    bool isPlainLine() const;
    // Plain text broken into lines at the label's width.
    bool isWrappedText() const;
    // The height of the lines of a wrapped text laid out in lines of the given width.
    int wrappedTextHeight(int lineWidth) const;
    // The narrowest width of the label that shows a wrapped text on one line.
    int oneLineWidth() const;
    // What the label adds around its text's width and height.
    int horizontalFrame() const;
    int verticalFrame() const;
    void keepHeightForWidth();
    // How far the ink of the text and its shadow, drawn in the font, reaches past the start and end
    // of the text's advance.
    QMargins inkOverhang(const QFont& font) const;
    QRect textRect(const QFont& font) const;
    void drawText(QPainter& painter, const QRect& rect, const QColor& color) const;
    void drawWrappedText(QPainter& painter, const QRect& rect, const QColor& color) const;

    bool m_shrinkToFit = false;
    QColor m_shadowColor = QColor(0, 0, 0, 96);
    QPoint m_shadowOffset = QPoint(1, 1);
};
