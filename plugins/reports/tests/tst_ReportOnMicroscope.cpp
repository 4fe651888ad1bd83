// A report made in the program on the simulated microscope, as an operator makes it: a still is
// taken and measured, the template editor is opened from the "Statistics tools" panel, a
// statistics table and a camera image block are dropped onto the page, the template is saved,
// chosen in the panel and exported to PDF; the PDF holds the measured values and the picture.
//
// The test executable is both: without arguments it is the test that starts the program; with
// "--run Simulated" it is the program, whose scenario starts once the program is up. The report
// tool comes from the program's plug-in folder, so the scenario reaches the editor only through
// Qt's object model, as a peer would.
#include "ModalDialogs.h"
#include "ProgramScenario.h"
#include "TaGuiMainWindowBase.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuGsManipLine.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDeviceDriver.h"
#include "TaDeviceSetManager.h"

#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// As long as a busy computer may take for the program to go live, take and show a still or run a
// tool: only a scenario that never gets there waits it out. Beside heavy load a simulated still
// alone takes tens of seconds.
constexpr int kStartMs = 600000;
// The whole scenario in its program, under the same load.
constexpr int kProgramMs = 1500000;

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

TaGuiMainWindowBase* mainWindow()
{
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (auto* main = qobject_cast<TaGuiMainWindowBase*>(widget))
            return main;
    }
    return nullptr;
}

template <typename Part>
Part* panelPart(const char* name)
{
    TaToolBase* tool = TaToolBase::getTool(QStringLiteral("tabulor"));
    QWidget* panel = tool ? tool->getGuiWidget() : nullptr;
    return panel ? panel->findChild<Part*>(QLatin1String(name)) : nullptr;
}

QWidget* reportEditor()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (widget->inherits("TaReportTemplatesEditor"))
            return widget;
    }
    return nullptr;
}

// A block type from the editor's tool list, as the list's drag carries it.
QMimeData* nodeTypeDrag(const QString& nodeType)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << QStringLiteral("nodeType") << nodeType;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-TaEditorToolsListModeldatalist"), bytes);
    return data;
}

bool dragAndDrop(QGraphicsView* view, const QString& nodeType, const QPoint& at)
{
    const std::unique_ptr<QMimeData> data(nodeTypeDrag(nodeType));
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    return drop.isAccepted();
}

QPushButton* buttonNamed(QWidget* window, const QString& text)
{
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QStringList nodeTypesOf(const QString& templateFile)
{
    QFile file(templateFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList types;
    const QJsonArray nodes = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("nodes")).toArray();
    for (const QJsonValue& node : nodes)
        types << node.toObject().value(QStringLiteral("name")).toString();
    return types;
}

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kStartMs) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ReportScenario : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ZuGsManipLine> m_lines;
    QString m_template;

    static QString dataFile(const char* name) { return QDir(qEnvironmentVariable("ORVANTA_DATA_DIR")).filePath(name); }

private slots:
    void measuresAStill()
    {
        TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
        QTRY_VERIFY_WITH_TIMEOUT(devices->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() == 1, kStartMs);
        // The still stays on screen: no review time that would bring live video back.
        ZuAppSettings::setValue(QStringLiteral("ST_ShowImage"), true);
        ZuAppSettings::setValue(QStringLiteral("ST_RevDuration"), 0);
        mainWindow()->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaCameraStill), kStartMs);
        QVERIFY(kernel()->getMediaInfo().isCalibrated());

        m_lines = std::make_unique<ZuGsManipLine>(nullptr, mainWindow()->getUndoStack());
        QCOMPARE(m_lines->createLine(QLineF(100, 100, 400, 500), Qt::yellow), 1); // 500 px
        QCOMPARE(m_lines->createLine(QLineF(600, 200, 600, 1000), Qt::yellow), 2); // 800 px
    }

    void buildsATemplateInTheEditorOpenedFromThePanel()
    {
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("tabulor"));
        QVERIFY(tool);
        QCOMPARE(tool->getTitle(), QStringLiteral("Statistics tools"));
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        panelPart<QToolButton>("theEditorButton")->click();
        QWidget* editor = reportEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->parentWidget(), mainWindow());

        auto* view = editor->findChild<QGraphicsView*>();
        QVERIFY(view);
        const QPoint top(view->viewport()->width() / 2, 150);
        QVERIFY(dragAndDrop(view, QStringLiteral("Statistics Table"), top));
        const QPoint below(view->viewport()->width() / 2, view->viewport()->height() - 40);
        QVERIFY(dragAndDrop(view, QStringLiteral("Camera Image View"), below));

        m_template = dataFile("report.rtp");
        whenModal<QFileDialog>([this](QFileDialog* dialog) { chooseFile(dialog, m_template); });
        buttonNamed(editor, QStringLiteral("Save"))->click();
        QCOMPARE(nodeTypesOf(m_template), QStringList({"Statistics Table", "Camera Image View"}));
        QVERIFY(editor->windowTitle().endsWith(m_template));
    }

    void exportsTheChosenTemplateThroughThePanel()
    {
        whenModal<QFileDialog>([this](QFileDialog* dialog) { chooseFile(dialog, m_template); });
        panelPart<QToolButton>("theBrowseButton")->click();
        QCOMPARE(panelPart<QComboBox>("theTemplatePath")->currentText(), QStringLiteral("report.rtp"));

        const QString pdf = dataFile("report.pdf");
        whenModal<QFileDialog>([pdf](QFileDialog* dialog) { chooseFile(dialog, pdf); });
        panelPart<QToolButton>("theExportButton")->click();
        QVERIFY(QFile::exists(pdf));

        // The table's rows: both lines, and the statistics of their lengths (300 and 480 µm).
        const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char* expected : {"Line", "Length", "300.00", "480.00", "390.00", "90.000"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        // The camera image block: the still as a picture.
        const QString images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY2(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() >= 3, qPrintable(images));

        tool()->slotActivate(false);
        QVERIFY(!reportEditor()->isVisible());
        m_lines.reset();
    }

private:
    static TaToolBase* tool() { return TaToolBase::getTool(QStringLiteral("tabulor")); }
};

namespace {

int runProgram()
{
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    // The unsaved still at the end: not saved.
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });
    return ProgramScenario::runProgram(ORVANTA_PROGRAM, [] {
        ReportScenario scenario;
        return QTest::qExec(&scenario, {QStringLiteral("report-scenario")});
    });
}

} // namespace

class TestReportOnMicroscope : public QObject
{
    Q_OBJECT

private slots:
    void measuredValuesReachTheExportedReport()
    {
        ProgramScenario::runAsProgram(QString(), QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR), kProgramMs,
                                      QStringLiteral("TestReportOnMicroscope"));
    }
};

int main(int argc, char** argv)
{
    return ProgramScenario::testMain<TestReportOnMicroscope>(argc, argv, [](const QString&) { return runProgram(); });
}

#include "tst_ReportOnMicroscope.moc"
