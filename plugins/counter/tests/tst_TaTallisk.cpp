// The counting tool's plug-in and panel: its tool, the media that enable it, a transfer that
// suspends it, the frames it follows for videos, the panel's settings and its sliders.
#include "TaTallisk.h"

#include "CounterRig.h"
#include "MySlider.h"
#include "QShadowLabel.h"
#include "TaCustomSpinBox.h"
#include "ZuSignalCenter.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTranslator>

namespace {

QVariant counterValue(const QString& key)
{
    ZuAppSettings::beginGroup(TaCounterTool::kSettingsGroup);
    const QVariant value = ZuAppSettings::value(key);
    ZuAppSettings::endGroup();
    return value;
}

// A medium of a kind, calibrated or not, announced as the program announces a loaded medium.
void loadMedium(int kind, bool calibrated, const QString& file = QString())
{
    ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(1000, 800), 1.0, file);
    info.setParameter(ZuMediaInfo::ParamMediaKind, kind);
    if (calibrated)
        info.setUmPerPixel(0.5, 0.5);
    ZuKernelData::getInstance()->setMediaInfo(info);
    emit ZuSignalCenter::getInstance()->signalMediaLoaded();
}

// Moves the stored marks of counter 1 without telling anybody, as a video's keyframes at another
// frame would.
void storeMarksSilently(const QPoint& position)
{
    ZuParamKeyframeVector change(TaGsManipCounter::kKernelType, TaGsManipCounter::kParamCount);
    change.setValueAt(TaGsManipCounter::kParamCord, QPolygon(QVector<QPoint>{position, QPoint(0, 0)}));
    ZuKernelData::getInstance()->getObject(TaGsManipCounter::kKernelType, 1)->update(change);
}

} // namespace

class TestTaTallisk : public QObject
{
    Q_OBJECT

private:
    CounterRig m_rig; // profile, editor and view; its own tool stays unmade
    std::unique_ptr<TaTallisk> m_plugin;

    void createPlugin()
    {
        m_plugin = std::make_unique<TaTallisk>();
        QVERIFY(m_plugin->createTool(QStringLiteral("Counter Tool"), &m_rig.window, &m_rig.undo));
    }

private slots:
    void init()
    {
        m_rig.renewProfile();
        CounterRig::loadStill(QSize(1000, 800), 0.5);
    }

    void cleanup()
    {
        m_plugin.reset();
        for (TaToolBase* tool : TaToolBase::getToolsList())
            delete tool;
        ZuGsEditor::getInstance()->restoreOverrideManipulator();
    }

    void offersTheCounterToolAt75()
    {
        TaTallisk plugin;
        QCOMPARE(plugin.toolNames(), QStringList({"Counter Tool"}));
        QCOMPARE(plugin.loadOrder(), 75);
        QVERIFY(qobject_cast<ZuPluginInterface*>(&plugin));
    }

