#pragma once

#include "ZuPluginInterface.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class QUndoStack;

// The clip-export tool plug-in "Kliperon". It adds no tool button; on the signal bus it registers
// the suffix of the videos it makes ("mp4") as a video record suffix, which is what lets the
// program record videos at all, and offers the record suffixes of every handler as export
// suffixes in the group "Video".
class TaKliperon : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    static const QString kToolName;
    static constexpr int kLoadOrder = 201;

    TaKliperon();

    QStringList toolNames() override;
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    // The suffixes of the videos the clip export writes.
    static const QStringList& recordExtensions();
    // Collected once all tool plug-ins are loaded: every handler's record suffixes.
    const QStringList& exportExtensions() const { return m_exportExtensions; }
    QUndoStack* undoStack() const { return m_undoStack; }

public slots:
    void slotPluginsLoaded();
    void slotGetExportExtensions(QMap<QString, QStringList>& aMap);
    void slotGetVideoRecordExtensions(QStringList& aList);

private:
    QStringList m_exportExtensions;
    QUndoStack* m_undoStack = nullptr;
};
