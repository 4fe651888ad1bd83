/*
 * Drives the stylesheet manager from folder to finished sheet and checks what it falls back on,
 * what it refuses and what it logs. The manager is a single instance that keeps its state, so the
 * tests set the folder, then the style, then a theme where they need one, and updateStylesheet()
 * builds the sheet from the three. Apart from the real styles folder, they read small styles that
 * writeStyle() puts into a temporary directory. A fresh LogCapture for each test or row, renewed
 * in some tests once the setup is done, lets them count statuses exactly.
 */
#include "QtAdvancedStylesheet.h"
#include "support/LogCapture.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QSvgRenderer>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using acss::QtAdvancedStylesheet;

namespace {

const QString kStylesDir = QStringLiteral(ORVANTA_STYLES_DIR);

// Creates missing folders and replaces an existing file, which lets data rows share one fixture
// folder. It returns nothing because QVERIFY leaves a function with a plain return.
void writeFile(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// The background is inserted as it is, without escaping, so it has to be plain text such as
// "#ffffff". The text colour is fixed, and iconsInUtf16AreDrawn() relies on its value.
QByteArray themeXml(const QByteArray& background)
{
    return "<theme><color name=\"backgroundColor\">" + background + "</color>"
           "<color name=\"textColor\">#101010</color></theme>";
}

// A style with a template and the two themes "dark" and "light", without a description.
void writeStyle(const QString& stylesDir, const QString& name)
{
    // Folder and template share the style's name: "Wide" becomes Wide/Wide.qss with its themes in
    // Wide/themes.
    const QString folder = stylesDir + QLatin1Char('/') + name;
    writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".qss"),
              "QWidget { background-color: {{backgroundColor}}; }");
    // With no style.xml the default theme is the first by name, here "dark". Tests that want
    // "light" as the default add a style.xml themselves.
    writeFile(folder + QStringLiteral("/themes/dark.xml"), themeXml("#000000"));
    writeFile(folder + QStringLiteral("/themes/light.xml"), themeXml("#ffffff"));
}

// One element with count attributes, as UTF-7 hides it: one run of base64, no markup to a reader of
// its bytes.
QByteArray hiddenInUtf7(int count)
{
    // For a count of 2 the element g gets the attributes a0 and a1. The names are numbered because
    // XML forbids the same attribute twice in one element.
    QString element = QStringLiteral("<g");
    for (int i = 0; i < count; ++i)
        element += QStringLiteral(" a%1=\"v\"").arg(i);
    element += QStringLiteral("/>");
    // Base64 in UTF-7 covers UTF-16 code units with the high byte first: "<" is 0x3c and goes in
    // as 00 3c.
    QByteArray utf16be;
    for (const QChar c : element)
        utf16be += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xff));
    // In UTF-7 a plus sign opens the base64 run and a minus sign ends it, and the padding is left
    // out. The result begins with "+ADwA", which shows no angle bracket to a reader of the bytes.
    return '+' + utf16be.toBase64(QByteArray::OmitTrailingEquals) + '-';
}

} // namespace

// The manager is not put back between tests, so a new test must choose its own folder and style
// instead of counting on what the last one left.
class TestStyleManager : public QObject
{
    Q_OBJECT

private:
    QtAdvancedStylesheet* m_manager = QtAdvancedStylesheet::getInstance();
    std::optional<LogCapture> m_log;
    // Deleted with its contents when the test object goes. The tests use differently named
    // subfolders, so a scan for one test does not meet the styles of another.
    QTemporaryDir m_fixtures;

    // The styles folder of a data row: the real one, or a fixture made for the row.
    QString stylesDirFor(const QString& kind)
    {
        if (kind == QLatin1String("runtime"))
            return kStylesDir;
        if (kind == QLatin1String("missing"))
            return m_fixtures.filePath(QStringLiteral("does-not-exist"));
        const QString dir = m_fixtures.filePath(kind);
        if (kind == QLatin1String("withWindows")) {
            writeStyle(dir, QStringLiteral("Aardvark"));
            writeStyle(dir, QStringLiteral("Windows"));
        } else if (kind == QLatin1String("withoutWindows")) {
            writeStyle(dir, QStringLiteral("Aardvark"));
            writeStyle(dir, QStringLiteral("Beluga"));
        }
        return dir;
    }

private slots:
    // If the temporary directory could not be made, failing here stops the run before tests write
    // to invalid paths.
    void initTestCase() { QVERIFY(m_fixtures.isValid()); }

