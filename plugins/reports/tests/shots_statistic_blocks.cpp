// The statistic blocks of the report templates: a page of the measurements table and of the
// statistics table, the counter pie, the min/median/max box and the trend, each block's options
// pane, and a table in the light theme; the statistics window with each of its four blocks, in the
// dark and in the light theme, and frameless as the program shows it (first opened, then a table).
#include "StatisticsTestSupport.h"
#include "TaScreenshotSession.h"
#include "TaStatisticSubTable.h"
#include "TaStatisticsChartNodeFactories.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsStatsTableNodeFactory.h"
#include "TaStatisticsToolIconButton.h"
#include "TaStatisticsWindow.h"
#include "TaTalliskResources.h"
#include "ZuAppSettings.h"
#include "support/ShotsLanguage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QRadioButton>
#include <QSettings>
#include <memory>

namespace {

// The names the measuring tools give their objects and values, in the language shot: the
// program's line and rectangle, the counting tool's counter.
QString toolText(const char* tool, const char* text)
{
    return QCoreApplication::translate(tool, text);
}

TaMeasuredValue countedRow(const QString& name, int objectIndex, int valueIndex, const QVariant& value)
{
    TaMeasuredValue row = counterRow(name, objectIndex, valueIndex, value);
    row.typeName = toolText("TaGsManipCounter", "Counter");
    row.valueName = toolText("TaGsManipCounter", valueIndex == 1 ? "Count" : "% Of Total");
    return row;
}

TaMeasuredValues sampleRows()
{
    const QString line = toolText("ZuGsManipLine", "Line");
    const QString rectangle = toolText("ZuGsManipRect", "Rectangle");
    TaMeasuredValues rows;
    for (int i = 0; i < 12; ++i)
        rows << measuredRow(line, i, toolText("ZuGsManipLine", "Length"), 40.0 + 7.5 * i + (i % 3) * 11.0);
    for (int i = 0; i < 6; ++i) {
        rows << measuredRow(rectangle, i, toolText("ZuGsManipRect", "Area"), 900.0 + 250.0 * i,
                            ZuGsManipulator::UnitArea);
        rows << measuredRow(rectangle, i, toolText("ZuGsManipRect", "Perimeter"), 120.0 + 9.0 * i);
    }
    rows << countedRow(QStringLiteral("Cells"), 0, 1, 14) << countedRow(QStringLiteral("Cells"), 0, 2, 58.3)
         << countedRow(QStringLiteral("Spores"), 1, 1, 7) << countedRow(QStringLiteral("Spores"), 1, 2, 29.2)
         << countedRow(QStringLiteral("Debris"), 2, 1, 3) << countedRow(QStringLiteral("Debris"), 2, 2, 12.5);
    for (TaMeasuredValue& row : rows)
        row.text = TaStatisticsUnitConverter::valueText(row.value, row.unit, TaStatisticsUnitConverter::UnitAuto);
    return rows;
}

// A block's page part on white, as the page view shows it.
void shootOnPage(TaScreenshotSession& session, QWidget* part, const QString& name)
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: white;"));
    auto* layout = new QHBoxLayout(&page);
    layout->addWidget(part, 0, Qt::AlignTop);
    page.resize(part->sizeHint().width() + 20, part->sizeHint().height() + 20);
    session.shoot(&page, name);
    layout->removeWidget(part);
    part->setParent(nullptr);
}

void shootPane(TaScreenshotSession& session, TaBaseDisplayWidget* display, const QString& name)
{
    QWidget side;
    side.resize(340, 360);
    (new QHBoxLayout(&side))->addWidget(display->createOptionsWidget(&side, true), 0, Qt::AlignTop);
    session.shoot(&side, name);
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("statistic_blocks"), app.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Pelmora"), QStringLiteral("Orvanta"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(session.dataFolder() + QStringLiteral("/current.ini"), QSettings::IniFormat));
    installToolLanguage(session.language());
    // The counting tool's names of its counters, as its plug-in installs them in the program.
    initTalliskResources();
    static ZuPluginTranslator counterTranslation(QStringLiteral(":/counter/"));
    counterTranslation.update();
    session.applyProgramLook(QStringLiteral("light"));

    StatisticsFixture fixture;
    fixture.source.setRows(sampleRows());

    TaStatisticsMeasurementsTableNodeFactory measurementsFactory;
    TaStatisticsStatsTableNodeFactory statsFactory;
    TaStatisticsCounterPieNodeFactory pieFactory;
    TaStatisticsMinMedMaxBoxNodeFactory boxFactory;
    TaStatisticsTrendNodeFactory trendFactory;
    struct Block
    {
        TaBaseEditorNodeFactory* factory;
        const char* name;
    };
    const Block blocks[] = {{&measurementsFactory, "measurements-table"},
                            {&statsFactory, "statistics-table"},
                            {&pieFactory, "counter-pie"},
                            {&boxFactory, "min-median-max-box"},
                            {&trendFactory, "trend"}};
    for (const Block& block : blocks) {
        std::unique_ptr<TaBaseEditorNodeCfg> cfg(block.factory->createConfig(&fixture.context));
        TaBaseDisplayWidget* display = block.factory->createDisplayWidget(nullptr, cfg.get());
        std::unique_ptr<QObject> owner(dynamic_cast<QObject*>(display));
        std::unique_ptr<QWidget> part(display->widget(0));
        // A chart block is its own part and goes with its owner.
        if (part.get() == dynamic_cast<QWidget*>(display))
            part.release();
        shootOnPage(session, part ? part.get() : dynamic_cast<QWidget*>(display), QLatin1String(block.name));
        shootPane(session, display, QLatin1String(block.name) + QStringLiteral("-options"));
        if (block.factory == &statsFactory) {
            QWidget host;
            auto* pane = static_cast<TaStatisticsOptionsWidget*>(display->createOptionsWidget(&host, false));
            pane->lightButton()->click();
            std::unique_ptr<QWidget> light(display->widget(0));
            shootOnPage(session, light.get(), QStringLiteral("statistics-table-light"));
        }
    }

    TaStatisticsWindow window(&fixture.source, nullptr);
    window.show();
    const char* windowBlocks[TaStatisticsWindow::BlockCount] = {"statistics-table", "counter-pie",
                                                                "min-median-max-box", "trend"};
    for (int block = 0; block < TaStatisticsWindow::BlockCount; ++block) {
        window.toolButton(TaStatisticsWindow::Block(block))->click();
        auto* pane = static_cast<TaStatisticsOptionsWidget*>(window.editFrame()->layout()->itemAt(0)->widget());
        const QString name = QStringLiteral("window-") + QLatin1String(windowBlocks[block]);
        pane->darkButton()->click();
        session.shoot(&window, name + QStringLiteral("-dark"));
        pane->lightButton()->click();
        session.shoot(&window, name + QStringLiteral("-light"));
    }
    window.close();

    // As the program shows it: its main window is frameless, so the statistics window draws its own
    // title bar and bottom edge; first opened empty, then with the statistics table.
    QWidget framelessMainWindow(nullptr, Qt::Window | Qt::FramelessWindowHint);
    TaStatisticsWindow programWindow(&fixture.source, &framelessMainWindow);
    session.shoot(&programWindow, QStringLiteral("window-frameless-first-opening"));
    programWindow.toolButton(TaStatisticsWindow::StatsTableBlock)->click();
    session.shoot(&programWindow, QStringLiteral("window-frameless-statistics-table"));
    return session.exitCode();
}
