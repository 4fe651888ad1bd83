/*
 * Builds the magnifier's graphics items, keeps them beside the pointer and turns a mouse release
 * into the reported rectangle. activate() creates the items hidden, hoverEnterEvent() shows them
 * and subscribes to played frames, and pointer moves and new frames both end in
 * showMagnifiedPixmap() and showPixelValues(). m_lastPosition carries the pointer position over to
 * the frame slot. A null m_magnifier means that no pick is running, so the child pointers are
 * cleared together with it. Event positions serve both as editor coordinates and as image pixels.
 */
#include "TaGsManipWBalance.h"

#include "DvGuiPlineExposure.h"
#include "DvPlineCamera.h"
#include "QtAdvancedStylesheet.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QPen>
#include <QPixmap>
#include <memory>

namespace {

// Z values order siblings only: these place the box, frame, cross and texts within their parent,
// while the magnifier itself is lifted by the editor's overlay level.
constexpr double kMagnifierZ = 101.0;
constexpr double kFrameZ = 102.0;
constexpr double kTextZ = 103.0;
// Tied to the quarter in sampleRect(): half the magnifier's size in image pixels, doubled, fills
// the frame. Change both together.
constexpr double kZoom = 2.0;
constexpr int kCrossHalfLength = 5;
// The values are the mean of this square around the pointer: a single pixel carries the sensor's
// noise, so its readout would jump from frame to frame.
constexpr unsigned kValueWindowPx = 3;
const QColor kBoxColor(49, 49, 49, 255);
const QColor kLabelColor(160, 160, 160, 255);

// Folds "no image" and "invalid image" into null, so that callers have a single case to test.
iZUKernelImage* kernelImage()
{
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    return image && image->isValid() ? image : nullptr;
}

QGraphicsLineItem* crossLine(QGraphicsItem* parent, const QLineF& line, const QPointF& at, const QPen& pen, double z)
{
    auto* item = new QGraphicsLineItem(line, parent);
    item->setPos(at);
    item->setPen(pen);
    item->setZValue(z);
    return item;
}

} // namespace

// Camera and page are held in QPointers, which turn null when the object is deleted;
// isMonochrome() and deactivate() test them before use.
TaGsManipWBalance::TaGsManipWBalance(DvPlineCamera* camera, DvGuiPlineExposure* page, QObject* parent,
                                     QUndoStack* undoStack)
    : ZuGsManipulator(parent, undoStack), m_camera(camera), m_page(page)
{
}

// Unlike deactivate(), this does not call back into the page.
TaGsManipWBalance::~TaGsManipWBalance()
{
    removeMagnifier();
}

void TaGsManipWBalance::activate()
{
    // Provisional: buildMagnifier() below replaces it with the size computed from the font.
    m_magnifierSize = 40;
    const QPixmap pipette(acss::getPathSVG(1, QStringLiteral("pipette-normal.svg")));
    // The hot spot (0, 19) is the pixel of the picture that counts as the pointer position; the
    // cross cursor stands in when the SVG does not load.
    m_cursor = pipette.isNull() ? QCursor(Qt::CrossCursor) : QCursor(pipette, 0, 19);
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    editor->setCursor(m_cursor);
    if (!m_magnifier) {
        m_magnifier = new QGraphicsPixmapItem;
        if (QGraphicsScene* scene = editor->scene()) {
            scene->addItem(m_magnifier);
            // A scene that goes first (the main window closing) takes the magnifier with it.
            connect(scene, &QObject::destroyed, this, &TaGsManipWBalance::forgetMagnifier, Qt::UniqueConnection);
        }
        // Above the editor window, which holds the image and stands at the overlay level.
        m_magnifier->setZValue(ZuGsEditor::kOverlayZ + kMagnifierZ);
    }
    buildMagnifier();
    m_magnifier->hide();
}

