/*
 * Scales and draws an image on a worker thread and hands the result back through the event loop.
 * follow stores a geometry, render packs it with a source into a single waiting slot, run takes
 * the job, draw paints it into a reused buffer, and accept keeps the picture until paint copies it
 * to the screen. The mutex covers the slot, the stop flag and the generation; the followed
 * geometry, finished picture and requested stamp stay with the GUI thread. render does nothing
 * until follow has supplied a valid geometry.
 */
#include "EditorPictureRenderer.h"

#include "ZuImage.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QtMath>

#include <cmath>
#include <set>

namespace {

// Pictures the renderer's thread keeps for reuse: the one shown, one on its way and one drawn.
constexpr size_t kKeptBuffers = 3;

// Both sides are raised by 1.0 because qFuzzyCompare is relative: compared with 0 directly, an
// offset of 1e-14 would not count as whole.
bool isWhole(qreal value)
{
    return qFuzzyCompare(value + 1.0, qreal(qRound(value)) + 1.0);
}

QTransform devicePixels(const QTransform& transform, qreal pixelRatio)
{
    // Scaling after the transform stretches its translation too: a dx of 10 at ratio 2 becomes 20
    // device pixels.
    return transform * QTransform::fromScale(pixelRatio, pixelRatio);
}

std::mutex& renderersMutex()
{
    // The renderer's constructor calls this and renderers(), so for a renderer with static storage
    // both objects are built before it and destroyed after it.
    static std::mutex mutex;
    return mutex;
}

std::set<EditorPictureRenderer*>& renderers()
{
    static std::set<EditorPictureRenderer*> all;
    return all;
}

} // namespace

bool EditorPictureRenderer::Geometry::covers(const Geometry& other) const
{
    return isValid() && other.isValid() && transform == other.transform && deviceSize == other.deviceSize
        && pixelRatio == other.pixelRatio && hints == other.hints && smooth == other.smooth && format == other.format
        && exposed.contains(other.exposed);
}

QRect EditorPictureRenderer::Geometry::deviceRect() const
{
    // Rounded outwards so that partly covered edge pixels are kept: 101 units from 0 at a scale of
    // 1.5 end at 151.5 and give 152 pixels.
    return devicePixels(transform, pixelRatio).mapRect(QRectF(exposed)).toAlignedRect()
        & QRect(QPoint(0, 0), deviceSize);
}

EditorPictureRenderer::Geometry EditorPictureRenderer::geometryOf(const QPainter* painter, const QRect& exposed,
                                                                  bool smooth)
{
    // The format starts as Format_Invalid, so each early return below hands back an invalid
    // geometry.
    Geometry geometry;
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = painter->device();
    // Widget painting can be redirected, so the engine's device is examined besides the painter's;
    // the Image test is what makes the cast to QImage below valid.
    if (!engine || engine->type() != QPaintEngine::Raster || !device || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return geometry;
    const QImage::Format format = static_cast<const QImage*>(engine->paintDevice())->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return geometry;
    if (painter->opacity() < 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || painter->viewTransformEnabled())
        return geometry;
    const QTransform transform = painter->worldTransform();
    const qreal pixelRatio = device->devicePixelRatioF();
    // The device's own offset (a widget's place in its window) must move whole pixels only, or a
    // picture drawn at the origin would be sampled apart from the paint it stands in for.
    const QTransform full = painter->deviceTransform();
    const QTransform expected = devicePixels(transform, pixelRatio);
    if (transform.type() > QTransform::TxScale || full.type() > QTransform::TxScale
        || !qFuzzyCompare(full.m11(), expected.m11()) || !qFuzzyCompare(full.m22(), expected.m22())
        || !isWhole(full.dx() - expected.dx()) || !isWhole(full.dy() - expected.dy()))
        return geometry;
    geometry.transform = transform;
    geometry.exposed = exposed;
    geometry.pixelRatio = pixelRatio;
    geometry.deviceSize = QSize(qCeil(device->width() * pixelRatio), qCeil(device->height() * pixelRatio));
    geometry.hints = painter->renderHints();
    geometry.smooth = smooth;
    geometry.format = format;
    return geometry;
}

void EditorPictureRenderer::drawSource(QPainter* painter, const QImage& picture, const QRectF& target, bool smooth)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter->drawImage(target, picture);
}

