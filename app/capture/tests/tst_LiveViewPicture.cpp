// The live image of the main view is drawn ahead, on a thread of the editor's own, and the GUI
// thread only copies the finished picture to the screen. The screen must show the very pixels the
// editor paints by itself (as it did before pictures were drawn ahead): at a reduced and an
// enlarged zoom, with the grid or the cross, a measurement over the image, and the view's
// background around an image smaller than the view.
#include "SettingsFixture.h"
#include "TaGsGrid.h"
#include "ZuGsManipLine.h"
#include "ZuKernelData.h"
#include "iZUKernelImage.h"
#include "support/EditorViewFixture.h"

#include <QScreen>
#include <QtTest>

namespace {

// As long as a busy computer may take to move the picture to another screen: a passing test never
// waits it out.
constexpr int kWaitMs = 60000;

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// A frame of noise, different for every seed, so that any pixel sampled apart shows.
std::shared_ptr<const ZuImage> noiseFrame(quint32 seed)
{
    auto frame = std::make_shared<ZuImage>(kWidth, kHeight, 3, ZuImage::Depth8);
    quint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < kHeight; ++y) {
        uchar* row = frame->getScanLine(y);
        for (int x = 0; x < kWidth * 3; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = uchar(state >> 24);
        }
    }
    return frame;
}

// What the screen shows of the window, as the platform holds it.
QImage screenOf(QWidget* window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += rowA[x] != rowB[x] ? 1 : 0;
    }
    return count;
}

} // namespace

class TestLiveViewPicture : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;
    qint64 m_frameNumber = 0;

    void showFrame(quint32 seed)
    {
        ZuKernelData::getInstance()->getImage()->updateWithSharedFrame(noiseFrame(seed), ++m_frameNumber, true);
    }

private slots:
    void screenShowsWhatTheEditorPaints_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("overlay");
        // Shrunk smoothly; enlarged pixel by pixel; shrunk beyond half, where the picture is drawn
        // from the image as it comes, smaller than the view so that the background shows.
        QTest::newRow("zoom 0.7, grid") << 0.7 << int(TaGsGrid::GridBit);
        QTest::newRow("zoom 1.6, cross") << 1.6 << int(TaGsGrid::CrossBit);
        QTest::newRow("zoom 0.35, grid, background around") << 0.35 << int(TaGsGrid::GridBit);
        // The image's edges fall inside pixels, which the background fills before the image.
        QTest::newRow("zoom 0.4523, grid, background around, edges inside pixels") << 0.4523 << int(TaGsGrid::GridBit);
    }

    void screenShowsWhatTheEditorPaints()
    {
        QFETCH(double, zoom);
        QFETCH(int, overlay);
        EditorViewFixture fixture(QSize(900, 600), QSize(kWidth, kHeight));
        ZuGsEditor* editor = fixture.editor;
        QVERIFY(editor->isDrawingAhead());
        QVERIFY(fixture.show());
        auto* grid = new TaGsGrid(nullptr, editor, QStringLiteral("Grid"));
        grid->setColor(Qt::red);
        grid->setGridSize(64);
        grid->setGridMode(overlay);
        ZuGsManipLine measurements(nullptr, &fixture.undo);
        measurements.createLine(QLineF(120, 150, 700, 520), Qt::green);
        editor->setScale(zoom);
        // Every update of the set-up is painted; that paint shows the editor the view's geometry,
        // and from here on only finished pictures repaint the view.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        fixture.view->viewport()->repaint();

        showFrame(1);
        const QImage before = screenOf(fixture.frame.get());
        QTRY_VERIFY_WITH_TIMEOUT(screenOf(fixture.frame.get()) != before, kWaitMs);
        const QImage first = screenOf(fixture.frame.get());

        // Until the picture of the next frame is ready, a repaint shows the last one that is.
        showFrame(2);
        fixture.view->viewport()->repaint();
        QCOMPARE(screenOf(fixture.frame.get()), first);
        QTRY_VERIFY_WITH_TIMEOUT(screenOf(fixture.frame.get()) != first, kWaitMs);
        const QImage ahead = screenOf(fixture.frame.get());

        // The same frame painted by the editor itself, over a background Qt fills first.
        editor->setDrawingAhead(false);
        fixture.view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
        fixture.view->viewport()->repaint();
        const QImage direct = screenOf(fixture.frame.get());
        QVERIFY2(ahead == direct, qPrintable(QStringLiteral("%1 pixels differ").arg(differingPixels(ahead, direct))));

        editor->setDrawingAhead(true);
        editor->slotDeleteAllGsItems();
        delete grid;
    }
};

QTEST_MAIN(TestLiveViewPicture)
#include "tst_LiveViewPicture.moc"
