#pragma once

#include <QString>

class QFile;

// A file from anywhere, opened once to be read: what is opened is what is checked and read.
//
// Checking a path and opening it again leaves a moment in which the path may come to name
// something else: a file renamed to a named pipe there kept the decoder waiting for a writer for
// ever, using no processor time. So the path is opened once, without waiting for a writer (a named
// pipe) or a line (a device taken as a terminal), what was opened is looked at (only a regular
// file's bytes are read), and then read through that descriptor alone, by every reader of it.
namespace RegularFile {

// Opens the file of path (its bytes, ZuFileName) for reading into file, which owns the descriptor
// then. Empty when it did; otherwise why not, in the program's language: the system's reason, a
// folder, or something that is no file (a named pipe, a device, a socket).
QString open(const QString& path, QFile& file);

} // namespace RegularFile
