// The split view in the main window on the simulated microscope: key V opens it, a stored picture
// of the specimen appears beside the live image, linking makes it follow the main zoom, and the
// export of the current medium (Save As) writes the composite of both sides. Files are dropped
// onto it as from a file manager.
#include "LiveImageFile.h"
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaGuiViewTitle.h"
#include "TaPanelNotice.h"
#include "TaZuGsManipZoom.h"
#include "TaQuestionBox.h"
#include "TaSecPanelGsEditor.h"
#include "TaSecPanelGsView.h"
#include "TaSecPanelManipMain.h"
#include "TaSplitViewHandler.h"
#include "TaZuGsView.h"
#include "ZuDisplayText.h"
#include "ZuFileName.h"
#include "ZuGsEditor.h"
#include "ZuImageFile.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// As long as a busy computer may take to go live or read a file: a passing test never waits it out.
constexpr int kWaitMs = 60000;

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
        QVERIFY(QTest::qWaitForWindowActive(m_window, kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(ZuKernelData::getInstance()->getMediaInfo().getMediaKind() ==
                                     ZuMediaInfo::MediaLiveFrame,
                                 kWaitMs);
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
        QVERIFY(readAll());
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

    // A file dropped anywhere on the panel (its margin, its title strip, the view around the
    // image) is taken, its ending read in any case; one that is not shown says why, in full,
    // right there, until a file is shown.
    void filesDroppedOnThePanel()
    {
        auto* secondaryWindow = m_window->findChild<QFrame*>(QStringLiteral("theSecImgWindow"));
        QTest::keyClick(m_window, Qt::Key_V);
        QVERIFY(secondaryWindow->isVisible());
        auto* handler = m_window->findChild<TaSplitViewHandler*>();
        QWidget* viewport = m_window->findChild<TaSecPanelGsView*>(QStringLiteral("theSecGsView"))->viewport();
        auto* title = m_window->findChildren<TaGuiViewTitle*>().value(0);
        QVERIFY(handler && title && title->isVisible());
        TaPanelNotice* notice = handler->notice();

        const QList<QPair<QWidget*, QString>> drops{{secondaryWindow, QStringLiteral("margin.JPG")},
                                                    {title->theLbTitle, QStringLiteral("title.jpeg")},
                                                    {viewport, QStringLiteral("corner.TIFF")}};
        for (const auto& drop : drops) {
            const QString path = m_dataDir.filePath(drop.second);
            QVERIFY(writeLiveImageFile(path, 0.25));
            QVERIFY2(dropFile(drop.first, QPoint(1, 1), path), qPrintable(drop.second));
            QCOMPARE(handler->secondaryFilePath(), path);
            QCOMPARE(title->theLbTitle->text(), drop.second);
        }

        const QString notes = m_dataDir.filePath(QStringLiteral("notes.txt"));
        QFile text(notes);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no picture");
        text.close();
        QVERIFY(dropFile(viewport, QPoint(1, 1), notes));
        QVERIFY(notice->isVisible());
        QCOMPARE(ZuDisplayText::plain(notice->text()),
                 QStringLiteral("notes.txt is not shown.\nOnly image files can be shown here: bmp, jpeg, jpg, png, tif, tiff."));
        QCOMPARE(handler->secondaryFilePath(), m_dataDir.filePath(QStringLiteral("corner.TIFF")));

        // A picture cut short: the reader's whole reason, colons and all.
        const QString cut = m_dataDir.filePath(QStringLiteral("cut.png"));
        QVERIFY(writeLiveImageFile(cut, 0.25));
        QVERIFY(QFile::resize(cut, QFileInfo(cut).size() / 2));
        ZuImage unread;
        const ZuAppStatus reason = ZuImageFile::load(cut, unread);
        QVERIFY(reason.isError());
        QVERIFY(dropFile(secondaryWindow, QPoint(1, 1), cut));
        QVERIFY(notice->isVisible());
        QCOMPARE(ZuDisplayText::plain(notice->text()),
                 QStringLiteral("cut.png is not shown.\n") + ZuDisplayText::plain(reason.getMessage()));
        QVERIFY(notice->remainingMs() > 0);

        QVERIFY(dropFile(title->theLbTitle, QPoint(1, 1), m_dataDir.filePath(QStringLiteral("margin.JPG"))));
        QVERIFY(!notice->isVisible());
        QTest::keyClick(m_window, Qt::Key_V);
        QVERIFY(!secondaryWindow->isVisible());
    }

    // A drag whose file list is empty (or holds no line) is refused wherever it meets the panel,
    // also a drop whose list emptied after the drag was taken: nothing is shown, the panel keeps
    // what it shows.
    void emptyFileListIsRefused()
    {
        auto* secondaryWindow = m_window->findChild<QFrame*>(QStringLiteral("theSecImgWindow"));
        QTest::keyClick(m_window, Qt::Key_V);
        QVERIFY(secondaryWindow->isVisible());
        auto* handler = m_window->findChild<TaSplitViewHandler*>();
        const QString shown = m_dataDir.filePath(QStringLiteral("shown.png"));
        QVERIFY(writeLiveImageFile(shown, 0.25));
        emit m_window->signalDisplayOnSecondaryView(shown);
        QVERIFY(readAll());
        QCOMPARE(handler->secondaryFilePath(), shown);
        QWidget* viewport = m_window->findChild<TaSecPanelGsView*>(QStringLiteral("theSecGsView"))->viewport();
        auto* title = m_window->findChildren<TaGuiViewTitle*>().value(0);
        QSignalSpy taken(handler->secondaryManipulator(), &TaSecPanelManipMain::signalFileDrop);
        QSignalSpy refused(handler->secondaryManipulator(), &TaSecPanelManipMain::signalFileRefused);

        for (const QByteArray& list : {QByteArray(), QByteArray("\r\n")}) {
            const QList<QPair<QWidget*, QString>> targets{
                {secondaryWindow, QStringLiteral("margin")}, {title->theLbTitle, QStringLiteral("title")},
                {viewport, QStringLiteral("view")}};
            for (const auto& [target, name] : targets) {
                const QString where = name + QStringLiteral(", list \"") + QString::fromLatin1(list.toPercentEncoding()) + '"';
                QMimeData mime;
                mime.setData(QStringLiteral("text/uri-list"), list);
                const QPoint at(1, 1);
                QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(target, &enter);
                QVERIFY2(!enter.isAccepted(), qPrintable(where));
                QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(target, &move);
                QVERIFY2(!move.isAccepted(), qPrintable(where));
                QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(target, &drop);
                QVERIFY2(!drop.isAccepted(), qPrintable(where));
            }
        }
        QCOMPARE(taken.count(), 0);
        QCOMPARE(refused.count(), 0);
        QCOMPARE(handler->secondaryFilePath(), shown);
        QVERIFY(!handler->notice()->isVisible());
        QTest::keyClick(m_window, Qt::Key_V);
        QVERIFY(!secondaryWindow->isVisible());
    }

    // A file named with bytes that are no text (a Latin-1 name on a disk of another computer),
    // dropped as a file manager sends it (its bytes percent-encoded in its URL), is shown, its name
    // with a replacement character for each such byte; made the current medium, it is read as
    // well. It was "The file does not exist".
    void aFileNamedWithBytesThatAreNoTextIsShown()
    {
        auto* secondaryWindow = m_window->findChild<QFrame*>(QStringLiteral("theSecImgWindow"));
        QTest::keyClick(m_window, Qt::Key_V);
        QVERIFY(secondaryWindow->isVisible());
        auto* handler = m_window->findChild<TaSplitViewHandler*>();
        const QString written = m_dataDir.filePath(QStringLiteral("latin.png"));
        QVERIFY(writeLiveImageFile(written, 0.25));
        const QByteArray bytes = QFile::encodeName(m_dataDir.path()) + "/caf\xE9\xFF.png";
        QVERIFY(::rename(QFile::encodeName(written).constData(), bytes.constData()) == 0);
        const QString name = ZuFileName::fromBytes(bytes);
        QVERIFY(dropUriList(secondaryWindow, QPoint(1, 1), "file://" + bytes.toPercentEncoding("/") + "\r\n"));
        QVERIFY2(!handler->notice()->isVisible(), qPrintable(handler->notice()->text()));
        QCOMPARE(handler->secondaryFilePath(), name);
        QCOMPARE(m_window->findChildren<TaGuiViewTitle*>().value(0)->theLbTitle->text(),
                 QStringLiteral("caf\uFFFD\uFFFD.png"));
        const QSize liveSize = ZuKernelData::getInstance()->getMediaInfo().getParameter(27).toSize();
        QCOMPARE(m_window->findChild<TaSecPanelGsView*>(QStringLiteral("theSecGsView"))->getEditor()->getImage()->getSize(),
                 liveSize / 4);

        emit m_window->findChildren<TaGuiViewTitle*>().at(1)->theTbClose->pressed();
        QVERIFY(!secondaryWindow->isVisible());
        const ZuMediaInfo current = ZuKernelData::getInstance()->getMediaInfo();
        QCOMPARE(current.getParameter(ZuMediaInfo::ParamFilePath).toString(), name);
        QCOMPARE(current.getParameter(27).toSize(), liveSize / 4);
        // Qt lists such a name with replacement characters and could not remove it with the folder.
        QCOMPARE(::unlink(bytes.constData()), 0);
    }

private:
    // A file dragged over the widget and dropped there, as a file manager does; true when taken.
    bool dropFile(QWidget* target, const QPoint& at, const QString& path)
    {
        return dropUriList(target, at, QUrl::fromLocalFile(path).toEncoded() + "\r\n");
    }

    // A drag of that list of URLs, as its source wrote it, dropped on the widget; true when taken.
    bool dropUriList(QWidget* target, const QPoint& at, const QByteArray& list)
    {
        QMimeData mime;
        mime.setData(QStringLiteral("text/uri-list"), list);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() && readAll();
    }

    // Waits until the files given to the split view were read (or refused): they are read in a
    // process of their own while the window goes on.
    bool readAll() const
    {
        const auto* handler = m_window->findChild<TaSplitViewHandler*>();
        return QTest::qWaitFor([handler] { return handler->loadingFilePath().isEmpty(); }, 60000);
    }
};

QTEST_MAIN(TestSplitViewOnMicroscope)
#include "tst_SplitViewOnMicroscope.moc"
