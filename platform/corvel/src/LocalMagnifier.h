#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <memory>

// The picture item of the magnifier; a graphics object, so that the magnifier notices when its
// scene deleted it.
class MagnifierItem : public QGraphicsObject
{
public:
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_pixmap.size()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    void setPixmap(const QPixmap& pixmap);

private:
    QPixmap m_pixmap;
};

// The kernel's local magnifier, one per process: a picture beside the pointer that shows the image
// around a point of the editor enlarged. It lives in the editor's scene above everything else,
// at a fixed screen size whatever the zoom.
class LocalMagnifier
{
public:
    // Replaces any open magnifier. pos is in editor-item coordinates; scale is the enlargement
    // over what the screen shows now; offset places the picture's centre relative to the pointer
    // in screen pixels. With drawObjects the editor's graphics objects are drawn over the image;
    // with keepInView the picture stays inside the scene's rectangle. Sides are cut to
    // 1..ZuMagnifierSettings::kMaxSidePx and the scale to the settings' bounds whatever the caller
    // passes, so that the picture's allocation stays small.
    static void create(const QPointF& pos, const QSize& size, double scale, bool drawObjects, bool keepInView,
                       const QPoint& offset);
    static bool exists();
    static void show(bool visible);
    // Follows the pointer: pos in editor-item coordinates, scenePos where the pointer is. A
    // non-empty size resizes the picture.
    static void update(QPointF& pos, const QPointF& scenePos, const QSize& size);
    static void remove();

    ~LocalMagnifier();

private:
    LocalMagnifier() = default;
    void render(const QPointF& pos);
    void place(const QPointF& scenePos);

    static std::unique_ptr<LocalMagnifier> s_magnifier;

    QPointer<MagnifierItem> m_item;
    QSize m_size;
    double m_scale = 2.0;
    bool m_drawObjects = false;
    bool m_keepInView = true;
    QPoint m_offset;
};
