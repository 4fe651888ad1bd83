/*
 * Checks the small widgets around the template editor: icon buttons tinted by state, a title bar
 * that moves and resizes a window, a colour label, file dialogs and a row of grouped widgets.
 * Painting is judged by single pixels of a rendered image, and dragging by mouse events sent
 * straight to the widget with local and global positions. Where a call opens a modal dialog, a
 * whenModal handler is registered beforehand, because the call does not return until that handler
 * has closed the dialog. The tests share one temporary folder, two SVG files and a redirected
 * settings path, which initTestCase() prepares before the others run.
 */
#include "TaBaseButtonIcon.h"
#include "TaColorLabel.h"
#include "TaFileDialog.h"
#include "TaSideGroupWidget.h"
#include "TaWindowTitleBar.h"
#include "support/ReportTestSupport.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSettings>
#include <QTreeView>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// As long as a busy computer may take to list a folder and lay out its columns: a passing test
// never waits it out.
constexpr int kWaitMs = 60000;

// One distinct colour per state, so a single pixel tells which state was painted. The values have
// no alpha byte, which is why grabbed pixels pass through opaque() before they are compared.
constexpr QRgb kNormal = 0xF0B1B5;
constexpr QRgb kHover = 0xA61D24;
constexpr QRgb kPressed = 0xE84749;
constexpr QRgb kDisabled = 0x4D4D4D;

// The rectangle fills the whole 16 x 16 drawing, so the corners of the icon carry the fill as well
// as its middle. An empty result means the file could not be opened; otherwise the path comes back
// for direct use.
QString writeSvg(const QString& path, const QString& fill)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                              "<rect width=\"16\" height=\"16\" fill=\"%1\"/></svg>")
                   .arg(fill)
                   .toLatin1());
    return path;
}

void colour(TaBaseButtonIcon& button)
{
    button.setNormalColor(kNormal);
    button.setHoverColor(kHover);
    button.setPressedColor(kPressed);
    button.setDisabledColor(kDisabled);
}

// A grabbed pixel carries its alpha in the top byte: 0xFFF0B1B5 becomes 0xF0B1B5 and can be
// compared with kNormal.
QRgb opaque(QRgb pixel)
{
    return pixel & 0xFFFFFF;
}

// A mouse event with the positions given, as the window system would deliver it.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, const QPoint& global, Qt::MouseButtons buttons)
{
    // A move is not caused by a button, so Qt expects NoButton here and reports the ones held down
    // through the separate set of buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, pos, global, button, buttons, Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the window can be checked right after the call.
    QCoreApplication::sendEvent(widget, &event);
}

// Counts the close events that reach the watched object. It returns false for each event, so the
// window still handles them as it would without the filter.
class CloseCounter : public QObject
{
public:
    int closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return false;
    }
};

// Selects a file by name as the operator types it. selectFile leaves the name field alone while
// the field has the focus, which it gets once the dialog's window is activated: on a busy machine
// that may come first.
void chooseName(QFileDialog* dialog, const QString& name)
{
    if (QWidget* focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(name);
}

} // namespace

