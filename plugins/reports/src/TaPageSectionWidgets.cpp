/*
 * Keeps the header or footer widgets of the pages in step with the template's stored text. A
 * change notice from the context makes a section load its displayed text again, except in the
 * widget whose own edit is being stored.
 */
#include "TaPageSectionWidgets.h"

#include "TaPageSectionsCfg.h"
#include "TaTemplateContext.h"

#include <QResizeEvent>
#include <QTextDocument>

TaPageSectionWidget::TaPageSectionWidget(QWidget* parent, TaPageSectionsCfg* cfg)
    : TaTextDocumentNodeWidget(parent, cfg)
{
    if (TaTemplateContext* ctx = context())
        connect(ctx, &TaTemplateContext::signalTemplateModified, this, &TaPageSectionWidget::slotTemplateModified);
}

TaPageSectionWidget::~TaPageSectionWidget()
{
    // Qt itself would drop the connection only in the QObject destructor; cutting it here keeps a
    // notice raised during the base destructors from reaching a half-destroyed section.
    if (TaTemplateContext* ctx = context())
        disconnect(ctx, nullptr, this, nullptr);
}

bool TaPageSectionWidget::showConfig(TaBaseEditorNodeCfg* /*cfg*/)
{
    return false;
}

void TaPageSectionWidget::slotTemplateModified()
{
    if (!m_updating)
        setDisplayText(displayedText());
}

void TaPageSectionWidget::slotTextChanged()
{
    // Raised around the base call so that a notice arriving during it does not make
    // slotTemplateModified() replace the text being typed.
    m_updating = true;
    TaTextDocumentNodeWidget::slotTextChanged();
    m_updating = false;
}

void TaPageSectionWidget::resizeEvent(QResizeEvent* event)
{
    document()->setTextWidth(event->size().width());
}

TaHeaderWidget::TaHeaderWidget(QWidget* parent, TaPageSectionsCfg* cfg)
    : TaPageSectionWidget(parent, cfg)
{
}

QString TaHeaderWidget::optionsTitle() const
{
    return tr("Header");
}

TaFooterWidget::TaFooterWidget(QWidget* parent, TaPageSectionsCfg* cfg)
    : TaPageSectionWidget(parent, cfg)
{
}

QString TaFooterWidget::optionsTitle() const
{
    return tr("Footer");
}
