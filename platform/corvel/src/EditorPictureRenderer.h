#pragma once

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ZuImage;

// Paints the editor's image for its view on a thread of its own, with the very drawing calls the
// editor would make itself, so that the GUI thread of a live view only copies finished pictures
// to the screen. A picture belongs to one geometry of the paint (the painter's transform, the
// exposed part of the image, the device) and to one state of the kernel image (its change stamp);
// the editor uses it only where both still hold and paints the image itself otherwise.
//
// Requests come from the GUI thread; a request that waits is replaced by a newer one, so the
// pictures follow the latest state when frames come faster than they can be drawn. Finished
// pictures are handed back on the GUI thread (signalPictureReady).
class EditorPictureRenderer : public QObject
{
    Q_OBJECT

public:
    // How the editor paints: what decides every pixel of its image on the device.
    struct Geometry
    {
        QTransform transform;         // item to logical device coordinates
        QRect exposed;                // painted part of the image, item coordinates
        QSize deviceSize;             // device pixels
        qreal pixelRatio = 1.0;
        QPainter::RenderHints hints;  // the painter's hints before the editor sets its own
        bool smooth = false;          // smooth scaling of the image
        QImage::Format format = QImage::Format_Invalid; // of the device's pixels

        bool isValid() const { return format != QImage::Format_Invalid; }
        // The same, and the exposed part lies within this one's.
        bool covers(const Geometry& other) const;
        // Where the exposed part lands, in device pixels, clipped to the device.
        QRect deviceRect() const;
    };

    // What is drawn: a part of a bitmap into a rectangle of item coordinates, for one state
    // (stamp) of the kernel image that lent the bitmap (owner, only compared).
    struct Source
    {
        std::shared_ptr<const ZuImage> bitmap;
        QRect rect;
        QRectF target;
        quint64 stamp = 0;
        const void* owner = nullptr;
    };

    // The geometry of a paint on the painter as it stands when the editor is about to draw its
    // image; invalid when pictures cannot stand in for that paint (another paint engine or
    // device, a translucent or rotated painter).
    static Geometry geometryOf(const QPainter* painter, const QRect& exposed, bool smooth);
    // The drawing call of the editor, here and on the renderer's thread alike.
    static void drawSource(QPainter* painter, const QImage& picture, const QRectF& target, bool smooth);

    EditorPictureRenderer();
    ~EditorPictureRenderer() override;

    // Later requests are drawn for this geometry.
    void follow(const Geometry& geometry);
    const Geometry& followed() const { return m_followed; }
    // Draws the source for the followed geometry.
    void render(const Source& source);
    // Whether the finished picture may be shown for that state of that kernel image: it is the
    // picture of that state, or that state is being drawn and the picture is of an earlier state
    // of the same kernel image (a live stream shows the latest frame that is ready).
    bool standsFor(quint64 stamp, const void* owner) const;
    // Paints the finished picture when it stands for the state and its geometry covers the
    // paint's; false when it does not and the caller paints by itself.
    bool paint(QPainter* painter, const Geometry& geometry, quint64 stamp, const void* owner) const;
    // Forgets the geometry and the picture; requests under way are dropped.
    void clear();

signals:
    void signalPictureReady();

private:
    struct Job
    {
        Source source;
        Geometry geometry;
        quint64 generation = 0;
    };
    struct Picture
    {
        QImage image;
        QPoint at; // device pixels
        Geometry geometry;
        quint64 stamp = 0;
        const void* owner = nullptr;
    };

    void run();
    Picture draw(const Job& job);
    // The bitmap's part as the renderer draws it: converted to 32 bits where that draws the same
    // pixels faster.
    QImage sourcePicture(const Job& job, const QTransform& toDevice);
    // A picture buffer of the renderer's thread that nobody else holds any more, or a new one.
    QImage& buffer(const QSize& size, QImage::Format format);
    void accept(const Picture& picture, quint64 generation);
    // Ends the thread after the picture it is drawing; nothing is drawn after.
    void stop();
    // Painting needs the GUI application: every renderer stops before the application goes, also
    // one that outlives it (the editor is a process-wide object).
    static void stopAll();

    Geometry m_followed;
    Picture m_picture;
    // The state last asked for.
    quint64 m_requestedStamp = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::unique_ptr<Job> m_waiting; // guarded by m_mutex
    quint64 m_generation = 0;       // guarded by m_mutex; cleared requests end with it
    bool m_stop = false;            // guarded by m_mutex
    std::vector<QImage> m_buffers;  // renderer's thread only
    QImage m_converted;             // renderer's thread only
    std::thread m_thread;
};
