// The main window on the simulated microscope: a new install's camera starts live view at the
// first show and its frames reach the editor as live media.
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindowUi.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "TaToolPluginLoader.h"
#include "QtAdvancedStylesheet.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QtTest>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

// As long as a busy computer may take to show live frames: a passing test never waits it out.
constexpr int kWaitMs = 60000;

class TestLiveView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    int m_questions = 0;

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question&) {
            ++m_questions;
            return QMessageBox::No;
        });
    }

    void liveFramesReachTheEditor()
    {
        TaGuiMainWindow window(nullptr, nullptr, Qt::Window);
        QVERIFY(!TaDeviceSetManager::getInstance()->getActiveCamera());
        window.show();
        QVERIFY(TaDeviceSetManager::getInstance()->getActiveCamera());
        QVERIFY(!ZuAppSettings::value("Active_device_set").toString().isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(window.cameraHandler()->shownFrameCount() >= 3, kWaitMs);
        const ZuMediaInfo& media = ZuKernelData::getInstance()->getMediaInfo();
        QCOMPARE(media.getMediaKind(), int(ZuMediaInfo::MediaLiveFrame));
        QVERIFY(ZuKernelData::getInstance()->getImage());
        QTRY_VERIFY_WITH_TIMEOUT(!window.getLiveFpsLabel()->text().isEmpty(), kWaitMs);
        QVERIFY(window.getLiveButton()->isEnabled());
        auto* stack = window.findChild<QStackedWidget*>("theStWStack");
        QCOMPARE(stack->currentWidget()->objectName(), QString("theLiveWidget"));

        // Live view with nothing unsaved in the editor closes without a question and ends the
        // live view on the way.
        QVERIFY(window.close());
        QCOMPARE(m_questions, 0);
    }
};

QTEST_MAIN(TestLiveView)
#include "tst_LiveView.moc"
