#include "TaBaseDisplayWidget.h"

TaBaseDisplayWidget::~TaBaseDisplayWidget()
{
    delete m_signals;
}