class TestEditorWidgets : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_userSettings;
    // White takes on a state's colour unchanged, and mid-grey gives about half of it. The tests
    // that paint an icon choose between these two.
    QString m_whiteSvg;
    QString m_greySvg;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Qt's file dialogs keep their column widths and history in the user's settings: these
        // tests start from none, whatever other programs stored there.
        QVERIFY(m_userSettings.isValid());
        // This has to happen before a dialog first opens its settings, because a QSettings object
        // that exists already keeps the path it was created with.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        m_whiteSvg = writeSvg(m_folder.filePath("white.svg"), "#ffffff");
        m_greySvg = writeSvg(m_folder.filePath("grey.svg"), "#808080");
        QVERIFY(!m_whiteSvg.isEmpty() && !m_greySvg.isEmpty());
    }

    // The rows fix the precedence of the states: disabled wins over hovering, and pressed wins
    // over hovering. A button held down shows the pressed colour whether or not the mouse is over
    // it.
    void iconButtonStateColours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("underMouse");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("normal") << true << false << false << kNormal;
        QTest::newRow("hover") << true << true << false << kHover;
        QTest::newRow("pressed") << true << false << true << kPressed;
        QTest::newRow("pressed under the mouse") << true << true << true << kPressed;
        QTest::newRow("disabled") << false << false << false << kDisabled;
        QTest::newRow("disabled under the mouse") << false << true << false << kDisabled;
    }

    void iconButtonStateColours()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, underMouse);
        QFETCH(bool, down);
        QFETCH(QRgb, expected);
        TaTransparentIconButton button;
        QCOMPARE(button.size(), QSize(22, 22));
        colour(button);
        button.setSvgIcon(m_whiteSvg);
        button.setEnabled(enabled);
        // The hover attribute and the down state are set directly, so the result does not depend
        // on where the real mouse pointer happens to be.
        button.setAttribute(Qt::WA_UnderMouse, underMouse);
        button.setDown(down);
        const QImage shown = button.grab().toImage();
        // The 16 x 16 icon lies at (3, 3).
        QCOMPARE(opaque(shown.pixel(3, 3)), expected);
        // The last pixel of the icon, 3 + 16 - 1 = 18 in both directions. Together with (3, 3) it
        // pins the size, and the two checks below look just outside the left and the lower edge.
        QCOMPARE(opaque(shown.pixel(18, 18)), expected);
        QVERIFY(opaque(shown.pixel(2, 10)) != expected || qAlpha(shown.pixel(2, 10)) == 0);
        QVERIFY(opaque(shown.pixel(10, 19)) != expected || qAlpha(shown.pixel(10, 19)) == 0);
    }

    void darkerPartsBecomeDarkerShades()
    {
        TaBaseButtonIcon button;
        button.resize(40, 30);
        colour(button);
        button.setSvgIcon(m_greySvg);
        const QImage shown = button.grab().toImage();
        // 128 of 255 of each channel, truncated; the icon at ((40 - 16) / 2, 30 * 16 / 100).
        const QRgb shade = opaque(qRgb(240 * 128 / 255, 177 * 128 / 255, 181 * 128 / 255));
        // The exact values are about 120.5, 88.8 and 90.9. Rounding to the nearest would give 89
        // and 91 for green and blue, so this line spells out that the fractions are cut off.
        QCOMPARE(shade, opaque(qRgb(120, 88, 90)));
        // The first pixel of the icon is (12, 4): (40 - 16) / 2 = 12 and 30 * 16 / 100 = 4. The
        // last is 15 further each way, (27, 19), and x = 11 already lies outside.
        QCOMPARE(opaque(shown.pixel(12, 4)), shade);
        QCOMPARE(opaque(shown.pixel(27, 19)), shade);
        QVERIFY(opaque(shown.pixel(11, 4)) != shade);
    }

    void nothingIsPaintedWithoutAnIcon()
    {
        TaTransparentIconButton button;
        colour(button);
        button.setDown(true);
        // Only what the button paints itself, without the window background below it.
        QImage shown(button.size(), QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        button.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // A flat standard button held down is rendered in the same way as a control. Without it,
        // the check for transparency below could pass merely because the rendering caught nothing.
        QPushButton plain;
        plain.setFlat(true);
        plain.setDown(true);
        plain.resize(button.size());
        QImage plainShown(button.size(), QImage::Format_ARGB32);
        plainShown.fill(Qt::transparent);
        plain.render(&plainShown, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(plainShown != shown); // a standard button would have painted
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(qAlpha(shown.pixel(x, y)), 0);
        }
    }

    void coloursTakeEffectAtTheNextIcon()
    {
        TaTransparentIconButton button;
        colour(button);
        button.setSvgIcon(m_whiteSvg);
        // The tint is applied when the icon is set, so a new colour alone leaves the shown picture
        // as it was.
        button.setNormalColor(0x0000FF);
        QCOMPARE(opaque(button.grab().toImage().pixel(10, 10)), kNormal);
        // Setting the same path again has to rebuild the icon. A shortcut for an unchanged path
        // would keep the old colour and fail the next comparison.
        button.setSvgIcon(m_whiteSvg);
        QCOMPARE(opaque(button.grab().toImage().pixel(10, 10)), QRgb(0x0000FF));
        QCOMPARE(button.svgIcon(), m_whiteSvg);
    }

    void titleBarMovesTheWindow()
    {
        QWidget window;
        window.setGeometry(100, 100, 400, 300);
        TaWindowTitleBar bar(&window);
        bar.setTargetWindow(&window);
        bar.setTitle("Report template editor");
        QCOMPARE(bar.form().windowTitle->text(), QString("Report template editor"));

        // The pointer goes from (150, 110) to (180, 150) on the screen, 30 right and 40 down,
        // which takes the window from (100, 100) to (130, 140).
        sendMouse(&bar, QEvent::MouseButtonPress, QPoint(50, 10), QPoint(150, 110), Qt::LeftButton);
        sendMouse(&bar, QEvent::MouseMove, QPoint(80, 50), QPoint(180, 150), Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(130, 140));
        // The global position decides: from (180, 150) to (60, 20) is -120 and -130, giving (10,
        // 10). The local position (0, 0) would lead elsewhere; it changes with the window and is
        // no steady reference during a drag.
        sendMouse(&bar, QEvent::MouseMove, QPoint(0, 0), QPoint(60, 20), Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(10, 10));
        QCOMPARE(window.size(), QSize(400, 300));
        sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(0, 0), QPoint(60, 20), Qt::NoButton);
        // The left button is reported as held, yet the window stays: after the release, a drag
        // needs a new press on the bar.
        sendMouse(&bar, QEvent::MouseMove, QPoint(0, 0), QPoint(500, 500), Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(10, 10));
    }

    void titleBarResizesFromTheTopNeverBelowTheMinimum()
    {
        QWidget window;
        window.setGeometry(100, 100, 400, 300);
        window.setMinimumHeight(200);
        TaWindowTitleBar bar(&window);
        bar.setTargetWindow(&window);

        // A press 2 pixels below the top edge starts a resize, whereas the move test presses at
        // 10. The top then goes down by 30 and the height shrinks by 30, so the bottom stays at
        // 130 + 270 = 400.
        sendMouse(&bar, QEvent::MouseButtonPress, QPoint(50, 2), QPoint(150, 102), Qt::LeftButton);
        sendMouse(&bar, QEvent::MouseMove, QPoint(50, 32), QPoint(150, 132), Qt::LeftButton);
        QCOMPARE(window.geometry(), QRect(100, 130, 400, 270));
        // 101 further would leave 169: refused, the anchor stays.
        sendMouse(&bar, QEvent::MouseMove, QPoint(50, 133), QPoint(150, 233), Qt::LeftButton);
        QCOMPARE(window.geometry(), QRect(100, 130, 400, 270));
        // Measured from the anchor still at 132, this is 70 down, and 270 - 70 = 200 is exactly
        // the minimum, which is allowed. Had the refused move shifted the anchor to 233, the same
        // position would count as 31 upwards.
        sendMouse(&bar, QEvent::MouseMove, QPoint(50, 102), QPoint(150, 202), Qt::LeftButton);
        QCOMPARE(window.geometry(), QRect(100, 200, 400, 200));
        // Upwards the window grows, its bottom edge staying.
        sendMouse(&bar, QEvent::MouseMove, QPoint(50, -98), QPoint(150, 2), Qt::LeftButton);
        QCOMPARE(window.geometry(), QRect(100, 0, 400, 400));
        sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(50, -98), QPoint(150, 2), Qt::NoButton);
    }

    void titleBarCursorAndTarget()
    {
        QWidget window;
        window.setGeometry(100, 100, 400, 300);
        TaWindowTitleBar bar(&window);
        bar.resize(400, 20);

        // Without a target nothing moves and the close button closes nothing.
        sendMouse(&bar, QEvent::MouseButtonPress, QPoint(50, 10), QPoint(150, 110), Qt::LeftButton);
        sendMouse(&bar, QEvent::MouseMove, QPoint(80, 50), QPoint(180, 150), Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(100, 100));
        CloseCounter counter;
        window.installEventFilter(&counter);
        bar.form().closeButton->click();
        QCOMPARE(counter.closes, 0);

        bar.setTargetWindow(&window);
        // Ends the press sent while the bar had no target, so the hover checks below start from a
        // released bar.
        sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(0, 0), QPoint(0, 0), Qt::NoButton);
        sendMouse(&bar, QEvent::MouseMove, QPoint(50, 2), QPoint(150, 102), Qt::NoButton);
        QVERIFY(bar.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(bar.cursor().shape(), Qt::SizeVerCursor);
        // One pixel further down the resize cursor is gone. The bar drops its own cursor
        // altogether instead of setting an arrow, so it shows whatever its parent uses.
        sendMouse(&bar, QEvent::MouseMove, QPoint(50, 3), QPoint(150, 103), Qt::NoButton);
        QVERIFY(!bar.testAttribute(Qt::WA_SetCursor));

        bar.form().closeButton->click();
        QCOMPARE(counter.closes, 1);
        QCOMPARE(bar.form().closeButton->iconSize(), QSize(40, 20));
    }

    void colourLabelAnnouncesOnlyChanges()
    {
        TaColorLabel label;
        QCOMPARE(label.objectName(), QString("colorLabel"));
        QCOMPARE(label.color(), QColor(Qt::cyan));
        QSignalSpy changed(&label, &TaColorLabel::signalColorChanged);
        // A colour set from code repaints the icon without a signal. The signal is left to a
        // choice made in the dialog, so code that restores a colour does not trigger its own
        // listeners.
        label.setColor(Qt::red);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(label.icon().pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::red));

        // Accepting the colour that is already set counts as no change. The handler must be in
        // place before click(), which opens the dialog and returns after it has closed.
        whenModal<QColorDialog>([](QColorDialog* dialog) {
            dialog->setCurrentColor(Qt::red);
            dialog->accept();
        });
        label.click();
        QCOMPARE(changed.count(), 0);

        // A colour picked and then cancelled leaves both the label and the count of signals alone.
        whenModal<QColorDialog>([](QColorDialog* dialog) {
            dialog->setCurrentColor(Qt::green);
            dialog->reject();
        });
        label.click();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(label.color(), QColor(Qt::red));

        whenModal<QColorDialog>([](QColorDialog* dialog) {
            dialog->setCurrentColor(Qt::green);
            dialog->accept();
        });
        label.click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<QColor>(), QColor(Qt::green));
        QCOMPARE(label.color(), QColor(Qt::green));
        QCOMPARE(label.icon().pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::green));
    }

    void suffixRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no suffix") << "/t/report" << "rtp" << "/t/report.rtp";
        QTest::newRow("the suffix") << "/t/report.rtp" << "rtp" << "/t/report.rtp";
        // The name is completed unless it already ends in a dot and the exact suffix. Neither an
        // equal length nor a different case is enough, so "report.RTP" becomes "report.RTP.rtp".
        QTest::newRow("another of that length") << "/t/report.old" << "rtp" << "/t/report.old.rtp";
        QTest::newRow("another case") << "/t/report.RTP" << "rtp" << "/t/report.RTP.rtp";
        QTest::newRow("a shorter one") << "/t/report.v2" << "rtp" << "/t/report.v2.rtp";
        QTest::newRow("dots before the suffix") << "/t/my.report.rtp" << "rtp" << "/t/my.report.rtp";
        QTest::newRow("a longer one") << "/t/my.report.rtpx" << "rtp" << "/t/my.report.rtpx.rtp";
        // The dot here belongs to the folder. Looking for the suffix anywhere in the path would
        // take this name as complete.
        QTest::newRow("dots in the folder") << "/t.rtp/report" << "rtp" << "/t.rtp/report.rtp";
        QTest::newRow("two-part suffix") << "/t/page.tar.pdf" << "pdf" << "/t/page.tar.pdf";
        // With no suffix asked for, the name stays as it is and gets no trailing dot either.
        QTest::newRow("no suffix asked") << "/t/report" << "" << "/t/report";
    }

    void suffixRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        QCOMPARE(TaFileDialog::completeSuffix(name, suffix), expected);
    }

    void saveDialogCompletesTheChosenName()
    {
        QString label;
        bool nonNative = false;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            label = dialog->labelText(QFileDialog::Accept);
            nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
            chooseName(dialog, "report.old");
            // QFileDialog declares accept() protected, so it is invoked by name through the meta
            // object, where it is a public slot of QDialog.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString chosen = TaFileDialog::getSaveFileName(nullptr, "Choose file to save", m_folder.path(),
                                                             "Report template file (*.rtp)", "rtp");
        // The chosen ending ".old" is kept and the suffix is put behind it, by the rule that
        // suffixRule() checks on its own.
        QCOMPARE(chosen, m_folder.filePath("report.old.rtp"));
        QCOMPARE(label, QString("Save"));
        QVERIFY(nonNative);

        whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(TaFileDialog::getSaveFileName(nullptr, "Save", m_folder.path(), "*.rtp", "rtp"), QString());
    }

    void openDialogTakesOnlyExistingFiles()
    {
        const QString existing = writeSvg(m_folder.filePath("existing.svg"), "#000000");
        bool missingRefused = false;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            // The state of the Open button shows whether the dialog would take the typed name. It
            // is read before the second name is chosen, because that choice enables the button
            // again.
            QPushButton* open = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
            chooseName(dialog, "missing.svg");
            missingRefused = !open->isEnabled();
            chooseName(dialog, "existing.svg");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QStringList chosen = TaFileDialog::getOpenFileNames(nullptr, "Choose image file", m_folder.path(),
                                                                  "Image file(*.svg)");
        QVERIFY(missingRefused);
        QCOMPARE(chosen, QStringList({existing}));

        whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(TaFileDialog::getOpenFileNames(nullptr, "Open", m_folder.path(), "*"), QStringList());
    }

    // A file type longer than the column's usual width is shown whole.
    void openDialogShowsWholeFileTypes()
    {
        QFile file(m_folder.filePath("notes.microscopyprotocolexport"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Both widths are taken inside the handler, while the dialog and its view exist, and
        // compared after the call has returned.
        int typeWidth = 0;
        int typeNeeds = 0;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            auto* view = dialog->findChild<QTreeView*>();
            QVERIFY(view);
            dialog->resize(700, 400);
            // The model behind the view lists the folder in the background, so a new dialog may
            // have no rows yet. Measuring a column needs at least one.
            const bool listed =
                QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) > 0; }, kWaitMs);
            // The file's type as the column shows it, at the column's font.
            const auto needs = [view] { return static_cast<QAbstractItemView*>(view)->sizeHintForColumn(2); };
            // The column takes its width in a layout of its own, after the listing; the comparison
            // below tells whether it ever does.
            static_cast<void>(
                QTest::qWaitFor([view, &needs] { return view->header()->sectionSize(2) >= needs(); }, kWaitMs));
            typeWidth = view->header()->sectionSize(2);
            // Zero stands for a listing that never arrived, so a failure of the first check below
            // is told apart from a column that is too narrow.
            typeNeeds = listed ? needs() : 0;
            dialog->reject();
        });
        TaFileDialog::getOpenFileNames(nullptr, "Open", m_folder.path(), "*");
        QVERIFY(typeNeeds > 0);
        QVERIFY2(typeWidth >= typeNeeds, qPrintable(QStringLiteral("%1 < %2").arg(typeWidth).arg(typeNeeds)));
    }

    void sideGroupRow()
    {
        TaSideGroupWidget group;
        QCOMPARE(group.objectName(), QString("TaSideGroupWidget"));
        auto* label = new QLabel("W");
        // The label is created without a parent. Once it is in the group's layout it is a child of
        // the group, which deletes it.
        group.addWidget(label);
        auto* layout = qobject_cast<QHBoxLayout*>(group.layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 12);
        QCOMPARE(layout->contentsMargins(), QMargins(6, 6, 6, 6));
        QCOMPARE(layout->itemAt(0)->widget(), label);
    }
};

QTEST_MAIN(TestEditorWidgets)
#include "tst_EditorWidgets.moc"
