/*
 * Tests the header window's mode and fit buttons, its zoom modes, its rate and zoom texts and its
 * choice of lens buttons. Each test function, and each row of its data function, gets a new view,
 * dock and header from init(), fitted at 0.25, so no zoom carries over. The button tests change
 * the scale through the zoom manipulator or the editor, then compare the editor's state and the
 * rendered icons. The text and lens tests call static functions and need nothing of that view.
 */
#include "TaGuiHeaderWindow.h"

#include "QtAdvancedStylesheet.h"
#include "SettingsFixture.h"
#include "ZuAppSettings.h"
#include "TaGsManipPointer.h"
#include "TaZuGsManipZoom.h"
#include "support/EditorViewFixture.h"

#include <QtTest>

namespace {

// As long as a busy computer may take to lay out the header's view: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

// QIcon has no comparison of its own, so icons are compared by the pixels they render, both sides
// at this one size.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(36, 24)).toImage();
}

QImage styleIcon(const char* name)
{
    return iconImage(acss::createIcon(acss::AppIcons, QLatin1String(name), QSize(36, 24)));
}

} // namespace

class TestGuiHeaderWindow : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;
    std::unique_ptr<EditorViewFixture> m_view;
    std::unique_ptr<QWidget> m_dock;
    TaGuiHeaderWindow* m_header = nullptr;

    ZuGsEditor* editor() const { return m_view->editor; }
    // One-to-one (s = 1 / f, f = 1 here) or a zoom of 250 %: neither is the fit of 0.25.
    void zoomTo(double scale) { m_header->zoomManipulator()->zoomTo(scale, QPointF(), false); }

