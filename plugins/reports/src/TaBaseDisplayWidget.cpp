/*
 * Deletes the signals object with the display and answers false, changing nothing, for optional
 * abilities a display does not override.
 */
#include "TaBaseDisplayWidget.h"

TaBaseDisplayWidget::~TaBaseDisplayWidget()
{
    delete m_signals;
}

bool TaBaseDisplayWidget::showConfig(TaBaseEditorNodeCfg* /*cfg*/)
{
    return false;
}

bool TaBaseDisplayWidget::drawShown(QPainter* /*painter*/, const QSize& /*size*/)
{
    return false;
}

bool TaBaseDisplayWidget::refillPart(QWidget* /*part*/, int /*index*/)
{
    return false;
}
