/*
 * Draws a picture, or a placeholder while there is none, at a share of the available width, turned
 * and aligned as the configuration says. The placement is copied from the configuration into
 * members; the option slots change those members and end in optionChanged(), which has the
 * subclass write them back. Painting and sizeHint() work from the same members and the same
 * limits, so the height asked of the layout suits the picture drawn. The placeholder and the
 * turned picture are made on demand and kept.
 */
#include "TaPictureBlockWidget.h"

#include "QtAdvancedStylesheet.h"
#include "TaPictureBlockCfg.h"
#include "TaTemplateContext.h"

#include <QPainter>
#include <QTransform>

namespace {

// The style's picture, or a plain frame with a cross where the style has none.
QPixmap emptyPicture(const QSize& size)
{
    QPixmap picture = acss::createPixmap(acss::ReportIcons, QStringLiteral("Icons/EmptyImage.svg"), size,
                                         acss::ButtonPlain);
    if (!picture.isNull())
        return picture;
    picture = QPixmap(size);
    picture.fill(QColor(QStringLiteral("#EEEEEE")));
    QPainter painter(&picture);
    painter.setPen(QColor(QStringLiteral("#9E9E9E")));
    // drawRect() with a one pixel pen covers one pixel more than the rectangle's width and height;
    // without the -1 the right and bottom edges would fall outside the pixmap.
    const QRect frame = picture.rect().adjusted(0, 0, -1, -1);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.bottomLeft(), frame.topRight());
    return picture;
}

bool isQuarterTurn(int rotation)
{
    return rotation == 90 || rotation == 270;
}

} // namespace

TaPictureBlockWidget::TaPictureBlockWidget(QWidget* parent, TaPictureBlockCfg* cfg, const QSize& placeholderSize)
    : QWidget(parent)
    , m_context(cfg ? cfg->context() : nullptr)
    , m_alignment(cfg ? cfg->alignment() : TaPictureBlockCfg::kDefaultAlignment)
    , m_widthPercent(cfg ? cfg->widthPercent() : TaPictureBlockCfg::kDefaultWidthPercent)
    , m_widthFraction(float(m_widthPercent) / 100.0f)
    , m_rotation(cfg ? cfg->rotation() : 0)
    , m_placeholderSize(placeholderSize)
{
    m_signals = new TaBaseDisplayWidgetSignals;
    // Minimum makes the height of sizeHint() a lower bound, so a layout may stretch the block but
    // not squeeze the picture.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

TaPictureBlockWidget::~TaPictureBlockWidget() = default;

QWidget* TaPictureBlockWidget::widget(int /*index*/)
{
    return this;
}

TaTemplateContext* TaPictureBlockWidget::context() const
{
    return m_context;
}

int TaPictureBlockWidget::contentHeight() const
{
    return m_context ? m_context->contentHeight() : TaTemplateContext::kDefaultContentHeight;
}

const QPixmap& TaPictureBlockWidget::placeholder() const
{
    if (m_placeholder.isNull())
        m_placeholder = emptyPicture(m_placeholderSize);
    return m_placeholder;
}

const QPixmap& TaPictureBlockWidget::shownPicture() const
{
    return m_picture.isNull() ? placeholder() : m_picture;
}

const QPixmap& TaPictureBlockWidget::turnedPicture() const
{
    const QPixmap& shown = shownPicture();
    if (m_rotation == 0)
        return shown;
    // The cache key changes with the pixmap, so going from the placeholder to a picture remakes
    // the turned copy just as a new angle does. At quarter turns pixels map one to one, so the
    // fast transformation loses nothing.
    if (m_turned.isNull() || m_turnedKey != shown.cacheKey() || m_turnedAngle != m_rotation) {
        m_turned = shown.transformed(QTransform().rotate(m_rotation), Qt::FastTransformation);
        m_turnedKey = shown.cacheKey();
        m_turnedAngle = m_rotation;
    }
    return m_turned;
}

void TaPictureBlockWidget::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // Frees the old turned copy at once. Layout and repaint are left to the caller.
    m_turned = QPixmap();
}