// m_thread is the last member declared, so everything run uses is already constructed when the
// thread starts.
EditorPictureRenderer::EditorPictureRenderer() : m_thread([this] { run(); })
{
    std::lock_guard<std::mutex> lock(renderersMutex());
    // The function static registers the routine once, however many renderers are created.
    static const bool routineAdded = [] {
        qAddPostRoutine(&EditorPictureRenderer::stopAll);
        return true;
    }();
    Q_UNUSED(routineAdded)
    renderers().insert(this);
}

EditorPictureRenderer::~EditorPictureRenderer()
{
    {
        // Leaving the set first keeps stopAll from reaching a renderer under destruction; if
        // stopAll is already running, this waits until its joins are done.
        std::lock_guard<std::mutex> lock(renderersMutex());
        renderers().erase(this);
    }
    stop();
}

void EditorPictureRenderer::stop()
{
    {
        // Set under the lock, or the thread could test its condition, miss the change and sleep
        // through the notification, and the join would hang.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_waiting.reset();
    }
    m_wake.notify_one();
    // stopAll and the destructor may both come here; the later call finds the thread already
    // joined.
    if (m_thread.joinable())
        m_thread.join();
}

void EditorPictureRenderer::stopAll()
{
    std::lock_guard<std::mutex> lock(renderersMutex());
    for (EditorPictureRenderer* renderer : renderers())
        renderer->stop();
}

void EditorPictureRenderer::follow(const Geometry& geometry)
{
    m_followed = geometry;
}

void EditorPictureRenderer::render(const Source& source)
{
    if (!m_followed.isValid() || !source.bitmap)
        return;
    m_requestedStamp = source.stamp;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto job = std::make_unique<Job>();
        job->source = source;
        job->geometry = m_followed;
        job->generation = m_generation;
        // One slot, not a queue: if stamps 5, 6 and 7 arrive while 4 is being drawn, 5 and 6 are
        // dropped and 7 is drawn next.
        m_waiting = std::move(job);
    }
    m_wake.notify_one();
}

bool EditorPictureRenderer::standsFor(quint64 stamp, const void* owner) const
{
    if (m_picture.image.isNull())
        return false;
    // With stamp 7 requested and a picture of 6 at hand, 7 is accepted if the owner matches; 8 is
    // refused until render has been called for it.
    return m_picture.stamp == stamp || (stamp == m_requestedStamp && m_picture.owner == owner);
}

bool EditorPictureRenderer::paint(QPainter* painter, const Geometry& geometry, quint64 stamp, const void* owner) const
{
    if (!standsFor(stamp, owner) || !m_picture.geometry.covers(geometry))
        return false;
    painter->save();
    // Device pixels one to one: the picture was drawn with the paint's own transform.
    painter->setWorldTransform(QTransform());
    // The painter counts in logical units: at ratio 2 a picture of 300 x 200 pixels at (20, 40) is
    // drawn at (10, 20) as 150 x 100, which the device scales back to the same pixels.
    const qreal ratio = geometry.pixelRatio;
    if (ratio == 1.0)
        painter->drawImage(m_picture.at, m_picture.image);
    else
        painter->drawImage(QRectF(QPointF(m_picture.at) / ratio, QSizeF(m_picture.image.size()) / ratio),
                           m_picture.image);
    painter->restore();
    return true;
}

void EditorPictureRenderer::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.reset();
    // Emptying the slot cannot recall a job the thread has already taken; the new generation makes
    // accept discard its picture.
    ++m_generation;
    m_followed = Geometry();
    m_picture = Picture();
    m_requestedStamp = 0;
}

