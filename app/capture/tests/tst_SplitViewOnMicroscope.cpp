// The split view in the main window on the simulated microscope: key V opens it, a stored picture
// of the specimen appears beside the live image, linking makes it follow the main zoom, and the
// export of the current medium (Save As) writes the composite of both sides.
#include "LiveImageFile.h"
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaZuGsManipZoom.h"
#include "TaQuestionBox.h"
#include "TaSecPanelGsEditor.h"
#include "TaSecPanelGsView.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QFrame>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestSplitViewOnMicroscope : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    TaGuiMainWindow* m_window = nullptr;

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1400, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(ZuKernelData::getInstance()->getMediaInfo().getMediaKind() ==
                                     ZuMediaInfo::MediaLiveFrame,
                                 20000);
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
    }

    void storedPictureBesideTheLiveImage()
    {
        auto* secondaryWindow = m_window->findChild<QFrame*>(QStringLiteral("theSecImgWindow"));
        QVERIFY(secondaryWindow);
        QTest::keyClick(m_window, Qt::Key_V);
        QVERIFY(secondaryWindow->isVisible());

        const QString stored = m_dataDir.filePath(QStringLiteral("specimen.png"));
        QVERIFY(writeLiveImageFile(stored, 0.5));
        emit m_window->signalDisplayOnSecondaryView(stored);
        auto* secondaryView = m_window->findChild<TaSecPanelGsView*>(QStringLiteral("theSecGsView"));
        TaSecPanelGsEditor* secondary = secondaryView->getEditor();
        QVERIFY(secondary->getImage());
        const QSize liveSize = ZuKernelData::getInstance()->getMediaInfo().getParameter(27).toSize();
        QCOMPARE(secondary->getImage()->getSize(), liveSize / 2);

        auto* link = m_window->findChild<QToolButton*>(QStringLiteral("theTbLeftLink"));
        QVERIFY(link->isEnabled());
        link->click();
        ZuGsEditor* main = ZuGsEditor::getInstance();
        // The operator zooms the live image in (the zoom manipulator, as the wheel or "+" would).
        m_window->findChild<TaGuiHeaderWindow*>()->zoomManipulator()->zoomTo(main->scale() * 1.5, QPointF(), false);
        // Half the pixels at twice the scale, at the same place: both show the same part of the
        // specimen at the same size.
        QVERIFY(qAbs(secondary->scale() - main->scale() * 2.0) < 0.001);
        QVERIFY((secondary->pos() - main->pos()).manhattanLength() < 0.01);
        QVERIFY(main->pos() != QPointF(0, 0));

        const QString composite = m_dataDir.filePath(QStringLiteral("composite.png"));
        bool handled = false;
        ZuAppStatus status;
        emit ZuSignalCenter::getInstance()->signalMediaExportRequest(composite, handled, status,
                                                                     ZuMediaInfo::MediaFormatQuality(0));
        QVERIFY(handled);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        ZuImage written;
        QVERIFY(written.loadImage(composite).isOk());
        QVERIFY(written.getWidth() > 0 && written.getWidth() % 2 == 0);

        QTest::keyClick(m_window, Qt::Key_V);
        QVERIFY(!secondaryWindow->isVisible());
        QVERIFY(!secondary->getImage());
    }
};

QTEST_MAIN(TestSplitViewOnMicroscope)
#include "tst_SplitViewOnMicroscope.moc"
