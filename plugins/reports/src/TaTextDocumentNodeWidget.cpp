#include "TaTextDocumentNodeWidget.h"

#include "TaFontSubstitution.h"
#include "TaReportPictureReader.h"
#include "TaTemplateContext.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeOptionsWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr int kMinimumHeight = 10;
// The weight from which the pane shows a text as bold, and the weights its bold button sets.
constexpr int kBoldFrom = 58;
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;

} // namespace

TaTextDocumentNodeWidget::TaTextDocumentNodeWidget(QWidget* parent, TaTextDocumentNodeCfg* cfg)
    : QTextEdit(parent)
    , m_cfg(cfg)
{
    m_signals = new TaBaseDisplayWidgetSignals;
    const int width = TaTemplateContext::contentWidthOf(context());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFixedWidth(width);
    document()->setTextWidth(width);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, &TaTextDocumentNodeWidget::slotTextChanged);

    TaFontSubstitution::install();
    QFont font(TaFontSubstitution::reportFamily());
    font.setPixelSize(12);
    document()->setDefaultFont(font);
    setTextColor(QColor(QStringLiteral("black")));

    setDisplayText(displayedText());
}

TaTextDocumentNodeWidget::~TaTextDocumentNodeWidget()
{
    // No slot of a half-destroyed widget may run: the pane's destruction and the document's
    // signals must not reach it any more.
    disconnect(this, nullptr, this, nullptr);
    if (m_optionsWidget)
        disconnect(m_optionsWidget, nullptr, this, nullptr);
}

const QString& TaTextDocumentNodeWidget::displayName() const
{
    // Translated at first use, when the plug-in's translation is installed.
    static const QString name = tr("Text document");
    return name;
}

QWidget* TaTextDocumentNodeWidget::widget(int /*index*/)
{
    return this;
}

bool TaTextDocumentNodeWidget::showConfig(TaBaseEditorNodeCfg* cfg)
{
    auto* text = qobject_cast<TaTextDocumentNodeCfg*>(cfg);
    // The width, and so the height, of the text comes from the template's page.
    if (!text || m_optionsWidget || text->context() != context())
        return false;
    m_cfg = text;
    {
        // The printer shows block after block: the document alone takes each text, without the
        // edit's cursor and scroll bars following it (the size is read from the document).
        const QSignalBlocker blocker(this);
        const QSignalBlocker layoutBlocker(document()->documentLayout());
        document()->setHtml(displayedText());
    }
    updateGeometry();
    return true;
}

