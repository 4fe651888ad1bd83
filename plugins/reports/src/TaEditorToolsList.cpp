#include "TaEditorToolsList.h"

#include "TaBaseEditorNodeFactory.h"
#include "TaEditorToolWidget.h"

#include <QLayout>
#include <QWidget>

TaEditorToolsList::TaEditorToolsList() = default;

TaEditorToolsList::~TaEditorToolsList() = default;

void TaEditorToolsList::setToolsFrame(QWidget* frame)
{
    m_rootContainer = frame;
    m_currentContainer = frame;
    if (frame && frame->layout())
        frame->layout()->setAlignment(Qt::AlignTop);
}

void TaEditorToolsList::registerFactory(TaBaseEditorNodeFactory* factory)
{
    if (!factory)
        return;
    m_factories.insert(factory->name(), factory);
    TaEditorToolWidget* tool = factory->toolWidget(nullptr);
    if (tool && m_currentContainer && m_currentContainer->layout())
        m_currentContainer->layout()->addWidget(tool);
}

TaBaseEditorNodeFactory* TaEditorToolsList::factory(const QString& name) const
{
    return m_factories.value(name, nullptr);
}
