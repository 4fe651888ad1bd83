#include "TaKliperon.h"

#include "ZuSignalCenter.h"

const QString TaKliperon::kToolName = QStringLiteral("Kliperon");

TaKliperon::TaKliperon()
{
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    connect(bus, &ZuSignalCenter::signalGetExportExtensions, this, &TaKliperon::slotGetExportExtensions);
    connect(bus, &ZuSignalCenter::signalGetVideoRecordExtensions, this, &TaKliperon::slotGetVideoRecordExtensions);
    connect(bus, &ZuSignalCenter::signalPluginsLoaded, this, &TaKliperon::slotPluginsLoaded);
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
