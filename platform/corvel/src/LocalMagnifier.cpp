/*
 * Shows an enlarged piece of the kernel image in a scene item near the pointer. create makes the
 * single instance and its item, update redraws and moves it, and remove or a vanished scene ends
 * it. Both create and update run render, which paints a pixmap from an image fragment and
 * optionally the editor's objects, and then place, which positions the item. The scene may delete
 * the item at any time, so the static methods test the item pointer as well as the instance before
 * using it.
 */
#include "LocalMagnifier.h"

#include "ZuGsEditor.h"
#include "ZuGsObject.h"
#include "ZuKernelData.h"
#include "ZuMagnifierSettings.h"
#include "iZUKernelImage.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

std::unique_ptr<LocalMagnifier> LocalMagnifier::s_magnifier;

void MagnifierItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, m_pixmap);
}

// boundingRect is derived from the pixmap, so the scene must be told before a pixmap of another
// size is stored, or its index would keep the old rectangle. With an equal size a repaint is
// enough.
void MagnifierItem::setPixmap(const QPixmap& pixmap)
{
    if (pixmap.size() != m_pixmap.size())
        prepareGeometryChange();
    m_pixmap = pixmap;
    update();
}

namespace {

constexpr double kMagnifierZ = 5000.0;

// The picture is a small window, never a second image, whatever size a caller passes.
QSize boundedSize(const QSize& size)
{
    return QSize(qBound(1, size.width(), ZuMagnifierSettings::kMaxSidePx),
                 qBound(1, size.height(), ZuMagnifierSettings::kMaxSidePx));
}

} // namespace

void LocalMagnifier::create(const QPointF& pos, const QSize& size, double scale, bool drawObjects, bool keepInView,
                            const QPoint& offset)
{
    // The old magnifier goes even if the checks below then refuse a new one, so a failed create
    // leaves none open.
    remove();
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    if (!editor->scene() || size.isEmpty())
        return;
    s_magnifier.reset(new LocalMagnifier);
    LocalMagnifier& magnifier = *s_magnifier;
    magnifier.m_size = boundedSize(size);
    magnifier.m_scale = ZuMagnifierSettings::boundedScale(scale);
    magnifier.m_drawObjects = drawObjects;
    magnifier.m_keepInView = keepInView;
    magnifier.m_offset = offset;
    magnifier.m_item = new MagnifierItem;
    magnifier.m_item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    magnifier.m_item->setZValue(kMagnifierZ);
    // The scene owns the item from here on, and m_item turns null if the scene deletes it. The
    // item has to be in the scene before place, which asks it for the scene's rectangle.
    editor->scene()->addItem(magnifier.m_item);
    magnifier.render(pos);
    magnifier.place(editor->mapToScene(pos));
}

bool LocalMagnifier::exists()
{
    // A magnifier whose scene went away (and took its picture along) is gone as well.
    if (s_magnifier && !s_magnifier->m_item)
        s_magnifier.reset();
    return s_magnifier != nullptr;
}

void LocalMagnifier::show(bool visible)
{
    if (s_magnifier && s_magnifier->m_item)
        s_magnifier->m_item->setVisible(visible);
}

void LocalMagnifier::update(QPointF& pos, const QPointF& scenePos, const QSize& size)
{
    if (!s_magnifier || !s_magnifier->m_item)
        return;
    // The new size must be stored before render and place, as both work from m_size. An empty size
    // keeps the present one.
    if (!size.isEmpty())
        s_magnifier->m_size = boundedSize(size);
    s_magnifier->render(pos);
    s_magnifier->place(scenePos);
}

void LocalMagnifier::remove()
{
    s_magnifier.reset();
}

// Deleting the item also takes it out of its scene; if the scene was faster, m_item is null and
// the delete does nothing.
LocalMagnifier::~LocalMagnifier()
{
    // The scene may have deleted the item already.
    delete m_item;
}

void LocalMagnifier::render(const QPointF& pos)
{
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    QPixmap picture(m_size);
    picture.fill(Qt::black);
    // Image pixels per magnifier pixel: the screen's zoom times the enlargement.
    const double zoom = editor->scale() * editor->getPixelRatio() * m_scale;
    if (image && zoom > 0.0) {
        // The part of the image that fills the picture, centred on pos. With a zoom of 4 and a
        // picture 200 pixels wide the region is 50 image pixels wide, and for pos.x 100 it starts
        // at 75.
        const QSizeF regionSize(m_size.width() / zoom, m_size.height() / zoom);
        const QRectF region(pos - QPointF(regionSize.width() / 2, regionSize.height() / 2), regionSize);
        // The region is fetched at full resolution (or less when zoomed out) and enlarged by the
        // painter, so that single pixels show as blocks.
        const double fetchScale = qMin(zoom, 1.0);
        const iZUKernelImage::ProxyData fragment = image->getImageFragment(region.toAlignedRect(), fetchScale, false);
        QPainter painter(&picture);
        if (fragment.image) {
            // toAlignedRect rounds outwards, so the fragment may begin before the region: with an
            // offset of 75 and a region starting at 75.5 the target starts at -2 for a zoom of 4,
            // and the picture's edge cuts off the surplus.
            const QRectF target((QPointF(fragment.offset) - region.topLeft()) * zoom,
                                QSizeF(fragment.rect.size()) / fetchScale * zoom);
            painter.drawImage(target, fragment.image->getQImage(fragment.rect));
            // The fragment's image belongs to this method and must outlive the drawImage call
            // above.
            delete fragment.image;
        }
        if (m_drawObjects) {
            QStyleOptionGraphicsItem option;
            const QList<ZuGsObject*> objects = editor->getAllChildGsObjects();
            for (ZuGsObject* object : objects) {
                if (!object->isVisible())
                    continue;
                painter.save();
                // Applied from left to right: object to editor coordinates, then relative to the
                // region's corner, then enlarged. An editor point at x 80 with the region at 75
                // and a zoom of 4 lands at 20.
                painter.setTransform(object->itemTransform(editor) * QTransform::fromTranslate(-region.left(), -region.top())
                                     * QTransform::fromScale(zoom, zoom));
                object->paintWithChildren(&painter, &option, nullptr);
                painter.restore();
            }
        }
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
        // A one-pixel outline reaches one pixel past its rectangle's width and height, so the
        // rectangle is shrunk to keep the right and bottom edges visible.
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    }
    m_item->setPixmap(picture);
}

void LocalMagnifier::place(const QPointF& scenePos)
{
    QPointF topLeft = scenePos + QPointF(m_offset) - QPointF(m_size.width() / 2.0, m_size.height() / 2.0);
    if (m_keepInView && m_item->scene()) {
        const QRectF bounds = m_item->scene()->sceneRect();
        // With bounds from 0 to 1000 and a width of 200, x stays within 0 to 800. The inner qMax
        // covers a scene narrower than the picture, where the upper limit would fall below the
        // lower one; the picture then sticks to the left edge.
        topLeft.setX(qBound(bounds.left(), topLeft.x(), qMax(bounds.left(), bounds.right() - m_size.width())));
        topLeft.setY(qBound(bounds.top(), topLeft.y(), qMax(bounds.top(), bounds.bottom() - m_size.height())));
    }
    m_item->setPos(topLeft);
}
