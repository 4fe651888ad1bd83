#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QMimeData;
class QWidget;
class TaBaseDisplayWidget;
class TaBaseEditorNodeCfg;
class TaEditorToolWidget;
class TaTemplateContext;

// A node type: it makes the type's configuration and its display widget, and stands for the type
// in the editor's tool list. The template editor makes the factories and keeps them for its life;
// the tool list only maps names to them.
class TaBaseEditorNodeFactory
{
public:
    // name: the type's key in template files, never translated; displayName: the translated name
    // of the tool entry; icon: the tool icon (24 x 24).
    TaBaseEditorNodeFactory(const QString& name, const QString& displayName, const QIcon& icon);
    virtual ~TaBaseEditorNodeFactory();

    TaBaseEditorNodeFactory(const TaBaseEditorNodeFactory&) = delete;
    TaBaseEditorNodeFactory& operator=(const TaBaseEditorNodeFactory&) = delete;

    // A new widget of the type showing cfg; the caller owns it.
    virtual TaBaseDisplayWidget* createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg) = 0;
    // A new configuration with the type's defaults; the caller owns it.
    virtual TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) = 0;
    // Whether the type's display widgets can show other blocks of the type in place of their own
    // (TaBaseDisplayWidget::showConfig): the printer then prints every block of the type with one
    // display. False by default. Asked of the type, not found out by making a display: one display
    // of a block can cost as much as its block (a long table fills every cell when it is made).
    virtual bool displaysShowOtherBlocks() const { return false; }

    const QString& name() const { return m_name; }
    const QString& displayName() const { return m_displayName; }
    const QIcon& icon() const { return m_icon; }

    // The tool entry of this type: made at the first call with that parent, later calls return it
    // and ignore their parent. Its Qt parent owns it.
    TaEditorToolWidget* toolWidget(QWidget* parent);
    // The payload of the tool dragged into the page view; owned by the caller.
    QMimeData* mimeData() const;
    // The image of the tool entry, grabbed once at the first call.
    QPixmap dragPixmap();

private:
    QString m_name;
    QString m_displayName;
    QIcon m_icon;
    QPointer<TaEditorToolWidget> m_toolWidget;
    QPixmap m_dragPixmap;
};