QSize TaPictureBlockWidget::fittedSize(const QSize& size, int rotation, int width, int height)
{
    // Swapped before fitting, so that the limits apply to the picture as it is seen: 640x480 at 90
    // degrees is 480x640, and fitted into 400x600 it becomes 400x533.
    const QSize turned = isQuarterTurn(rotation) ? size.transposed() : size;
    return turned.scaled(width, height, Qt::KeepAspectRatio);
}

QRect TaPictureBlockWidget::pictureRect(int paintedWidth) const
{
    const bool placeholderShown = m_picture.isNull();
    const int targetWidth = placeholderShown ? int(paintedWidth * kPlaceholderFraction)
                                             : int(float(paintedWidth) * m_widthFraction);
    // The content height can make the picture narrower than targetWidth, so the alignment below
    // uses the fitted size. A 640x480 picture at 50% of 700 is 350x262 and stands at x 175 when
    // centred, at 350 when right.
    const QSize size = turnedPicture().size().scaled(targetWidth, contentHeight(), Qt::KeepAspectRatio);
    int x = 0;
    if (m_alignment & Qt::AlignHCenter)
        x = (paintedWidth - size.width()) / 2;
    else if (m_alignment & Qt::AlignRight)
        x = paintedWidth - size.width();
    return QRect(QPoint(x, 0), size);
}

void TaPictureBlockWidget::paintEvent(QPaintEvent* /*event*/)
{
    // The widget's own rectangle, not the repainted part of it: a partial repaint must draw the
    // picture at the same size and place as a whole one.
    QPainter painter(this);
    drawShown(&painter, size());
}

bool TaPictureBlockWidget::drawShown(QPainter* painter, const QSize& size)
{
    painter->save();
    if (m_rotation != 0)
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Just the width of size counts; the height limit comes from the page's content.
    painter->drawPixmap(pictureRect(size.width()), turnedPicture());
    painter->restore();
    return true;
}

QSize TaPictureBlockWidget::sizeHint() const
{
    const int contentWidth = TaTemplateContext::contentWidthOf(m_context);
    const bool placeholderShown = m_picture.isNull();
    const int limit = placeholderShown ? int(contentWidth * kPlaceholderFraction)
                                       : int(float(contentWidth) * m_widthFraction);
    // Works on the size alone, so asking for the hint does not create the turned pixmap.
    const QSize fitted = fittedSize(shownPicture().size(), m_rotation, limit, contentHeight());
    return QSize(contentWidth, qMax(kMinimumHeight, fitted.height()));
}

void TaPictureBlockWidget::slotWidthChanged(int aWidth)
{
    m_widthPercent = aWidth;
    m_widthFraction = float(aWidth) / 100.0f;
    optionChanged();
}

void TaPictureBlockWidget::slotAlignmentChanged(Qt::Alignment aAlignment)
{
    m_alignment = int(aAlignment);
    optionChanged();
}

void TaPictureBlockWidget::slotRotateAngleChanged(int aAngle)
{
    m_rotation = aAngle;
    optionChanged();
}

void TaPictureBlockWidget::optionChanged()
{
    // Written back before the signal, so that a receiver reading the configuration finds the new
    // values.
    writeBack();
    updateGeometry();
    update();
    emit m_signals->signalWidgetChanged();
}

void TaPictureBlockWidget::showPlacement(TaPictureBlockCfg* cfg)
{
    // cfg must not be null here, unlike in the constructor. Nothing is written back or emitted,
    // since the values come from the configuration itself.
    m_context = cfg->context();
    m_alignment = cfg->alignment();
    m_widthPercent = cfg->widthPercent();
    m_widthFraction = float(m_widthPercent) / 100.0f;
    m_rotation = cfg->rotation();
    updateGeometry();
}

bool TaPictureBlockWidget::writePlacement(TaPictureBlockCfg* cfg) const
{
    if (!cfg)
        return false;
    bool changed = cfg->setAlignment(m_alignment);
    // The setter stands before the ||, since the other way round an earlier change would skip the
    // call and the rotation would not be stored.
    changed = cfg->setRotation(m_rotation) || changed;
    changed = cfg->setWidthPercent(m_widthPercent) || changed;
    return changed;
}