bool TaTextDocumentNodeWidget::drawShown(QPainter* painter, const QSize& size)
{
    // What the paint event draws, less the cursor and selection a printed text has not: the
    // document in the viewport, in the palette the style sheet gives, clipped to the widget.
    ensurePolished();
    const QRect area = QRect(QPoint(0, 0), size).marginsRemoved(QMargins(frameWidth(), frameWidth(), frameWidth(),
                                                                          frameWidth()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(QPointF(0, 0), QSizeF(area.size()));
    painter->save();
    painter->translate(area.topLeft());
    painter->setClipRect(context.clip, Qt::IntersectClip);
    document()->documentLayout()->draw(painter, context);
    painter->restore();
    return true;
}

TaBaseOptionsWidget* TaTextDocumentNodeWidget::createOptionsWidget(QWidget* parent, bool /*showPlacementOptions*/)
{
    setDisplayText(m_cfg ? m_cfg->text() : QString());
    auto* pane = new TaTextDocumentNodeOptionsWidget(optionsTitle(), parent, context());
    pane->setTextEdit(this);
    m_optionsWidget = pane;
    m_optionsPane = pane;
    connect(pane, &QObject::destroyed, this, &TaTextDocumentNodeWidget::slotOptionsWidgetDestroyed);
    if (document()->isEmpty()) {
        setFontPointSize(12.0);
        setFontFamily(TaFontSubstitution::reportFamily());
    }
    slotStateChanged();

    connect(pane, &TaTextDocumentNodeOptionsWidget::signalFontSizeChanged, this,
            &TaTextDocumentNodeWidget::slotFontSizeChanged);
    connect(pane, &TaTextDocumentNodeOptionsWidget::signalTextColorChanged, this,
            &TaTextDocumentNodeWidget::slotTextColorChanged);
    connect(pane, &TaTextDocumentNodeOptionsWidget::signalBoldChanged, this, &TaTextDocumentNodeWidget::slotBoldChanged);
    connect(pane, &TaTextDocumentNodeOptionsWidget::signalItalicChanged, this,
            &TaTextDocumentNodeWidget::slotItalicChanged);
    connect(pane, &TaTextDocumentNodeOptionsWidget::signalUnderlineChanged, this,
            &TaTextDocumentNodeWidget::slotUnderlineChanged);
    connect(pane, &TaTextDocumentNodeOptionsWidget::signalAlignmentChanged, this,
            &TaTextDocumentNodeWidget::slotAlignmentChanged);
    connect(pane, &TaTextDocumentNodeOptionsWidget::signalVAlignmentChanged, this,
            &TaTextDocumentNodeWidget::slotVAlignmentChanged);
    // Unique: a block is selected many times, and each pane would otherwise add a connection.
    connect(this, &QTextEdit::currentCharFormatChanged, this, &TaTextDocumentNodeWidget::slotStateChanged,
            Qt::UniqueConnection);
    connect(this, &QTextEdit::cursorPositionChanged, this, &TaTextDocumentNodeWidget::slotStateChanged,
            Qt::UniqueConnection);

    pane->setConfig(m_cfg);
    return pane;
}

QString TaTextDocumentNodeWidget::optionsTitle() const
{
    return tr("Text");
}

void TaTextDocumentNodeWidget::setDisplayText(const QString& html)
{
    const QSignalBlocker blocker(this);
    setHtml(html);
}

QSize TaTextDocumentNodeWidget::sizeHint() const
{
    return QAbstractScrollArea::sizeHint();
}

QSize TaTextDocumentNodeWidget::viewportSizeHint() const
{
    const QSizeF size = document()->size();
    return QSize(qRound(size.width()), qRound(size.height()));
}

TaTemplateContext* TaTextDocumentNodeWidget::context() const
{
    return m_cfg ? m_cfg->context() : nullptr;
}

QString TaTextDocumentNodeWidget::displayedText() const
{
    QString text = m_cfg ? m_cfg->text() : QString();
    if (TaTemplateContext* ctx = context())
        ctx->keywords().replaceKeywords(text);
    return text;
}

bool TaTextDocumentNodeWidget::insertPicture(const QString& path, int widthPercent, int floatMode)
{
    const QImage picture = TaReportPictureReader::readFile(path);
    if (picture.isNull())
        return false;
    const QString html = pictureHtml(picture, width(), widthPercent, floatMode);
    if (html.isEmpty())
        return false;
    insertHtml(html);
    returnFocus();
    return true;
}

QString TaTextDocumentNodeWidget::pictureHtml(const QImage& picture, int widgetWidth, int widthPercent, int floatMode)
{
    const int shownWidth = widgetWidth * widthPercent / 100;
    // Three times the shown width keeps the picture sharp in print without bloating the template.
    QImage stored = picture;
    if (stored.width() > 3 * shownWidth)
        stored = stored.scaledToWidth(3 * shownWidth, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    if (stored.isNull() || !buffer.open(QIODevice::WriteOnly) || !stored.save(&buffer, "PNG"))
        return QString();
    QString floatText = QStringLiteral("style=\"float:none;\"");
    if (floatMode == 1)
        floatText = QStringLiteral("style=\"float:left;\"");
    else if (floatMode == 2)
        floatText = QStringLiteral("style=\"float:right;\"");
    return QStringLiteral("<img width=\"%1\" %2 src=\"data:image/png;base64, ").arg(shownWidth).arg(floatText)
        + QString::fromLatin1(png.toBase64()) + QStringLiteral("\"/>");
}

void TaTextDocumentNodeWidget::returnFocus()
{
    setFocus(Qt::OtherFocusReason);
    emit m_signals->signalFocusBackToPageView();
}

QImage TaTextDocumentNodeWidget::placeholderPicture()
{
    static const QImage placeholder = [] {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(QColor(QStringLiteral("#DDDDDD")));
        QPainter painter(&image);
        painter.setPen(QColor(QStringLiteral("#808080")));
        painter.drawRect(0, 0, 15, 15);
        painter.drawLine(0, 0, 15, 15);
        painter.drawLine(0, 15, 15, 0);
        return image;
    }();
    return placeholder;
}

QVariant TaTextDocumentNodeWidget::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        const QImage picture = TaReportPictureReader::readDataUrl(name);
        return picture.isNull() ? placeholderPicture() : picture;
    }
    // Style sheets and other resources are never read: a blank answers them.
    return QString(QLatin1Char(' '));
}

void TaTextDocumentNodeWidget::slotFontSizeChanged(uint aFontSize)
{
    setFontPointSize(aFontSize);
    afterFormatting();
}

void TaTextDocumentNodeWidget::slotTextColorChanged(QColor aColor)
{
    setTextColor(aColor);
    afterFormatting();
}

void TaTextDocumentNodeWidget::slotBoldChanged(bool aEnabled)
{
    setFontWeight(aEnabled ? kBoldWeight : kNormalWeight);
    afterFormatting();
}

void TaTextDocumentNodeWidget::slotItalicChanged(bool aEnabled)
{
    setFontItalic(aEnabled);
    afterFormatting();
}

void TaTextDocumentNodeWidget::slotUnderlineChanged(bool aEnabled)
{
    setFontUnderline(aEnabled);
    afterFormatting();
}

void TaTextDocumentNodeWidget::slotAlignmentChanged(Qt::Alignment aAlignment)
{
    setAlignment(aAlignment);
    afterFormatting();
}

void TaTextDocumentNodeWidget::slotVAlignmentChanged(QTextCharFormat::VerticalAlignment aVAlignment)
{
    QTextCharFormat format;
    format.setVerticalAlignment(aVAlignment);
    mergeCurrentCharFormat(format);
    afterFormatting();
}

void TaTextDocumentNodeWidget::afterFormatting()
{
    returnFocus();
}

void TaTextDocumentNodeWidget::slotStateChanged()
{
    if (!m_optionsWidget)
        return;
    const QTextCharFormat format = currentCharFormat();
    const QFont font = format.font();
    m_optionsWidget->setAlignment(alignment());
    m_optionsWidget->setTextColor(format.foreground().color());
    // Text in the document's default font is sized in pixels and has no point size: the pane
    // then keeps the size it shows.
    if (font.pointSize() > 0)
        m_optionsWidget->setFontSize(uint(font.pointSize()));
    m_optionsWidget->setBold(font.weight() >= kBoldFrom);
    m_optionsWidget->setItalic(font.style() != QFont::StyleNormal);
    m_optionsWidget->setUnderline(format.fontUnderline());
    m_optionsWidget->setVAlignment(format.verticalAlignment());
    emit m_signals->signalWidgetChanged();
}

void TaTextDocumentNodeWidget::slotOptionsWidgetDestroyed()
{
    // An older pane going away while a newer one is open ends nothing: editing goes on there.
    // Compared as a plain object: the pane is no longer an options widget while it is destroyed.
    if (sender() && m_optionsPane && sender() != m_optionsPane)
        return;
    m_optionsPane = nullptr;
    m_optionsWidget = nullptr;
    if (storeText()) {
        if (TaTemplateContext* ctx = context())
            ctx->notifyTemplateModified();
    }
    setDisplayText(displayedText());
}

void TaTextDocumentNodeWidget::slotTextChanged()
{
    setMinimumHeight(qMax(kMinimumHeight, qRound(document()->size().height())));
    adjustSize();
    storeText();
    if (TaTemplateContext* ctx = context())
        ctx->notifyTemplateModified();
}

bool TaTextDocumentNodeWidget::storeText()
{
    if (!m_cfg)
        return false;
    const QString html = document()->isEmpty() ? QString() : toHtml();
    if (!m_cfg->setText(html))
        return false;
    emit m_signals->signalWidgetConfigChanged(m_cfg);
    return true;
}
