#include "ZuKernelServices.h"

#include "ZuImageFileExport.h"
#include "ZuImageFileLoader.h"
#include "ZuMediaLoaders.h"
#include "ZuMp4VideoWriter.h"
#include "ZuSignalCenter.h"
#include "ZuVideoFileLoader.h"

#include <QCoreApplication>
#include <QFileInfo>

extern "C" {
#include <libavutil/log.h>
}

namespace {

void addImageSuffixes(QMap<QString, QStringList>& groups, const QString& group, const QStringList& added)
{
    QStringList& suffixes = groups[group];
    for (const QString& suffix : added) {
        if (!suffixes.contains(suffix))
            suffixes << suffix;
    }
}

void exportImage(const QString& path, bool& handled, ZuAppStatus& status, ZuMediaInfo::MediaFormatQuality quality)
{
    if (handled || !ZuImageFileLoader::imageSuffixes().contains(QFileInfo(path).suffix().toLower()))
        return;
    handled = true;
    status = ZuImageFileExport::exportCurrentImage(path, quality);
}

// The fallback handlers' connections, made again to put them behind every other handler.
QList<QMetaObject::Connection>& fallbackConnections()
{
    static QList<QMetaObject::Connection> connections;
    return connections;
}

// The load handler serves every process from the start (videos are opened without a program too);
// the answers for still files join it when a program starts, and all of them move behind the
// handlers connected by then.
void connectFallbacks(ZuSignalCenter* bus, bool programStarted)
{
    QList<QMetaObject::Connection>& connections = fallbackConnections();
    for (const QMetaObject::Connection& connection : qAsConst(connections))
        QObject::disconnect(connection);
    connections = {
        QObject::connect(bus, &ZuSignalCenter::signalMediaLoadRequest, bus, &ZuMediaLoaders::handleLoadRequest)};
    if (!programStarted)
        return;
    connections << QObject::connect(bus, &ZuSignalCenter::signalGetLoadExtensions, bus,
                                    [](QMap<QString, QStringList>& groups) {
                                        addImageSuffixes(groups, ZuMediaLoaders::imagesGroupName(),
                                                         ZuImageFileLoader::readableSuffixes());
                                    })
                << QObject::connect(bus, &ZuSignalCenter::signalGetExportExtensions, bus,
                                    [](QMap<QString, QStringList>& groups) {
                                        addImageSuffixes(groups, QStringLiteral("Images"),
                                                         ZuImageFileLoader::imageSuffixes());
                                    })
                << QObject::connect(bus, &ZuSignalCenter::signalMediaExportRequest, bus, &exportImage);
}

} // namespace

void installKernelServices(ZuSignalCenter* bus)
{
    // The codecs' statistics and complaints would fill standard error at every recording or
    // broken file; every failure comes back as a status instead.
    av_log_set_level(AV_LOG_FATAL);
    QObject::connect(bus, &ZuSignalCenter::signalVideoWriterRequest, bus,
                     [](const QString& file, QList<std::shared_ptr<iZuVideoWriter>>& writers) {
                         auto writer = std::make_shared<ZuMp4VideoWriter>();
                         if (writer->isFormatSupported(QFileInfo(file).suffix(), FourCC()))
                             writers.append(writer);
                     });
    ZuMediaLoaders::registerLoader(std::make_unique<ZuVideoFileLoader>());
    ZuMediaLoaders::registerLoader(std::make_unique<ZuImageFileLoader>());
    connectFallbacks(bus, false);
    QObject::connect(bus, &ZuSignalCenter::signalAppAboutToStart, bus, [bus] { connectFallbacks(bus, true); });
}
