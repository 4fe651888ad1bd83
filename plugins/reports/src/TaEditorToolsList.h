#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class QIcon;
class TaEditorToolCombo;

class QWidget;
class TaBaseEditorNodeFactory;

// The registry of node types: the template model looks factories up here by name when it adds or
// loads nodes, and each registered type's tool entry joins the frame of tools. The factories are
// not owned.
class TaEditorToolsList : public QObject
{
    Q_OBJECT

public:
    TaEditorToolsList();
    ~TaEditorToolsList() override;

    // The frame that holds the tool entries; its layout keeps them at the top.
    void setToolsFrame(QWidget* frame);
    // Registers the factory under its name (replacing one of that name) and adds its tool entry
    // to the frame of tools when there is one.
    void registerFactory(TaBaseEditorNodeFactory* factory);
    // Tools registered from now on go into a new collapsible group of that name, added where the
    // next tool would go, until endGroup.
    void beginGroup(const QString& name, const QIcon& icon);
    // Closes the last group: tools go where they went before it began.
    void endGroup();
    // The factory of that name, or null.
    TaBaseEditorNodeFactory* factory(const QString& name) const;

private:
    QWidget* m_rootContainer = nullptr;
    QWidget* m_currentContainer = nullptr;
    QVector<TaEditorToolCombo*> m_openGroups;
    QMap<QString, TaBaseEditorNodeFactory*> m_factories;
};
