#pragma once

#include "FrameTransferEvent.h"
#include "TaComposeThread.h"
#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSemaphore>
#include <QThread>
#include <memory>
#include <vector>

// Tiles served from memory instead of files: a colour per tile path (paths without one are
// missing), an optional delay per read, and an optional gate that holds the first read until the
// test opens it. Shared between the test and the compose thread.
class MemoryTiles
{
public:
    QSize tileSize;
    int channels = 3;
    ZuImage::BitDepth bitDepth = ZuImage::Depth8;

    void setColour(const QString& path, const QColor& colour)
    {
        QMutexLocker lock(&m_mutex);
        m_colours.insert(path, colour);
    }
    void setSize(const QString& path, const QSize& size)
    {
        QMutexLocker lock(&m_mutex);
        m_sizes.insert(path, size);
    }
    void setDelayMs(int delayMs) { m_delayMs = delayMs; }
    // The next read waits until open() (or gateTimeoutMs).
    void closeGate(int gateTimeoutMs = 30000)
    {
        m_gated = true;
        m_gateTimeoutMs = gateTimeoutMs;
    }
    void open() { m_gate.release(); }
    // Waits until a read waits at the gate.
    bool waitUntilAtGate(int timeoutMs = 60000) { return m_atGate.tryAcquire(1, timeoutMs); }
    int reads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reads;
    }

    TaComposeThread::TileLoader loader()
    {
        return [this](const QString& path) { return read(path); };
    }

private:
    std::unique_ptr<ZuImage> read(const QString& path)
    {
        if (m_gated.exchange(false)) {
            m_atGate.release();
            m_gate.tryAcquire(1, m_gateTimeoutMs);
        }
        if (m_delayMs > 0)
            QThread::msleep(unsigned(m_delayMs));
        QMutexLocker lock(&m_mutex);
        ++m_reads;
        const auto found = m_colours.constFind(path);
        if (found == m_colours.cend())
            return nullptr;
        const QSize size = m_sizes.value(path, tileSize);
        auto tile = std::make_unique<ZuImage>(size.width(), size.height(), channels, bitDepth);
        tile->fillColor(float(found->redF()), float(found->greenF()), float(found->blueF()));
        return tile;
    }

    mutable QMutex m_mutex;
    QHash<QString, QColor> m_colours;
    QHash<QString, QSize> m_sizes;
    std::atomic<int> m_delayMs{0};
    std::atomic<bool> m_gated{false};
    int m_gateTimeoutMs = 30000;
    QSemaphore m_gate;
    QSemaphore m_atGate;
    int m_reads = 0;
};

// What a compose thread posted: the records, in order, with their pictures.
class PostedResults : public QObject
{
public:
    struct Result
    {
        FrameData data;
        std::shared_ptr<ZuImage> image;
    };
    std::vector<Result> results;

protected:
    void customEvent(QEvent* event) override
    {
        if (int(event->type()) != ZuEventType::FrameTransfer)
            return;
        const FrameData data = static_cast<FrameTransferEvent*>(event)->takeFrame();
        results.push_back({data, std::shared_ptr<ZuImage>(data.image)});
    }
};

// The colour of a picture's pixel, components 0..255.
inline QColor pixelColour(const ZuImage& image, int x, int y)
{
    float red = 0.0f, green = 0.0f, blue = 0.0f;
    image.getDataAt(x, y, red, green, blue, 1);
    return QColor(qRound(red * 255.0f), qRound(green * 255.0f), qRound(blue * 255.0f));
}
