#pragma once

#include <QColor>
#include <QPushButton>

// A swatch button: shows a colour and lets the operator choose another one. It announces only a
// real change of colour.
class TaColorLabel : public QPushButton
{
    Q_OBJECT

public:
    explicit TaColorLabel(QWidget* parent = nullptr);
    ~TaColorLabel() override;

    QColor color() const { return m_color; }
    // Shows the colour; emits nothing.
    void setColor(const QColor& color);

signals:
    void signalColorChanged(QColor aColor);

private slots:
    void slotClicked();

private:
    void updateIcon();

    QColor m_color = Qt::cyan;
};
