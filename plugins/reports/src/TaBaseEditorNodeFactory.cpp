/*
 * Makes a node type's tool entry and drag image on demand and keeps them for later calls. The
 * entry is held by a QPointer, which turns null when a Qt parent deletes it, so toolWidget() then
 * makes a new one.
 */
#include "TaBaseEditorNodeFactory.h"

#include "TaEditorDragPayload.h"
#include "TaEditorToolWidget.h"

TaBaseEditorNodeFactory::TaBaseEditorNodeFactory(const QString& name, const QString& displayName, const QIcon& icon)
    : m_name(name)
    , m_displayName(displayName)
    , m_icon(icon)
{
}

// A tool entry that never joined the tool list has no other owner.
TaBaseEditorNodeFactory::~TaBaseEditorNodeFactory()
{
    if (m_toolWidget && !m_toolWidget->parent())
        delete m_toolWidget.data();
}

TaEditorToolWidget* TaBaseEditorNodeFactory::toolWidget(QWidget* parent)
{
    if (!m_toolWidget) {
        m_toolWidget = new TaEditorToolWidget(this, parent);
        m_toolWidget->setText(m_displayName);
        m_toolWidget->setIcon(m_icon);
    }
    return m_toolWidget;
}

QMimeData* TaBaseEditorNodeFactory::mimeData() const
{
    return TaEditorDragPayload::nodeTypeMimeData(m_name);
}

QPixmap TaBaseEditorNodeFactory::dragPixmap()
{
    // Without an entry so far, this makes one that has no parent; the destructor deletes it unless
    // it has gained one.
    if (m_dragPixmap.isNull())
        m_dragPixmap = toolWidget(nullptr)->grab();
    return m_dragPixmap;
}
