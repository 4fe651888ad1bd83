#pragma once

#include "TaBaseDisplayWidget.h"

#include <QPixmap>
#include <QWidget>

class TaPictureBlockCfg;
class TaTemplateContext;

// What the camera image block and the image block share on a page: a picture, turned by a
// quarter turn if wanted, drawn at a share of the painted width (never taller than the page's
// content) and placed left, centred or right. Without a picture a placeholder is drawn at a
// fifth of the width. The block is as wide as the page's content and as high as the picture it
// draws, at least 20.
//
// The picture is always fitted to the widget's own rectangle, whatever part of it is repainted.
class TaPictureBlockWidget : public QWidget, public TaBaseDisplayWidget
{
    Q_OBJECT

public:
    static constexpr int kMinimumHeight = 20;
    static constexpr double kPlaceholderFraction = 0.2;

    ~TaPictureBlockWidget() override;

    // A single part: the widget itself.
    QWidget* widget(int index) override;
    QSize sizeHint() const override;
    bool drawShown(QPainter* painter, const QSize& size) override;

    int alignment() const { return m_alignment; }
    int widthPercent() const { return m_widthPercent; }
    float widthFraction() const { return m_widthFraction; }
    int rotation() const { return m_rotation; }
    const QPixmap& picture() const { return m_picture; }
    // The placeholder drawn while there is no picture.
    const QPixmap& placeholder() const;
    TaTemplateContext* context() const;

    // Where the picture (or the placeholder) is drawn in an area of that width.
    QRect pictureRect(int paintedWidth) const;
    // A size of that rotation (width and height swapped for 90 and 270 degrees) fitted into
    // width x height keeping its proportions.
    static QSize fittedSize(const QSize& size, int rotation, int width, int height);

public slots:
    void slotWidthChanged(int aWidth);
    void slotAlignmentChanged(Qt::Alignment aAlignment);
    void slotRotateAngleChanged(int aAngle);

protected:
    // The placement comes from cfg; the placeholder is drawn from the style's empty picture at
    // placeholderSize.
    TaPictureBlockWidget(QWidget* parent, TaPictureBlockCfg* cfg, const QSize& placeholderSize);

    void paintEvent(QPaintEvent* event) override;
    void setPicture(const QPixmap& picture);
    // Stores the widget's state in the configuration.
    virtual void writeBack() = 0;
    // After an option changed: writes back and tells the page view.
    void optionChanged();
    // The placement of the widget written into cfg; true when something changed.
    bool writePlacement(TaPictureBlockCfg* cfg) const;
    // Takes the placement of cfg, as the constructor takes it.
    void showPlacement(TaPictureBlockCfg* cfg);

private:
    const QPixmap& shownPicture() const;
    // The shown picture turned by the rotation; made once per picture and angle.
    const QPixmap& turnedPicture() const;
    int contentHeight() const;

    TaTemplateContext* m_context;
    int m_alignment;
    QPixmap m_picture;
    int m_widthPercent;
    float m_widthFraction;
    int m_rotation;
    QSize m_placeholderSize;
    mutable QPixmap m_placeholder;
    mutable QPixmap m_turned;
    mutable qint64 m_turnedKey = 0;
    mutable int m_turnedAngle = 0;
};
