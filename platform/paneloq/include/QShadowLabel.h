#pragma once

#include "PaneloqExport.h"

#include <QColor>
#include <QLabel>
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_shadowColor = QColor(0, 0, 0, 96);
    QPoint m_shadowOffset = QPoint(1, 1);
};
