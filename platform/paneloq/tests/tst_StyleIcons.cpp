/*
 * Draws icons through the acss functions and judges them by their pixels, by the files their paths
 * lead to and by the statuses logged meanwhile. The singleton stylesheet manager carries the
 * state: initTestCase() sets the styles folder and then the style, and init() puts the theme back
 * to light before each test or data row. Tests may therefore switch the theme without undoing it.
 * Pictures pass through argb() into containsColour(), which looks for a theme colour. LogCapture
 * gathers what was logged, so a test can demand silence or an exact list of errors.
 */
#include "QtAdvancedStylesheet.h"
#include "support/LogCapture.h"

#include <QSvgRenderer>
#include <QtTest>
#include <optional>

using acss::QtAdvancedStylesheet;

namespace {

const QString kStylesDir = QStringLiteral(ORVANTA_STYLES_DIR);

struct IconUse
{
    // Number of the icon set, handed unchanged to createIcon() and createPixmap(). The same name
    // may be missing from another set, so it belongs to the key as much as the name does.
    int styleMode;
    const char* name;
    // Checked exactly for the icon and, multiplied by four, for the pixmap: {36, 24} is also drawn
    // as 144 x 96.
    QSize size;
};

// Every icon the program and its plug-ins ask of the style, as they ask for it (with or without
// ".svg"), at the size they ask for.
const IconUse kIconUses[] = {
    // header record bar and objective buttons
    {1, "rec", {36, 24}}, {1, "stop", {36, 24}}, {1, "live", {36, 24}}, {1, "glass", {36, 24}},
    {1, "scroll", {36, 24}}, {1, "pointer", {36, 24}}, {1, "1-1", {36, 24}}, {1, "fit-to-screen", {36, 24}},
    {1, "scale-1-1,25", {36, 24}}, {1, "scale-2,5", {36, 24}}, {1, "scale-4-5", {36, 24}},
    {1, "scale-6,3", {36, 24}}, {1, "scale-10", {36, 24}}, {1, "scale-16-20-25-32", {36, 24}},
    {1, "scale-40-50", {36, 24}}, {1, "scale-63", {36, 24}}, {1, "scale-100-150", {36, 24}},
    // title bars
    {1, "titlebar-close", {40, 20}}, {1, "titlebar-maximize", {24, 20}}, {1, "titlebar-maximize-restore", {24, 20}},
    {1, "titlebar-minimize", {24, 20}}, {1, "Logo_Marvedel.svg", {20, 16}},
    // tool box
    {1, "arrow-left", {12, 12}}, {1, "arrow-right", {12, 12}}, {1, "arrow-up", {11, 7}}, {1, "arrow-down", {11, 7}},
    // menus, About, start-up
    {1, "check-empty.svg", {12, 12}}, {1, "check.svg", {10, 10}}, {1, "Lock-red.svg", {24, 24}},
    {1, "Unlock-white.svg", {24, 24}}, {1, "about.svg", {101, 82}}, {1, "orvanta.svg", {400, 320}},
    {1, "app.svg", {24, 24}},
    // image editor and split view
    {1, "PtrCursor.svg", {10, 18}}, {1, "trash", {24, 24}}, {1, "glass.svg", {49, 41}},
    {1, "glasscursor.svg", {24, 24}}, {1, "close-panel-normal.svg", {24, 24}}, {1, "link-left-open.svg", {32, 24}},
    {1, "link-left-closed.svg", {32, 24}}, {1, "link-right-open.svg", {32, 24}}, {1, "link-right-closed.svg", {32, 24}},
    // camera pages
    {1, "pipette-normal.svg", {20, 20}}, {1, "pipette-white", {24, 24}}, {1, "pipette-grey", {24, 24}},
    {1, "pipette-black", {24, 24}}, {1, "reset", {24, 24}},
    // tool entries
    {1, "single-shot", {32, 24}}, {1, "video", {32, 24}}, {1, "slomo", {32, 24}}, {1, "timelapse", {32, 24}},
    {1, "xyz", {32, 24}}, {1, "illumination", {32, 24}}, {1, "color", {32, 24}}, {1, "black-white", {32, 24}},
    {1, "exposure", {32, 24}},
    // XY scan, counter
    {2, "scan", {32, 24}}, {5, "counter", {32, 24}}, {5, "countMarkCursor.svg", {24, 24}},
    // report templates and statistics
    {6, "Icons/tabulor", {32, 24}}, {6, "Icons/browse", {32, 24}}, {6, "Icons/editor", {32, 24}},
    {6, "Icons/export-pdf", {32, 24}}, {6, "Icons/statwin", {32, 24}}, {6, "Icons/ToolIconText.svg", {24, 24}},
    {6, "Icons/ToolIconCameraImageView.svg", {24, 24}}, {6, "Icons/ToolIconImageView.svg", {24, 24}},
    {6, "Icons/ToolIconPie.svg", {24, 24}}, {6, "Icons/ToolIconTable.svg", {24, 24}},
    {6, "Icons/ToolIconMinMax.svg", {24, 24}}, {6, "Icons/ToolIconTrend.svg", {24, 24}},
    {6, "Icons/ToolIconStats.svg", {24, 24}}, {6, "Icons/ToolIconDots.svg", {24, 24}},
    {6, "Icons/IconTextAlignLeft.svg", {24, 24}}, {6, "Icons/IconTextAlignCenter.svg", {24, 24}},
    {6, "Icons/IconTextAlignRight.svg", {24, 24}}, {6, "Icons/IconTextAlignScatter.svg", {24, 24}},
    {6, "Icons/IconTextSuperscript.svg", {24, 24}}, {6, "Icons/IconTextSubscript.svg", {24, 24}},
    {6, "Icons/IconLink.svg", {24, 24}}, {6, "Icons/IconGallery.svg", {24, 24}},
    {6, "Icons/IconRightAngle.svg", {24, 24}}, {6, "Icons/IconAlignLeft.svg", {24, 24}},
    {6, "Icons/IconAlignCenter.svg", {24, 24}}, {6, "Icons/IconAlignRight.svg", {24, 24}},
    {6, "Icons/EmptyImage.svg", {128, 96}}, {6, "Icons/IconHeader.svg", {24, 24}},
    {6, "Icons/IconFooter.svg", {24, 24}}, {6, "Icons/IconPageNumber.svg", {24, 24}},
    {6, "Icons/IconTrash.svg", {24, 24}},
};

// Compares whole pixels, alpha included, so a blended edge does not count: for white, 0xffffffff
// matches and 0x80ffffff does not. The scan lines are read as QRgb, which requires a 32-bit ARGB
// image such as argb() returns. A null image has no lines and gives false.
bool containsColour(const QImage& image, const QColor& colour)
{
    const QRgb wanted = colour.rgba();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == wanted)
                return true;
        }
    }
    return false;
}