// Sizes everything from the font's glyph heights. With h = 8 the magnifier is 8 + 2 * 16 = 40
// high: a margin of 4, three lines of 8 with gaps of 4, and a margin of 4. All items are children
// of m_magnifier, so they move, hide and die with it.
void TaGsManipWBalance::buildMagnifier()
{
    m_font = QFont(QStringLiteral("Segoe UI"));
    m_font.setWeight(50);
    m_font.setPixelSize(11);
    const QFontMetrics metrics(m_font);
    const QRect letter = metrics.tightBoundingRect(QStringLiteral("R"));
    const QRect digits = metrics.tightBoundingRect(QStringLiteral("000"));
    const int h = qMax(letter.height(), digits.height());
    m_textRect = QRect(0, 0, letter.width() + digits.width() + 4, h);
    // A text item's origin lies above its glyphs, so lines are raised by the difference: 11 - 8 =
    // 3 puts the first at y = 1 instead of 4.
    m_textOffset = qMax(0, m_font.pixelSize() - h);
    m_magnifierSize = h + 2 * (h + 8);
    const int size = m_magnifierSize;

    const int width = qMax(m_textRect.width() + 8, size);
    m_valueBox = new QGraphicsRectItem(0, 0, width, size, m_magnifier);
    m_valueBox->setPen(QPen(QBrush(kBoxColor), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_valueBox->setBrush(QBrush(kBoxColor));
    m_valueBox->setPos(-width - 1, 0);
    m_valueBox->setZValue(kMagnifierZ);

    const int lineY[3] = {4 - m_textOffset, h - m_textOffset + 8, 2 * h - m_textOffset + 12};
    const char* const names[3] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QGraphicsSimpleTextItem(QString::fromLatin1(names[i]), m_valueBox);
        m_labels[i]->setFont(m_font);
        m_labels[i]->setBrush(kLabelColor);
        m_labels[i]->setPos(4, lineY[i]);
        m_labels[i]->setZValue(kTextZ);
        m_values[i] = new QGraphicsSimpleTextItem(m_valueBox);
        m_values[i]->setFont(m_font);
        m_values[i]->setBrush(QColor(QStringLiteral("white")));
        m_values[i]->setZValue(kTextZ);
    }

    auto* frame = new QGraphicsRectItem(0, 0, size, size, m_magnifier);
    frame->setZValue(kFrameZ);
    const QPointF centre(size / 2, size / 2);
    const QLineF horizontal(-kCrossHalfLength, 0, kCrossHalfLength, 0);
    const QLineF vertical(0, -kCrossHalfLength, 0, kCrossHalfLength);
    // The cross is drawn twice, black above a white copy shifted by one pixel, so that it stays
    // visible on dark and on bright images.
    crossLine(m_magnifier, horizontal, centre, QPen(), kTextZ);
    crossLine(m_magnifier, vertical, centre, QPen(), kTextZ);
    const QPen white{QColor(QStringLiteral("white"))};
    crossLine(m_magnifier, horizontal, centre + QPointF(1, 1), white, kFrameZ);
    crossLine(m_magnifier, vertical, centre + QPointF(1, 1), white, kFrameZ);
}

void TaGsManipWBalance::removeMagnifier()
{
    if (!m_magnifier)
        return;
    disconnect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout, this,
               &TaGsManipWBalance::slotFrameReadyInKernel);
    // Deleting the item also takes it out of its scene and deletes its children, so the pointers
    // to them must be cleared right after.
    delete m_magnifier;
    forgetMagnifier();
}

// Deletes nothing, as it also runs when the scene has already destroyed the items.
void TaGsManipWBalance::forgetMagnifier()
{
    m_magnifier = nullptr;
    m_valueBox = nullptr;
    for (int i = 0; i < 3; ++i)
        m_values[i] = m_labels[i] = nullptr;
}

void TaGsManipWBalance::deactivate()
{
    removeMagnifier();
    if (m_page)
        static_cast<DvGuiPlineExposure*>(m_page.data())->setPipetteActive(false);
}

// Uses rect() and not boundingRect(), which would add the pen's width and shift the box against
// the place buildMagnifier() gave it.
int TaGsManipWBalance::boxWidth() const
{
    return m_valueBox ? int(m_valueBox->rect().width()) : m_magnifierSize;
}

bool TaGsManipWBalance::isMonochrome() const
{
    return m_camera && m_camera->getCameraParam(m_camera->getActiveDevice(), ZuPhotoDeviceDriver::CamParamMonochrome).toBool();
}

void TaGsManipWBalance::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (!m_magnifier)
        return;
    const bool mono = isMonochrome();
    m_labels[0]->setText(mono ? QStringLiteral("L") : QStringLiteral("R"));
    for (int i = 1; i < 3; ++i) {
        m_labels[i]->setVisible(!mono);
        m_values[i]->setVisible(!mono);
    }
    m_magnifier->show();
    const QPointF position = event->pos();
    showMagnifiedPixmap(position);
    showPixelValues(position);

    QPointF p = ZuGsEditor::getInstance()->mapToScene(position) - QPointF(m_magnifierSize, m_magnifierSize);
    m_flipX = m_flipY = false;
    if (p.x() - boxWidth() - 1 <= 0) {
        p.rx() += m_magnifierSize;
        m_flipX = true;
        m_valueBox->setPos(m_magnifierSize, 0);
    }
    if (p.y() <= 0) {
        p.ry() += m_magnifierSize;
        m_flipY = true;
    }
    m_magnifier->setPos(p);
    // Runs at every entry; without the unique connection each frame would be handled once per
    // entry.
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout, this,
            &TaGsManipWBalance::slotFrameReadyInKernel, Qt::UniqueConnection);
    m_lastPosition = position;
    event->accept();
}

void TaGsManipWBalance::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_magnifier)
        moveMagnifier(event->pos());
    event->accept();
}

void TaGsManipWBalance::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_magnifier)
        moveMagnifier(event->pos());
    event->accept();
}

