#include "TaWrappingLabel.h"

#include <QEvent>
#include <QResizeEvent>

TaWrappingLabel::TaWrappingLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

void TaWrappingLabel::keepHeightForWidth()
{
    // Not every layout above a tool panel asks for a height for the width it gives (the tool area
    // sizes its panels by their hints); a minimum height every layout keeps.
    if (width() > 0)
        setMinimumHeight(heightForWidth(width()));
}

void TaWrappingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    keepHeightForWidth();
}

void TaWrappingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange
        || event->type() == QEvent::StyleChange)
        keepHeightForWidth();
}
