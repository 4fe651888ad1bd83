#pragma once

#include <QString>
#include <QUuid>

// The library's own node classes and the ids of their parameters. Every pipeline offers them;
// parameters are also found by name ("tcp_port", "max size", ...), which is how the programs
// address them.
namespace ZuStreamNodes {

// Subtype 3: attaches to a stream writer and hands its frames on, on the library's thread.
inline const QUuid ReaderClassId{QStringLiteral("{5e1f0c3a-2b7d-4c61-9a3e-710d4b8c22f5}")};
// Subtype 4: serves the frames it is given to the readers attached to it.
inline const QUuid WriterClassId{QStringLiteral("{9c4a7e21-6f30-4d8b-b1c5-3e9207a65d14}")};
// Subtype 6: stores frames as image files in its own data folder, on request.
inline const QUuid StorageClassId{QStringLiteral("{2d83b6f4-0a5e-47c9-8f12-c46b39e07a51}")};

// Stream writer. Parameters marked "reported" are the writer's to set; clients read them.
enum WriterParam {
    WriterTcpPort = 0,  // "tcp_port", int 1..65535, default 49681: the port it listens on
    WriterMaxSize = 1,  // "max size", QPoint (width, height): larger frames are shrunk to fit
    WriterCodec = 2,    // "codec", QString, named values: "raw" (first), "jpeg"
    WriterBitrate = 3,  // "bitrate", int bits per second: what JPEG live frames aim at
    WriterFps = 4,      // "fps", int: live frames per second at most; 0 sends every frame
    WriterStart = 5,    // "start", bool, default true: false stops serving and drops the readers
    WriterReaders = 6,  // "readers", int, reported: readers attached now
};

// Stream reader.
enum ReaderParam {
    ReaderHost = 0,      // "host", QString, reported: the writer's address, empty when detached
    ReaderTcpPort = 1,   // "tcp_port", int, reported: the writer's port
    ReaderConnected = 2, // "connected", bool, reported
    ReaderProgress = 5,  // "progress", int 0..100, reported while a still arrives; 100 when whole
};

// Storage node.
enum StorageParam {
    StorageRequest = 0,  // "request", QString: the id of a request; the next frame is stored
    StorageFolder = 1,   // "folder", QString, reported: where the files go
    StorageStored = 2,   // "stored", int, reported: files written so far
    StorageLastFile = 3, // "last_file", QString, reported: name of the last file written
    StorageFormat = 4,   // "format", QString, named values "png" (first), "tif"
};

} // namespace ZuStreamNodes