void EditorPictureRenderer::run()
{
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_waiting; });
            if (m_stop)
                return;
            job = std::move(m_waiting);
        }
        // Drawn without the lock, so that render and clear do not hold up the GUI thread for the
        // length of a drawing.
        const Picture picture = draw(*job);
        const quint64 generation = job->generation;
        // The bitmap goes back before the picture is announced, so that the kernel image finds it
        // free for the frame after next.
        job.reset();
        // Runs in the thread this object lives in. The lambda's copy shares the buffer's pixels,
        // which keeps buffer from handing them out again meanwhile.
        if (!picture.image.isNull())
            QMetaObject::invokeMethod(this, [this, picture, generation] { accept(picture, generation); },
                                      Qt::QueuedConnection);
    }
}

EditorPictureRenderer::Picture EditorPictureRenderer::draw(const Job& job)
{
    Picture picture;
    const Geometry& geometry = job.geometry;
    const QRect area = geometry.deviceRect();
    if (area.isEmpty() || job.source.rect.isEmpty())
        return picture;
    const QTransform toDevice = devicePixels(geometry.transform, geometry.pixelRatio);
    // Where the image covers every pixel of the picture, the picture is opaque and is copied to
    // the screen as it is; elsewhere it stays transparent, as the paint left those pixels alone.
    const bool opaque = toDevice.mapRect(job.source.target).contains(QRectF(area));
    const QImage source = sourcePicture(job, toDevice);
    QImage& image = buffer(area.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (source.isNull() || image.isNull())
        return picture;
    if (!opaque)
        image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // A new painter has default hints of its own, so all are cleared before the recorded ones
        // are set.
        painter.setRenderHints(QPainter::RenderHints(~0), false);
        painter.setRenderHints(geometry.hints, true);
        // Shifts the area's corner to the picture's origin: with area at (20, 40), device pixel
        // (20, 40) is drawn at (0, 0).
        painter.setWorldTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
        drawSource(&painter, source, job.source.target, geometry.smooth);
    }
    // The painter must have ended by now, since copying an image under painting makes a deep copy.
    // Sharing leaves the buffer undetached until the last holder lets go.
    picture.image = image;
    picture.at = area.topLeft();
    picture.geometry = geometry;
    picture.stamp = job.source.stamp;
    picture.owner = job.source.owner;
    return picture;
}

QImage EditorPictureRenderer::sourcePicture(const Job& job, const QTransform& toDevice)
{
    const QImage picture = job.source.bitmap->getQImageWrapper(job.source.rect);
    // Qt draws a 32-bit picture several times faster than one of 8-bit grey or 24-bit colour, and
    // samples it alike, save for smooth shrinking beyond half, where it takes a coarser shortcut
    // for 32-bit pictures only: there the picture is drawn as it comes.
    if (job.geometry.smooth && std::abs(toDevice.m11()) < 0.5)
        return picture;
    if (picture.format() != QImage::Format_RGB888 && picture.format() != QImage::Format_Grayscale8)
        return picture;
    // Reused while the size stays the same; if the pixels are still shared, a new image avoids a
    // needless deep copy on painting.
    if (m_converted.size() != picture.size() || !m_converted.isDetached())
        m_converted = QImage(picture.size(), QImage::Format_RGB32);
    if (m_converted.isNull())
        return picture;
    QPainter painter(&m_converted);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return m_converted;
}

// Prefers a free buffer that fits, then replaces a free one of another size or format, and adds
// one only when none is free. The reference holds until the next call, which may change the
// vector.
QImage& EditorPictureRenderer::buffer(const QSize& size, QImage::Format format)
{
    for (QImage& kept : m_buffers) {
        if (kept.isDetached() && kept.size() == size && kept.format() == format)
            return kept;
    }
    for (QImage& kept : m_buffers) {
        if (kept.isDetached()) {
            kept = QImage(size, format);
            return kept;
        }
    }
    if (m_buffers.size() >= kKeptBuffers) {
        // Every kept picture is still held elsewhere: this one is used once and let go.
        m_buffers.erase(m_buffers.begin());
    }
    m_buffers.emplace_back(size, format);
    return m_buffers.back();
}

void EditorPictureRenderer::accept(const Picture& picture, quint64 generation)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A picture begun under generation 4 is dropped here if clear has since moved to 5, so it
        // cannot reappear after being forgotten.
        if (generation != m_generation)
            return;
    }
    m_picture = picture;
    emit signalPictureReady();
}
