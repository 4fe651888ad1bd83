/*
 * Builds two report templates as JSON and loads template files into a model that knows the
 * editor's block types. The static builders work without an instance: small helpers make each
 * block from a factory's name and a config object, and the builders add page settings, header and
 * footer. The caller writes that JSON to a file and passes its path to load(), which hands it to
 * the model. The constructor registers the factories and installs a message callback first,
 * because load() takes its error text from what that callback stored.
 */
#include "TaSampleReport.h"
#include "ZuDisplayText.h"

#include <QBuffer>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <initializer_list>
#include <memory>

namespace {

QJsonObject section(const QString& html)
{
    return QJsonObject{{QStringLiteral("text"), html}, {QStringLiteral("enabled"), true}};
}

// Callers take the name from the block's factory, not from a literal, so a template cannot drift
// from what the factory calls itself.
QJsonObject node(const QString& name, const QJsonObject& config)
{
    return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("config"), config}};
}

// The text goes in as markup and is not escaped here, so callers pass plain or translated words
// through html() first.
QJsonObject textNode(const QString& html)
{
    return node(TaTextDocumentNodeFactory::typeName(), QJsonObject{{QStringLiteral("text"), html}});
}

QString pngBase64(const QImage& picture)
{
    QByteArray png;
    // The buffer writes into png and keeps a pointer to it, so the array is declared first and
    // outlives the buffer.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// The numbers are stored as strings: Qt::AlignCenter, for one, becomes "132". The picture itself
// travels in imgData.
QJsonObject imageNode(int alignment, int widthPercent, int rotation, const QString& pictureBase64)
{
    return node(TaImageNodeFactory::typeName(),
                QJsonObject{{QStringLiteral("imgPath"), QStringLiteral("/nowhere/test-target.png")},
                            {QStringLiteral("alignment"), QString::number(alignment)},
                            {QStringLiteral("widthPercent"), QString::number(widthPercent)},
                            {QStringLiteral("rotationAngles"), QString::number(rotation)},
                            {QStringLiteral("imgData"), pictureBase64}});
}

// A translated text as HTML: a translation may hold "<" or "&".
QString html(const QString& text)
{
    // Percent signs pass unchanged, so a text can be escaped first and still have its %1 filled by
    // arg() afterwards, as sampleTemplate does with the "Printed on" line.
    return text.toHtmlEscaped();
}

// Holds layout and the measurements switch but no picture: that comes from the data source given
// to the constructor.
QJsonObject cameraNode(int alignment, int widthPercent, int rotation, bool measurements)
{
    return node(TaCameraImageNodeFactory::typeName(),
                QJsonObject{{QStringLiteral("alignment"), QString::number(alignment)},
                            {QStringLiteral("widthPercent"), QString::number(widthPercent)},
                            {QStringLiteral("renderMeasurements"), measurements},
                            {QStringLiteral("rotationAngles"), QString::number(rotation)}});
}

} // namespace

TaSampleReport::TaSampleReport(TaReportKernelData* source)
    : m_model(nullptr, source)
{
    m_tools.registerFactory(&m_cameraFactory);
    m_tools.registerFactory(&m_imageFactory);
    m_tools.registerFactory(&m_textFactory);
    // The list type is spelled out because the five factories are of different classes, from which
    // no common pointer type can be deduced.
    for (TaBaseEditorNodeFactory* factory : std::initializer_list<TaBaseEditorNodeFactory*>{
             &m_measurementsTableFactory, &m_statsTableFactory, &m_counterPieFactory, &m_boxFactory, &m_trendFactory})
        m_tools.registerFactory(factory);
    // The model gets the address of a member, and the callback below captures this, so the object
    // must stay where it was built; copying is deleted in the class.
    m_model.setToolsList(&m_tools);
    // A tool has no operator to show a box to: the reason goes back to the caller.
    // Told on standard error: without the marks that keep a path whole in a right-to-left box.
    m_model.setMessageBox(
        [this](const QString& title, const QString& text) { m_lastError = ZuDisplayText::plain(title + ": " + text); });
}

// The model goes first, and its nodes' widgets with it, before the factories that made them.
TaSampleReport::~TaSampleReport() = default;

bool TaSampleReport::load(const QString& path, QString& error)
{
    // Cleared first, so that a refusal without a message does not repeat the reason of an earlier
    // load.
    m_lastError.clear();
    if (m_model.loadTemplate(path))
        return true;
    error = m_lastError.isEmpty() ? QStringLiteral("%1 is not a report template").arg(path) : m_lastError;
    return false;
}

// Takes the title as plain text and escapes it here. The date keyword stays in the result as it
// is, to be replaced at printing.
QString TaSampleReport::header(const QString& title)
{
    return QStringLiteral("<p><b>%1</b> &mdash; ${CREATION_DATE_ISO}</p>").arg(html(title));
}

QString TaSampleReport::footer()
{
    // One arg() call with both texts replaces in a single pass, so a "%2" inside the first
    // translation would not be taken for a place marker.
    return QStringLiteral("<p>%1 &middot; %2</p>").arg(html(tr("Simulated microscope")), html(tr("sample slide")));
}

QImage TaSampleReport::samplePicture()
{
    QImage picture(800, 600, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 800, 600);
    sky.setColorAt(0.0, QColor(QStringLiteral("#0b3d6b")));
    sky.setColorAt(1.0, QColor(QStringLiteral("#67b7dc")));
    painter.fillRect(picture.rect(), sky);
    const QColor rings[] = {QColor(QStringLiteral("#ff5722")), QColor(QStringLiteral("#ffc107")),
                            QColor(QStringLiteral("#4caf50")), QColor(QStringLiteral("#f5f5f5"))};
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(rings[i], 18));
        // Radii 250, 195, 140 and 85. With the pen 18 wide the outer ring reaches 259 from the
        // centre, inside the 300 available above and below.
        const int radius = 250 - i * 55;
        painter.drawEllipse(QPoint(400, 300), radius, radius);
    }
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(40, 300, 760, 300);
    painter.drawLine(400, 20, 400, 580);
    // Painting must end before the picture is returned, as an image should not be handed on while
    // a painter is active on it.
    painter.end();
    return picture;
}

