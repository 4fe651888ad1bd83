/*
 * Sets up the shared template editor window for reports: which block types it offers, which file
 * type it opens and saves, and where its two folders are remembered. The constructor hands each
 * factory to registerFactory, which keeps it alive in m_factories and shows it in the tools list.
 * The folders are read from and written to the application settings on every call, so no copy is
 * held in the window.
 */
#include "TaReportTemplatesEditor.h"

#include "QtAdvancedStylesheet.h"
#include "TaCameraImageNodeFactory.h"
#include "TaEditorToolsList.h"
#include "TaImageNodeFactory.h"
#include "TaStatisticsChartNodeFactories.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsStatsTableNodeFactory.h"
#include "TaTextDocumentNodeFactory.h"
#include "ZuAppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

const QString kTemplatesPathKey = QStringLiteral("ReportTemplatesPath");
const QString kPdfPathKey = QStringLiteral("ReportPdfPath");

} // namespace

TaReportTemplatesEditor::TaReportTemplatesEditor(TaReportKernelData* dataSource, QWidget* parent)
    : TaTemplatesEditorWindow(tr("Report template editor"), dataSource, parent)
{
    registerFactory(new TaImageNodeFactory);
    registerFactory(new TaCameraImageNodeFactory);
    registerFactory(new TaTextDocumentNodeFactory);
    registerFactory(new TaStatisticsMeasurementsTableNodeFactory);
    // Factories registered between beginGroup and endGroup land in this group, so the order of
    // these calls decides what the user sees where.
    toolsList()->beginGroup(tr("Statistics"),
                            acss::createIcon(acss::ReportIcons, QStringLiteral("Icons/ToolIconStats.svg"), QSize(24, 24)));
    registerFactory(new TaStatisticsStatsTableNodeFactory);
    registerFactory(new TaStatisticsMinMedMaxBoxNodeFactory);
    registerFactory(new TaStatisticsTrendNodeFactory);
    registerFactory(new TaStatisticsCounterPieNodeFactory);
    toolsList()->endGroup();
}

// m_factories is destroyed right after this body and before the base class destructor runs, so
// leaving the template to the base would be too late.
TaReportTemplatesEditor::~TaReportTemplatesEditor()
{
    // The nodes use the factories to the end.
    destroyTemplate();
}

void TaReportTemplatesEditor::registerFactory(TaBaseEditorNodeFactory* factory)
{
    // The unique_ptr made here owns the factory; the tools list receives the same raw pointer.
    m_factories.emplace_back(factory);
    toolsList()->registerFactory(factory);
}

QString TaReportTemplatesEditor::templatesPath() const
{
    // Used as long as no folder has been stored under the key.
    const QString fallback = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/Templates"));
    return ZuAppSettings::value(kTemplatesPathKey, fallback).toString();
}

void TaReportTemplatesEditor::setTemplatesPath(const QString& path)
{
    ZuAppSettings::setValue(kTemplatesPathKey, path);
}

QString TaReportTemplatesEditor::pdfPath() const
{
    return ZuAppSettings::value(kPdfPathKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString();
}

void TaReportTemplatesEditor::setPdfPath(const QString& path)
{
    ZuAppSettings::setValue(kPdfPathKey, path);
}

QString TaReportTemplatesEditor::templateFileSuffix() const
{
    return QStringLiteral("rtp");
}

QString TaReportTemplatesEditor::templateFileFilter() const
{
    return tr("Report template file (*.rtp)");
}
