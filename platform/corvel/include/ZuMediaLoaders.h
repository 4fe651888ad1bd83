#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"

#include <QString>
#include <QStringList>
#include <memory>

// A way of opening a kind of media file as the kernel's current medium.
class CORVEL_EXPORT iZuMediaLoader
{
public:
    virtual ~iZuMediaLoader();
    // The lower-case file suffixes it opens.
    virtual QStringList suffixes() const = 0;
    // Makes the file the current medium: signalNewMediaReady with its record, the kernel image
    // and record, and with activate signalMediaLoaded. On failure nothing changes and the status
    // says why.
    virtual ZuAppStatus load(const QString& path, bool activate) = 0;
};

// The kernel's one load handler and the loaders it serves by file suffix. The handler answers
// ZuSignalCenter::signalMediaLoadRequest in every process, after every other handler of the
// program: a request that nobody has handled yet and whose file suffix (any case) has a loader is
// claimed (the handled flag set) and its status is the loader's; other requests are left alone.
// The kernel registers its video loader ("mp4") and its still-image loader ("jpg", "tif", "png",
// "bmp"); other kinds of files get their loader registered beside them.
//
// GUI thread; registering is also safe from other threads.
class CORVEL_EXPORT ZuMediaLoaders
{
public:
    // Takes the loader; for a suffix that has a loader already, the later one is used.
    static void registerLoader(std::unique_ptr<iZuMediaLoader> loader);
    // The loader for the suffix of path (any case); null when none.
    static iZuMediaLoader* findLoader(const QString& path);
    // Every suffix that has a loader, sorted.
    static QStringList suffixes();
    // The group of image files in the load and export extensions (signalGetLoadExtensions), in
    // the program's language: every part that fills or reads the group takes its name from here.
    static QString imagesGroupName();

    // The handler of signalMediaLoadRequest (connected by the kernel library).
    static void handleLoadRequest(const QString& path, bool activate, bool& handled, ZuAppStatus& status);
};
