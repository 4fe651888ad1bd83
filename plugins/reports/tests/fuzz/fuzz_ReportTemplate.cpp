#include "ZuFuzzHarness.h"
#include "ZuFuzzScratch.h"

#include "TaCameraImageNodeFactory.h"
#include "TaEditorToolsList.h"
#include "TaImageNodeFactory.h"
#include "TaReportKernelData.h"
#include "TaStatisticsChartNodeFactories.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsStatsTableNodeFactory.h"
#include "TaTemplateModel.h"
#include "TaTextDocumentNodeFactory.h"

#include <QApplication>
#include <QFile>

// A report template file as the template editor opens it, with every node type of the editor. A
// template that loads is saved, and what was saved loads again with as many blocks: nothing the
// loader accepts is lost on a second trip. The message boxes of a refused file are counted, not
// shown.

namespace {

class Templates
{
public:
    Templates()
        : m_folder(zuFuzzScratchFolder())
    {
        for (TaBaseEditorNodeFactory* factory : std::initializer_list<TaBaseEditorNodeFactory*>{
                 &m_image, &m_cameraImage, &m_text, &m_measurementsTable, &m_statsTable, &m_box, &m_trend, &m_pie})
            m_tools.registerFactory(factory);
    }

    QString write(const char* name, const QByteArray& bytes) const
    {
        const QString path = m_folder.filePath(QLatin1String(name));
        QFile file(path);
        if (!m_folder.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QString scratchPath(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    // A model as the editor makes one; its boxes only counted.
    std::unique_ptr<TaTemplateModel> newModel()
    {
        auto model = std::make_unique<TaTemplateModel>(nullptr, &m_source);
        model->setToolsList(&m_tools);
        model->setMessageBox([](const QString&, const QString&) {});
        return model;
    }

private:
    const QTemporaryDir& m_folder;
    TaReportKernelData m_source;
    TaImageNodeFactory m_image;
    TaCameraImageNodeFactory m_cameraImage;
    TaTextDocumentNodeFactory m_text;
    TaStatisticsMeasurementsTableNodeFactory m_measurementsTable;
    TaStatisticsStatsTableNodeFactory m_statsTable;
    TaStatisticsMinMedMaxBoxNodeFactory m_box;
    TaStatisticsTrendNodeFactory m_trend;
    TaStatisticsCounterPieNodeFactory m_pie;
    TaEditorToolsList m_tools;
};

Templates& templates()
{
    // The blocks are widgets: the fuzzer brings no application of its own, the replay test does.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz_ReportTemplate";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    static Templates instance;
    return instance;
}

// Loads the file, saves what was loaded and loads that again; false when the file is refused.
bool roundTrip(const QString& path)
{
    Templates& all = templates();
    const std::unique_ptr<TaTemplateModel> model = all.newModel();
    if (!model->loadTemplate(path))
        return false;
    const QString saved = all.scratchPath("saved.rtp");
    ZU_FUZZ_REQUIRE(model->saveTemplate(saved));
    const std::unique_ptr<TaTemplateModel> again = all.newModel();
    ZU_FUZZ_REQUIRE(again->loadTemplate(saved));
    ZU_FUZZ_REQUIRE(again->nodeCount() == model->nodeCount());
    return true;
}

} // namespace

// Qt fills caches of its own (fonts, styles) the first time a block is made and keeps them to the
// end; they are filled here, before the fuzzer begins to look for leaks.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zuFuzzWellFormedStillParses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        templates().write("template.rtp", QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!path.isEmpty())
        roundTrip(path);
    return 0;
}

bool zuFuzzWellFormedStillParses()
{
    const QString path = templates().write("well-formed.rtp", R"({
        "config": {"pageWidth": 952, "marginWidth": 0.12},
        "header": {"text": "<p>Header</p>", "enabled": true},
        "footer": {"text": "", "enabled": false},
        "pageNumbering": {"text": "", "enabled": true},
        "nodes": [
            {"name": "Text Document", "config": {"text": "<p>Notes</p>"}},
            {"name": "Counters", "config": {"theme": "Light", "alignment": 132, "widthPercent": "100"}},
            {"name": "Image View", "config": {"imgPath": "", "alignment": "1", "widthPercent": 50}}
        ]})");
    if (path.isEmpty() || !roundTrip(path))
        return false;
    const std::unique_ptr<TaTemplateModel> model = templates().newModel();
    return model->loadTemplate(path) && model->nodeCount() == 3 && model->isHeaderEnabled();
}
