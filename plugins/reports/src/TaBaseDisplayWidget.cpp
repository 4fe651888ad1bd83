#include "TaBaseDisplayWidget.h"

TaBaseDisplayWidget::~TaBaseDisplayWidget()
{
    delete m_signals;
}

bool TaBaseDisplayWidget::refillPart(QWidget* /*part*/, int /*index*/)
{
    return false;
}
