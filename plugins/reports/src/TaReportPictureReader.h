#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;
class QUrl;

// Pictures for reports come from files the operator picks and from template files, which anyone
// may have written. Every picture is sized from its header before it is decoded, and one whose
// size is unknown or above kMaxPixels is refused, so that a small file cannot ask for gigabytes.
class TaReportPictureReader
{
public:
    static constexpr qint64 kMaxPixels = 100'000'000;

    // Null for anything but a regular file, and for refused or undecodable pictures.
    static QImage readFile(const QString& path);
    // Null for refused or undecodable bytes.
    static QImage readData(const QByteArray& bytes);
    // The picture of a "data:" URL ("data:image/png;base64,..."); null for any other URL and for
    // refused or undecodable data.
    static QImage readDataUrl(const QUrl& url);

private:
    static QImage read(QIODevice* device);
};
