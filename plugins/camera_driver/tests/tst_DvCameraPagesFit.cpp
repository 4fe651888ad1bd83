// The network camera's colour, exposure and effect pages show every word whole in each of the
// program's languages: each page in a tool panel of the main window's tool column, as the camera
// tools show it, in the program's look and the main window's font; the exposure page in both its
// modes, the effect page at each level of its effects.
#include "DvGuiPlineColor.h"
#include "DvGuiPlineEffect.h"
#include "DvGuiPlineExposure.h"
#include "DvPageTestCamera.h"
#include "DvPipelineDriverPlugin.h"
#include "ProgramLook.h"
#include "TaDisplayScaling.h"
#include "TaToolBase.h"
#include "TestProfile.h"
#include "TextFit.h"
#include "ToolAreaWindow.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <memory>

// As long as a busy computer may take to show a window and unfold its panel: a passing test never
// waits it out.
constexpr int kWaitMs = 60000;

class TestDvCameraPagesFit : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    DvRemotePipelineHolder m_holder;

    // The page in a tool panel of a main window in the program's font, shown; what is cut in it.
    static QStringList cutInPanel(QWidget* page, const QString& toolId)
    {
        ToolAreaWindow window;
        TaProgramLook::applyMainWindowFont(&window);
        TaToolBase tool(&window, QIcon(), toolId, toolId, false);
        tool.setAnimated(false);
        tool.setGuiWidget(page);
        tool.setEnabled(true, false);
        tool.slotActivate(true);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kWaitMs))
            return {QStringLiteral("the window of %1 never showed").arg(toolId)};
        QWidget* content = page->parentWidget();
        if (!QTest::qWaitFor([content] { return content->maximumHeight() == QWIDGETSIZE_MAX; }, kWaitMs))
            return {QStringLiteral("the panel of %1 never unfolded").arg(toolId)};
        QCoreApplication::processEvents();
        const QStringList cuts = TextFit::cutTexts(page);
        tool.removeGuiWidget();
        return cuts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        ZuAppStatus::setLogLimit(ZuAppStatus::Error);
        // The plug-in's translations among the resources.
        DvPipelineDriverPlugin plugin;
    }

    void everyWordFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : ProgramLook::languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyWordFits()
    {
        QFETCH(QString, language);
        const ProgramLook look(QStringLiteral(ORVANTA_STYLES_DIR), QStringLiteral(":/dravikdriver"), language);
        QVERIFY(look.isValid());
        DvPageTestCamera camera(&m_holder);
        camera.registerFullCamera();
        QStringList cuts;

        auto colour = std::make_unique<DvGuiPlineColor>(&camera);
        cuts << cutInPanel(colour.get(), QStringLiteral("Color"));

        auto exposure = std::make_unique<DvGuiPlineExposure>(&camera);
        for (QPushButton* mode : {exposure->thePBExpert, exposure->thePBAuto}) {
            mode->click();
            cuts << cutInPanel(exposure.get(), QStringLiteral("Exposure ") + mode->objectName());
        }

        auto effect = std::make_unique<DvGuiPlineEffect>(&camera);
        for (int level = 0; level <= 3; ++level) {
            for (const char* slider : {"theSLDynamic", "theSLNoiseRed"})
                if (auto* levels = effect->findChild<QSlider*>(QLatin1String(slider)))
                    levels->setValue(level);
            cuts << cutInPanel(effect.get(), QStringLiteral("Effect at level %1").arg(level));
        }
        for (const QString& cut : cuts)
            qInfo().noquote() << QStringLiteral("cut in %1: %2").arg(language, cut);
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 texts cut in %2").arg(cuts.size()).arg(language)));
    }
};

int main(int argc, char** argv)
{
    // Scaled as the program scales its display, so that fonts and pages have its sizes.
    TaDisplayScaling::apply(0);
    QApplication application(argc, argv);
    TestDvCameraPagesFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_DvCameraPagesFit.moc"
