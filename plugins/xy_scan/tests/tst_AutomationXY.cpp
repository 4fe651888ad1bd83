// The scan panel: its grid arithmetic, and the panel itself over the simulated microscope, started
// and stopped with a main window's live button.
#include "MySlider.h"
#include "NxScanGrid.h"
#include "NxScanHandler.h"
#include "NxScanvelResources.h"
#include "ProgramLook.h"
#include "SimStage.h"
#include "SimTestRig.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaGuiAutomationXY.h"
#include "TaGuiMainWindowBase.h"
#include "TaGuiStagePreview.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"
#include "ZuXYDriver.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// As long as a busy computer may take to go live: a passing test never waits it out.
constexpr int kWaitMs = 60000;

class LiveButtonWindow : public TaGuiMainWindowBase
{
public:
    LiveButtonWindow() : m_liveButton(new QToolButton(this)) {}
    QToolButton* getLiveButton() override { return m_liveButton; }

private:
    QToolButton* m_liveButton;
};

// As the program's main window: an image area, and the tools in a column (a dock) beside it.
class DockedToolsWindow : public LiveButtonWindow
{
public:
    DockedToolsWindow()
    {
        auto* imageArea = new QWidget;
        imageArea->setMinimumSize(640, 480);
        setCentralWidget(imageArea);
        m_dock = new QDockWidget(this);
        m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        auto* column = new QWidget;
        m_tools = new QVBoxLayout(column);
        m_tools->addStretch(1);
        m_dock->setWidget(column);
        addDockWidget(Qt::RightDockWidgetArea, m_dock);
    }
    QVBoxLayout* getToolsLayout() override { return m_tools; }
    QRect column() const { return QRect(m_dock->mapTo(this, QPoint()), m_dock->size()); }

private:
    QDockWidget* m_dock;
    QVBoxLayout* m_tools;
};

} // namespace

class TestAutomationXY : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimTestRig> m_rig;
    std::unique_ptr<LiveButtonWindow> m_window;
    TaGuiAutomationXY* m_panel = nullptr;
    QStringList m_boxes;

    bool moveStage(int x, int y) { return m_rig->moveXY(ZuAccessoryDriver::AccParamXYPos, QVariantList{x, y}); }

    // The panel's tool, active, with live video on.
    void activate()
    {
        QVERIFY(TaDeviceSetManager::getInstance()->startLiveVideo(true).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(
            TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(), 1, kWaitMs);
        m_panel->tool()->setEnabled(true, false);
        m_panel->tool()->slotActivate(true);
        QVERIFY(m_panel->tool()->isActive());
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(';')));
    }

    // The panel's window shown and active, and its field by name; null when either is not there.
    TaCustomDoubleSpinBox* shownField(const QString& field)
    {
        QWidget* shown = m_panel->window();
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown))
            return nullptr;
        QApplication::setActiveWindow(shown);
        return m_panel->findChild<TaCustomDoubleSpinBox*>(field);
    }

    // The operator types over the field's whole entry and presses Return.
    static bool typeAndConfirm(TaCustomDoubleSpinBox* box, const QString& keys)
    {
        box->setFocus();
        if (!QTest::qWaitFor([box] { return box->hasFocus(); }, 60000))
            return false;
        box->selectAll();
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }

private slots:
    void initTestCase() { initScanvelResources(); }

    void init()
    {
        m_rig = std::make_unique<SimTestRig>();
        QVERIFY2(m_rig->failure().isEmpty(), qPrintable(m_rig->failure()));
        for (int id : {ZuAccessoryDriver::AccParamXVelocity, ZuAccessoryDriver::AccParamYVelocity})
            QVERIFY(m_rig->xy()->setParamValue(id, 100000).isOk());
        m_boxes.clear();
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_boxes << question.text;
            return QMessageBox::Cancel;
        });
        m_window = std::make_unique<LiveButtonWindow>();
        m_panel = new TaGuiAutomationXY(m_window.get());
        m_panel->setScanTimeScale(0.2, 1.0);
    }

    void cleanup()
    {
        m_window.reset();
        m_panel = nullptr;
        TaQuestionBox::setAnswerer(nullptr);
        m_rig.reset();
    }

    // Columns (or rows) the grid takes: up to the bottom-right corner (the nearest count), as
    // many as fit on the stage (at most 60), and after the top-left corner moved.
    void countsTiles_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("position"); // corner, or stage limit
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("tile");
        QTest::addColumn<double>("overlap");
        QTest::addColumn<int>("count");
        QTest::newRow("corner at 2000") << "corner" << 2000 << 0 << 1000 << 0.2 << 4;
        QTest::newRow("corner at 1900") << "corner" << 1900 << 0 << 1000 << 0.2 << 3;
        QTest::newRow("corner before start") << "corner" << 500 << 800 << 1000 << 0.2 << 1;
        QTest::newRow("fits 10000") << "fit" << 10000 << 0 << 640 << 0.2 << 20;
        QTest::newRow("fits at most 60") << "fit" << 100000 << 0 << 640 << 0.2 << 60;
        QTest::newRow("start beyond limit") << "fit" << 10000 << 12000 << 640 << 0.2 << 1;
        QTest::newRow("tile of no size") << "fit" << 100 << 0 << 0 << 0.2 << 60;
        QTest::newRow("new start keeps 3") << "start" << 10000 << 1000 << 1000 << 0.2 << 3;
        QTest::newRow("new start cut at limit") << "start" << 2500 << 1000 << 1000 << 0.2 << 2;
        QTest::newRow("new start at limit") << "start" << 2500 << 2500 << 1000 << 0.2 << 1;
    }

    void countsTiles()
    {
        QFETCH(QString, rule);
        QFETCH(int, position);
        QFETCH(int, start);
        QFETCH(int, tile);
        QFETCH(double, overlap);
        QFETCH(int, count);
        if (rule == "corner")
            QCOMPARE(NxScanGrid::countToCorner(position, start, tile, overlap), count);
        else if (rule == "fit")
            QCOMPARE(NxScanGrid::maxCount(position, start, tile, overlap), count);
        else
            QCOMPARE(NxScanGrid::countAfterNewStart(3, start, tile, overlap, position), count);
    }

    // The form's limits: no margin above 45 %, counts within what fits on the stage.
    void refusesAMarginAbove45()
    {
        activate();
        m_panel->theSbMargins->setValue(60);
        QCOMPARE(m_panel->theSbMargins->value(), 45.0);
        QCOMPARE(m_panel->theSlMargins->maximum(), 45);
        QCOMPARE(m_panel->parameters().overlap, 0.45);
    }

    // The operator types a count or a margin and presses Return: a number past the field's range,
    // or not a whole number, changes nothing of the scan (a spin box alone would have dropped the
    // keystroke it had no room for, making 100 columns 10); the field keeps the entry as typed and
    // says why.
    void typedNumbersPastTheRangeChangeNoScan_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("refusal"); // with the entry, the lowest and the highest; empty when taken
        const QString outside = QStringLiteral("%1 is outside the range %2 to %3 and was not taken.");
        const QString notWhole = QStringLiteral("\"%1\" is not a whole number and was not taken. Type one from %2 to %3.");
        QTest::newRow("rows past the stage") << "theSbRows" << "100" << outside;
        QTest::newRow("columns past the stage") << "theSbCols" << "100" << outside;
        QTest::newRow("no columns") << "theSbCols" << "0" << outside;
        QTest::newRow("a margin past 45") << "theSbMargins" << "50" << outside;
        // Not 25 rows nor a margin of 125: no keystroke is dropped, the entry is refused whole.
        QTest::newRow("rows with a decimal sign") << "theSbRows" << "2.5" << notWhole;
        QTest::newRow("a margin with a decimal sign") << "theSbMargins" << "12.5" << notWhole;
        QTest::newRow("columns with an exponent") << "theSbCols" << "1e1" << notWhole;
        QTest::newRow("rows inside") << "theSbRows" << "3" << QString();
        QTest::newRow("columns inside") << "theSbCols" << "2" << QString();
        QTest::newRow("a margin inside") << "theSbMargins" << "30" << QString();
    }
    void typedNumbersPastTheRangeChangeNoScan()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, refusal);
        const bool taken = refusal.isEmpty();
        activate();
        TaCustomDoubleSpinBox* box = shownField(field);
        QVERIFY(box);
        const NxScanParameters before = m_panel->parameters();
        QVERIFY(typeAndConfirm(box, keys));

        const NxScanParameters& after = m_panel->parameters();
        const double wanted = keys.toDouble();
        const QList<double> kept{double(before.rows), double(before.cols), before.overlap * 100.0};
        const QList<double> now{double(after.rows), double(after.cols), after.overlap * 100.0};
        const int index = field == QLatin1String("theSbRows") ? 0 : field == QLatin1String("theSbCols") ? 1 : 2;
        QCOMPARE(now.at(index), taken ? wanted : kept.at(index));
        QCOMPARE(box->cleanText(), keys);
        // A count past the stage goes on to say why the range ends there (aCountPastTheRoomSaysWhy).
        const QString expected = refusal.arg(keys, QString::number(box->minimum()), QString::number(box->maximum()));
        QVERIFY2(taken ? box->refusal().isEmpty() : box->refusal().startsWith(expected), qPrintable(box->refusal()));
    }

    // A count past the room the stage leaves says why the range ends where it does: the travel
    // beyond the top-left corner with the figures it comes from (at the end of the travel the range
    // is 1 to 1), or the scan's most tiles. A count below the range needs no such word.
    void aCountPastTheRoomSaysWhy_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("corner"); // where the top-left corner is taken: "travel end" or "travel start"
        QTest::addColumn<int>("margin"); // percent
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("reason"); // %1 the corner, %2 the travel's end, %3 the tile; empty: none
        const QString columns = QStringLiteral(
            "From the top-left corner at X\u00A0=\u00A0%1\u00A0\u00b5m, the stage's travel up to X\u00A0=\u00A0%2\u00A0"
            "\u00b5m leaves room for no more columns of %3\u00A0\u00b5m at a margin of 0\u00A0%. For more columns, set "
            "the top-left corner farther from that end.");
        const QString rows = QStringLiteral(
            "From the top-left corner at Y\u00A0=\u00A0%1\u00A0\u00b5m, the stage's travel up to Y\u00A0=\u00A0%2\u00A0"
            "\u00b5m leaves room for no more rows of %3\u00A0\u00b5m at a margin of 0\u00A0%. For more rows, set the "
            "top-left corner farther from that end.");
        QTest::newRow("columns at the travel's end") << "theSbCols" << "travel end" << 0 << "2" << columns;
        QTest::newRow("rows at the travel's end") << "theSbRows" << "travel end" << 0 << "2" << rows;
        QTest::newRow("no columns at the travel's end") << "theSbCols" << "travel end" << 0 << "0" << QString();
        // 100000 um of travel hold 79 tiles of 2304 um at a margin of 45 %.
        QTest::newRow("columns past the most of a scan")
            << "theSbCols" << "travel start" << 45 << "61" << QStringLiteral("A scan has at most 60 columns.");
        QTest::newRow("rows past the most of a scan")
            << "theSbRows" << "travel start" << 45 << "61" << QStringLiteral("A scan has at most 60 rows.");
    }
    void aCountPastTheRoomSaysWhy()
    {
        QFETCH(QString, field);
        QFETCH(QString, corner);
        QFETCH(int, margin);
        QFETCH(QString, keys);
        QFETCH(QString, reason);
        activate();
        m_panel->theSbMargins->setValue(margin);
        const NxScanParameters travel = m_panel->parameters();
        const bool onX = field == QLatin1String("theSbCols");
        const bool atEnd = corner == QLatin1String("travel end");
        QVERIFY(moveStage(atEnd ? travel.maxX : travel.minX, atEnd ? travel.maxY : travel.minY));
        QTest::mouseClick(m_panel->thePbTl, Qt::LeftButton);
        const NxScanParameters& p = m_panel->parameters();
        TaCustomDoubleSpinBox* box = shownField(field);
        QVERIFY(box);
        QCOMPARE(box->maximum(), atEnd ? 1.0 : double(NxScanGrid::kMaxCount));
        QVERIFY(typeAndConfirm(box, keys));

        const QString outside = QStringLiteral("%1 is outside the range %2 to %3 and was not taken.")
                                    .arg(keys, QString::number(box->minimum()), QString::number(box->maximum()));
        const QString because = !reason.contains(QLatin1String("%1"))
            ? reason
            : reason.arg(onX ? p.startX : p.startY).arg(onX ? p.maxX : p.maxY).arg(onX ? p.tileWidth : p.tileHeight);
        QCOMPARE(box->refusal(), reason.isEmpty() ? outside : outside + QLatin1Char(' ') + because);
    }

    // In the program's window the refusal of a count or margin covers no caption ("Rows" above
    // its field) nor control of the panel, and lies over the image area beside the column of
    // tools, whichever way the language writes.
    void aRefusalCoversNoCaptionNorControl_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        for (const char* field : {"theSbRows", "theSbCols", "theSbMargins"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, left to right").arg(field))) << field << Qt::LeftToRight;
            QTest::newRow(qPrintable(QStringLiteral("%1, right to left").arg(field))) << field << Qt::RightToLeft;
        }
    }
    void aRefusalCoversNoCaptionNorControl()
    {
        QFETCH(QString, field);
        QFETCH(Qt::LayoutDirection, direction);
        m_window.reset();
        auto* docked = new DockedToolsWindow;
        m_window.reset(docked);
        m_window->setLayoutDirection(direction);
        m_panel = new TaGuiAutomationXY(m_window.get());
        activate();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        auto* box = m_panel->findChild<TaCustomDoubleSpinBox*>(field);
        QVERIFY(box && box->isVisible());
        box->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), 60000);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1000"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->refusal().isEmpty());

        const auto* notice = m_window->findChild<QLabel*>(QStringLiteral("theEntryNotice"));
        QVERIFY(notice && notice->isVisible());
        QStringList covered;
        for (const QWidget* widget : m_window->findChildren<QWidget*>()) {
            const bool controlOrCaption = qobject_cast<const QAbstractSpinBox*>(widget)
                || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractButton*>(widget)
                || qobject_cast<const QLabel*>(widget) || qobject_cast<const TaGuiStagePreview*>(widget);
            if (widget != notice && controlOrCaption && widget->isVisible()
                && notice->geometry().intersects(QRect(widget->mapTo(m_window.get(), QPoint()), widget->size())))
                covered << widget->objectName();
        }
        QCOMPARE(covered, QStringList());
        QVERIFY(!notice->geometry().intersects(docked->column()));
    }

    // A count or margin typed past its range stays in its field as typed, beside its refusal: the
    // field shows four digits whole (1000 rows, 1000 %) on the program's style, in the main
    // window's font, in every language; in Arabic also with Arabic-Indic digits.
    void theFieldsShowFourDigitsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : ProgramLook::languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void theFieldsShowFourDigitsWhole()
    {
        QFETCH(QString, language);
        const ProgramLook look(QStringLiteral(ORVANTA_STYLES_DIR), QStringLiteral(":/scanvel"), language);
        QVERIFY(look.isValid());
        const bool arabic = language == QLatin1String("Arabic");
        const QList<TaCustomDoubleSpinBox*> fields{m_panel->theSbRows, m_panel->theSbCols, m_panel->theSbMargins};
        if (arabic) {
            for (TaCustomDoubleSpinBox* field : fields)
                field->setLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
        }
        QWidget* shown = m_panel->window();
        shown->setFont(ProgramLook::mainWindowFont());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));

        QStringList cut;
        for (TaCustomDoubleSpinBox* field : fields) {
            const auto* editor = field->findChild<QLineEdit*>();
            QVERIFY(editor);
            const QString typed = field->prefix() + field->textFromValue(1000) + field->suffix();
            // The editor keeps a margin of 2 px at each side of its text.
            cut << ProgramLook::shownWhole(m_panel, field, typed, editor->contentsRect().width() - 4);
        }
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Rows, columns and margins reach the settings as the operator sets them, by field or by
    // slider, and the counts that "BR" gives likewise; no scan and no close of the panel needed.
    void theGridIsWrittenThrough()
    {
        activate();
        m_panel->theSbRows->setValue(3);
        m_panel->theSlCols->setValue(4);
        m_panel->theSbMargins->setValue(25);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("AutomationXY/rows")).toInt(), 3);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("AutomationXY/cols")).toInt(), 4);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("AutomationXY/margs")).toInt(), 25);
        QVERIFY(m_panel->tool()->isActive());

        QVERIFY(moveStage(1000, 1200));
        QTest::mouseClick(m_panel->thePbTl, Qt::LeftButton);
        const NxScanParameters& p = m_panel->parameters();
        QVERIFY(moveStage(1000 + 2 * int(NxScanGrid::step(p.tileWidth, p.overlap)),
                          1200 + int(NxScanGrid::step(p.tileHeight, p.overlap))));
        QTest::mouseClick(m_panel->thePbBr, Qt::LeftButton);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("AutomationXY/cols")).toInt(), m_panel->parameters().cols);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("AutomationXY/rows")).toInt(), m_panel->parameters().rows);
        QCOMPARE(m_panel->parameters().cols, 3);
        QCOMPARE(m_panel->parameters().rows, 2);
    }

    // Activation reads the stage and the camera: limits, tile size in micrometres, a start from
    // the settings kept within the stage, and the grid on the preview.
    void preparesFromStageAndCamera()
    {
        ZuAppSettings::setValue(QStringLiteral("AutomationXY/startX"), -999999);
        ZuAppSettings::setValue(QStringLiteral("AutomationXY/rows"), 500);
        activate();
        const NxScanParameters& p = m_panel->parameters();
        const auto limits = m_rig->xy()->getParamMinMax(ZuAccessoryDriver::AccParamXYPos);
        QCOMPARE(p.minX, limits.first.toList().at(0).toInt());
        QCOMPARE(p.maxY, limits.second.toList().at(1).toInt());
        QCOMPARE(p.startX, p.minX);
        QVERIFY(!p.tileSizePx.isEmpty());
        const double umPerPixel = TaDeviceSetManager::getInstance()->getMeasurementCalibration(
            TaDeviceSetManager::getInstance()->getCurrentObjective(),
            TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamStillResolution).toInt());
        QCOMPARE(p.tileWidth, int(p.tileSizePx.width() * umPerPixel));
        QVERIFY(p.rows >= 1 && p.rows <= NxScanGrid::kMaxCount);
        QVERIFY(m_panel->stagePreview()->stageRect().isValid());
    }

    // TL takes the stage's position as the grid's start; BR the count that reaches the stage.
    void takesCornersFromTheStage()
    {
        activate();
        QVERIFY(moveStage(1000, 1200));
        QTest::mouseClick(m_panel->thePbTl, Qt::LeftButton);
        const NxScanParameters& p = m_panel->parameters();
        QCOMPARE(QPoint(p.startX, p.startY), QPoint(1000, 1200));
        QCOMPARE(ZuAppSettings::value(QStringLiteral("AutomationXY/startX")).toInt(), 1000);
        const int stepX = int(NxScanGrid::step(p.tileWidth, p.overlap));
        const int stepY = int(NxScanGrid::step(p.tileHeight, p.overlap));
        QVERIFY(moveStage(1000 + 3 * stepX, 1200 + stepY));
        QTest::mouseClick(m_panel->thePbBr, Qt::LeftButton);
        QCOMPARE(m_panel->parameters().cols, 4);
        QCOMPARE(m_panel->parameters().rows, 2);
        QCOMPARE(m_panel->theSbCols->value(), 4.0);
    }

    // Another still or image made current ends the tool; a live frame does not.
    void endsWithAnotherMedium_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ends");
        QTest::newRow("still") << int(ZuMediaInfo::MediaCameraStill) << true;
        QTest::newRow("live frame") << int(ZuMediaInfo::MediaLiveFrame) << false;
    }

    void endsWithAnotherMedium()
    {
        QFETCH(int, kind);
        QFETCH(bool, ends);
        activate();
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(64, 48), 2.2, QString());
        info.setParameter(ZuMediaInfo::ParamMediaKind, kind);
        bool cleanedUp = false;
        emit ZuSignalCenter::getInstance()->signalNewMediaReady(info, cleanedUp);
        QCOMPARE(cleanedUp, ends);
        QCOMPARE(m_panel->tool()->isActive(), !ends);
    }

    // The live button starts a scan whose own mosaic does not end the tool; the finished scan
    // asks to save "Panorama_" and ends the tool; a second press during a scan aborts it and
    // restarts live video.
    void runsAndStopsScansWithTheLiveButton()
    {
        activate();
        QToolButton* live = m_window->getLiveButton();
        QSignalSpy saves(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaSaveRequest);
        // Two tiles side by side without margins, whatever an earlier test stored.
        m_panel->theSbMargins->setValue(0);
        m_panel->theSbRows->setValue(1);
        m_panel->theSbCols->setValue(2);
        QCOMPARE(m_panel->parameters().cols, 2);

        live->click();
        QVERIFY(m_panel->handler());
        QCOMPARE(m_panel->handler()->scanState(), int(NxScanHandler::StateRunning));
        QVERIFY(m_panel->tool()->isActive());
        QVERIFY(!m_panel->theSbRows->isEnabled());
        live->click();
        QVERIFY(!m_panel->handler());
        QVERIFY(m_panel->tool()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(
            TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(), 1, kWaitMs);
        QCOMPARE(saves.size(), 0);

        live->click();
        // The whole scan: a loaded computer takes well over half a minute for it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->tool()->isActive(), 120000);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().first().toString(), QStringLiteral("Panorama_"));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(';')));
        QCOMPARE(ZuAppSettings::value(QStringLiteral("AutomationXY/cols")).toInt(), 2);
    }
};

QTEST_MAIN(TestAutomationXY)
#include "tst_AutomationXY.moc"