// The flip flags make a flip stick, so the magnifier does not jump to and fro near a border. With
// size and box width 40, and scene and editor coordinates equal, it flips at pointer x <= 81; in
// an editor 640 wide it returns once x + 81 >= 640, that is from x = 559.
void TaGsManipWBalance::moveMagnifier(const QPointF& position)
{
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    const int size = m_magnifierSize;
    const int width = boxWidth();
    QPointF p = editor->mapToScene(position) - QPointF(size, size);
    if (p.x() - width - 1 <= 0 || m_flipX) {
        p.rx() += size;
        m_valueBox->setPos(size, 0);
        m_flipX = true;
    }
    if (p.y() <= 0 || m_flipY) {
        p.ry() += size;
        m_flipY = true;
    }
    const QPointF farCorner = editor->mapFromScene(QPointF(p.x() + width + size + 1, p.y() + size));
    const QRectF bounds = editor->boundingRect();
    if (farCorner.x() >= bounds.width() && m_flipX) {
        p.rx() -= size;
        m_valueBox->setPos(-width - 1, 0);
        m_flipX = false;
    }
    if (farCorner.y() >= bounds.height() && m_flipY) {
        p.ry() -= size;
        m_flipY = false;
    }
    m_magnifier->setPos(p);
    showMagnifiedPixmap(position);
    m_lastPosition = position;
    showPixelValues(position);
}

// The items and the frame connection stay, so the next entry has nothing to rebuild.
void TaGsManipWBalance::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_magnifier)
        m_magnifier->hide();
    event->accept();
}

// Qt delivers the release only to an item that accepted the press.
void TaGsManipWBalance::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void TaGsManipWBalance::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (!m_magnifier)
        return;
    // Ends the pick even when the release lies outside the image; further releases do nothing
    // until activate() builds a new magnifier. Removing it before the signal means a receiver that
    // calls deactivate() finds no items left to delete.
    removeMagnifier();
    const QRect area = balanceArea(event->pos());
    if (!area.isEmpty())
        emit signalWBFinished(area);
}

void TaGsManipWBalance::keyPressEvent(QKeyEvent*)
{
}

void TaGsManipWBalance::keyReleaseEvent(QKeyEvent*)
{
}

// Both corners are inclusive: a size of 40 gives q = 10 and a square of 21 by 21 pixels.
QRect TaGsManipWBalance::sampleRect(const QPointF& position) const
{
    const int q = m_magnifierSize / 4;
    const QPoint p = position.toPoint();
    return QRect(QPoint(p.x() - q, p.y() - q), QPoint(p.x() + q, p.y() + q));
}

QRect TaGsManipWBalance::balanceArea(const QPointF& position) const
{
    const iZUKernelImage* image = kernelImage();
    // The point itself must be inside. Clipping alone would let a release at x = 645 beside an
    // image 640 wide report the strip from 635 to 639.
    if (!image || !image->getImageArea().contains(position.toPoint()))
        return QRect();
    return sampleRect(position) & image->getImageArea();
}

// Refreshes at the last pointer position, so the picture and values follow the live image while
// the mouse rests.
void TaGsManipWBalance::slotFrameReadyInKernel(qlonglong)
{
    if (!m_magnifier)
        return;
    showMagnifiedPixmap(m_lastPosition);
    showPixelValues(m_lastPosition);
}

void TaGsManipWBalance::showMagnifiedPixmap(const QPointF& position)
{
    iZUKernelImage* image = kernelImage();
    if (!image || !m_magnifier)
        return;
    const QRect region = sampleRect(position) & image->getImageArea();
    if (region.isEmpty())
        return;
    const iZUKernelImage::ProxyData fragment = image->getImageFragment(region, kZoom, false);
    // The fragment's image belongs to the caller; the unique_ptr frees it on every return path.
    const std::unique_ptr<ZuImage> picture(fragment.image);
    if (!picture)
        return;
    const QImage copy = picture->getQImage(fragment.rect);
    if (!copy.isNull())
        m_magnifier->setPixmap(QPixmap::fromImage(copy));
}

void TaGsManipWBalance::showPixelValues(const QPointF& position)
{
    iZUKernelImage* image = kernelImage();
    if (!image || !m_valueBox)
        return;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    const QPoint p = position.toPoint();
    image->getDataAt(p.x(), p.y(), red, green, blue, false, kValueWindowPx);
    const int width = boxWidth();
    const int h = m_textRect.height();
    // Must match the line positions in buildMagnifier(), or values and labels no longer line up.
    const int lineY[3] = {4 - m_textOffset, h - m_textOffset + 8, 2 * h - m_textOffset + 12};
    const float values[3] = {red, green, blue};
    const int lines = isMonochrome() ? 1 : 3;
    for (int i = 0; i < lines; ++i) {
        // Maps 0..1 to 0..255, cutting off decimals: 0.5 gives 127, and anything above 1 shows
        // 255.
        m_values[i]->setText(QString::number(int(qBound(0.0f, values[i], 1.0f) * 255.0f)));
        m_values[i]->setPos(width - 4 - m_values[i]->boundingRect().width(), lineY[i]);
    }
}

// Empty without a magnifier, otherwise three entries, as the lines hidden for a monochrome camera
// are included.
QStringList TaGsManipWBalance::valueTexts() const
{
    QStringList texts;
    for (QGraphicsSimpleTextItem* value : m_values) {
        if (value)
            texts.append(value->text());
    }
    return texts;
}
