// The two pictures of a still whose measurements were burned in: swapped while the still's kernel
// image shows it, left alone once it is gone or when they do not match.
#include "TaBurnInPictures.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"

#include <QtTest>
#include <memory>

namespace {

std::unique_ptr<ZuImage> filled(const QSize& size, float red, float green, float blue, int channels = 3,
                                ZuImage::BitDepth depth = ZuImage::Depth8)
{
    auto image = std::make_unique<ZuImage>(size.width(), size.height(), channels, depth);
    image->fillColor(red, green, blue);
    return image;
}

// The red of the shown picture's middle pixel, 0 or 1.
float shownRed(iZUKernelImage& shown)
{
    const ZuImage* picture = shown.getCurrentImage(false).image;
    float red = -1, green = -1, blue = -1;
    if (picture)
        picture->getDataAt(picture->getWidth() / 2, picture->getHeight() / 2, red, green, blue);
    return red;
}

} // namespace

class TestBurnInPictures : public QObject
{
    Q_OBJECT

private slots:
    // Undo shows the kept picture, redo the one shown before; each swap keeps what it replaced.
    void swapsWhileTheStillIsShown()
    {
        ZUKernelImage shown(filled(QSize(64, 48), 1, 0, 0));
        TaBurnInPictures pictures;
        pictures.attach(&shown, filled(QSize(64, 48), 0, 0, 1));
        pictures.swap();
        QCOMPARE(shownRed(shown), 0.0f);
        pictures.swap();
        QCOMPARE(shownRed(shown), 1.0f);
    }

    // A picture of another size, channels or depth than the one shown is never put in.
    void aPictureThatDoesNotMatchStaysOut_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::newRow("another size") << QSize(32, 48) << 3 << 8;
        QTest::newRow("one channel") << QSize(64, 48) << 1 << 8;
        QTest::newRow("16 bits") << QSize(64, 48) << 3 << 16;
    }
    void aPictureThatDoesNotMatchStaysOut()
    {
        QFETCH(QSize, size);
        QFETCH(int, channels);
        QFETCH(int, depth);
        ZUKernelImage shown(filled(QSize(64, 48), 1, 0, 0));
        TaBurnInPictures pictures;
        pictures.attach(&shown, filled(size, 0, 0, 1, channels, ZuImage::BitDepth(depth)));
        pictures.swap();
        QCOMPARE(shownRed(shown), 1.0f);
    }

    // Another medium replaced the still's kernel image: nothing is left to swap, not even into
    // the next kernel image where the still's stood.
    void nothingOnceTheStillIsGone()
    {
        auto shown = std::make_unique<ZUKernelImage>(filled(QSize(64, 48), 0, 1, 0));
        TaBurnInPictures pictures;
        pictures.attach(shown.get(), filled(QSize(64, 48), 1, 0, 0));
        shown.reset();
        const auto next = std::make_unique<ZUKernelImage>(filled(QSize(64, 48), 0, 1, 0));
        pictures.swap();
        QCOMPARE(shownRed(*next), 0.0f);
    }
};

QTEST_MAIN(TestBurnInPictures)
#include "tst_BurnInPictures.moc"
