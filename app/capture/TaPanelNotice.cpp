#include "TaPanelNotice.h"

#include <QEvent>

namespace {

constexpr int kMargin = 8;

} // namespace

TaPanelNotice::TaPanelNotice(QWidget* panel, const QString& objectName) : QLabel(panel)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Over any image and in every theme: light text on a dark, half-transparent band.
    setStyleSheet(QStringLiteral("QLabel#%1 { background-color: rgba(0, 0, 0, 190); color: white; "
                                 "padding: 6px; border-radius: 3px; }")
                      .arg(objectName));
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TaPanelNotice::clear);
    panel->installEventFilter(this);
}

void TaPanelNotice::showText(const QString& text, int shownMs)
{
    setText(text);
    place();
    show();
    raise();
    if (shownMs > kUntilCleared)
        m_timer.start(shownMs);
    else
        m_timer.stop();
}

void TaPanelNotice::clear()
{
    m_timer.stop();
    hide();
    QLabel::clear();
}

bool TaPanelNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return false;
}

void TaPanelNotice::place()
{
    // The style sheets' padding and font count in the height only once the label is polished,
    // which a notice shown for the first time is not yet.
    ensurePolished();
    const QWidget* panel = parentWidget();
    const int width = qMax(0, panel->width() - 2 * kMargin);
    const int height = qMin(heightForWidth(width), qMax(0, panel->height() - 2 * kMargin));
    setGeometry(kMargin, panel->height() - kMargin - height, width, height);
}