    // Names are compared exactly: another spelling creates nothing.
    void createsOnlyItsOwnTool()
    {
        TaTallisk plugin;
        for (const QString& name : {QStringLiteral("Counter"), QStringLiteral("counter tool"), QStringLiteral("XYZ Stage")})
            QVERIFY(!plugin.createTool(name, &m_rig.window, &m_rig.undo));
        QVERIFY(TaToolBase::getToolsList().isEmpty());
        QVERIFY(!plugin.manipulator());

        createPlugin();
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("Counter"));
        QCOMPARE(tool, m_plugin->tool());
        QCOMPARE(tool->getTitle(), QStringLiteral("Counter"));
        QVERIFY(tool->isEnabled());
        QVERIFY(!tool->isActive());
        QCOMPARE(tool->getGuiWidget(), m_plugin->panel());
        QVERIFY(m_plugin->manipulator()->isRegistered());
    }

    void activatingTheToolMakesTheManipulatorCount()
    {
        createPlugin();
        ZuGsEditor* editor = ZuGsEditor::getInstance();
        m_plugin->tool()->slotActivate(true);
        QVERIFY(m_plugin->isToolActive());
        QCOMPARE(editor->getOverrideManipulator(), m_plugin->manipulator());
        m_plugin->tool()->slotActivate(false);
        QVERIFY(!m_plugin->isToolActive());
        QVERIFY(!editor->getOverrideManipulator());
    }

    // Each loaded medium decides: enabled for calibrated images; a tool that was active is
    // active again and counts again. Videos, image sequences, no media and uncalibrated images
    // disable it.
    void mediaDecideWhetherTheToolWorks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("calibrated still") << 0 << true << QString() << true;
        QTest::newRow("calibrated live frame") << 51 << true << QString() << true;
        QTest::newRow("uncalibrated still") << 0 << false << QString() << false;
        QTest::newRow("no media") << 100 << true << QString() << false;
        QTest::newRow("video") << 50 << true << QString() << false;
        QTest::newRow("video file") << 0 << true << QStringLiteral("/tmp/clip.mp4") << false;
        QTest::newRow("image sequence") << 33 << true << QString() << false;
    }

    void mediaDecideWhetherTheToolWorks()
    {
        QFETCH(int, kind);
        QFETCH(bool, calibrated);
        QFETCH(QString, file);
        QFETCH(bool, enabled);
        createPlugin();
        TaToolBase* tool = m_plugin->tool();
        ZuGsEditor* editor = ZuGsEditor::getInstance();
        loadMedium(100, false);
        QVERIFY(!tool->isEnabled());
        loadMedium(0, true);
        tool->slotActivate(true);

        loadMedium(kind, calibrated, file);
        QCOMPARE(tool->isEnabled(), enabled);
        QCOMPARE(tool->isActive(), enabled);
        QCOMPARE(editor->getOverrideManipulator() == m_plugin->manipulator(), enabled);
        // Disabled or not, the plug-in keeps in mind that the tool was active.
        QVERIFY(m_plugin->isToolActive());
        loadMedium(0, true);
        QVERIFY(tool->isActive());
        QCOMPARE(editor->getOverrideManipulator(), m_plugin->manipulator());
    }

    // A still being transferred switches the tool off; the still that arrives brings it back.
    void aTransferSuspendsTheTool()
    {
        createPlugin();
        TaToolBase* tool = m_plugin->tool();
        tool->slotActivate(true);
        m_plugin->slotCameraStateChanged(1);
        QVERIFY(tool->isActive());
        m_plugin->slotCameraStateChanged(1 | TaTallisk::kCameraTransfer);
        QVERIFY(!tool->isActive());
        QVERIFY(!tool->isEnabled());
        QVERIFY(!ZuGsEditor::getInstance()->getOverrideManipulator());
        QVERIFY(m_plugin->isToolActive());
        loadMedium(0, true);
        QVERIFY(tool->isEnabled());
        QVERIFY(tool->isActive());
        QCOMPARE(ZuGsEditor::getInstance()->getOverrideManipulator(), m_plugin->manipulator());
    }

    // Only while a video is loaded do the marks follow its frames.
    void videosAreFollowedFrameByFrame()
    {
        createPlugin();
        m_plugin->manipulator()->addOrRemoveMark(QPointF(100, 100), true);
        const auto shownAt = [this] { return m_plugin->manipulator()->counters().value(1).first()->pos().toPoint(); };
        ZuSignalCenter* bus = ZuSignalCenter::getInstance();
        ZuGsManipulator::theCurrentViewAnimated = true;
        storeMarksSilently(QPoint(300, 200));
        emit bus->signalFrameReadyStop(1);
        QCOMPARE(shownAt(), QPoint(100, 100));
        loadMedium(50, true);
        loadMedium(50, true);
        emit bus->signalFrameReadyPlayout(2);
        QCOMPARE(shownAt(), QPoint(300, 200));
        storeMarksSilently(QPoint(120, 140));
        emit bus->signalFrameReadyStop(3);
        QCOMPARE(shownAt(), QPoint(120, 140));
        loadMedium(0, true);
        storeMarksSilently(QPoint(50, 60));
        emit bus->signalFrameReadyStop(4);
        emit bus->signalFrameReadyPlayout(4);
        QCOMPARE(shownAt(), QPoint(120, 140));
        ZuGsManipulator::theCurrentViewAnimated = false;
        m_rig.undo.clear();
        ZuKernelData::getInstance()->clearObjects(true);
    }

    // A reset without stored reset values gives the defaults, stores them and reports all three.
    void resetGivesTheDefaults()
    {
        createPlugin();
        TaCounterTool* panel = m_plugin->panel();
        panel->theSBWidth->setValue(7);
        panel->colorDialog()->setCurrentColor(Qt::red);
        QSignalSpy colours(panel, &TaCounterTool::signalColorChanged);
        QSignalSpy sizes(panel, &TaCounterTool::signalSizeChanged);
        QSignalSpy widths(panel, &TaCounterTool::signalWidthChanged);
        emit m_plugin->tool()->resetButtonClicked();
        QCOMPARE(panel->colorDialog()->currentColor(), QColor(0, 177, 253));
        QCOMPARE(panel->theSBWidth->value(), 2);
        QCOMPARE(panel->theSLWidth->value(), 2);
        QCOMPARE(panel->theSBSize->value(), 16);
        QCOMPARE(counterValue(QStringLiteral("Color")).value<QColor>(), QColor(0, 177, 253));
        QCOMPARE(counterValue(QStringLiteral("LineWidth")).toInt(), 2);
        QCOMPARE(counterValue(QStringLiteral("FontSize")).toInt(), 16);
        QCOMPARE(counterValue(QStringLiteral("Use_Grid")).toBool(), false);
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().first().value<QColor>(), QColor(0, 177, 253));
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().first().toInt(), 16);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(widths.first().first().toInt(), 2);
        QCOMPARE(panel->theColorButton->styleSheet(),
                 QStringLiteral("QToolButton{background: #00b1fd; border-style: outset;}"));
    }

    void theStoredSettingsAreShown()
    {
        ZuAppSettings::beginGroup(TaCounterTool::kSettingsGroup);
        ZuAppSettings::setValue(QStringLiteral("Color"), QColor(Qt::green));
        ZuAppSettings::setValue(QStringLiteral("LineWidth"), 4);
        ZuAppSettings::setValue(QStringLiteral("FontSize"), 99); // beyond the field's range
        ZuAppSettings::setValue(QStringLiteral("Use_Grid"), true);
        ZuAppSettings::endGroup();
        createPlugin();
        TaCounterTool* panel = m_plugin->panel();
        QCOMPARE(panel->colorDialog()->currentColor(), QColor(Qt::green));
        QCOMPARE(panel->theSLWidth->value(), 4);
        QCOMPARE(panel->theSBSize->value(), 72);
        QVERIFY(panel->theChBUseGrid->isChecked());
        panel->theChBUseGrid->setChecked(false);
        QCOMPARE(counterValue(QStringLiteral("Use_Grid")).toBool(), false);
    }

    // A slider move mirrors the field without a second signal and, with nothing selected,
    // becomes the default of new counters.
    void aSliderMoveIsStoredAndMirrored()
    {
        createPlugin();
        TaCounterTool* panel = m_plugin->panel();
        QSignalSpy widths(panel, &TaCounterTool::signalWidthChanged);
        panel->theSLWidth->setValue(5);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(panel->theSBWidth->value(), 5);
        QCOMPARE(counterValue(QStringLiteral("LineWidth")).toInt(), 5);
        panel->theSBSize->setValue(20);
        QCOMPARE(panel->theSLSize->value(), 20);
        QCOMPARE(counterValue(QStringLiteral("FontSize")).toInt(), 20);
    }

    // A left click beside the handle jumps there: x = 68 on a 136 pixel slider of 8 to 72 is 40.
    // A double-click is two presses there, not the middle of the range.
    void aClickOnTheSliderJumpsThere()
    {
        TaCounterTool window;
        TaCounterTool* panel = &window;
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        MySlider* slider = panel->theSLSize;
        QVERIFY(!slider->hasDoubleClickHandling());
        // Wider than its 64 steps from 8 to 72, so that every value has a pixel of its own.
        const int width = slider->width();
        QVERIFY2(width > 64, qPrintable(QString::number(width)));
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(width * 0.5), slider->height() / 2));
        QCOMPARE(slider->value(), 40);
        QCOMPARE(panel->theSBSize->value(), 40);
        QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(width * 0.125), slider->height() / 2));
        QCOMPARE(slider->value(), 16);
    }

    void deselectingShowsTheStoredDefaults()
    {
        createPlugin();
        TaCounterTool* panel = m_plugin->panel();
        ZuGsEditor* editor = ZuGsEditor::getInstance();
        m_plugin->tool()->slotActivate(true);
        m_plugin->manipulator()->addOrRemoveMark(QPointF(100, 100), true);
        panel->theSBWidth->setValue(9);
        QCOMPARE(m_plugin->manipulator()->counters().value(1).first()->getPenWidth(), 9);
        QVERIFY(!counterValue(QStringLiteral("LineWidth")).isValid());
        editor->setCurrentObject(nullptr, false);
        QCOMPARE(panel->theSBWidth->value(), 2);
        m_rig.undo.clear();
        ZuKernelData::getInstance()->clearObjects(true);
    }

    // The panel's titles are drawn in one size, the size of its "Color", and whole in every
    // language: a title too long for its row was once drawn smaller than the others.
    void titlesFitInOneSize_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "German", "French", "Italian", "Polish", "Russian", "Slovakian",
                                     "Spanish", "Hindi", "Japanese", "Korean", "Arabic", "ChineseSimple",
                                     "ChineseTraditional"})
            QTest::newRow(language) << language;
    }

    void titlesFitInOneSize()
    {
        QFETCH(QString, language);
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), language);
        createPlugin();
        TaCounterTool* panel = m_plugin->panel();
        panel->show();
        panel->layout()->activate();
        for (QLabel* title : {panel->label3_2, panel->label3_3}) {
            QCOMPARE(title->font(), panel->label->font());
            const int width = title->fontMetrics().horizontalAdvance(title->text());
            QVERIFY2(width <= title->contentsRect().width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                    .arg(title->text())
                                    .arg(width)
                                    .arg(title->contentsRect().width())));
        }
        QCoreApplication::removeTranslator(m_plugin->translation().translator());
    }

    void translatedTexts()
    {
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("German"));
        createPlugin();
        QCOMPARE(m_plugin->translation().language(), QStringLiteral("German"));
        QCOMPARE(m_plugin->tool()->getTitle(), QStringLiteral("Zähler"));
        QCOMPARE(m_plugin->panel()->label3_2->text(), QStringLiteral("Schriftgröße"));
        QCOMPARE(m_plugin->manipulator()->getValueNames(), QStringList({"Anzahl", "Anteil %"}));
        m_plugin.reset();
        for (TaToolBase* tool : TaToolBase::getToolsList())
            delete tool;
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("Polish"));
        createPlugin();
        QCOMPARE(m_plugin->tool()->getTitle(), QStringLiteral("Licznik"));
        QCOMPARE(m_plugin->panel()->label3_3->text(), QStringLiteral("Grubość linii"));
        // Back to the source texts for the tests that follow.
        QCoreApplication::removeTranslator(m_plugin->translation().translator());
    }
};

QTEST_MAIN(TestTaTallisk)
#include "tst_TaTallisk.moc"
