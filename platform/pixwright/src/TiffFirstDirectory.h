#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// The header and first directory of a TIFF (classic or BigTIFF, either byte order) as they lie in
// the file, read before the decoder sees it. The decoder reads this directory whole, the value of
// each entry and the strip or tile tables included, before anything of the image can be judged.
class TiffFirstDirectory
{
public:
    // The widths of a classic TIFF or a BigTIFF.
    struct Layout
    {
        int countWidth;
        int entryWidth;
        int valueCountWidth;
        int inlineWidth;
        int nextWidth;
        int headerWidth;
    };

    // How a number of the directory is found.
    enum class Lookup
    {
        Found,
        // There is no such entry, or the decoder would refuse its value.
        NotTaken,
        // Its value lies beyond its entry but within the directory, whose bytes the decoder may be
        // given rewritten: it would read another number than the one found.
        WithinDirectory,
    };

    // One entry as it lies in the directory.
    struct Entry
    {
        quint64 tag = 0;
        quint64 type = 0;
        quint64 count = 0;
        // Its bytes in the directory (the entry's width).
        const char* bytes = nullptr;
    };

    // False for a file that is no TIFF, or whose first directory cannot be read: the decoder judges
    // it. The device's position is left anywhere.
    bool read(QIODevice* device);

    const Layout& layout() const { return *m_layout; }
    // Where the directory starts in the file: its count of entries.
    qint64 offset() const { return m_offset; }
    // Whether it starts before the header ends, where no writer puts it: its count is then part of
    // the header's offset to it.
    bool startsWithinHeader() const { return m_offset < m_layout->headerWidth; }
    quint64 entryCount() const { return m_entries; }
    Entry entry(quint64 index) const;
    // The entries and the offset of the next directory, as they follow the count.
    const QByteArray& rest() const { return m_rest; }

    // The value of the first entry of the tag, as the decoder takes a number that must be one
    // unsigned integer (of any integer type, signed ones not below 0, held in the entry or, for a
    // BigTIFF's 8 bytes, beyond it in a classic TIFF).
    Lookup unsignedNumber(QIODevice* device, quint64 tag, quint64& value) const;

    // Numbers in the file's byte order.
    quint64 number(const char* at, int width) const;
    void writeNumber(char* at, int width, quint64 value) const;

    // Bytes of one value of a TIFF field type; 0 for a type the decoder does not know.
    static quint64 typeBytes(quint64 type);

private:
    bool m_littleEndian = true;
    bool m_big = false;
    const Layout* m_layout = nullptr;
    qint64 m_offset = 0;
    quint64 m_entries = 0;
    QByteArray m_rest;
};
