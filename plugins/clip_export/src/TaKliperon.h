#pragma once

#include "ZuMediaInfo.h"
#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class QUndoStack;
class ZuAppStatus;

// The clip-export tool plug-in "Kliperon". It adds no tool button. On the signal bus it registers
// the suffix of the videos it makes ("mp4") as a video record suffix, which is what lets the
// program record videos at all, offers the record suffixes of every handler as export suffixes
// in the group "Video", and claims export requests for those suffixes with the "Video Export"
// dialog.
class TaKliperon : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    static const QString kToolName;
    static constexpr int kLoadOrder = 201;
    static const QString kTranslationPrefix;

    TaKliperon();

    QStringList toolNames() override;
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    // The suffixes of the videos the clip export writes.
    static const QStringList& recordExtensions();
    // Collected once all tool plug-ins are loaded: every handler's record suffixes.
    const QStringList& exportExtensions() const { return m_exportExtensions; }
    QUndoStack* undoStack() const { return m_undoStack; }
    const ZuPluginTranslator& translation() const { return m_translation; }

public slots:
    void slotPluginsLoaded();
    void slotGetExportExtensions(QMap<QString, QStringList>& aMap);
    void slotGetVideoRecordExtensions(QStringList& aList);
    // Shows the export dialog, modally, for a file of one of the export suffixes that no handler
    // has claimed; status and quality are the caller's and stay as they came.
    void slotMediaExportRequest(QString aFile, bool& isHandled, ZuAppStatus& anErr,
                                ZuMediaInfo::MediaFormatQuality aQuality);

private:
    ZuPluginTranslator m_translation{kTranslationPrefix};
    QStringList m_exportExtensions;
    QUndoStack* m_undoStack = nullptr;
};
