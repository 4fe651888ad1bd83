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
    // A label without a text yet has no height for a width (-1).
    const int height = width() > 0 ? heightForWidth(width()) : -1;
    if (height > 0)
        setMinimumHeight(height);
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
