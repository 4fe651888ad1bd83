// Taking the displayed image from a kernel image that may deliver it later.
#include "TaFragmentWait.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"

#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// As long as a busy computer may take to run the timer that delivers a fragment: a passing test
// never waits it out.
constexpr int kWaitMs = 60000;

// Answers every request with a tag and delivers the copy after a delay: first a stranger's
// fragment, then its own. A negative delay never delivers.
class LateKernelImage : public ZUKernelImage
{
public:
    LateKernelImage(int delayMs) : ZUKernelImage(32, 16, 1, ZuImage::Depth8), m_delayMs(delayMs) {}

    ProxyData getImageFragment(const QRect& region, double scale, bool processed) override
    {
        ProxyData whole = ZUKernelImage::getImageFragment(region, scale, processed);
        std::shared_ptr<ZuImage> copy(whole.image);
        ProxyData answer;
        answer.tag = 7;
        if (m_delayMs >= 0) {
            QTimer::singleShot(m_delayMs, this, [this, copy, whole]() mutable {
                deliverFragment(FrameData(new ZuImage(4, 4, 1, ZuImage::Depth8), 0, 0, 1.0, QRect(), 6));
                deliverFragment(FrameData(new ZuImage(*copy), 0, 0, 1.0, whole.rect, 7));
            });
        }
        return answer;
    }

private:
    int m_delayMs;
};

} // namespace

class TestFragmentWait : public QObject
{
    Q_OBJECT

private slots:
    void immediateFragment()
    {
        ZUKernelImage image(32, 16, 3, ZuImage::Depth8);
        std::unique_ptr<ZuImage> copy(TaFragmentWait::takeWholeImage(&image, 1000));
        QVERIFY(copy);
        QCOMPARE(copy->getSize(), QSize(32, 16));
    }

    void laterFragmentWithItsOwnTag()
    {
        LateKernelImage image(30);
        std::unique_ptr<ZuImage> copy(TaFragmentWait::takeWholeImage(&image, kWaitMs));
        QVERIFY(copy);
        QCOMPARE(copy->getSize(), QSize(32, 16));
    }

    // A fragment that never comes ends the wait with nothing.
    void missingFragmentTimesOut()
    {
        LateKernelImage image(-1);
        QVERIFY(!TaFragmentWait::takeWholeImage(&image, 100));
        QVERIFY(!TaFragmentWait::takeWholeImage(nullptr, 100));
    }
};

QTEST_GUILESS_MAIN(TestFragmentWait)
#include "tst_FragmentWait.moc"
