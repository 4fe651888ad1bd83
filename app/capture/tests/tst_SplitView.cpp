/*
 * Drives a split view window through its keys, buttons and application-wide signals, and checks
 * the linking of zoom and position, the loading and refusing of files, and the side-by-side image
 * written on export. The window is built once and shared; before each test or data row, init()
 * closes the split view and sets a new 1000 x 750 main image. Export tests call showPair() for the
 * two pictures, then setScales() for the zooms, then mostly exportComposite() to send the request
 * and read the file back. Expected pixels are rebuilt from the same gradients with the same image
 * library and compared byte for byte. The main image, the settings and the signal centre are
 * singletons, so a change to them outlasts the test that made it unless it is set again.
 */
#include "SplitViewFixture.h"

#include "LogCapture.h"
#include "TaGuiViewTitle.h"
#include "TaSecPanelManipMain.h"
#include "TaToolBase.h"
#include "ZUKernelImage.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuKernelData.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// A kernel image that has nothing to give, as one whose picture is gone.
class EmptyKernelImage : public ZUKernelImage
{
public:
    explicit EmptyKernelImage(ZuImage* image) : ZUKernelImage(std::unique_ptr<ZuImage>(image)) {}
    // The base class still holds the picture; only the request for a fragment comes back without
    // an image.
    ProxyData getImageFragment(const QRect&, double, bool) override { return ProxyData(); }
};

// A kernel image whose fragments name a region beside their own pixels, as a faulty one may: the
// image library refuses to resample or paste such a part.
class MisplacedFragmentKernelImage : public ZUKernelImage
{
public:
    explicit MisplacedFragmentKernelImage(ZuImage* image) : ZUKernelImage(std::unique_ptr<ZuImage>(image)) {}
    ProxyData getImageFragment(const QRect& region, double scale, bool wait) override
    {
        ProxyData answer = ZUKernelImage::getImageFragment(region, scale, wait);
        // Moves the region by its own width, so it starts where its pixels end: (0, 0, 400, 300)
        // becomes (400, 0, 400, 300), although the image still has only 400 columns.
        answer.rect.translate(answer.rect.width(), 0);
        return answer;
    }
};

// Finds a button by object name at any depth below the window. An unknown name gives null, and the
// callers use the result unchecked, so the names must match those in the form.
QToolButton* button(QObject* window, const char* name)
{
    return window->findChild<QToolButton*>(QLatin1String(name));
}

} // namespace