    void init()
    {
        m_log.emplace();
    }

    void cleanup() { m_log.reset(); }

    void scanFindsWindowsWithLightAndDark()
    {
        QVERIFY(acss::scanDirForStyles(kStylesDir).contains(QStringLiteral("Windows")));
        QVERIFY(m_manager->setStylesDirPath(kStylesDir).isOk());
        QCOMPARE(acss::scanDirForStyles(), m_manager->styles());
        QVERIFY(m_manager->setCurrentStyle(QStringLiteral("WindowsStyle")).isOk());
        QCOMPARE(m_manager->currentStyle(), QStringLiteral("Windows"));
        // The default theme leads the list, so a caller that falls back to the first theme gets it.
        QCOMPARE(m_manager->themes(), QStringList({QStringLiteral("light"), QStringLiteral("dark")}));
        // No theme has been asked for: choosing the style alone loads its default theme.
        QCOMPARE(m_manager->currentTheme(), QStringLiteral("light"));
        QVERIFY(m_log->statuses().isEmpty());
    }

    void fallbacks_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("expectedStyle");
        QTest::addColumn<QString>("expectedTheme");
        QTest::addColumn<int>("expectedCode");

        QTest::newRow("known style and theme") << "runtime" << "Windows" << "dark" << "Windows" << "dark" << 0;
        QTest::newRow("name followed by Style") << "runtime" << "WindowsStyle" << "light" << "Windows" << "light" << 0;
        // The requested theme is still honoured in the style fallen back on, so "dark" stays
        // "dark".
        QTest::newRow("unknown style") << "runtime" << "Aqua" << "dark" << "Windows" << "dark"
                                       << int(acss::StyleNotFound);
        QTest::newRow("unknown theme") << "runtime" << "Windows" << "purple" << "Windows" << "light"
                                       << int(acss::ThemeNotFound);
        QTest::newRow("theme names are case-sensitive") << "runtime" << "Windows" << "Dark" << "Windows" << "light"
                                                        << int(acss::ThemeNotFound);
        // Aardvark comes before Windows by name, so taking the first style would give the wrong
        // answer here.
        QTest::newRow("unknown style prefers Windows to the first") << "withWindows" << "Zebra" << "light"
                                                                    << "Windows" << "light" << int(acss::StyleNotFound);
        QTest::newRow("unknown style without Windows takes the first")
            << "withoutWindows" << "Zebra" << "light" << "Aardvark" << "light" << int(acss::StyleNotFound);
        // The fixture has the themes "dark" and "light" and no style.xml, so "dark" wins by name,
        // whereas Windows in the real folder falls back to "light".
        QTest::newRow("no description: first theme by name is the default")
            << "withoutWindows" << "Beluga" << "purple" << "Beluga" << "dark" << int(acss::ThemeNotFound);
        QTest::newRow("missing styles folder: plain Qt style") << "missing" << "Windows" << "light" << "" << ""
                                                               << int(acss::StylesFolderMissing);
    }

    void fallbacks()
    {
        QFETCH(QString, folder);
        QFETCH(QString, style);
        QFETCH(QString, theme);
        QFETCH(QString, expectedStyle);
        QFETCH(QString, expectedTheme);
        QFETCH(int, expectedCode);

        m_manager->setStylesDirPath(stylesDirFor(folder));
        m_manager->setCurrentStyle(style);
        if (!expectedStyle.isEmpty())
            m_manager->setCurrentTheme(theme);
        m_manager->updateStylesheet(false, false);

        QCOMPARE(m_manager->currentStyle(), expectedStyle);
        QCOMPARE(m_manager->currentTheme(), expectedTheme);
        if (expectedCode == 0) {
            QVERIFY2(m_log->statuses().isEmpty(), m_log->firstText().constData());
        } else {
            // Further statuses may accompany the expected one, but a fallback is a warning and
            // none of them may be an error.
            QVERIFY(m_log->codes().contains(expectedCode));
            for (const ZuAppStatus& status : m_log->statuses())
                QCOMPARE(status.getCategory(), ZuAppStatus::Warning);
        }
        // Without a style the sheet is empty and the palette the default one: the plain Qt look.
        QCOMPARE(m_manager->styleSheet().isEmpty(), expectedStyle.isEmpty());
        QCOMPARE(acss::getStylesheet(), m_manager->styleSheet());
        if (expectedStyle.isEmpty())
            QCOMPARE(m_manager->palette(), QPalette());
    }

    void invalidThemesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not XML") << QByteArray("<theme><color name=\"a\">#fff</color>");
        QTest::newRow("document type with entities")
            << QByteArray("<!DOCTYPE t [<!ENTITY x \"#ffffff\">]><theme><color name=\"a\">&x;</color></theme>");
        QTest::newRow("wrong root") << QByteArray("<palette><color name=\"a\">#ffffff</color></palette>");
        QTest::newRow("not a colour") << QByteArray("<theme><color name=\"a\">url(evil)</color></theme>");
        // Names are used between double braces in templates, where "a}} b" would close the
        // placeholder early.
        QTest::newRow("name not an identifier") << QByteArray("<theme><color name=\"a}} b\">#ffffff</color></theme>");
        QTest::newRow("colour defined twice")
            << QByteArray("<theme><color name=\"a\">#ffffff</color><color name=\"a\">#000000</color></theme>");
        QTest::newRow("unexpected element") << QByteArray("<theme><font name=\"a\">Arial</font></theme>");
        QTest::newRow("no colours") << QByteArray("<theme/>");
        QByteArray many("<theme>");
        // 600 different names, so that the row is refused for their number and not for a repeated
        // name.
        for (int i = 0; i < 600; ++i)
            many += "<color name=\"c" + QByteArray::number(i) + "\">#ffffff</color>";
        QTest::newRow("too many colours") << many + "</theme>";
        QTest::newRow("file too large") << QByteArray("<theme>") + QByteArray(300 * 1024, ' ') + "</theme>";
        // Read in the encoding it declares, a theme whose root holds 20,000 attributes (1.6 s to
        // parse) that a count of its bytes never saw.
        QString wideRoot = QStringLiteral("<theme");
        for (int i = 0; i < 20000; ++i)
            wideRoot += QStringLiteral(" a%1=\"v\"").arg(i);
        wideRoot += QStringLiteral("><color name=\"a\">#ffffff</color></theme>");
        QTextCodec* ebcdic = QTextCodec::codecForName("IBM037");
        // codecForName() returns null when Qt has no such codec, and the row below dereferences
        // the pointer.
        QVERIFY(ebcdic);
        // The declaration stays in ASCII and what follows is EBCDIC, where "<" is the byte 0x4c
        // and "=" is 0x7e. A count that looks for the ASCII bytes finds none of the 20,000
        // attributes.
        QTest::newRow("declared in IBM037")
            << QByteArray("<?xml version=\"1.0\" encoding=\"IBM037\"?>") + ebcdic->fromUnicode(wideRoot);
    }

    void invalidThemesAreRefused()
    {
        QFETCH(QByteArray, content);
        const QString dir = m_fixtures.filePath(QStringLiteral("broken"));
        writeStyle(dir, QStringLiteral("Broken"));
        // Makes "light" the default, so the style loads without error with bad.xml lying beside
        // it, and the test knows which theme must survive.
        writeFile(dir + QStringLiteral("/Broken/style.xml"), "<style defaultTheme=\"light\"/>");
        writeFile(dir + QStringLiteral("/Broken/themes/bad.xml"), content);
        m_manager->setStylesDirPath(dir);
        QVERIFY(m_manager->setCurrentStyle(QStringLiteral("Broken")).isOk());
        // Attached once the style is set, so that a signal from loading its default theme is not
        // counted.
        QSignalSpy themeChanged(m_manager, &QtAdvancedStylesheet::currentThemeChanged);

        const ZuAppStatus status = m_manager->setCurrentTheme(QStringLiteral("bad"));

        QVERIFY(status.isError());
        QCOMPARE(status.getCode(), int(acss::ThemeInvalid));
        QVERIFY(status.hasCause());
        QCOMPARE(m_log->statuses().size(), 1);
        QCOMPARE(m_log->statuses().first().getSource(), QStringLiteral("QtAdvancedStylesheet::setCurrentTheme"));
        // The theme in use stays, colours and all.
        QCOMPARE(themeChanged.count(), 0);
        QCOMPARE(m_manager->currentTheme(), QStringLiteral("light"));
        QCOMPARE(m_manager->themeColor(QStringLiteral("backgroundColor")), QColor(Qt::white));
    }

    // At start-up the style's default theme is loaded and then the theme the profile names,
    // often the same file: a refused one went into the log twice, its declared encoding name of
    // 10 KB copied whole each time. It is told once, the name cut, and refused again all the same.
    void aRefusedThemeIsToldOnce()
    {
        const QString dir = m_fixtures.filePath(QStringLiteral("once"));
        writeStyle(dir, QStringLiteral("Once"));
        writeFile(dir + QStringLiteral("/Once/style.xml"), "<style defaultTheme=\"light\"/>");
        // Overwrites the sound light.xml from writeStyle(). The colours are still good; what gets
        // the file refused is the encoding name of 10,240 characters.
        writeFile(dir + QStringLiteral("/Once/themes/light.xml"),
                  "<?xml version=\"1.0\" encoding=\"" + QByteArray(10240, 'X') + "\"?>" + themeXml("#ffffff"));
        m_manager->setStylesDirPath(dir);
        m_log.emplace();

        // Loads the default theme, which is the refused file, so it is this call that logs the
        // refusal.
        m_manager->setCurrentStyle(QStringLiteral("Once"));
        const ZuAppStatus again = m_manager->setCurrentTheme(QStringLiteral("light"));

        QCOMPARE(again.getCode(), int(acss::ThemeInvalid));
        QCOMPARE(m_log->codes(), QList<int>({int(acss::ThemeInvalid)}));
        const QString told = m_log->statuses().first().fullStatusMsg();
        // The length stands in for the name, and the failure text is cut to 400 characters so that
        // a name copied whole would not flood the output.
        QVERIFY2(told.contains(QStringLiteral("(a name of 10240 characters)")), qPrintable(told.left(400)));
        QVERIFY2(told.size() < 1000, qPrintable(QString::number(told.size())));
        // Another style chosen and this one again: told again.
        m_manager->setCurrentStyle(QStringLiteral("Once"));
        // Choosing the style loads its default theme anew, which adds one status to the earlier
        // one.
        QCOMPARE(m_log->statuses().size(), 2);
    }

    // An icon is drawn by the SVG renderer from its bytes, in the encoding they declare. Read as
    // UTF-8 this one holds a text; read as the UTF-7 it declares, that text is an element of
    // 20,000 attributes.
    void iconsInAnEncodingNotReadAreRefused()
    {
        const QString dir = m_fixtures.filePath(QStringLiteral("encodings"));
        writeStyle(dir, QStringLiteral("Coded"));
        writeFile(dir + QStringLiteral("/Coded/style.xml"), "<style defaultTheme=\"light\"/>");
        writeFile(dir + QStringLiteral("/Coded/icons/coded.svg"),
                  "<?xml version=\"1.0\" encoding=\"UTF-7\"?><svg xmlns=\"http://www.w3.org/2000/svg\">"
                      + hiddenInUtf7(20000) + "</svg>");
        m_manager->setStylesDirPath(dir);
        QVERIFY(m_manager->setCurrentStyle(QStringLiteral("Coded")).isOk());
        m_log.emplace();

        QVERIFY(acss::getPathSVG(acss::AppIcons, QStringLiteral("coded.svg")).isEmpty());
        QCOMPARE(m_log->codes(), QList<int>({int(acss::IconInvalid)}));
        // IconInvalid also stands for a malformed SVG or an oversized request, so the message is
        // checked to show that the encoding was the reason.
        QVERIFY2(m_log->statuses().first().getMessage().contains(QStringLiteral("declares the encoding \"UTF-7\"")),
                 m_log->firstText().constData());
    }

    // An icon written in UTF-16 with its byte-order mark, and declared so, passes the check and is
    // drawn, themed or not, and so is the themed copy handed out by path: the text, decoded, went
    // to the renderer as UTF-8 still declaring UTF-16, which it took for no SVG at all.
    void iconsInUtf16AreDrawn_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QString>("fill");
        QTest::newRow("declared, themed") << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" << "{{textColor}}";
        QTest::newRow("declared, plain") << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" << "#101010";
        QTest::newRow("undeclared, themed") << "<?xml version=\"1.0\"?>" << "{{textColor}}";
    }

    void iconsInUtf16AreDrawn()
    {
        QFETCH(QString, declaration);
        QFETCH(QString, fill);
        // A tag such as "declared, themed" gives the folder "wide-declared,-themed", so each row
        // works on files of its own.
        const QString dir = m_fixtures.filePath(QStringLiteral("wide-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        writeStyle(dir, QStringLiteral("Wide"));
        writeFile(dir + QStringLiteral("/Wide/style.xml"), "<style defaultTheme=\"light\"/>");
        const QString svg = declaration
                            + QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                                             "<rect width=\"10\" height=\"10\" fill=\"%1\"/></svg>")
                                  .arg(fill);
        // Default conversion makes the codec write the byte-order mark; the flag IgnoreHeader
        // would leave it out, and the undeclared row has nothing else to tell the encoding by.
        QTextCodec::ConverterState state(QTextCodec::DefaultConversion);
        writeFile(dir + QStringLiteral("/Wide/icons/wide.svg"),
                  QTextCodec::codecForName("UTF-16")->fromUnicode(svg.constData(), svg.size(), &state));
        m_manager->setStylesDirPath(dir);
        QVERIFY(m_manager->setCurrentStyle(QStringLiteral("Wide")).isOk());
        m_log.emplace();

        const QImage image =
            acss::createPixmap(acss::AppIcons, QStringLiteral("wide.svg"), {8, 8}).toImage().convertToFormat(
                QImage::Format_ARGB32);
        QVERIFY2(m_log->statuses().isEmpty(), m_log->firstText().constData());
        QCOMPARE(image.size(), QSize(8, 8));
        // #101010 is the textColor of themeXml(), so the themed and the plain rows expect the same
        // pixel. The rectangle covers the whole view box, so pixel (4, 4) of 8 x 8 lies well
        // inside. An undrawn, transparent pixel would read as black and fail.
        QCOMPARE(QColor(image.pixel(4, 4)), QColor(QStringLiteral("#101010")));
        const QString path = acss::getPathSVG(acss::AppIcons, QStringLiteral("wide.svg"));
        QVERIFY(!path.isEmpty());
        QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
        QVERIFY2(m_log->statuses().isEmpty(), m_log->firstText().constData());
    }

    void templateTakesEveryVariableOfEachTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void templateTakesEveryVariableOfEachTheme()
    {
        QFETCH(QString, theme);
        m_manager->setStylesDirPath(kStylesDir);
        m_manager->setCurrentStyle(QStringLiteral("Windows"));
        QVERIFY(m_manager->setCurrentTheme(theme).isOk());
        QSignalSpy sheetChanged(m_manager, &QtAdvancedStylesheet::stylesheetChanged);
        QVERIFY(m_manager->updateStylesheet(true, true).isOk());
        QCOMPARE(sheetChanged.count(), 1);

        const QString sheet = m_manager->styleSheet();
        QVERIFY(!sheet.isEmpty());
        QVERIFY(!sheet.contains(QStringLiteral("{{")));
        QVERIFY2(m_log->statuses().isEmpty(), m_log->firstText().constData());

        // Every variable of the template exists in the theme and its value reached the sheet.
        QFile templateFile(m_manager->currentStylePath() + QStringLiteral("/Windows.qss"));
        QVERIFY(templateFile.open(QIODevice::ReadOnly));
        const QString templateText = QString::fromUtf8(templateFile.readAll());
        // A copy, so it still holds the tested theme's values after the switch to the other theme
        // further down.
        const QMap<QString, QString> variables = m_manager->themeVariables();
        // Matches {{name}} with or without inner spaces. A reference such as {{icon:glass}} is
        // passed over, since \w takes no colon; icons are checked through the sheet's url()
        // entries instead.
        QRegularExpressionMatchIterator uses = QRegularExpression(QStringLiteral("\\{\\{\\s*(\\w+)\\s*\\}\\}"))
                                                   .globalMatch(templateText);
        QSet<QString> used;
        while (uses.hasNext())
            used << uses.next().captured(1);
        // Keeps the loop below from passing on an empty set, should the pattern or the template
        // stop matching.
        QVERIFY(used.size() > 20);
        for (const QString& name : qAsConst(used)) {
            QVERIFY2(variables.contains(name), qPrintable(name));
            QVERIFY2(sheet.contains(variables.value(name)), qPrintable(name));
        }
        // Icon references became files that exist, drawn in this theme.
        QRegularExpressionMatchIterator urls = QRegularExpression(QStringLiteral("url\\(([^)]*)\\)")).globalMatch(sheet);
        int urlCount = 0;
        for (; urls.hasNext(); ++urlCount) {
            const QString path = urls.next().captured(1);
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        }
        QVERIFY(urlCount >= 3);

        // Both themes define the same colours, so a template or icon that works with one works with both.
        const QString other = theme == QLatin1String("light") ? QStringLiteral("dark") : QStringLiteral("light");
        m_manager->setCurrentTheme(other);
        QCOMPARE(m_manager->themeVariables().keys(), variables.keys());
        // Needed for the palette checks: themeColor() answers for the current theme, while the
        // application still wears the sheet of the tested one.
        m_manager->setCurrentTheme(theme);

        // The sheet and palette were applied to the running application.
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(QApplication::palette().color(QPalette::Window), m_manager->themeColor(QStringLiteral("backgroundColor")));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), m_manager->themeColor(QStringLiteral("selectionColor")));
        // The application outlives the test, and a sheet left on it would style the widgets of
        // later tests.
        qApp->setStyleSheet(QString());
    }

    void sliderFillsFromItsMinimumToTheHandle_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("enabled");
        for (const char* theme : {"light", "dark"}) {
            QTest::addRow("%s, left to right", theme) << theme << false << true;
            QTest::addRow("%s, right to left", theme) << theme << true << true;
            QTest::addRow("%s, right to left, disabled", theme) << theme << true << false;
        }
    }

    // The filled part of a styled slider runs from the end of its minimum to the handle: right to
    // left that is the right end, and a slider at 30 % shows a short fill there.
    void sliderFillsFromItsMinimumToTheHandle()
    {
        QFETCH(QString, theme);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, enabled);
        m_manager->setStylesDirPath(kStylesDir);
        m_manager->setCurrentStyle(QStringLiteral("Windows"));
        QVERIFY(m_manager->setCurrentTheme(theme).isOk());
        QVERIFY(m_manager->updateStylesheet(true, true).isOk());
        const QColor fill = m_manager->themeColor(enabled ? QStringLiteral("primaryColor") : QStringLiteral("disabledIconColor"));

        QSlider slider(Qt::Horizontal);
        slider.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        slider.setEnabled(enabled);
        slider.setRange(0, 100);
        slider.setValue(30);
        slider.resize(200, 24);
        // grab() draws the slider without showing it. The picture is taken before the sheet is
        // removed, because the slider takes its look from that sheet.
        const QImage image = slider.grab().toImage();
        qApp->setStyleSheet(QString());

        const int middle = image.height() / 2;
        // Sampled 10 pixels in from either end. With a width of 200, left to right gives 10 for
        // the minimum and 189 for the maximum; right to left swaps them. At 30 of 100 the fill
        // reaches roughly 60 pixels, so the first point is filled and the second is not.
        const int nearMinimum = rightToLeft ? image.width() - 11 : 10;
        const int nearMaximum = image.width() - 1 - nearMinimum;
        QCOMPARE(image.pixelColor(nearMinimum, middle), fill);
        QVERIFY(image.pixelColor(nearMaximum, middle) != fill);
    }

    void processTemplateWritesOutputAndReportsUnknownVariables()
    {
        m_manager->setStylesDirPath(kStylesDir);
        m_manager->setCurrentStyle(QStringLiteral("Windows"));
        m_manager->setCurrentTheme(QStringLiteral("dark"));
        const QString output = m_fixtures.filePath(QStringLiteral("out/processed.qss"));

        const QString result = m_manager->processStylesheetTemplate(
            QStringLiteral("a { color: {{textColor}}; background: {{ primaryColor }}; border: {{noSuchColor}}; "
                           "image: url({{icon:glass}}); border-image: url({{icon:no-such-icon}}); }"),
            output);

        // Unknown references become empty text while the rest is still processed, leaving "border:
        // ;" and "url()" behind.
        QCOMPARE(result, QStringLiteral("a { color: %1; background: %2; border: ; image: url(%3); border-image: url(); }")
                             .arg(m_manager->themeVariables().value(QStringLiteral("textColor")),
                                  m_manager->themeVariables().value(QStringLiteral("primaryColor")),
                                  acss::getPathSVG(acss::AppIcons, QStringLiteral("glass"))));
        QFile written(output);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), result);
        // The missing icon is logged by itself first; then one status for the whole template names
        // both unknown references. Setup and the lookup of "glass" added nothing.
        QCOMPARE(m_log->codes(), QList<int>({int(acss::IconNotFound), int(acss::UnknownVariable)}));
        QVERIFY(m_log->statuses().last().getMessage().contains(QStringLiteral("noSuchColor, icon:no-such-icon")));
        // A sheet that is already processed comes back unchanged.
        QVERIFY(m_manager->updateStylesheet(false, false).isOk());
        QCOMPARE(m_manager->processStylesheetTemplate(acss::getStylesheet()), acss::getStylesheet());
    }
};

// Sliders and application style sheets need a QApplication, which this macro creates before the
// test object when the widgets module is in use.
QTEST_MAIN(TestStyleManager)
#include "tst_StyleManager.moc"
