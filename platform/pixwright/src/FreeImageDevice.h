#pragma once

#include <FreeImage.h>
#include <QByteArray>
#include <QVector>

class QIODevice;

// Lets FreeImage read and write through a QIODevice (a QFile to read, a ZuAtomicFile to write)
// and notes what went wrong on the way: a read that found the data at an end, a write that
// did not take all its bytes. FreeImage itself fills the missing part of a truncated file and
// reports success, so the owner checks ranOutOfData() after every load.
//
// Parts of a file may be hidden from the decoder: it then reads the file as if they were cut out.
// Or bytes may be read in place of others, the file's length unchanged. A file may have a
// hundred thousand hidden parts: every read and seek finds its place among them by a binary
// search, never by walking them from the start.
class FreeImageDevice
{
public:
    explicit FreeImageDevice(QIODevice* device);

    FreeImageIO* io() { return &m_io; }
    fi_handle handle() { return this; }

    // Back to the start, with the notes cleared.
    bool rewind();
    // Byte ranges of the device (start, length) that reads pass over, in ascending order, not
    // overlapping. Positions the decoder sees and seeks to count without them. Ranges that touch
    // are taken as one.
    void hide(const QVector<QPair<qint64, qint64>>& ranges);
    // Bytes that reads give at a position of the device in place of those that lie there; each
    // call adds one, in ascending order, not overlapping.
    void replace(qint64 start, const QByteArray& bytes);
    bool ranOutOfData() const { return m_ranOutOfData; }
    bool writeFailed() const { return m_writeFailed; }

private:
    static unsigned DLL_CALLCONV readProc(void* buffer, unsigned size, unsigned count, fi_handle handle);
    static unsigned DLL_CALLCONV writeProc(void* buffer, unsigned size, unsigned count, fi_handle handle);
    static int DLL_CALLCONV seekProc(fi_handle handle, long offset, int origin);
    static long DLL_CALLCONV tellProc(fi_handle handle);

    struct HiddenRange
    {
        qint64 start;
        qint64 length;
        // The bytes hidden before it, and where it starts as the decoder sees the file.
        qint64 hiddenBefore;
        qint64 visibleStart;
    };
    struct Replacement
    {
        qint64 start;
        QByteArray bytes;
    };

    // Where a position as the decoder sees it lies in the device, and back.
    qint64 toDevice(qint64 position) const;
    qint64 fromDevice(qint64 position) const;
    qint64 visibleSize() const;
    // The first hidden range that ends after position, or the end.
    QVector<HiddenRange>::const_iterator hiddenAtOrAfter(qint64 position) const;
    // Puts the replacements into data, which was read from the device at position.
    void applyReplacements(char* data, qint64 position, qint64 length) const;

    QIODevice* m_device;
    QVector<HiddenRange> m_hidden;
    QVector<Replacement> m_replacements;
    FreeImageIO m_io;
    bool m_ranOutOfData = false;
    bool m_writeFailed = false;
};
