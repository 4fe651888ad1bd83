// The program speaking the operator's language: started headless (-nogui) with "GEN_Language" set,
// once the tool plug-ins have created their tools, a table of texts of every deliverable shown at
// that moment (panel labels, buttons, box texts, tool titles, unit suffixes) is the wording of the
// deliverable's own translation file, while tool ids and settings keys stay as they are. Qt's own
// texts are in the language too; Arabic turns the layout right to left.
//
// The test executable is both: without arguments it is the test that starts one program run per
// language; with "--run LANGUAGE" it is that run, whose scenario starts once the program is up.
#include "ProgramScenario.h"
#include "TaCloseCoordinator.h"
#include "TaCloseQuestion.h"
#include "TaRefusalText.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAppSettings.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

QString& runLanguage()
{
    static QString language;
    return language;
}

QWidget* widgetNamed(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name)
            return widget;
    qWarning("no widget %s", qPrintable(name));
    return nullptr;
}

QString textOf(QWidget* widget)
{
    return widget ? widget->property("text").toString() : QStringLiteral("<missing>");
}

QWidget* panelPart(const QString& toolId, const char* name)
{
    TaToolBase* tool = TaToolBase::getTool(toolId);
    QWidget* panel = tool ? tool->getGuiWidget() : nullptr;
    return panel ? panel->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

QString toolTitle(const QString& toolId)
{
    TaToolBase* tool = TaToolBase::getTool(toolId);
    return tool ? tool->getTitle() : QStringLiteral("<no tool %1>").arg(toolId);
}

QString unitCaption(const char* unit)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->property("unit").toByteArray() == unit)
            return textOf(widget);
    return QStringLiteral("<no unit caption>");
}

QString firstMenu()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            if (!bar->actions().isEmpty())
                return bar->actions().first()->text();
    return QStringLiteral("<no menu>");
}

// The run inside the program: every row compares what the program shows with the wording of the
// deliverable's file for the language.
class LanguageScenario : public QObject
{
    Q_OBJECT

private slots:
    void textsComeFromTheLanguageFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        // A unit symbol may be written alike in a language; every other text is worded anew.
        QTest::addColumn<bool>("symbol");
        const auto row = [](const char* name, const char* prefix, const char* context, const char* source,
                            const QString& shown, bool symbol = false) {
            QTest::newRow(name) << QLatin1String(prefix) + runLanguage() + QStringLiteral(".qm")
                                << QString::fromLatin1(context) << QString::fromUtf8(source) << shown << symbol;
        };
        const char* program = ":/zudovazozorerodi/";
        row("Orvanta panel label", program, "TaGuiTimeLapseUi", "Interval",
            textOf(widgetNamed(QStringLiteral("theIntervalLbl"))));
        row("Orvanta unit suffix", program, "TaGuiTimeLapseUi", "ms", unitCaption("ms"), true);
        row("Orvanta button", program, "PrefStorageIndividualOptionsUi", "Browse...",
            textOf(widgetNamed(QStringLiteral("theLocationPB"))));
        row("Orvanta menu", program, "TaAppMenuBar", "File", firstMenu());
        QWidget* header = widgetNamed(QStringLiteral("theTopDock"));
        row("Orvanta dock title", program, "TaGuiMainWindow", "Header", header ? header->windowTitle() : QString());
        row("Orvanta box text", program, "TaGuiMainWindow",
            "Are you sure you want to quit the application? \nAll existing measurements and annotations will be lost",
            TaCloseQuestion::text(TaCloseQuestion::Kind::Measurements));

        row("Stagora tool title", ":/stagora/", "TaGuiXYZStage", "XYZ Stage", toolTitle("XYZ"));
        row("Stagora panel label", ":/stagora/", "TaGuiXYZStageUi", "X Position", textOf(panelPart("XYZ", "theLBX")));
        row("Stagora button", ":/stagora/", "TaGuiXYZStageUi", "Basic", textOf(panelPart("XYZ", "thePbBasic")));
        row("Stagora illumination", ":/stagora/", "TaGuiIllumination", "Illumination", toolTitle("Illumination"));

        row("Scanvel tool title", ":/scanvel/", "TaGuiAutomationXY", "XY Scan", toolTitle("XYScan"));
        row("Scanvel panel label", ":/scanvel/", "TaGuiAutomationXYUi", "Rows", textOf(panelPart("XYScan", "label")));
        row("Scanvel check box", ":/scanvel/", "TaGuiAutomationXYUi", "Smooth seams",
            textOf(panelPart("XYScan", "theChbSmoothSeams")));

        row("Tallisk tool title", ":/counter/", "TaTallisk", "Counter", toolTitle("Counter"));
        row("Tallisk panel label", ":/counter/", "TaCounterToolUi", "Font size",
            textOf(panelPart("Counter", "label3_2")));

