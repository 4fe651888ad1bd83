/*
 * Lays a label along the panel's lower edge: showText fills, places and raises it and starts the
 * timer that ends in clear, while the event filter places it again on a resize.
 */
#include "TaSecPanelNotice.h"

#include <QEvent>

namespace {

constexpr int kMargin = 8;

} // namespace

TaSecPanelNotice::TaSecPanelNotice(QWidget* panel) : QLabel(panel)
{
    setObjectName(QStringLiteral("theSecNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Over any image and in every theme: light text on a dark, half-transparent band.
    setStyleSheet(QStringLiteral("QLabel#theSecNotice { background-color: rgba(0, 0, 0, 190); color: white; "
                                 "padding: 6px; border-radius: 3px; }"));
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShownMs);
    connect(&m_timer, &QTimer::timeout, this, &TaSecPanelNotice::clear);
    panel->installEventFilter(this);
}

void TaSecPanelNotice::showText(const QString& text)
{
    setText(text);
    // Placed after setText, because heightForWidth measures the text the label holds now.
    place();
    show();
    raise();
    m_timer.start();
}

void TaSecPanelNotice::clear()
{
    m_timer.stop();
    hide();
    // Qualified, since a plain clear() would call this method again without end.
    QLabel::clear();
}

bool TaSecPanelNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return false;
}

void TaSecPanelNotice::place()
{
    const QWidget* panel = parentWidget();
    const int width = qMax(0, panel->width() - 2 * kMargin);
    // In a panel 300 wide and 100 high the label is 284 wide and at most 84 high; a text needing
    // 40 starts at y = 52.
    const int height = qMin(heightForWidth(width), qMax(0, panel->height() - 2 * kMargin));
    setGeometry(kMargin, panel->height() - kMargin - height, width, height);
}
