#pragma once

#include "TaCameraImageNodeFactory.h"
#include "TaEditorToolsList.h"
#include "TaImageNodeFactory.h"
#include "TaStatisticsChartNodeFactories.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsStatsTableNodeFactory.h"
#include "TaTemplateModel.h"
#include "TaTextDocumentNodeFactory.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TaReportKernelData;

// A report template with the block types of the template editor registered: the sample report
// that the tool prints, the statistics report, or any template file. The samples' own texts are
// in the language installed when they are made.
class TaSampleReport
{
    Q_DECLARE_TR_FUNCTIONS(TaSampleReport)

public:
    // source: the measurement data source whose camera picture the camera blocks show (not owned).
    explicit TaSampleReport(TaReportKernelData* source);
    ~TaSampleReport();
    TaSampleReport(const TaSampleReport&) = delete;
    TaSampleReport& operator=(const TaSampleReport&) = delete;

    // The sample as a template file holds it: a header with the date, a footer, page numbers, a
    // text block, an embedded picture, the camera picture with measurements, the measured values
    // (one line each), the camera picture turned and plain, the picture turned and flush right,
    // and notes; three pages.
    static QJsonObject sampleTemplate(const QStringList& measuredValues);
    // The statistics report: the camera picture with the measurements, the measurements table,
    // the statistics table, the counter pie, the min/median/max box and the trend.
    static QJsonObject statisticsTemplate();
    // The embedded picture of the sample: a drawn test target.
    static QImage samplePicture();
    // One line of the measured values: the object's name and its named values, in the marks of
    // the installed language ("Line 1: Length 12.3 µm, Angle 4°"; Arabic joins with "، ",
    // Japanese with "、").
    static QString measurementLine(const QString& objectName, const QStringList& namedValues);

    // Loads a template file; false with the reason when it is refused.
    bool load(const QString& path, QString& error);
    TaTemplateModel& model() { return m_model; }

private:
    // The header of every page: the title and the date of printing.
    static QString header(const QString& title);
    static QString footer();

    TaCameraImageNodeFactory m_cameraFactory;
    TaImageNodeFactory m_imageFactory;
    TaTextDocumentNodeFactory m_textFactory;
    TaStatisticsMeasurementsTableNodeFactory m_measurementsTableFactory;
    TaStatisticsStatsTableNodeFactory m_statsTableFactory;
    TaStatisticsCounterPieNodeFactory m_counterPieFactory;
    TaStatisticsMinMedMaxBoxNodeFactory m_boxFactory;
    TaStatisticsTrendNodeFactory m_trendFactory;
    TaEditorToolsList m_tools;
    TaTemplateModel m_model;
    QString m_lastError;
};