class TestSplitView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the window is gone before its directory
    // is removed.
    std::unique_ptr<SplitViewWindow> m_window;

    TaSplitViewHandler* handler() const { return m_window->handler; }
    // isVisible() is also false while the window itself is hidden, so this answer means something
    // only after initTestCase() has shown the window.
    bool splitShown() const { return m_window->findChild<QFrame*>(QStringLiteral("theSecImgWindow"))->isVisible(); }

    // The name holds only the size, so two calls with the same size share one path, for example
    // file_320x240.png.
    QString file(const QSize& size)
    {
        return SplitViewWindow::writeFile(m_dir, QStringLiteral("file_%1x%2.png").arg(size.width()).arg(size.height()),
                                          size);
    }

    // The split view open and showing a file of that size beside a main image of that size.
    void showPair(const QSize& mainSize, const QSize& fileSize)
    {
        SplitViewWindow::showMain(mainSize);
        QVERIFY(m_window->display(file(fileSize)));
        // display() returns true for a refused file as well, so the visible split view is what
        // proves that this one was accepted. A failed check here leaves only this helper; the
        // calling test carries on with the failure recorded.
        QVERIFY(splitShown());
    }

    // The composite written by an export request, read back.
    ZuImage exportComposite(ZuAppStatus& status, bool& handled)
    {
        const QString path = m_dir.filePath(QStringLiteral("composite.png"));
        // Without this, a composite left by an earlier export could pass for the result of this
        // one.
        QFile::remove(path);
        handled = false;
        // handled and status are references which the receiving slots fill in before emit returns,
        // so both can be read straight afterwards.
        emit ZuSignalCenter::getInstance()->signalMediaExportRequest(path, handled, status,
                                                                     ZuMediaInfo::MediaFormatQuality(0));
        ZuImage composite;
        // After a failed export there is no file and the returned image stays null, which
        // failedMainPartsWriteNothing() relies on.
        if (QFile::exists(path))
            composite.loadImage(path);
        return composite;
    }

    // Sets the secondary side to a variable frame at an item scale, the main side likewise.
    void setScales(double secondaryScale, double mainScale)
    {
        // Meant for an unlinked pair, as showPair() leaves it: with the link on, setting the main
        // scale last would change the secondary scale just set.
        TaSecPanelGsEditor* secondary = m_window->secondaryEditor();
        secondary->setEditorWindowVariableSize(true);
        secondary->setItemScale(secondaryScale);
        ZuGsEditor* main = ZuGsEditor::getInstance();
        main->setEditorWindowVariableSize(true);
        main->setScale(mainScale);
    }

    // Compares a whole part with the area of the image whose top left corner is at. Both must have
    // three bytes per pixel, and the area must lie inside the image, as neither is checked here.
    // With at (400, 50) and a 400 x 200 part, it compares bytes 1200 to 2399 of rows 50 to 249.
    static bool samePixels(const ZuImage& image, const QPoint& at, const ZuImage& part)
    {
        for (int y = 0; y < part.getHeight(); ++y) {
            if (memcmp(image.getScanLine(at.y() + y) + 3 * at.x(), part.getScanLine(y), size_t(3 * part.getWidth())))
                return false;
        }
        return true;
    }

    // True if the given columns are pure white in rows fromRow up to, but not including, toRow. An
    // empty range counts as white, which the "tie is B" row needs because it has no bands.
    static bool whiteRows(const ZuImage& image, int x, int width, int fromRow, int toRow)
    {
        for (int y = fromRow; y < toRow; ++y) {
            const uchar* line = image.getScanLine(y) + 3 * x;
            for (int i = 0; i < 3 * width; ++i) {
                if (line[i] != 255)
                    return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        // Set before the settings and the window are created, so that anything reading the
        // variable during start-up gets the temporary directory.
        qputenv("ORVANTA_DATA_DIR", m_dir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dir.filePath("current.ini"), QSettings::IniFormat));
        m_window = std::make_unique<SplitViewWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void init()
    {
        // The action toggles, so triggering it while the view is closed would open it instead.
        if (splitShown())
            handler()->splitAction()->trigger();
        // Also replaces the special kernel images that failedMainPartsWriteNothing() installs.
        SplitViewWindow::showMain(QSize(1000, 750));
    }

    // The rule, and the handler applying it to a shown file.
    void linkRule_data()
    {
        QTest::addColumn<QSize>("mainSize");
        QTest::addColumn<QSize>("fileSize");
        QTest::addColumn<bool>("linkable");
        QTest::addColumn<double>("ratio");
        QTest::newRow("half") << QSize(1000, 750) << QSize(2000, 1500) << true << 0.5;
        // The widths give 1000 / 2000 = 0.5 but the heights 750 / 1000 = 0.75, so the pair cannot
        // be linked; the width ratio is reported all the same.
        QTest::newRow("other aspect") << QSize(1000, 750) << QSize(2000, 1000) << false << 0.5;
        QTest::newRow("ratio not above 0.1") << QSize(1000, 750) << QSize(20000, 15000) << false << 0.05;
        // The widths give 1.002 and the heights about 1.0027: close enough to link, yet the ratio
        // must not be rounded to 1.
        QTest::newRow("near, not snapped") << QSize(1002, 752) << QSize(1000, 750) << true << 1.002;
        QTest::newRow("same size") << QSize(1000, 750) << QSize(1000, 750) << true << 1.0;
        QTest::newRow("no main width") << QSize(0, 750) << QSize(1000, 750) << false << 0.0;
        // The widths alone would give 1.0; an empty size on either side yields 0 instead.
        QTest::newRow("no file height") << QSize(1000, 750) << QSize(1000, 0) << false << 0.0;
    }

    void linkRule()
    {
        QFETCH(QSize, mainSize);
        QFETCH(QSize, fileSize);
        QFETCH(bool, linkable);
        QFETCH(double, ratio);
        const TaSplitLink link = TaSplitLink::between(QSizeF(mainSize), QSizeF(fileSize));
        QCOMPARE(link.linkable, linkable);
        QCOMPARE(link.ratio, ratio);
        // The two rows with an empty size and the 20000 pixel wide file test only the calculation;
        // the other four also go through the window and its buttons.
        if (mainSize.isEmpty() || fileSize.isEmpty() || fileSize.width() > 10000)
            return; // no such files to show
        showPair(mainSize, fileSize);
        QCOMPARE(button(m_window.get(), "theTbLeftLink")->isEnabled(), linkable);
        QCOMPARE(button(m_window.get(), "theTbRightLink")->isEnabled(), linkable);
        QCOMPARE(handler()->sizeRatio(), ratio);
    }

    void keyVOpensAndCloses()
    {
        QSignalSpy changed(m_window.get(), &TaGuiMainWindowBase::signalSplitViewChanged);
        // An uneven start, so that equal halves after opening can only come from the opening
        // itself.
        m_window->getSplitter()->setSizes({100, 900});
        QTest::keyClick(m_window.get(), Qt::Key_V);
        QVERIFY(splitShown());
        const QList<int> sizes = m_window->getSplitter()->sizes();
        QCOMPARE(sizes.size(), 2);
        // An odd total width cannot be halved exactly, hence the tolerance of one pixel.
        QVERIFY2(qAbs(sizes[0] - sizes[1]) <= 1, qPrintable(QStringLiteral("%1 %2").arg(sizes[0]).arg(sizes[1])));
        QVERIFY(handler()->splitAction()->isChecked());
        QTest::keyClick(m_window.get(), Qt::Key_V);
        QVERIFY(!splitShown());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed[0][0].toBool(), true);
        QCOMPARE(changed[1][0].toBool(), false);
    }

    void linkButtonsMirrorEachOther()
    {
        showPair(QSize(1000, 750), QSize(2000, 1500));
        QToolButton* left = button(m_window.get(), "theTbLeftLink");
        QToolButton* right = button(m_window.get(), "theTbRightLink");
        // Each side is used to switch the link, left on, right off, right on, and the opposite
        // button must follow every time. The 0.5 pair is linkable; on a disabled button click()
        // would do nothing.
        left->click();
        QVERIFY(right->isChecked());
        QVERIFY(handler()->isLinked());
        right->click();
        QVERIFY(!left->isChecked());
        QVERIFY(!handler()->isLinked());
        right->click();
        QVERIFY(left->isChecked());
        QVERIFY(handler()->isLinked());
    }

    void linkedZoomAndPositionFollowBothWays()
    {
        showPair(QSize(1000, 750), QSize(2000, 1500));
        button(m_window.get(), "theTbLeftLink")->click();
        QVERIFY(handler()->isLinked());
        ZuGsEditor* main = ZuGsEditor::getInstance();
        TaSecPanelGsEditor* secondary = m_window->secondaryEditor();
        // The ratio is 0.5 here, main width over file width. A main scale of 1.5 therefore gives
        // the file 0.75, and a file scale of 0.6 gives the main image 1.2.
        const double r = handler()->sizeRatio();

        QSignalSpy mainScaled(main, &QGraphicsObject::scaleChanged);
        main->setEditorWindowVariableSize(true);
        main->setScale(1.5);
        QCOMPARE(mainScaled.count(), 1); // no echo from the secondary side
        QVERIFY(qAbs(secondary->scale() - 1.5 * r) < 1e-9);

        QSignalSpy secondaryScaled(secondary, &QGraphicsObject::scaleChanged);
        secondary->setEditorWindowVariableSize(true);
        secondary->setItemScale(0.6);
        // Checks the other direction for an echo: the main side follows, but must not send a
        // further change back.
        QCOMPARE(secondaryScaled.count(), 1);
        QVERIFY(qAbs(main->scale() - 0.6 / r) < 1e-9);

        // Equal frames, with both pictures larger than them, leave room to move. At linked zooms
        // the pictures appear equally large, 1000 x 1.2 and 2000 x 0.6 both being 1200 wide, so a
        // position carries over without scaling.
        main->setEditorWindowFixedSize(QSize(300, 200));
        secondary->setEditorWindowFixedSize(QSize(300, 200));
        main->setPos(QPointF(-40, -30));
        QCOMPARE(secondary->pos(), QPointF(-40, -30));
        secondary->setPos(QPointF(-60, -10));
        QCOMPARE(main->pos(), QPointF(-60, -10));

        // A new main medium ends the link.
        SplitViewWindow::showMain(QSize(1000, 750));
        QVERIFY(!handler()->isLinked());
        QVERIFY(!button(m_window.get(), "theTbRightLink")->isChecked());
    }

    void rightCloseMakesTheFileTheMainMedium()
    {
        handler()->splitAction()->trigger();
        // Index 1 is the title over the secondary side; this depends on the order of the window's
        // children.
        QToolButton* rightClose = m_window->findChildren<TaGuiViewTitle*>().at(1)->theTbClose;
        QVERIFY(!rightClose->isVisible()); // nothing shown yet
        const QString path = file(QSize(320, 240));
        QVERIFY(m_window->display(path));
        QVERIFY(rightClose->isVisible());
        QStringList requests;
        // Starts as true so that the later check fails if no load request arrives at all.
        bool shownWhileLoaded = true;
        const QMetaObject::Connection watch =
            connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaLoadRequest, this,
                    [this, &requests, &shownWhileLoaded](const QString& requested, bool, bool&, ZuAppStatus&) {
                        requests << requested;
                        // Sampled while the request is being sent, because the state after the
                        // close would not show whether the secondary image was released before or
                        // after loading.
                        shownWhileLoaded = m_window->secondaryEditor()->getImage() != nullptr;
                    });
        emit rightClose->pressed();
        // The lambda refers to locals of this test, so it must not stay connected after the test
        // returns.
        disconnect(watch);
        QCOMPARE(requests, QStringList{path});
        // One copy of the file at a time: a still near the pixel budget took twice its size.
        QVERIFY(!shownWhileLoaded);
        QVERIFY(!splitShown());
        QVERIFY(handler()->secondaryFilePath().isEmpty());
        QVERIFY(!m_window->secondaryEditor()->getImage());
    }

    void missingOrUnreadableFileChangesNothing()
    {
        const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
        QFile junk(broken);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image");
        junk.close();
        // One path does not exist, the other has an image suffix but no image content. In both
        // cases display() still returns true, while the view stays closed and no path is kept.
        for (const QString& path : {m_dir.filePath(QStringLiteral("gone.png")), broken}) {
            QVERIFY(m_window->display(path));
            QVERIFY(!splitShown());
            QVERIFY(handler()->secondaryFilePath().isEmpty());
        }
    }

    // A file refused when it is dropped, or when it is made the main medium, is told in the
    // status bar with the reason, naming the file; it was only written to the log.
    void refusalsAreToldInTheStatusBar()
    {
        const QString broken = m_dir.filePath(QStringLiteral("refused.png"));
        QFile::remove(broken);
        QFile junk(broken);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image");
        junk.close();
        // A status counts only if it is both directed to the status bar and contains the text; one
        // that is merely logged does not satisfy the check.
        const auto toldInStatusBar = [](const LogCapture& log, const QString& part) {
            for (const ZuAppStatus& status : log.statuses()) {
                if ((status.getPreferredDestination() & ZuAppStatus::DestStatusBar)
                    && status.getMessage().contains(part))
                    return true;
            }
            return false;
        };
        {
            // Captured in its own block, so the messages of the dropped file cannot satisfy the
            // check on the second one.
            LogCapture log;
            QVERIFY(m_window->display(broken));
            QVERIFY(!splitShown());
            QVERIFY2(toldInStatusBar(log, ZuDisplayText::path(broken) + QStringLiteral(" is not an image file of a known format")),
                     log.firstText().constData());
        }
        // Shown, then spoilt before it is made the main medium.
        const QString path = file(QSize(32, 24));
        QVERIFY(m_window->display(path));
        QVERIFY(splitShown());
        // The file is overwritten after it was shown, so the refusal can come only from loading it
        // again as the main medium. No other test uses the 32 x 24 size, so the spoilt file
        // disturbs none of them.
        QFile spoilt(path);
        QVERIFY(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spoilt.write("not an image");
        spoilt.close();
        LogCapture log;
        emit m_window->findChildren<TaGuiViewTitle*>().at(1)->theTbClose->pressed();
        // The split view closes even though the file could not become the main medium.
        QVERIFY(!splitShown());
        QVERIFY2(toldInStatusBar(log, ZuDisplayText::path(path) + QStringLiteral(" is not an image file of a known format")),
                 log.firstText().constData());
    }

    void toolsToReact_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("reacts");
        // The tool's id is CountX, yet the entry that matches is the lower case one; an entry in
        // capitals has no effect.
        QTest::newRow("lower case") << QStringLiteral("countx") << true;
        QTest::newRow("upper case") << QStringLiteral("COUNTX") << false;
    }

    void toolsToReact()
    {
        QFETCH(QString, setting);
        QFETCH(bool, reacts);
        ZuAppSettings::setValue(QStringLiteral("Tools/SplitView/tools_to_react"), QStringList{setting});
        auto* tool = new TaToolBase(m_window.get(), QStringLiteral("xyz.svg"), QStringLiteral("Count"),
                                    QStringLiteral("CountX"), false);
        // Sent only once the setting and the tool are both in place, so that the handler can find
        // them when it reacts to the signal.
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        handler()->splitAction()->trigger();
        tool->slotActivate(true);
        // A tool on the list closes the split view and locks its action while active; deactivating
        // it must unlock the action again.
        QCOMPARE(splitShown(), !reacts);
        QCOMPARE(handler()->splitAction()->isEnabled(), !reacts);
        tool->slotActivate(false);
        QVERIFY(handler()->splitAction()->isEnabled());
        // The window outlives this row, so without the delete the next row would run with two
        // tools of the same id.
        delete tool;
    }

    // Arrangement A: the secondary side (zoom 0.25) is farther from actual size than the main side
    // (1.0), so the main part keeps its pixels and the file's part is resampled to its width.
    // Arrangement B: the other way round, with white bands above and below the smaller main part.
    void composite_data()
    {
        QTest::addColumn<QSize>("fileSize");
        QTest::addColumn<double>("secondaryScale");
        QTest::addColumn<QSize>("mainSize");
        QTest::addColumn<double>("mainScale");
        QTest::addColumn<QSize>("compositeSize");
        QTest::addColumn<QRect>("resampled"); // where the resampled part lands
        QTest::addColumn<bool>("mainResampled");
        // The main part stays 800 x 600 on the right. The 400 x 300 file is enlarged to 800 x 600
        // on the left, which makes 1600 x 600 in all.
        QTest::newRow("A") << QSize(400, 300) << 0.25 << QSize(800, 600) << 1.0 << QSize(1600, 600)
                           << QRect(0, 0, 800, 600) << false;
        // The file stays 400 x 300 on the left. The 800 x 400 main image shrinks to 400 x 200,
        // leaving 300 - 200 = 100 rows, split into bands of 50 above and below.
        QTest::newRow("B") << QSize(400, 300) << 1.0 << QSize(800, 400) << 0.5 << QSize(800, 300)
                           << QRect(400, 50, 400, 200) << true;
        // Equal zooms keep the file's pixels. The 200 x 150 main image is enlarged to 400 x 300
        // and fills the full height, so there are no bands.
        QTest::newRow("tie is B") << QSize(400, 300) << 0.5 << QSize(200, 150) << 0.5 << QSize(800, 300)
                                  << QRect(400, 0, 400, 300) << true;
    }

    void composite()
    {
        QFETCH(QSize, fileSize);
        QFETCH(double, secondaryScale);
        QFETCH(QSize, mainSize);
        QFETCH(double, mainScale);
        QFETCH(QSize, compositeSize);
        QFETCH(QRect, resampled);
        QFETCH(bool, mainResampled);
        showPair(mainSize, fileSize);
        setScales(secondaryScale, mainScale);
        ZuAppStatus status;
        bool handled = false;
        const ZuImage composite = exportComposite(status, handled);
        QVERIFY(handled);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(composite.getSize(), compositeSize);

        // The second argument selects the pattern: 40 matches the files shown on the secondary
        // side and 7 the main images, so mixed-up halves would not compare equal.
        std::unique_ptr<ZuImage> file(SplitViewWindow::gradient(fileSize, 40));
        std::unique_ptr<ZuImage> main(SplitViewWindow::gradient(mainSize, 7));
        ZuImage& source = mainResampled ? *main : *file;
        ZuImage& kept = mainResampled ? *file : *main;
        ZuImage expected(resampled.width(), resampled.height(), 3, ZuImage::Depth8);
        if (mainResampled) {
            // The main part comes as the kernel image's fragment at the composite's scale.
            ZUKernelImage kernel(std::unique_ptr<ZuImage>(new ZuImage(source)));
            // Follows the same two steps as the export, since resizing the source directly could
            // give slightly different pixels. The scale is 400 / 800 = 0.5 for "B" and 400 / 200 =
            // 2 for the tie.
            std::unique_ptr<ZuImage> fragment(
                kernel.getImageFragment(QRect(), double(resampled.width()) / mainSize.width(), false).image);
            QVERIFY(ZuPixwright::getInstance()->resize(*fragment, expected).isOk());
        } else {
            QVERIFY(ZuPixwright::getInstance()->resize(source, expected).isOk());
        }
        QVERIFY(samePixels(composite, resampled.topLeft(), expected));
        QVERIFY(samePixels(composite, QPoint(mainResampled ? 0 : compositeSize.width() / 2, 0), kept));
        if (mainResampled) {
            QVERIFY(whiteRows(composite, resampled.x(), resampled.width(), 0, resampled.y()));
            // bottom() is the last row inside the rectangle, so the lower band starts one further
            // down: for "B" that is row 250, up to the height of 300.
            QVERIFY(whiteRows(composite, resampled.x(), resampled.width(), resampled.bottom() + 1,
                              compositeSize.height()));
        }
    }

    // The secondary part is the part of the file inside the frame, clipped to the picture. The frame
    // rules keep the frame within the picture; should it reach beyond (forced here), the part that
    // arrangement A resamples keeps the picture's proportions instead of being stretched to the
    // frame's.
    void compositeKeepsToThePicture()
    {
        showPair(QSize(800, 600), QSize(400, 300));
        setScales(0.25, 1.0);
        EditorWindow* frame = m_window->secondaryEditor()->getEditorWindow();
        const QSizeF fitted = frame->getFrameSize();
        // Doubling only the width turns a frame fitted to the 4:3 picture into an 8:3 one. A part
        // following the frame would be 800 x 300, or stretched; the expected one is the whole file
        // at 800 x 600.
        frame->setFrameSize(QSizeF(2 * fitted.width(), fitted.height()));
        ZuAppStatus status;
        bool handled = false;
        const ZuImage composite = exportComposite(status, handled);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(composite.getSize(), QSize(1600, 600));
        std::unique_ptr<ZuImage> file(SplitViewWindow::gradient(QSize(400, 300), 40));
        ZuImage expected(800, 600, 3, ZuImage::Depth8);
        QVERIFY(ZuPixwright::getInstance()->resize(*file, expected).isOk());
        QVERIFY(samePixels(composite, QPoint(0, 0), expected));
    }

    void exportPassesOnWhileHiddenOrEmpty()
    {
        int seenByNext = 0;
        // Slots run in the order they were connected, so this one comes after the handler's and
        // sees whether the request was left for others.
        const QMetaObject::Connection next =
            connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaExportRequest, this,
                    [&seenByNext](const QString&, bool& isHandled, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality) {
                        seenByNext += isHandled ? 0 : 1;
                    });
        bool handled = false;
        ZuAppStatus status;
        exportComposite(status, handled); // hidden
        handler()->splitAction()->trigger();
        exportComposite(status, handled); // shown without a file
        disconnect(next);
        QCOMPARE(seenByNext, 2);
    }

    void exportFailures()
    {
        showPair(QSize(400, 300), QSize(400, 300));
        setScales(1.0, 1.0);
        // The folder is never created, so saving must fail. The request is sent directly because
        // exportComposite() has a fixed path that can be written.
        const QString target = m_dir.filePath(QStringLiteral("missing/folder/composite.png"));
        bool handled = false;
        ZuAppStatus status;
        emit ZuSignalCenter::getInstance()->signalMediaExportRequest(target, handled, status,
                                                                     ZuMediaInfo::MediaFormatQuality(0));
        // A failed export still counts as handled; the error is reported in status instead of
        // leaving the request to the next receiver.
        QVERIFY(handled);
        QVERIFY(status.isError());
        QCOMPARE(status.getMessage(), QStringLiteral("Error saving image to file: %1").arg(target));
    }

    // A main image with nothing to give, or a main part that cannot be resampled (B) or pasted (A):
    // the error, and no file (never one with a white half).
    void failedMainPartsWriteNothing_data()
    {
        QTest::addColumn<bool>("misplaced");
        QTest::addColumn<double>("secondaryScale");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("Current kernel image returned empty proxy");
        const QString composing = QStringLiteral("Cannot compose the exported image: ");
        // The main scale is 1.0 in all rows, so a secondary scale of 1.0 is a tie and gives
        // arrangement B, while 0.25 gives arrangement A.
        QTest::newRow("nothing to give, B") << false << 1.0 << empty;
        QTest::newRow("nothing to give, A") << false << 0.25 << empty;
        QTest::newRow("cannot resample, B") << true << 1.0 << composing;
        QTest::newRow("cannot paste, A") << true << 0.25 << composing;
    }

    void failedMainPartsWriteNothing()
    {
        QFETCH(bool, misplaced);
        QFETCH(double, secondaryScale);
        QFETCH(QString, message);
        showPair(QSize(400, 300), QSize(400, 300));
        ZuImage* picture = SplitViewWindow::gradient(QSize(400, 300), 7);
        // Replaced only after showPair(), which sets a main image of its own and would otherwise
        // undo this.
        if (misplaced)
            ZuKernelData::getInstance()->setImage(new MisplacedFragmentKernelImage(picture));
        else
            ZuKernelData::getInstance()->setImage(new EmptyKernelImage(picture));
        setScales(secondaryScale, 1.0);
        ZuAppStatus status;
        bool handled = false;
        const ZuImage composite = exportComposite(status, handled);
        QVERIFY(handled);
        QVERIFY(status.isError());
        // Only the start is compared, because the composing message continues with the reason for
        // the failure.
        QVERIFY2(status.getMessage().startsWith(message), qPrintable(status.getMessage()));
        // The source shows which step gave up: fetching the main part, or composing the two
        // halves.
        QCOMPARE(status.getSource(), misplaced ? QStringLiteral("TaSplitViewHandler::slotMediaExportRequest")
                                               : QStringLiteral("TaSplitViewHandler::getMainImage"));
        QVERIFY(composite.isNull());
    }
};

QTEST_MAIN(TestSplitView)
#include "tst_SplitView.moc"