        row("Tabulor tool title", ":/tabulor/", "Tabulor", "Statistics tools", toolTitle("tabulor"));
        QWidget* statisticsButton = panelPart("tabulor", "theStatisticsButton");
        row("Tabulor button tip", ":/tabulor/", "GuiTabulorUi", "Open Statistics Window",
            statisticsButton ? statisticsButton->toolTip() : QString());

        row("Huevar tool title", ":/huevar/", "TaCameraPageToolPlugin", "Color", toolTitle("Color"));
        row("Lumetta tool title", ":/lumetta/", "TaCameraPageToolPlugin", "Exposure", toolTitle("Exposure"));
        row("Grisane tool title", ":/grisane/", "TaGrayscaleToolPlugin", "Grayscale", toolTitle("Grayscale"));
        // The clip export and the big image tool show their texts in dialogs of their own; the
        // wording the dialogs ask for is the installed one.
        row("Kliperon dialog title", ":/kliperon/", "TaGuiClipExportData", "Video Export",
            QCoreApplication::translate("TaGuiClipExportData", "Video Export"));
        row("MosvaneImage box title", ":/mosvaneimage/", "TaMosvane", "Create new image folder",
            QCoreApplication::translate("TaMosvane", "Create new image folder"));
    }

    void textsComeFromTheLanguageFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QFETCH(bool, symbol);
        QTranslator wording;
        QVERIFY2(wording.load(file), qPrintable(file));
        const QString expected = wording.translate(context.toLatin1().constData(), source.toUtf8().constData());
        QVERIFY2(!expected.isEmpty() && (symbol || expected != source),
                 qPrintable(file + QStringLiteral(": no wording for ") + source));
        QCOMPARE(shown, expected);
    }

    void idsAndKeysStayAsTheyAre()
    {
        for (const char* id : {"XYZ", "Illumination", "XYScan", "Counter", "Color", "Exposure", "Grayscale", "tabulor"})
            QVERIFY2(TaToolBase::getTool(QString::fromLatin1(id)), id);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("GEN_Language")).toString(), runLanguage());
    }

    void qtOwnTextsFollowTheTable()
    {
        // Qt translates itself into each of these languages, Japanese and Arabic included.
        static const QMap<QString, QString> base{{"German", "qtbase_de.qm"},
                                                 {"Polish", "qtbase_pl.qm"},
                                                 {"Japanese", "qtbase_ja.qm"},
                                                 {"Arabic", "qtbase_ar.qm"}};
        QVERIFY(base.contains(runLanguage()));
        const QString shown = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QTranslator qt;
        QVERIFY(qt.load(QStringLiteral(":/zudovazozorerodi/") + base.value(runLanguage())));
        QCOMPARE(shown, qt.translate("QPlatformTheme", "Cancel"));
        QVERIFY(shown != QStringLiteral("Cancel"));
    }

    // A refusal and the sentence of its reason stand one after the other as the language writes
    // two sentences: straight after "。" in Japanese, after a blank in the others.
    void aRefusalAndItsReasonJoinAsTheLanguageWrites()
    {
        const QString refusal = QCoreApplication::translate("TaDeviceEntry", "%1 was not taken.").arg(500);
        const QString reason = QCoreApplication::translate("TaDeviceEntry", "Type a number from %1 to %2.").arg(0).arg(10);
        QVERIFY(refusal != QLatin1String("500 was not taken."));
        const QString blank = runLanguage() == QLatin1String("Japanese") ? QString() : QStringLiteral(" ");
        QCOMPARE(TaRefusalText::withReason(refusal, reason), refusal + blank + reason);
    }

    void layoutDirection()
    {
        QCOMPARE(QGuiApplication::layoutDirection(),
                 runLanguage() == QLatin1String("Arabic") ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

int runProgram(const QString& language)
{
    runLanguage() = language;
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    static int failures = -1;
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, [] {
        QTimer::singleShot(0, qApp, [] {
            LanguageScenario scenario;
            failures = QTest::qExec(&scenario, {QStringLiteral("scenario-") + runLanguage()});
            TaCloseCoordinator::requestClose();
        });
    });
    QByteArray program(ORVANTA_PROGRAM);
    QByteArray noGui("-nogui");
    char* arguments[] = {program.data(), noGui.data(), nullptr};
    const int exitCode = orvantaMain(2, arguments);
    return exitCode != 0 ? exitCode : failures == 0 ? 0 : 1;
}

} // namespace

class TestProgramLanguages : public QObject
{
    Q_OBJECT

private slots:
    void speaksTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"German", "Polish", "Japanese", "Arabic"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void speaksTheChosenLanguage()
    {
        QFETCH(QString, language);
        ProgramScenario::runWithProfile("GEN_Language=" + language.toLatin1(), language,
                                        QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR), 90000,
                                        QStringLiteral("TestProgramLanguages"));
    }
};

int main(int argc, char** argv)
{
    return ProgramScenario::testMain<TestProgramLanguages>(argc, argv, runProgram);
}

#include "tst_ProgramLanguages.moc"
