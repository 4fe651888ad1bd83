/*
 * Joins the clip export to the signal bus, where its slots answer requests by filling arguments
 * passed by reference. Once the plug-ins are loaded, slotPluginsLoaded asks the bus for record
 * suffixes, and slotGetVideoRecordExtensions here is one of those that answer. The list gathered
 * then decides both what is offered for export and which requests open the dialog, so until that
 * signal has come neither has any effect.
 */
#include "TaKliperon.h"

#include "TaGuiClipExport.h"
#include "TaQuestionBox.h"
#include "ZuSignalCenter.h"

#include <QFileInfo>

// The translation files live among the static core's resources, which a plug-in file must
// register itself (outside any namespace, as the resource's own initialiser is).
static void initKliperonResources()
{
    Q_INIT_RESOURCE(kliperon_translations);
}

const QString TaKliperon::kToolName = QStringLiteral("Kliperon");
const QString TaKliperon::kTranslationPrefix = QStringLiteral(":/kliperon/");

TaKliperon::TaKliperon()
{
    initKliperonResources();
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    // SIGNAL and SLOT are matched by the text of the signature, so a changed parameter type must
    // be changed here too; a mismatch shows only as a warning at run time.
    connect(bus, SIGNAL(signalMediaExportRequest(QString, bool&, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality)), this,
            SLOT(slotMediaExportRequest(QString, bool&, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality)));
    connect(bus, SIGNAL(signalGetExportExtensions(QMap<QString, QStringList>&)), this,
            SLOT(slotGetExportExtensions(QMap<QString, QStringList>&)));
    connect(bus, SIGNAL(signalGetVideoRecordExtensions(QStringList&)), this,
            SLOT(slotGetVideoRecordExtensions(QStringList&)));
    connect(bus, SIGNAL(signalPluginsLoaded()), this, SLOT(slotPluginsLoaded()));
}

QStringList TaKliperon::toolNames()
{
    return {kToolName};
}

bool TaKliperon::createTool(const QString& toolName, TaGuiMainWindowBase*, QUndoStack* undoStack)
{
    if (toolName != kToolName)
        return false;
    m_undoStack = undoStack;
    m_translation.update();
    return true;
}

int TaKliperon::loadOrder()
{
    return kLoadOrder;
}

const QStringList& TaKliperon::recordExtensions()
{
    static const QStringList extensions{QStringLiteral("mp4")};
    return extensions;
}

void TaKliperon::slotPluginsLoaded()
{
    // The export takes every suffix that some handler records, its own among them.
    emit ZuSignalCenter::getInstance()->signalGetVideoRecordExtensions(m_exportExtensions);
}

void TaKliperon::slotGetExportExtensions(QMap<QString, QStringList>& aMap)
{
    // Indexing the map below would create the group even with nothing to put in it.
    if (m_exportExtensions.isEmpty())
        return;
    aMap[QStringLiteral("Video")] << m_exportExtensions;
}

void TaKliperon::slotGetVideoRecordExtensions(QStringList& aList)
{
    for (const QString& extension : recordExtensions()) {
        if (!aList.contains(extension, Qt::CaseSensitive))
            aList << extension;
    }
}

void TaKliperon::slotMediaExportRequest(QString aFile, bool& isHandled, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality)
{
    if (isHandled)
        return;
    // Lower case lets "Clip.MP4" match the entry "mp4", as contains compares case.
    const QString suffix = QFileInfo(aFile).suffix().toLower();
    if (ZuMediaInfo::findMediaFileFormat(suffix) == ZuMediaInfo::FormatUnknown || !m_exportExtensions.contains(suffix))
        return;
    TaGuiClipExport dialog(aFile);
    dialog.setUndoStack(m_undoStack);
    TaQuestionBox::execDialog(dialog, tr("A clip is exported only with an operator at the screen."));
    // Set whatever the dialog's result, so a cancelled export still counts as claimed.
    isHandled = true;
}
