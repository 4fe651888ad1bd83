// The network camera's colour, effect and exposure pages on a driver whose parameters the test
// registers, without server.
#include "DvGuiPlineColor.h"
#include "DvGuiPlineEffect.h"
#include "DvGuiPlineExposure.h"
#include "DvPageTestCamera.h"
#include "MySlider.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"
#include "TaGsManipWBalance.h"
#include "TestProfile.h"
#include "ZuGsEditor.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// As long as a busy computer may take to move the focus: a passing test never waits it out.
constexpr int kWaitMs = 60000;

using Cam = ZuPhotoDeviceDriver;

} // namespace

class TestDvCameraPages : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    DvRemotePipelineHolder m_holder;
    std::unique_ptr<DvPageTestCamera> m_camera;

    DvPageTestCamera& camera() { return *m_camera; }

    static void typeInto(QAbstractSpinBox* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Enter);
    }

    // The exposure page of a camera with every parameter, on screen; null when it never showed.
    std::unique_ptr<DvGuiPlineExposure> shownExposurePage()
    {
        camera().registerFullCamera();
        auto page = std::make_unique<DvGuiPlineExposure>(m_camera.get());
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get(), kWaitMs))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        ZuAppStatus::setLogLimit(ZuAppStatus::Error);
    }
    void init()
    {
        m_camera = std::make_unique<DvPageTestCamera>(&m_holder);
    }
    void cleanup() { m_camera.reset(); }

    // Contrast 0..2 with default 1 stands at the middle; 75 typed in the box sends 1.5 without
    // the page refreshing itself.
    void contrastMapsThroughItsDefault()
    {
        camera().registerFullCamera();
        DvGuiPlineColor page(m_camera.get());
        QCOMPARE(page.theSLContrast->value(), 50);
        QCOMPARE(page.theSBContrast->value(), 50.0);
        QSignalSpy refreshes(m_camera.get(), &DvPlineCamera::signalSettingsChanged);
        page.theSBContrast->setValue(75.0);
        QCOMPARE(page.theSLContrast->value(), 75);
        QCOMPARE(camera().sentFor(Cam::CamParamContrast), QVariantList{1.5});
        QCOMPARE(refreshes.count(), 0);
    }

    // A balance of two components shows the cyan-red and yellow-blue rows and sends two values,
    // cyan-red first.
    void aTwoComponentBalanceSendsTwoValues()
    {
        camera().registerFullCamera();
        camera().addBalance(2);
        DvGuiPlineColor page(m_camera.get());
        QVERIFY(page.isTwoComponentBalance());
        QVERIFY(page.theFrMG->isHidden());
        QVERIFY(!page.theFrCR->isHidden());
        QCOMPARE(page.theSL_CR->value(), 50);
        page.theSL_CR->setValue(100);
        QCOMPARE(camera().sentFor(Cam::CamParamColorBalance), QVariantList{QVariant(QVariantList{100.0, 0.0})});
    }

    void aBalanceOfFewerThanTwoSendsNothing_data()
    {
        QTest::addColumn<QVariantList>("value");
        QTest::newRow("one number") << QVariantList{5.0};
        QTest::newRow("empty") << QVariantList{};
    }
    // Fewer than two numbers cannot be mapped: the rows are disabled and nothing is sent.
    void aBalanceOfFewerThanTwoSendsNothing()
    {
        QFETCH(QVariantList, value);
        camera().registerFullCamera();
        camera().lacking = {Cam::CamParamAutoWhiteBalance};
        camera().add(Cam::CamParamColorBalance, QVariant::List, QVariantList{}, {});
        camera().store(Cam::CamParamColorBalance, value);
        DvGuiPlineColor page(m_camera.get());
        QVERIFY(!page.isBalanceUsable());
        QVERIFY(!page.theSL_CR->isEnabled());
        page.theSL_CR->setValue(90);
        page.theSL_YB->setValue(10);
        QVERIFY(camera().sentFor(Cam::CamParamColorBalance).isEmpty());
    }

    // Automatic white balance: checking the button sends true and disables the balance sliders,
    // which stay disabled at a refresh.
    void automaticWhiteBalanceDisablesTheBalance()
    {
        camera().registerFullCamera();
        DvGuiPlineColor page(m_camera.get());
        QVERIFY(page.theSL_CR->isEnabled());
        page.thePbAwb->click();
        QCOMPARE(camera().sentFor(Cam::CamParamAutoWhiteBalance), QVariantList{true});
        for (MySlider* slider : {page.theSL_CR, page.theSL_MG, page.theSL_YB})
            QVERIFY(!slider->isEnabled());
        emit camera().signalSettingsChanged();
        QVERIFY(!page.theSL_CR->isEnabled());
        QVERIFY(page.thePbAwb->isChecked());
    }

    void enabledStatesFollowTheCamera_data()
    {
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("dynamic");
        QTest::addColumn<bool>("contrastEnabled");
        QTest::addColumn<bool>("saturationEnabled");
        QTest::addColumn<bool>("autoExposureEnabled");
        QTest::addColumn<bool>("greyPipetteEnabled");
        QTest::newRow("colour camera") << 0 << false << 0 << true << true << true << true;
        QTest::newRow("dynamic level") << 0 << false << 2 << false << true << false << true;
        QTest::newRow("monochrome camera") << 0x80 << false << 0 << true << false << true << false;
        QTest::newRow("grey mode") << 0 << true << 0 << true << false << true << false;
    }
    // A dynamic level disables contrast, gamma and the automatic exposure button; a monochrome
    // camera or grey mode disables saturation, the grey pipettes and "Ocular view".
    void enabledStatesFollowTheCamera()
    {
        QFETCH(int, capabilities);
        QFETCH(bool, grey);
        QFETCH(int, dynamic);
        camera().registerFullCamera();
        camera().store(Cam::CamParamCapabilities, capabilities);
        camera().store(Cam::CamParamMonochrome, grey);
        camera().store(Cam::CamParamDynamic, dynamic);
        DvGuiPlineColor color(m_camera.get());
        DvGuiPlineExposure exposure(m_camera.get());
        QTEST(color.theSLContrast->isEnabled(), "contrastEnabled");
        QTEST(color.theSLGamma->isEnabled(), "contrastEnabled");
        QTEST(color.theSLSaturation->isEnabled(), "saturationEnabled");
        QTEST(exposure.thePBAuto->isEnabled(), "autoExposureEnabled");
        QTEST(exposure.theTBGrayBalanceExpert->isEnabled(), "greyPipetteEnabled");
        QTEST(exposure.theColorSkewSlider->isEnabled(), "greyPipetteEnabled");
    }

    void missingParametersHideTheirRows_data()
    {
        QTest::addColumn<int>("lacking");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("gamma") << int(Cam::CamParamGamma)
                               << QStringList{"theSLGamma", "theSBGamma", "colorToolline_3", "theLabelGamma"}
                               << QStringList{"theSLContrast"};
        QTest::newRow("automatic white balance") << int(Cam::CamParamAutoWhiteBalance) << QStringList{"thePbAwb"}
                                                 << QStringList{"theFrCR"};
        QTest::newRow("ocular view") << int(Cam::CamParamColorSkew)
                                     << QStringList{"labelColorSkew", "theColorSkewSlider", "theColorSkewSpinBox2"}
                                     << QStringList{"theSLGain"};
        QTest::newRow("black level") << int(Cam::CamParamBlackLevel)
                                     << QStringList{"labelBlackPt", "theSlBlackPt", "theSbBlackPt"}
                                     << QStringList{"theTBBlackBalance"};
        QTest::newRow("grey area") << int(Cam::CamParamGrayBalanceArea)
                                   << QStringList{"theTBGrayBalanceAuto", "theTBGrayBalanceExpert",
                                                  "theTBResetBalanceAuto", "theTBResetBalanceExpert"}
                                   << QStringList{"theTBWhiteBalance", "theTBBlackBalance"};
        QTest::newRow("white area") << int(Cam::CamParamWhiteBalanceArea) << QStringList{"theTBWhiteBalance"}
                                    << QStringList{"theTBGrayBalanceExpert"};
    }
    // A camera without a parameter shows no row for it; the rest stays.
    void missingParametersHideTheirRows()
    {
        QFETCH(int, lacking);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        camera().lacking = {lacking};
        camera().registerFullCamera();
        DvGuiPlineColor color(m_camera.get());
        DvGuiPlineExposure exposure(m_camera.get());
        const auto find = [&](const QString& name) -> QWidget* {
            QWidget* widget = color.findChild<QWidget*>(name);
            return widget ? widget : exposure.findChild<QWidget*>(name);
        };
        for (const QString& name : hidden) {
            QVERIFY2(find(name), qPrintable(name));
            QVERIFY2(find(name)->isHidden(), qPrintable(name));
        }
        for (const QString& name : shown)
            QVERIFY2(!find(name)->isHidden(), qPrintable(name));
    }

    // Limits of 0.1 and 1000 ms give the positions 46 to 138; the ends send the limits exactly.
    void exposureSliderReachesTheLimits()
    {
        camera().registerFullCamera();
        DvGuiPlineExposure page(m_camera.get());
        QCOMPARE(page.theSLExposure->minimum(), 46);
        QCOMPARE(page.theSLExposure->maximum(), 138);
        page.theSLExposure->setValue(138);
        page.theSLExposure->setValue(46);
        QCOMPARE(camera().sentFor(Cam::CamParamExposureTime), (QVariantList{1000.0, 0.1}));
        QCOMPARE(page.theSBExpTime->value(), 0.1);
    }

    // The operator types a gain or an exposure time and presses Enter: a number of the camera's
    // range is sent once, whole; one past it (a spin box alone would have dropped its last digit),
    // or one the field cannot show as typed, sends nothing and is refused with a message.
    void typedValuesPastTheRangeReachNoCamera_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("param");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QVariantList>("sent");
        QTest::addColumn<QString>("refusal"); // how the message begins; empty when taken
        QTest::newRow("gain inside") << "theSBGain" << int(Cam::CamParamGain) << "12" << QVariantList{12.0} << QString();
        QTest::newRow("gain past 16") << "theSBGain" << int(Cam::CamParamGain) << "160" << QVariantList()
                                      << "160 is outside the range";
        QTest::newRow("gain with a decimal sign") << "theSBGain" << int(Cam::CamParamGain) << "1.5" << QVariantList()
                                                  << "\"1.5\" is not a whole number";
        QTest::newRow("exposure inside") << "theSBExpTime" << int(Cam::CamParamExposureTime) << "500" << QVariantList{500.0}
                                         << QString();
        QTest::newRow("exposure past 1000 ms") << "theSBExpTime" << int(Cam::CamParamExposureTime) << "5000" << QVariantList()
                                               << "5000 is outside the range";
        QTest::newRow("exposure with an exponent") << "theSBExpTime" << int(Cam::CamParamExposureTime) << "5e2"
                                                   << QVariantList() << "\"5e2\" is not a";
    }
    void typedValuesPastTheRangeReachNoCamera()
    {
        QFETCH(QString, field);
        QFETCH(int, param);
        QFETCH(QString, keys);
        QFETCH(QVariantList, sent);
        QFETCH(QString, refusal);
        const auto page = shownExposurePage();
        QVERIFY(page);
        auto* box = page->findChild<QAbstractSpinBox*>(field);
        QVERIFY(box && box->isVisible());
        camera().sent.clear();
        typeInto(box, keys);
        QCOMPARE(camera().sentFor(param), sent);
        const QString shown = qobject_cast<TaCustomSpinBox*>(box) ? qobject_cast<TaCustomSpinBox*>(box)->refusal()
                                                                 : qobject_cast<TaCustomDoubleSpinBox*>(box)->refusal();
        QVERIFY2(refusal.isEmpty() ? shown.isEmpty() : shown.startsWith(refusal), qPrintable(shown));
    }

    // The camera reports a value while the operator types another into its field: his entry stays
    // as typed and is what Enter sends, even the number the field held before; the field shows
    // the camera's value, in its own decimals, once an entry ends without being taken.
    void aReportWaitsForTheEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("param");
        QTest::addColumn<double>("reported");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("sent");
        QTest::newRow("gain") << "theSBGain" << int(Cam::CamParamGain) << 7.0 << "12" << 12.0;
        QTest::newRow("exposure time of other decimals") << "theSBExpTime" << int(Cam::CamParamExposureTime) << 25.0
                                                         << "500" << 500.0;
        QTest::newRow("exposure time finer than the entry's decimals")
            << "theSBExpTime" << int(Cam::CamParamExposureTime) << 5.25 << "500" << 500.0;
        QTest::newRow("gain typed as it stood") << "theSBGain" << int(Cam::CamParamGain) << 7.0 << "1" << 1.0;
    }
    void aReportWaitsForTheEntry()
    {
        QFETCH(QString, field);
        QFETCH(int, param);
        QFETCH(double, reported);
        QFETCH(QString, keys);
        QFETCH(double, sent);
        const auto page = shownExposurePage();
        QVERIFY(page);
        auto* box = page->findChild<QAbstractSpinBox*>(field);
        QVERIFY(box && box->isVisible());
        box->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), kWaitMs);
        box->selectAll();
        QTest::keyClicks(box, keys);
        camera().report(param, reported);
        QCOMPARE(box->text(), keys);
        camera().sent.clear();
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(camera().sentFor(param), QVariantList{sent});

        // Typed over again and left untaken: the camera's value shows.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("x"));
        camera().report(param, reported);
        camera().sent.clear();
        page->thePBAuto->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), kWaitMs);
        QVERIFY(camera().sentFor(param).isEmpty());
        QCOMPARE(box->text().toDouble(), reported);
    }

    void exposureTimeTexts_data()
    {
        QTest::addColumn<double>("timeMs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::newRow("below 10") << 5.1234 << "5.12\u00A0ms" << 2;
        QTest::newRow("below 100") << 25.0 << "25.0\u00A0ms" << 1;
        QTest::newRow("from 100") << 150.0 << "150\u00A0ms" << 0;
    }
    void exposureTimeTexts()
    {
        QFETCH(double, timeMs);
        camera().registerFullCamera();
        DvGuiPlineExposure page(m_camera.get());
        camera().report(Cam::CamParamExposureTime, timeMs);
        QTEST(page.theTLAutoExpTime->text(), "text");
        QTEST(page.theSBExpTime->decimals(), "decimals");
    }

    // The mode follows automatic exposure; the operator's Expert sends false.
    void theModeFollowsAutomaticExposure()
    {
        camera().registerFullCamera();
        camera().store(Cam::CamParamAutoExposure, true);
        DvGuiPlineExposure page(m_camera.get());
        QVERIFY(page.thePBAuto->isChecked());
        QCOMPARE(page.theStWStack->currentWidget(), page.thePageAuto);
        QVERIFY(camera().sent.isEmpty());
        page.thePBExpert->click();
        QCOMPARE(camera().sentFor(Cam::CamParamAutoExposure), QVariantList{false});
        QCOMPARE(page.theStWStack->currentWidget(), page.thePageExpert);
    }

    // An "Ocular view" the slider cannot show goes back rounded and moves both sliders; a refresh
    // that finds the slider in place sends nothing, nor does any other refresh.
    void aRefreshSendsOnlyTheRoundedSkew()
    {
        camera().registerFullCamera();
        DvGuiPlineColor color(m_camera.get());
        DvGuiPlineEffect effect(m_camera.get());
        DvGuiPlineExposure exposure(m_camera.get());
        QVERIFY(camera().sent.isEmpty());
        camera().report(Cam::CamParamColorSkew, 2.35);
        QCOMPARE(exposure.theColorSkewSlider->value(), 23);
        QCOMPARE(exposure.theColorSkewSlider2->value(), 23);
        QCOMPARE(exposure.theColorSkewSpinBox2->value(), 23.0);
        QCOMPARE(camera().sent, (QList<DvPageTestCamera::Sent>{{Cam::CamParamColorSkew, 2.3}}));
        camera().sent.clear();
        emit camera().signalSettingsChanged();
        QVERIFY(camera().sent.isEmpty());
    }

    // Typing 40 as the black level moves the slider and sends the level of position 40; position
    // 0 sends 0.0.
    void blackLevelFromTheBox()
    {
        camera().registerFullCamera();
        camera().add(Cam::CamParamBlackLevel, QVariant::Double, 10.0, {10.0, 255.0});
        DvGuiPlineExposure page(m_camera.get());
        page.theSbBlackPt->setValue(40.0);
        QCOMPARE(page.theSlBlackPt->value(), 40);
        page.theSlBlackPt->setValue(0);
        QCOMPARE(camera().sentFor(Cam::CamParamBlackLevel), (QVariantList{0.16 * 245.0 + 10.0, 0.0}));
    }

    // A dynamic level makes the tool's reset do nothing; otherwise it resets exposure, black
    // level, white balance and intensity and the skew.
    void theToolResetRespectsTheDynamicLevel()
    {
        camera().registerFullCamera();
        DvGuiPlineExposure page(m_camera.get());
        camera().store(Cam::CamParamDynamic, 1);
        QMetaObject::invokeMethod(&page, "slotToolResetClicked");
        QVERIFY(camera().resets.isEmpty());
        camera().store(Cam::CamParamDynamic, 0);
        QMetaObject::invokeMethod(&page, "slotToolResetClicked");
        QCOMPARE(camera().resets, QList<int>{30});
        QCOMPARE(camera().sentFor(Cam::CamParamColorSkew), QVariantList{0.0});
    }

    // Sharpening, dynamic level and noise reduction.
    void effectsShowAndSend()
    {
        camera().registerFullCamera();
        DvGuiPlineEffect page(m_camera.get());
        page.theSLSharpen->setValue(35);
        QCOMPARE(camera().sentFor(Cam::CamParamSharpen), QVariantList{0.35});
        QCOMPARE(page.theSBSharpen->value(), 0.35);
        camera().report(Cam::CamParamSharpen, 0.456);
        QCOMPARE(page.theSLSharpen->value(), 45);
        QCOMPARE(page.theSBSharpen->value(), 0.46);
        camera().report(Cam::CamParamDynamic, 2);
        QCOMPARE(page.theSLDynamic->value(), 2);
        QCOMPARE(page.theLBDynamicState->text(), QStringLiteral("middle"));
        camera().report(Cam::CamParamDynamic, 5);
        QCOMPARE(page.theSLDynamic->value(), 3);
        QCOMPARE(page.theLBDynamicState->text(), QStringLiteral("middle"));
        page.theSLNoiseRed->setValue(1);
        QCOMPARE(camera().sentFor(Cam::CamParamNoiseReduction), QVariantList{1});
        QCOMPARE(page.theLBNoiseState->text(), QStringLiteral("soft"));
    }

    // The driver hands out the same page until it is destroyed, then builds a new one.
    void theDriverCachesItsPages()
    {
        camera().registerFullCamera();
        for (QWidget* (DvPlineCamera::*create)() : {&DvPlineCamera::createColorGui, &DvPlineCamera::createExposureGui,
                                                     &DvPlineCamera::createEffectGui}) {
            QPointer<QWidget> first = (camera().*create)();
            QVERIFY(first);
            QCOMPARE((camera().*create)(), first.data());
            delete first.data();
            std::unique_ptr<QWidget> second((camera().*create)());
            QVERIFY(second);
        }
    }

    // Pages outlive their driver at shutdown: once it is gone they neither read nor write.
    void pagesOutliveTheirDriver()
    {
        camera().registerFullCamera();
        DvGuiPlineColor color(m_camera.get());
        DvGuiPlineExposure exposure(m_camera.get());
        DvGuiPlineEffect effect(m_camera.get());
        m_camera.reset();
        color.theSLContrast->setValue(10);
        color.theSL_CR->setValue(10);
        exposure.theSLExposure->setValue(100);
        exposure.theColorSkewSlider->setValue(10);
        effect.theSLSharpen->setValue(10);
        color.slotUpdateWithCameraSettings();
        exposure.slotUpdateWithCameraSettings();
        QCOMPARE(exposure.theSLExposure->value(), 100);
    }

    // A pipette button puts the pipette in front of the editor's manipulator; the rectangle goes
    // to the button's area parameter, and the editor gets its manipulator back.
    void aPipetteSendsItsArea_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("area");
        QTest::newRow("white") << "theTBWhiteBalance" << int(Cam::CamParamWhiteBalanceArea);
        QTest::newRow("grey") << "theTBGrayBalanceExpert" << int(Cam::CamParamGrayBalanceArea);
        QTest::newRow("black") << "theTBBlackBalance" << int(Cam::CamParamBlackBalanceArea);
    }
    void aPipetteSendsItsArea()
    {
        QFETCH(QString, button);
        QFETCH(int, area);
        camera().registerFullCamera();
        DvGuiPlineExposure page(m_camera.get());
        ZuGsEditor* editor = ZuGsEditor::getInstance();
        QToolButton* pipetteButton = page.findChild<QToolButton*>(button);
        pipetteButton->click();
        TaGsManipWBalance* pipette = page.getPipette();
        QVERIFY(pipette);
        QCOMPARE(editor->getActiveManipulator(), pipette);
        QVERIFY(page.getPipetteMode() != DvGuiPlineExposure::PipetteNone);
        const QRect rect(10, 20, 21, 21);
        emit pipette->signalWBFinished(rect);
        QCOMPARE(camera().sentFor(area), QVariantList{rect});
        QVERIFY(!pipetteButton->isChecked());
        QVERIFY(!page.getPipette());
        QCOMPARE(editor->getActiveManipulator(), nullptr);
        QCOMPARE(page.getPipetteMode(), int(DvGuiPlineExposure::PipetteNone));
    }

    // Another pipette replaces the active one; hiding the page ends the pipette.
    void pipettesReplaceEachOther()
    {
        camera().registerFullCamera();
        DvGuiPlineExposure page(m_camera.get());
        page.show();
        page.theTBWhiteBalance->click();
        QPointer<TaGsManipWBalance> white = page.getPipette();
        page.theTBBlackBalance->click();
        QVERIFY(!page.theTBWhiteBalance->isChecked());
        QVERIFY(page.theTBBlackBalance->isChecked());
        QCOMPARE(page.getPipetteMode(), int(DvGuiPlineExposure::PipetteBlack));
        QVERIFY(page.getPipette() && page.getPipette() != white);
        QCOMPARE(ZuGsEditor::getInstance()->getActiveManipulator(), page.getPipette());
        emit page.getPipette()->signalWBFinished(QRect(1, 1, 5, 5));
        QCOMPARE(camera().sentFor(Cam::CamParamBlackBalanceArea), QVariantList{QRect(1, 1, 5, 5)});
        QVERIFY(camera().sentFor(Cam::CamParamWhiteBalanceArea).isEmpty());

        page.theTBGrayBalanceAuto->click();
        QVERIFY(page.getPipette());
        page.hide();
        QVERIFY(!page.getPipette());
        QVERIFY(!page.theTBGrayBalanceAuto->isChecked());
        QCOMPARE(ZuGsEditor::getInstance()->getActiveManipulator(), nullptr);
    }

    void theExpertResetFollowsTheMode_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("groups");
        QTest::newRow("no pipette") << QString() << 28;
        QTest::newRow("white") << "theTBWhiteBalance" << 16;
        QTest::newRow("grey") << "theTBGrayBalanceExpert" << 8;
        QTest::newRow("black") << "theTBBlackBalance" << 4;
    }
    // The expert reset resets the groups of the pipette mode and ends the pipette; the auto reset
    // resets the white balance and keeps it.
    void theExpertResetFollowsTheMode()
    {
        QFETCH(QString, button);
        camera().registerFullCamera();
        DvGuiPlineExposure page(m_camera.get());
        if (!button.isEmpty())
            page.findChild<QToolButton*>(button)->click();
        page.theTBResetBalanceExpert->click();
        QTEST(camera().resets.value(0), "groups");
        QVERIFY(!page.getPipette());
        QCOMPARE(page.getPipetteMode(), int(DvGuiPlineExposure::PipetteNone));

        page.theTBGrayBalanceAuto->click();
        page.theTBResetBalanceAuto->click();
        QCOMPARE(camera().resets.value(1), 8);
        QVERIFY(page.getPipette());
    }
};

QTEST_MAIN(TestDvCameraPages)
#include "tst_DvCameraPages.moc"
