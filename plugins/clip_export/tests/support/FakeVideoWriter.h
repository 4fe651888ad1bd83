#pragma once

// A video writer that keeps what it is given instead of encoding it, offered on the signal bus for
// the suffixes of its table (in any case) while its provider lives. Switches make open, start or
// a frame fail; a hook sees every frame as it is added.

#include "NumberedFrames.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QFileInfo>
#include <QObject>
#include <functional>
#include <memory>

struct FakeVideoWriter : iZuVideoWriter
{
    struct Frame
    {
        int number = -1; // the number the picture shows
        QSize size;
        qint64 timeUs = 0;
        qint64 durationUs = 0;
    };
    struct Opening
    {
        QString file;
        QSize size;
        QPair<int, int> rate;
        quint64 bitRate = 0;
        FourCC codec;
        int flags = -1;
        QString compressor;
    };

    FormatTable table;
    QString refusedCompressor; // open fails for it
    bool failStart = false;
    int failFrame = -1; // addFrame fails from this frame on (0-based)
    std::function<void(const Frame&)> onFrame;

    QList<Opening> openings;
    int starts = 0;
    int finishes = 0;
    QList<Frame> frames;

    static ZuAppStatus failure(const QString& what)
    {
        return ZuAppStatus(ZuAppStatus::Error, -1, what, QStringLiteral("FakeVideoWriter"));
    }

    ZuAppStatus open(const QString& file, const QSize& size, const QPair<int, int>& rate, quint64 bitRate, FourCC codec,
                     int flags, const QString& compressor) override
    {
        openings << Opening{file, size, rate, bitRate, codec, flags, compressor};
        return compressor == refusedCompressor ? failure(QStringLiteral("refused")) : ZuAppStatus();
    }
    FormatTable getFormats() const override { return table; }
    bool isFormatSupported(const QString& suffix, FourCC) const override
    {
        for (auto it = table.constBegin(); it != table.constEnd(); ++it)
            if (it.key().toLower() == suffix.toLower())
                return true;
        return false;
    }
    ZuAppStatus start() override
    {
        ++starts;
        return failStart ? failure(QStringLiteral("cannot start")) : ZuAppStatus();
    }
    ZuAppStatus finish(int) override
    {
        ++finishes;
        return ZuAppStatus();
    }
    ZuAppStatus addFrame(ZuImage* picture, qint64 timeUs, qint64 durationUs) override
    {
        if (failFrame >= 0 && frames.size() >= failFrame)
            return failure(QStringLiteral("disk full"));
        frames << Frame{NumberedFrames::readNumber(*picture), picture->getSize(), timeUs, durationUs};
        if (onFrame)
            onFrame(frames.last());
        return ZuAppStatus();
    }

    QList<int> numbers() const
    {
        QList<int> list;
        for (const Frame& frame : frames)
            list << frame.number;
        return list;
    }
};

// Hands out a new writer with the given table (or the one prepared) for every request of a path
// whose suffix the table holds; the writers handed out stay reachable.
class FakeWriterProvider : public QObject
{
public:
    explicit FakeWriterProvider(iZuVideoWriter::FormatTable table) : m_table(std::move(table))
    {
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalVideoWriterRequest, this,
                [this](const QString& file, QList<std::shared_ptr<iZuVideoWriter>>& writers) {
                    auto writer = std::make_shared<FakeVideoWriter>();
                    writer->table = m_table;
                    if (prepare)
                        prepare(*writer);
                    if (!writer->isFormatSupported(QFileInfo(file).suffix(), FourCC()))
                        return;
                    handedOut << writer;
                    writers << writer;
                });
    }

    std::function<void(FakeVideoWriter&)> prepare;
    QList<std::shared_ptr<FakeVideoWriter>> handedOut;

    std::shared_ptr<FakeVideoWriter> last() const { return handedOut.isEmpty() ? nullptr : handedOut.last(); }

private:
    iZuVideoWriter::FormatTable m_table;
};
