#include "ZuKernelServices.h"

#include "ZuMediaLoaders.h"
#include "ZuMp4VideoWriter.h"
#include "ZuSignalCenter.h"
#include "ZuVideoFileLoader.h"

#include <QFileInfo>

extern "C" {
#include <libavutil/log.h>
}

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
    QObject::connect(bus, &ZuSignalCenter::signalMediaLoadRequest, bus, &ZuMediaLoaders::handleLoadRequest);
}
