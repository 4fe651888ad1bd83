#pragma once

#include <QImage>
#include <QPushButton>
#include <QRgb>
#include <memory>

// A flat button that paints an SVG icon recoloured for its state: normal, under the mouse, pressed
// and disabled. Without an icon it paints nothing at all, not even the button.
class TaBaseButtonIcon : public QPushButton
{
    Q_OBJECT

public:
    explicit TaBaseButtonIcon(QWidget* parent = nullptr);
    ~TaBaseButtonIcon() override;

    // The state colours are opaque (alpha ignored) and take effect at the next setSvgIcon.
    void setNormalColor(QRgb color) { m_normalColor = color; }
    void setHoverColor(QRgb color) { m_hoverColor = color; }
    void setPressedColor(QRgb color) { m_pressedColor = color; }
    void setDisabledColor(QRgb color) { m_disabledColor = color; }

    // Renders the icon once per state colour, replacing the images made before.
    void setSvgIcon(const QString& path);
    QString svgIcon() const { return m_svgPath; }
    int iconSide() const { return m_iconSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage* renderState(QRgb color) const;

    QRgb m_normalColor = 0;
    QRgb m_hoverColor = 0;
    QRgb m_pressedColor = 0;
    QRgb m_disabledColor = 0;
    QString m_svgPath;
    int m_iconSize = 16;
    std::unique_ptr<QImage> m_normalImage;
    std::unique_ptr<QImage> m_hoverImage;
    std::unique_ptr<QImage> m_pressedImage;
    std::unique_ptr<QImage> m_disabledImage;
};

// The 22 x 22 form of the icon button, for buttons laid over a page (the delete button of a
// selected block).
class TaTransparentIconButton : public TaBaseButtonIcon
{
    Q_OBJECT

public:
    explicit TaTransparentIconButton(QWidget* parent = nullptr);
};