private slots:
    // The directory has to be set before a style is chosen from it. The last check guards the icon
    // tests: two null images compare equal, so a missing icon could let them pass.
    void initTestCase()
    {
        acss::QtAdvancedStylesheet::getInstance()->setStylesDirPath(ORVANTA_STYLES_DIR);
        QVERIFY(!acss::QtAdvancedStylesheet::getInstance()->setCurrentStyle(QStringLiteral("WindowsStyle")).isError());
        QVERIFY(!styleIcon("glass").isNull());
    }

    void init()
    {
        // A 1600 x 1200 image in a 400 x 300 frame: the fit is 0.25.
        m_view = std::make_unique<EditorViewFixture>(QSize(400, 300), QSize(1600, 1200));
        m_dock = std::make_unique<QWidget>();
        m_header = new TaGuiHeaderWindow(m_view->view, &m_view->undo, m_dock.get());
        QVERIFY(m_view->show());
        // The fit scale settles only once the view is laid out, hence the wait; 400 / 1600 and 300
        // / 1200 both give 0.25.
        QTRY_COMPARE_WITH_TIMEOUT(m_header->zoomManipulator()->fitScale(), 0.25, kWaitMs);
        m_header->zoomManipulator()->zoomToFit();
    }

    // The dock goes first, while the view and the undo stack that the header was given still
    // exist.
    void cleanup()
    {
        m_dock.reset();
        m_view.reset();
    }

    void modeButtonSwitchesManipulators_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("pointerIcon");
        QTest::newRow("fitted: the magnifier") << 0.25 << "glass";
        QTest::newRow("one-to-one: the hand") << 1.0 << "scroll";
    }

    // The button shows the pointer's icon for the current scale, or "pointer" while the zoom is
    // active. Both rows end on "glass", because the 1.5 set in between is not one-to-one: the row
    // starting at 1.0 goes from "scroll" to "glass".
    void modeButtonSwitchesManipulators()
    {
        QFETCH(double, scale);
        QFETCH(QString, pointerIcon);

        zoomTo(scale);
        QVERIFY(m_header->isPointerActive());
        QCOMPARE(editor()->getActiveManipulator(), static_cast<ZuGsManipulator*>(m_header->pointerManipulator()));
        QCOMPARE(iconImage(m_header->m_moveButton->icon()), styleIcon(qPrintable(pointerIcon)));

        m_header->m_moveButton->click();
        QCOMPARE(editor()->getActiveManipulator(), static_cast<ZuGsManipulator*>(m_header->zoomManipulator()));
        QCOMPARE(iconImage(m_header->m_moveButton->icon()), styleIcon("pointer"));
        zoomTo(1.5); // zoom changes leave the mode button alone while the zoom is current
        QCOMPARE(iconImage(m_header->m_moveButton->icon()), styleIcon("pointer"));
        QCOMPARE(m_header->m_zoomValue->text(), QStringLiteral("150%"));

        m_header->m_moveButton->click();
        QCOMPARE(editor()->getActiveManipulator(), static_cast<ZuGsManipulator*>(m_header->pointerManipulator()));
        QCOMPARE(iconImage(m_header->m_moveButton->icon()), styleIcon("glass"));
    }

    void fitButton_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("afterFirst");
        QTest::addColumn<double>("afterSecond");
        QTest::newRow("from one-to-one, twice") << 1.0 << 0.25 << 1.0;
        QTest::newRow("from 250 %") << 2.5 << 1.0 << 0.25;
    }

    // The icon shows where the next click leads: "fit-to-screen" at 1.0, "1-1" at the other
    // scales. From 2.5 the clicks give 1.0, then 0.25.
    void fitButton()
    {
        QFETCH(double, start);
        QFETCH(double, afterFirst);
        QFETCH(double, afterSecond);

        // Set on the editor directly, so the header has to follow a change it did not make.
        editor()->setScale(start);
        QTRY_COMPARE_WITH_TIMEOUT(editor()->scale(), start, kWaitMs);
        QCOMPARE(iconImage(m_header->m_fitToScreenButton->icon()), styleIcon(start == 1.0 ? "fit-to-screen" : "1-1"));
        QVERIFY(m_header->m_fitToScreenButton->isEnabled());
        m_header->m_fitToScreenButton->click();
        QCOMPARE(editor()->scale(), afterFirst);
        QCOMPARE(iconImage(m_header->m_fitToScreenButton->icon()),
                 styleIcon(afterFirst == 1.0 ? "fit-to-screen" : "1-1"));
        m_header->m_fitToScreenButton->click();
        QCOMPARE(editor()->scale(), afterSecond);
    }

    void reapplyZoomMode_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("mode");
        QTest::newRow("one-to-one stays") << 1.0 << 1.0 << int(TaZuGsManipZoom::OneToOne);
        QTest::newRow("a free zoom is fitted") << 1.7 << 0.25 << int(TaZuGsManipZoom::Fit);
        QTest::newRow("the fit stays") << 0.25 << 0.25 << int(TaZuGsManipZoom::Fit);
    }

    // 1.7 is neither one-to-one nor the fit, so it falls back to 0.25 and the mode becomes Fit.
    void reapplyZoomMode()
    {
        QFETCH(double, start);
        QFETCH(double, expected);
        QFETCH(int, mode);
        editor()->setScale(start);
        m_header->reapplyZoomMode();
        QCOMPARE(editor()->scale(), expected);
        QCOMPARE(m_header->zoomManipulator()->zoomMode(), mode);
    }

    // The decimals shrink as the rate grows: 9.5 gets two, 10.04 one, 100 none. 250.7 gives 250,
    // so the fraction is cut off, not rounded. Exactly 10 has no decimals, though 24.0 in the
    // language test keeps one.
    void frameRate_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("9.5") << 9.5 << "9.50";
        QTest::newRow("10") << 10.0 << "10";
        QTest::newRow("10.04") << 10.04 << "10.0";
        QTest::newRow("99.94") << 99.94 << "99.9";
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("250.7") << 250.7 << "250";
        QTest::newRow("0") << 0.0 << "0";
    }

    void frameRate()
    {
        QFETCH(double, rate);
        QTEST(TaGuiHeaderWindow::formatFrameRate(rate), "text");
    }

    // In the decimal sign of the program's language, as the fields and labels beside it.
    void frameRateInTheLanguage()
    {
        const QVariant before = ZuAppSettings::value("GEN_Language", "auto");
        ZuAppSettings::setValue("GEN_Language", "German");
        const QString german = TaGuiHeaderWindow::formatFrameRate(24.0);
        // Put back before the comparison, since a failing QCOMPARE leaves the function at once and
        // German would stay set.
        ZuAppSettings::setValue("GEN_Language", before);
        QCOMPARE(german, QString("24,0"));
    }

    // The percentage is the product of both arguments: 0.5 * 2.0 gives 100%.
    void zoom()
    {
        QCOMPARE(TaGuiHeaderWindow::formatZoom(1.5, 1.0), QString("150%"));
        QCOMPARE(TaGuiHeaderWindow::formatZoom(0.5, 2.0), QString("100%"));
    }

    // Standard names come in the table's order, whatever the order of calibration; other names
    // follow, duplicates kept. In the second row eight standard names are calibrated: the first
    // six of the table take all the places, so 100x, 150x and "Own" are dropped.
    void lensButtons_data()
    {
        QTest::addColumn<QStringList>("calibrated");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("table order, then the others")
            << QStringList{"40x", "10x", "My lens", "4x"} << QStringList{"4x", "10x", "40x", "My lens"};
        QTest::newRow("at most six standard ones")
            << QStringList{"150x", "100x", "63x", "50x", "40x", "32x", "25x", "20x", "Own"}
            << QStringList{"20x", "25x", "32x", "40x", "50x", "63x"};
        QTest::newRow("a name custom gets a button of its own") << QStringList{"custom"} << QStringList{"custom"};
        QTest::newRow("the same other name twice") << QStringList{"Own", "Own"} << QStringList{"Own", "Own"};
        QTest::newRow("none calibrated") << QStringList{} << QStringList{};
    }

    void lensButtons()
    {
        const QStringList standard{"1x", "1,25x", "2,5x", "4x", "5x", "6,3x", "10x", "16x",
                                   "20x", "25x", "32x", "40x", "50x", "63x", "100x", "150x"};
        QFETCH(QStringList, calibrated);
        QTEST(TaGuiHeaderWindow::chooseLensButtons(calibrated, standard), "buttons");
    }
};

QTEST_MAIN(TestGuiHeaderWindow)
#include "tst_GuiHeaderWindow.moc"
