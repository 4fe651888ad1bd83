/*
 * Keeps a map from name to factory and a current container into which new tool entries go. Groups
 * form a stack: beginGroup makes the new group's contents the container and endGroup steps back.
 * setToolsFrame belongs before both, since it resets the container but not the stack.
 */
#include "TaEditorToolsList.h"

#include "TaBaseEditorNodeFactory.h"
#include "TaEditorToolCombo.h"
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
    // Made without a parent; addWidget then reparents it to the container's widget.
    TaEditorToolWidget* tool = factory->toolWidget(nullptr);
    if (tool && m_currentContainer && m_currentContainer->layout())
        m_currentContainer->layout()->addWidget(tool);
}

void TaEditorToolsList::beginGroup(const QString& name, const QIcon& icon)
{
    auto* group = new TaEditorToolCombo(m_currentContainer);
    group->setText(name);
    group->setIcon(icon);
    if (m_currentContainer && m_currentContainer->layout())
        m_currentContainer->layout()->addWidget(group);
    m_openGroups.append(group);
    m_currentContainer = group->contentsFrame();
}

void TaEditorToolsList::endGroup()
{
    if (!m_openGroups.isEmpty())
        m_openGroups.removeLast();
    // With group B inside group A, ending B returns to A's contents and ending A to the root
    // frame. An extra call just selects the root.
    m_currentContainer = m_openGroups.isEmpty() ? m_rootContainer : m_openGroups.last()->contentsFrame();
}

TaBaseEditorNodeFactory* TaEditorToolsList::factory(const QString& name) const
{
    return m_factories.value(name, nullptr);
}
