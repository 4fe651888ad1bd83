#pragma once

#include "PixwrightExport.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"
#include "ZuImageFile.h"

#include <QByteArray>
#include <QString>

// The answer of the decoding process (OrvantaImageDecoder) on its standard output, as README.md
// describes it byte by byte ("Files from outside"): a magic, the image the file declares, then
// either the image with its info or why it was not read. Integers are little-endian.
//
//   "ORVIMGD1"                                   8 bytes
//   'D' u32 width u32 height u64 imageBytes u64 readBytes        once the checks passed the file
//   then one of
//   'I' u32 width u32 height u8 channels u8 bitDepth i32 format i32 dotsPerMeterX i32 dotsPerMeterY
//       i64 xmpPacketBytes u8 xmpPacketUncounted u32 xmpLength, xmpLength bytes of XMP packet,
//       height rows of width * channels * bitDepth / 8 bytes, top row first
//   'R' u32 length, length bytes of UTF-8: the refusal, naming the file
//   'M' the decoder ran out of the memory of its budget
//
// Nothing follows the last record. The reader is fed the bytes as they come and takes memory only
// for what the declared image allows: an image larger than declared, an overlong text or a byte
// after the end makes the answer malformed.
//
// In a session (OrvantaImageDecoder --session, see ZuOutsideImageSession) the decoder's standard
// input holds u32 length and that many bytes of the program's translation, then the requests, each
// u32 length and that many bytes (at most kMaxPathBytes) of a file's path, the bytes the system
// names the file with (ZuFileName); each request is answered in full, in the format above, magic
// included, before the next is read, and the end of the input ends the session.
class PIXWRIGHT_EXPORT ZuImageDecoderReply
{
public:
    static constexpr char kMagic[] = "ORVIMGD1";
    static constexpr int kMaxRefusalBytes = 1 << 16;
    // The longest translation the decoder takes on its standard input.
    static constexpr int kMaxTranslationBytes = 32 << 20;
    // The longest path a session's request holds.
    static constexpr int kMaxPathBytes = 1 << 16;

    enum Outcome { Pending, Image, Refused, OverMemory, Malformed };

    // The records, as the decoder writes them.
    static QByteArray magic();
    static QByteArray declaredRecord(const ZuImageFileDeclared& declared);
    static QByteArray imageHeader(const ZuImage& image, const ZuImageFileInfo& info);
    static QByteArray refusalRecord(const QString& message);
    static QByteArray overMemoryRecord();
    // A session's blocks, as the program writes them: the translation, then each file's request.
    static QByteArray sessionBlock(const QByteArray& bytes);

    // Takes the next bytes of the answer; false once it is malformed (then outcome() says so).
    bool feed(const char* data, qint64 size);
    // Pending until a whole answer came; Malformed also for bytes after it.
    Outcome outcome() const { return m_outcome; }
    // Whether the image was declared (the declared image is then known).
    bool declared() const { return m_declared; }
    const ZuImageFileDeclared& declaredImage() const { return m_declaredImage; }
    QString refusal() const { return m_refusal; }
    QString malformation() const { return m_malformation; }
    // The image read and its info, once outcome() is Image; the image is moved out.
    ZuImage takeImage();
    const ZuImageFileInfo& info() const { return m_info; }

private:
    enum Stage { MagicStage, KindStage, DeclaredStage, ImageHeaderStage, XmpStage, PixelStage, RefusalLengthStage,
                 RefusalStage, EndStage };

    // Collects exactly size bytes into m_field; true once they are all there.
    bool collect(const char*& data, qint64& size, int fieldSize);
    bool fail(const QString& why);
    bool takeKind(char kind);
    bool takeDeclared();
    bool takeImageHeader();
    void takePixels(const char*& data, qint64& size);

    Stage m_stage = MagicStage;
    Outcome m_outcome = Pending;
    QByteArray m_field;
    bool m_declared = false;
    ZuImageFileDeclared m_declaredImage;
    ZuImageFileInfo m_info;
    quint32 m_xmpLength = 0;
    quint32 m_refusalLength = 0;
    QString m_refusal;
    QString m_malformation;
    ZuImage m_image;
    qint64 m_rowBytes = 0;
    qint64 m_pixelOffset = 0;
};
