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

QJsonObject node(const QString& name, const QJsonObject& config)
{
    return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("config"), config}};
}

QJsonObject textNode(const QString& html)
{
    return node(TaTextDocumentNodeFactory::typeName(), QJsonObject{{QStringLiteral("text"), html}});
}

QString pngBase64(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

QJsonObject imageNode(int alignment, int widthPercent, int rotation, const QString& pictureBase64)
{
    return node(TaImageNodeFactory::typeName(),
                QJsonObject{{QStringLiteral("imgPath"), QStringLiteral("/nowhere/test-target.png")},
                            {QStringLiteral("alignment"), QString::number(alignment)},
                            {QStringLiteral("widthPercent"), QString::number(widthPercent)},
                            {QStringLiteral("rotationAngles"), QString::number(rotation)},
                            {QStringLiteral("imgData"), pictureBase64}});
}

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
    for (TaBaseEditorNodeFactory* factory : std::initializer_list<TaBaseEditorNodeFactory*>{
             &m_measurementsTableFactory, &m_statsTableFactory, &m_counterPieFactory, &m_boxFactory, &m_trendFactory})
        m_tools.registerFactory(factory);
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
    m_lastError.clear();
    if (m_model.loadTemplate(path))
        return true;
    error = m_lastError.isEmpty() ? QStringLiteral("%1 is not a report template").arg(path) : m_lastError;
    return false;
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
        const int radius = 250 - i * 55;
        painter.drawEllipse(QPoint(400, 300), radius, radius);
    }
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(40, 300, 760, 300);
    painter.drawLine(400, 20, 400, 580);
    painter.end();
    return picture;
}

QJsonObject TaSampleReport::statisticsTemplate()
{
    // The statistic blocks with their defaults, as the template editor makes them.
    auto statisticNode = [](TaBaseEditorNodeFactory& factory) {
        std::unique_ptr<TaBaseEditorNodeCfg> cfg(factory.createConfig(nullptr));
        QJsonObject config;
        cfg->saveToJson(config);
        return node(factory.name(), config);
    };
    TaStatisticsMeasurementsTableNodeFactory measurementsTable;
    TaStatisticsStatsTableNodeFactory statsTable;
    TaStatisticsCounterPieNodeFactory counterPie;
    TaStatisticsMinMedMaxBoxNodeFactory box;
    TaStatisticsTrendNodeFactory trend;
    const QJsonArray nodes{
        textNode(QStringLiteral("<h2>Statistics of the simulated specimen</h2>")),
        cameraNode(Qt::AlignCenter, 75, 0, true),
        statisticNode(statsTable),
        statisticNode(counterPie),
        statisticNode(box),
        statisticNode(trend),
        statisticNode(measurementsTable),
    };
    return QJsonObject{
        {QStringLiteral("config"), QJsonObject{{QStringLiteral("pageWidth"), 952}, {QStringLiteral("marginWidth"), 0.12}}},
        {QStringLiteral("header"), section(QStringLiteral("<p><b>Statistics report</b> &mdash; ${CREATION_DATE_ISO}</p>"))},
        {QStringLiteral("footer"), section(QStringLiteral("<p>Simulated microscope &middot; sample slide</p>"))},
        {QStringLiteral("pageNumbering"), section(QString())},
        {QStringLiteral("nodes"), nodes},
    };
}

QJsonObject TaSampleReport::sampleTemplate(const QStringList& measuredValues)
{
    QString values;
    for (const QString& value : measuredValues)
        values += QStringLiteral("<li>%1</li>").arg(value.toHtmlEscaped());
    // The test target travels inside the template; the file it came from is gone.
    const QString target = pngBase64(samplePicture());
    const QJsonArray nodes{
        textNode(QStringLiteral("<h2>Inspection of the simulated specimen</h2>"
                                "<p>Printed on ${CREATION_DATE_TEXT} by ${PROGRAM_NAME} ${PROGRAM_VERSION} of "
                                "${PROGRAM_VENDOR}. The test target below travels inside the template; the camera "
                                "picture after it is what the simulated microscope shows now, with the operator's "
                                "measurements drawn in.</p>")),
        imageNode(Qt::AlignCenter, 50, 0, target),
        cameraNode(Qt::AlignCenter, 100, 0, true),
        textNode(QStringLiteral("<h3>Measurements</h3><ul>%1</ul>").arg(values)),
        cameraNode(Qt::AlignLeft, 75, 90, false),
        textNode(QStringLiteral("<h3>Method</h3><p>The still was taken through the device set of the simulated "
                                "camera and calibrated with the objective's scale. A line and a rectangle were "
                                "drawn in the image editor; the report block above shows the same picture turned "
                                "by a quarter and without them.</p><p>Every block is laid out on A4 pages at the "
                                "template's page width; a block that does not fit below the one before it starts "
                                "the next page.</p>")),
        imageNode(Qt::AlignRight, 100, 90, target),
        textNode(QStringLiteral("<h3>Notes</h3><p>Header, footer and page numbers repeat on every page. The keywords "
                                "of the header and of the first text block are replaced when the report is printed, "
                                "so a template printed tomorrow shows tomorrow's date.</p>"
                                "<p>Pictures in a template are read only from the template itself or from regular "
                                "files, and never above 100 megapixels.</p>")),
    };
    return QJsonObject{
        {QStringLiteral("config"), QJsonObject{{QStringLiteral("pageWidth"), 952}, {QStringLiteral("marginWidth"), 0.12}}},
        {QStringLiteral("header"), section(QStringLiteral("<p><b>Inspection report</b> &mdash; ${CREATION_DATE_ISO}</p>"))},
        {QStringLiteral("footer"), section(QStringLiteral("<p>Simulated microscope &middot; sample slide</p>"))},
        {QStringLiteral("pageNumbering"), section(QString())},
        {QStringLiteral("nodes"), nodes},
    };
}
