#pragma once

#include "TaMosvane.h"
#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

// The tool plug-in of tiled big images ("Mosvane"). It adds no tool button: its one tool is the
// media handler TaMosvane, a Qt child of the main window that lives as long as the window.
class TaMosvanePlugin : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    TaMosvanePlugin();

    static const QString kToolName;
    static constexpr int kLoadOrder = 350;

    QStringList toolNames() override;
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    // The handler made by createTool; null before it, or once the main window is gone.
    TaMosvane* mosvane() const { return m_mosvane; }
    const ZuPluginTranslator& translation() const { return m_translation; }

private:
    ZuPluginTranslator m_translation;
    QPointer<TaMosvane> m_mosvane;
};
