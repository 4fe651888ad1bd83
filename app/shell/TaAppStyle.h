#pragma once

#include <QProxyStyle>

// The proxy style over the chosen Qt style: pressed buttons keep their contents in place and
// disabled icons keep their colours.
class TaAppStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit TaAppStyle(QStyle* baseStyle = nullptr);
    ~TaAppStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
};