// A pixmap's own format depends on the platform. This one has 32 bits a pixel and colours not
// multiplied by alpha, so pixels compare directly with QColor::rgba() and two images compare with
// each other.
QImage argb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestStyleIcons : public QObject
{
    Q_OBJECT

private:
    // The one shared instance, not owned here. What a test sets in it is still set when the next
    // one starts.
    QtAdvancedStylesheet* m_manager = QtAdvancedStylesheet::getInstance();
    std::optional<LogCapture> m_log;

    // Asks the manager at each call, so the answer changes with the theme; a colour needed after a
    // switch has to be fetched before it.
    QColor iconColour() const { return m_manager->themeColor(QStringLiteral("iconColor")); }

private slots:
    // Runs once, ahead of the tests. The folder comes first because the style is looked up in it,
    // and a failure here keeps the tests from running.
    void initTestCase()
    {
        QVERIFY(m_manager->setStylesDirPath(kStylesDir).isOk());
        QVERIFY(m_manager->setCurrentStyle(QStringLiteral("Windows")).isOk());
    }

    void init()
    {
        // Two tests end in the dark theme, everyIconRendersInTheThemeColour() and
        // pathsGiveThemedCopiesThatStayValid(), while others read colours without choosing a
        // theme.
        QVERIFY(m_manager->setCurrentTheme(QStringLiteral("light")).isOk());
        // Starting the capture after the theme change keeps statuses of that change out of the
        // counts.
        m_log.emplace();
    }

    void cleanup() { m_log.reset(); }

    void everyIconRendersInTheThemeColour_data()
    {
        QTest::addColumn<int>("styleMode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const IconUse& use : kIconUses)
            QTest::addRow("%d %s", use.styleMode, use.name) << use.styleMode << QString::fromLatin1(use.name) << use.size;
    }

    void everyIconRendersInTheThemeColour()
    {
        QFETCH(int, styleMode);
        QFETCH(QString, name);
        QFETCH(QSize, size);

        QImage lightImage;
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            QVERIFY(m_manager->setCurrentTheme(theme).isOk());
            const QIcon icon = acss::createIcon(styleMode, name, size);
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.pixmap(size).size(), size);

            // Drawn four times larger, the strokes have fully covered pixels of the theme's icon colour.
            const QImage image = argb(acss::createPixmap(styleMode, name, size * 4));
            QCOMPARE(image.size(), size * 4);
            QVERIFY2(containsColour(image, iconColour()), qPrintable(theme));
            if (lightImage.isNull())
                lightImage = image;
            else
                QVERIFY(image != lightImage);
        }
        // The capture has run since init(), so a status logged under either theme fails the row,
        // and the first text is shown.
        QVERIFY2(m_log->statuses().isEmpty(), m_log->firstText().constData());
    }

    void disabledButtonStateUsesTheDisabledColour()
    {
        // Four times the 12 x 12 the program asks for, so the strokes have pixels that carry the
        // pure colour.
        const QImage normal = argb(acss::createPixmap(acss::AppIcons, QStringLiteral("check-empty.svg"), {48, 48},
                                                      acss::ButtonNormal));
        const QImage disabled = argb(acss::createPixmap(acss::AppIcons, QStringLiteral("check-empty.svg"), {48, 48},
                                                        acss::ButtonDisabled));
        const QColor disabledColour = m_manager->themeColor(QStringLiteral("disabledIconColor"));
        QVERIFY(containsColour(normal, iconColour()));
        QVERIFY(!containsColour(normal, disabledColour));
        QVERIFY(containsColour(disabled, disabledColour));
        QVERIFY(!containsColour(disabled, iconColour()));
    }

    void badRequestsGiveNullResultsAndLoggedErrors_data()
    {
        QTest::addColumn<int>("styleMode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown name") << 1 << "no-such-icon" << QSize(24, 24) << int(acss::IconNotFound);
        QTest::newRow("unknown icon set") << 99 << "glass" << QSize(24, 24) << int(acss::IconNotFound);
        // Set 1 has a "glass", as the table above shows; set 6 must not fall back on it.
        QTest::newRow("name of another set") << 6 << "glass" << QSize(24, 24) << int(acss::IconNotFound);
        QTest::newRow("empty name") << 1 << "" << QSize(24, 24) << int(acss::IconNotFound);
        QTest::newRow("escape from the icon folder") << 1 << "../Windows.qss" << QSize(24, 24) << int(acss::IconNotFound);
        QTest::newRow("hidden escape") << 6 << "Icons/../../style.xml" << QSize(24, 24) << int(acss::IconNotFound);
        QTest::newRow("absolute path") << 1 << "/etc/hostname" << QSize(24, 24) << int(acss::IconNotFound);
        // The resource exists, since pluginResourcesFollowTheStyle() is given this very path for
        // another set, so the row shows that a full resource path is not accepted as a name.
        QTest::newRow("resource path") << 1 << ":/stagora/greyled.svg" << QSize(24, 24) << int(acss::IconNotFound);
        QTest::newRow("malformed SVG") << 5 << "broken" << QSize(24, 24) << int(acss::IconInvalid);
        // The name is good and the size alone is at fault: 100000 x 100000 pixels of 4 bytes would
        // take 40 GB.
        QTest::newRow("size beyond the limit") << 1 << "glass" << QSize(100000, 100000) << int(acss::IconInvalid);
    }

    void badRequestsGiveNullResultsAndLoggedErrors()
    {
        QFETCH(int, styleMode);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, code);

        // The order of these two calls matters, as their statuses are checked by position below.
        // Each call must log its own error, even though both fail for the same reason.
        QVERIFY(acss::createIcon(styleMode, name, size).isNull());
        QVERIFY(acss::createPixmap(styleMode, name, size).isNull());
        QCOMPARE(m_log->statuses().size(), 2);
        QCOMPARE(m_log->statuses()[0].getSource(), QStringLiteral("acss::createIcon"));
        QCOMPARE(m_log->statuses()[1].getSource(), QStringLiteral("acss::createPixmap"));
        for (const ZuAppStatus& status : m_log->statuses()) {
            QCOMPARE(status.getCategory(), ZuAppStatus::Error);
            QCOMPARE(status.getCode(), code);
        }
        // getPathSVG() takes no size, so the row with the oversized request has no failure to show
        // here; the rows for names not found add a third status.
        if (code == acss::IconNotFound) {
            QVERIFY(acss::getPathSVG(styleMode, name).isEmpty());
            QCOMPARE(m_log->statuses().size(), 3);
            QCOMPARE(m_log->statuses()[2].getSource(), QStringLiteral("acss::getPathSVG"));
        }
    }

    void pathsGiveThemedCopiesThatStayValid()
    {
        // Path and colour are both taken before the switch to dark; afterwards iconColour() would
        // give the dark colour.
        const QString lightPath = acss::getPathSVG(acss::AppIcons, QStringLiteral("orvanta.svg"));
        const QColor lightColour = iconColour();
        QVERIFY(m_manager->setCurrentTheme(QStringLiteral("dark")).isOk());
        const QString darkPath = acss::getPathSVG(acss::AppIcons, QStringLiteral("orvanta.svg"));
        QVERIFY(lightPath != darkPath);

        // Both files are opened with the dark theme in force, so the light copy must have outlived
        // the change and kept its colour.
        for (const auto& [path, colour] : {qMakePair(lightPath, lightColour), qMakePair(darkPath, iconColour())}) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString content = QString::fromUtf8(file.readAll());
            QVERIFY(!content.contains(QStringLiteral("{{")));
            // QColor::name() gives lower-case "#rrggbb", and the search is case-sensitive, so the
            // copy must spell the colour that way.
            QVERIFY(content.contains(colour.name()));
            QVERIFY(QSvgRenderer(path).isValid());
        }
        QVERIFY2(m_log->statuses().isEmpty(), m_log->firstText().constData());
    }

    void pluginResourcesFollowTheStyle()
    {
        // A file without theme colours is handed out where it lies.
        QCOMPARE(acss::getPathSVG(acss::StageIcons, QStringLiteral("greyled.svg")), QStringLiteral(":/stagora/greyled.svg"));
        // Plug-ins name their icons with "-normal"; their theme colours are filled in like the style's.
        const QImage probe = argb(acss::createPixmap(acss::ScanIcons, QStringLiteral("probe"), {24, 24}));
        QVERIFY(containsColour(probe, m_manager->themeColor(QStringLiteral("iconAccentColor"))));
        // Translations and other files of the program's set are found by name, not themed.
        QVERIFY(acss::getPathSVG(acss::AppIcons, QStringLiteral("qt_en.qm")).isEmpty());
        // The one status belongs to the .qm request; the two icon requests before it logged
        // nothing.
        QCOMPARE(m_log->statuses().size(), 1);
        QVERIFY(m_log->statuses().first().getMessage().contains(QStringLiteral(":/zudovazozorerodi/")));
    }
};

QTEST_MAIN(TestStyleIcons)
#include "tst_StyleIcons.moc"