QJsonObject TaSampleReport::statisticsTemplate()
{
    // The statistic blocks with their defaults, as the template editor makes them.
    auto statisticNode = [](TaBaseEditorNodeFactory& factory) {
        // The config belongs to this lambda and is freed on return; its values live on in the JSON
        // copy.
        std::unique_ptr<TaBaseEditorNodeCfg> cfg(factory.createConfig(nullptr));
        QJsonObject config;
        cfg->saveToJson(config);
        return node(factory.name(), config);
    };
    // Local factories, since a static method has no members to use; they serve just to make the
    // default configs.
    TaStatisticsMeasurementsTableNodeFactory measurementsTable;
    TaStatisticsStatsTableNodeFactory statsTable;
    TaStatisticsCounterPieNodeFactory counterPie;
    TaStatisticsMinMedMaxBoxNodeFactory box;
    TaStatisticsTrendNodeFactory trend;
    const QJsonArray nodes{
        textNode(QStringLiteral("<h2>%1</h2>").arg(html(tr("Statistics of the simulated specimen")))),
        cameraNode(Qt::AlignCenter, 75, 0, true),
        statisticNode(statsTable),
        statisticNode(counterPie),
        statisticNode(box),
        statisticNode(trend),
        statisticNode(measurementsTable),
    };
    // The page settings are repeated in sampleTemplate, so a change here does not reach the sample
    // report.
    return QJsonObject{
        {QStringLiteral("config"), QJsonObject{{QStringLiteral("pageWidth"), 952}, {QStringLiteral("marginWidth"), 0.12}}},
        {QStringLiteral("header"), section(header(tr("Statistics report")))},
        {QStringLiteral("footer"), section(footer())},
        {QStringLiteral("pageNumbering"), section(QString())},
        {QStringLiteral("nodes"), nodes},
    };
}

QString TaSampleReport::measurementLine(const QString& objectName, const QStringList& namedValues)
{
    // The second argument of tr() is a note that tells equal source texts apart for translators.
    // Both parts go in by one arg() call, so an object named "A%2" keeps its name.
    return tr("%1: %2", "an object and its measured values")
        .arg(objectName, namedValues.join(tr(", ", "between two measured values of one object")));
}

QJsonObject TaSampleReport::sampleTemplate(const QStringList& measuredValues)
{
    // One list item for each value, escaped because an object's name may hold "<". An empty list
    // leaves the heading with no items.
    QString values;
    for (const QString& value : measuredValues)
        values += QStringLiteral("<li>%1</li>").arg(value.toHtmlEscaped());
    // The test target travels inside the template; the file it came from is gone.
    const QString target = pngBase64(samplePicture());
    // The keywords stay out of the texts to translate, so that no translation can break one.
    const QString printed = html(tr("Printed on %1 by %2 %3 of %4."))
                                .arg(QStringLiteral("${CREATION_DATE_TEXT}"), QStringLiteral("${PROGRAM_NAME}"),
                                     QStringLiteral("${PROGRAM_VERSION}"), QStringLiteral("${PROGRAM_VENDOR}"));
    // The order matters to the words: the first text speaks of the test target below and the
    // camera picture after it, and "Method" of the turned picture just above. Moving a block means
    // changing these texts. The encoded target is used twice, at half width and then at full width
    // turned by 90, so the template holds it twice.
    const QJsonArray nodes{
        textNode(QStringLiteral("<h2>%1</h2><p>%2 %3</p>")
                     .arg(html(tr("Inspection of the simulated specimen")), printed,
                          html(tr("The test target below travels inside the template; the camera picture after it "
                                  "is what the simulated microscope shows now, with the operator's measurements "
                                  "drawn in.")))),
        imageNode(Qt::AlignCenter, 50, 0, target),
        cameraNode(Qt::AlignCenter, 100, 0, true),
        textNode(QStringLiteral("<h3>%1</h3><ul>%2</ul>").arg(html(tr("Measurements")), values)),
        cameraNode(Qt::AlignLeft, 75, 90, false),
        textNode(QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
                     .arg(html(tr("Method")),
                          html(tr("The still was taken through the device set of the simulated camera and "
                                  "calibrated with the objective's scale. A line and a rectangle were drawn in the "
                                  "image editor; the report block above shows the same picture turned by a quarter "
                                  "and without them.")),
                          html(tr("Every block is laid out on A4 pages at the template's page width; a block that "
                                  "does not fit below the one before it starts the next page.")))),
        imageNode(Qt::AlignRight, 100, 90, target),
        textNode(QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
                     .arg(html(tr("Notes")),
                          html(tr("Header, footer and page numbers repeat on every page. The keywords of the header "
                                  "and of the first text block are replaced when the report is printed, so a "
                                  "template printed tomorrow shows tomorrow's date.")),
                          html(tr("Pictures in a template are read only from the template itself or from regular "
                                  "files, and never above 100 megapixels.")))),
    };
    return QJsonObject{
        {QStringLiteral("config"), QJsonObject{{QStringLiteral("pageWidth"), 952}, {QStringLiteral("marginWidth"), 0.12}}},
        {QStringLiteral("header"), section(header(tr("Inspection report")))},
        {QStringLiteral("footer"), section(footer())},
        {QStringLiteral("pageNumbering"), section(QString())},
        {QStringLiteral("nodes"), nodes},
    };
}
