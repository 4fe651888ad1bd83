#include "TaPageCountWidget.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace {

// The page's texts are sized in pixels, as header and footer are: a font in points is printed at
// the PDF's own measure, larger than the label was laid out for, and its top was cut by the label.
constexpr int kFontPixelSize = 12;
// Room around the number, so that no font's ascent or descent meets the label's edge.
constexpr int kMarginPx = 2;

} // namespace

TaPageCountWidget::TaPageCountWidget(QWidget* parent, int pageIndex)
    : QLabel(parent)
    , m_pageIndex(pageIndex)
{
    m_signals = new TaBaseDisplayWidgetSignals;
    setObjectName(QStringLiteral("pageCount"));
    setStyleSheet(QStringLiteral("QLabel{color: black;}"));
    QFont numberFont(QStringLiteral("Segoe UI"));
    numberFont.setPixelSize(kFontPixelSize);
    setFont(numberFont);
    setMargin(kMarginPx);
    // On the page's paper, as header and footer: no grey window behind the number.
    QPalette paper = palette();
    paper.setColor(QPalette::Window, Qt::white);
    setPalette(paper);
    setPageIndex(pageIndex);
}

void TaPageCountWidget::setPageIndex(int pageIndex)
{
    m_pageIndex = pageIndex;
    setText(QString::number(m_pageIndex + 1));
    adjustSize();
}

TaPageCountWidget::~TaPageCountWidget() = default;

const QString& TaPageCountWidget::displayName() const
{
    // Translated at first use, when the plug-in's translation is installed.
    static const QString name = tr("Page count");
    return name;
}

QWidget* TaPageCountWidget::widget(int /*index*/)
{
    return this;
}

TaBaseOptionsWidget* TaPageCountWidget::createOptionsWidget(QWidget* /*parent*/, bool /*showPlacementOptions*/)
{
    return nullptr;
}

bool TaPageCountWidget::drawShown(QPainter* painter, const QSize& size)
{
    // As the label paints plain text: inside its margin, in its alignment, in the text colour the
    // style sheet gives.
    ensurePolished();
    const QRect area = QRect(QPoint(0, 0), size).marginsRemoved(contentsMargins()).adjusted(margin(), margin(),
                                                                                             -margin(), -margin());
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment()))
                      | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    painter->save();
    painter->setFont(font());
    style()->drawItemText(painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
    painter->restore();
    return true;
}

void TaPageCountWidget::setPageCount(int count)
{
    setText(QStringLiteral("%1/%2").arg(m_pageIndex + 1).arg(count));
    // Sized for the page number alone, the label would cut "/N" off.
    adjustSize();
}

void TaPageCountWidget::setPage(int pageIndex, int count)
{
    // Not through setPageIndex: "k" alone would be set and measured only to be replaced.
    m_pageIndex = pageIndex;
    setPageCount(count);
}
