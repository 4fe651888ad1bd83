/*
 * Drives the template editor window as a user would, with clicks, dialogs and mouse drags, and
 * checks that window, model, stored settings and files agree. Each test builds its own data source
 * and editor, while a settings fixture is created before and destroyed after each one. Modal
 * dialogs block the call that opens them, so their answers are set up with whenModal() before that
 * call. The temporary folder is shared by all tests.
 */
#include "TaEditorToolCombo.h"
#include "TaEditorToolWidget.h"
#include "TaReportPage.h"
#include "TaReportPagedView.h"
#include "TaReportTemplatesEditor.h"
#include "TaTemplateModel.h"
#include "TaTemplatesEditorWindowUi.h"
#include "ZuAppSettings.h"
#include "support/ReportTestSupport.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The direct children of a frame that are of one kind, in layout order.
template <typename Kind>
QList<Kind*> childrenOf(QWidget* frame)
{
    // Direct children only: the group's tools sit deeper, in its own contents frame, and a
    // recursive search would count them among the tools of the outer frame.
    return frame->findChildren<Kind*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestTemplatesEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Settings that one test stores, such as folders and window geometry, should not reach the
        // next, so the fixture lives for a single test.
        m_settings.reset(new ReportSettingsFixture);
        QVERIFY(m_settings->isValid() && m_folder.isValid());
    }
    void cleanup() { m_settings.reset(); }

    void sidePanelListsTheToolsAndTheStatisticsGroup()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        editor.show();
        auto* toolsFrame = editor.findChild<QWidget*>(QStringLiteral("toolsFrame"));
        QVERIFY(toolsFrame);
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("sideHeader"))->text(), QStringLiteral("Add block"));
        QCOMPARE(childrenOf<TaEditorToolWidget>(toolsFrame).size(), 4);
        const QList<TaEditorToolCombo*> groups = childrenOf<TaEditorToolCombo>(toolsFrame);
        QCOMPARE(groups.size(), 1);
        TaEditorToolCombo* group = groups.first();
        QCOMPARE(group->form().nameLabel->text(), QStringLiteral("Statistics"));
        QCOMPARE(childrenOf<TaEditorToolWidget>(group->contentsFrame()).size(), 4);
        QVERIFY(group->contentsFrame()->isHidden());

        // The event goes to the group, so the point inside its tool frame is mapped to the group's
        // coordinates. The first click opens the list, the second closes it and the third opens it
        // again for the focus check.
        QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, group->form().toolFrame->mapTo(group, QPoint(5, 5)));
        QVERIFY(group->contentsFrame()->isVisible());
        QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, group->form().toolFrame->mapTo(group, QPoint(5, 5)));
        QVERIFY(group->contentsFrame()->isHidden());
        QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, group->form().toolFrame->mapTo(group, QPoint(5, 5)));
        // Sent directly, because real focus changes depend on the window system. sendEvent()
        // returns after the event is handled, so the result can be checked at once.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(group, &focusOut);
        QVERIFY(group->contentsFrame()->isHidden());
    }

    void titleShowsNewAndModified()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        QVERIFY(editor.newTemplate());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Report template editor - [new]"));
        // The star before the name marks unsaved changes; it must appear without any call to the
        // window itself.
        editor.model()->slotTemplateModified();
        QCOMPARE(editor.windowTitle(), QStringLiteral("Report template editor - *[new]"));
    }

    void headerButtonFollowsTheLoadedTemplate()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        editor.show();
        const QString path = m_folder.filePath(QStringLiteral("with-header.rtp"));
        editor.model()->setHeaderEnabled(true);
        QVERIFY(editor.model()->saveTemplate(path));
        // Goes back to a template without a header, so that the checked button further down can
        // only come from loading the file.
        editor.newTemplate();
        auto* controls = editor.findChild<QWidget*>(QStringLiteral("pageControlsFrame"));
        QPushButton* header = childrenOf<QPushButton>(controls).value(0);
        QVERIFY(header && !header->isChecked());

        QVERIFY(editor.loadTemplate(path));
        QVERIFY(header->isChecked());
        QVERIFY(editor.pageView()->pages().first()->headerItem());
        // Now the other direction: the click has to switch the model, and the page has to drop its
        // header item.
        header->click();
        QVERIFY(!editor.model()->isHeaderEnabled());
        QVERIFY(!editor.pageView()->pages().first()->headerItem());
    }

    void savingAnUntitledTemplateAddsTheSuffixAndStoresTheFolder()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        editor.newTemplate();
        editor.model()->slotTemplateModified();
        // The name is chosen without a suffix, so the ".rtp" in the saved path must come from the
        // editor.
        whenModal<QFileDialog>([this](QFileDialog* dialog) { chooseFile(dialog, m_folder.filePath("report")); });
        QVERIFY(editor.slotSaveTemplate());
        const QString saved = m_folder.filePath(QStringLiteral("report.rtp"));
        QVERIFY(QFileInfo(saved).isFile());
        QCOMPARE(ZuAppSettings::value(QStringLiteral("ReportTemplatesPath")).toString(), QFileInfo(saved).absolutePath());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Report template editor - ") + saved);
    }

    void closeKeepsTheWindowUnlessAnswered()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        QSignalSpy closed(&editor, &TaTemplatesEditorWindow::editorClosed);
        editor.newTemplate();
        editor.show();
        editor.model()->slotTemplateModified();

        // Cancel keeps window and changes.
        whenModal<QMessageBox>([](QMessageBox* box) { answer(box, QMessageBox::Cancel); });
        QVERIFY(!editor.close());
        QVERIFY(editor.isVisible());
        QVERIFY(editor.model()->isModified());

        // Yes, then a cancelled save dialog, keeps them too.
        whenModal<QMessageBox>([](QMessageBox* box) { answer(box, QMessageBox::Yes); });
        whenModal<QFileDialog>([](QFileDialog* dialog) { QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection); });
        QVERIFY(!editor.close());
        QVERIFY(editor.isVisible());
        QVERIFY(editor.model()->isModified());
        // Neither of the two refused attempts may announce a closed editor.
        QCOMPARE(closed.count(), 0);

        // Without the Cancel option the question offers Yes and No only; No closes.
        editor.setCloseCancelEnabled(false);
        // Filled while the question is open and compared after close() has returned, so it must
        // outlive the handler.
        QMessageBox::StandardButtons offered;
        whenModal<QMessageBox>([&offered](QMessageBox* box) {
            offered = box->standardButtons();
            answer(box, QMessageBox::No);
        });
        QVERIFY(editor.close());
        QCOMPARE(offered, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(closed.count(), 1);
        // Closing stores the window geometry in this group. The group has to be ended again, or
        // later lookups would still be made inside it.
        ZuAppSettings::beginGroupAbsolute(QStringLiteral("EditorWindow"));
        QVERIFY(!ZuAppSettings::value(QStringLiteral("geometry")).toByteArray().isEmpty());
        ZuAppSettings::endGroup();
    }

    void printWhileHiddenActivatesTheDataSourceOnce()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        editor.newTemplate();
        // Forgets what the set-up caused, so that only the activations of printing are counted.
        source.activations.clear();
        whenModal<QFileDialog>([this](QFileDialog* dialog) { chooseFile(dialog, m_folder.filePath("report")); });
        editor.slotPrintReport();
        QVERIFY(QFileInfo(m_folder.filePath(QStringLiteral("report.pdf"))).isFile());
        // The editor was never shown, so printing has to activate the source itself and release it
        // afterwards: true, then false, once each.
        QCOMPARE(source.activations, (QVector<bool>{true, false}));
        QCOMPARE(ZuAppSettings::value(QStringLiteral("ReportPdfPath")).toString(), QDir(m_folder.path()).absolutePath());
    }

    void bottomEdgeResizingStopsAtTheMinimum()
    {
        // The editor takes over the frameless style of its parent; without it the window would not
        // be frameless and the drag below would have no subject.
        QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint);
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, &frameless);
        QVERIFY(editor.isFrameless());
        editor.resize(editor.width(), 700);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The last pixel row inside the window, where the bottom edge can be grabbed.
        const QPoint edge(400, editor.height() - 1);
        // Qt reports no button as the cause of a move; the held button appears only in the button
        // state. The release is the reverse: the left button is the cause and none is held any
        // more.
        auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, editor.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QApplication::sendEvent(&editor, &event);
        };
        send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
        // Moving up by 5000 goes far beyond the window's 700 pixels, so the height must stop at
        // the minimum.
        send(QEvent::MouseMove, edge - QPoint(0, 5000), Qt::LeftButton);
        QCOMPARE(editor.height(), editor.minimumHeight());
        send(QEvent::MouseButtonRelease, edge - QPoint(0, 5000), Qt::NoButton);
        QCOMPARE(editor.width(), TaTemplatesEditorWindow::kFixedWidth);
    }

    // Restoring a geometry on the one screen here already keeps the top on it; a window whose
    // frame ends up above the screen all the same (another screen layout, a window manager's
    // title bar) is placed there directly.
    void windowAboveTheScreenIsShownAt30()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        editor.move(70, -200);
        editor.show();
        QCOMPARE(editor.frameGeometry().top(), TaEditorWindowFrame::kShownTopMinimum);
        // Only the vertical position is corrected; the 70 given to move() stays.
        QCOMPARE(editor.x(), 70);
    }

private:
    std::unique_ptr<ReportSettingsFixture> m_settings;
    QTemporaryDir m_folder;
};

// Creates the application object that the widgets need and runs the private slots as tests. The
// include below supplies the meta-object code of the class declared above.
QTEST_MAIN(TestTemplatesEditor)
#include "tst_TemplatesEditor.moc"
