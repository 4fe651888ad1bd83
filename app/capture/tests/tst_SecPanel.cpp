/*
 * Exercises the secondary side's editor and manipulator through hand-made scene events, with no
 * window shown and no real mouse or drag. A test builds a SecondarySide, passes events straight to
 * the manipulator's handlers, and reads the outcome from the editor's geometry or from the
 * manipulator's signals. Two things are shared by the tests: the image endings that initTestCase()
 * supplies through the signal centre, and the temporary folder in which the drop tests create
 * their files.
 */
#include "TaSecPanelGsEditor.h"
#include "TaSecPanelGsView.h"
#include "TaSecPanelManipMain.h"
#include "ZuImage.h"
#include "ZuMediaLoaders.h"
#include "ZuSignalCenter.h"

#include <QFrame>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// The secondary side as the split view builds it: a frame holding the view of a scene with the
// editor, its window and its manipulator.
struct SecondarySide
{
    // The order follows the dependencies: the view takes the editor, and the manipulator takes
    // both. addItem() makes the scene the owner of the editor. Members are destroyed in reverse
    // order of declaration, so the scene and its editor go before the frame.
    SecondarySide()
    {
        frame.resize(400, 300);
        editor = new TaSecPanelGsEditor;
        view = new TaSecPanelGsView(editor, &scene, &frame);
        scene.addItem(editor);
        editor->addEditorWindow();
        // With a variable window the frame follows the scaled image; frameRules() depends on
        // starting in this state and switches to a fixed size itself.
        editor->setEditorWindowVariableSize(true);
        manipulator = new TaSecPanelManipMain(editor, view, &frame, nullptr);
        editor->setManipulator(manipulator);
    }

    QFrame frame;
    QGraphicsScene scene;
    TaSecPanelGsEditor* editor;
    TaSecPanelGsView* view;
    TaSecPanelManipMain* manipulator;
};

// Three channels of 8 bits, with no pixels set, because the tests look at sizes alone. The tests
// hand the image to the editor and do not delete it themselves.
ZuImage* image(int width, int height)
{
    return new ZuImage(width, height, 3, ZuImage::Depth8);
}

// The last position equals the current one, so a single event carries no movement: a stroke has to
// be worked out from the positions of the press and the release. Any type other than a press goes
// to the release handler.
void mouse(TaSecPanelManipMain* manipulator, QEvent::Type type, const QPointF& scenePos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    event.setScenePos(scenePos);
    event.setPos(scenePos);
    event.setLastPos(scenePos);
    if (type == QEvent::GraphicsSceneMousePress)
        manipulator->mousePressEvent(&event);
    else
        manipulator->mouseReleaseEvent(&event);
}

// The files' URLs, one a line after head, with the host given.
QMimeData* uriList(const QStringList& paths, const QByteArray& head = QByteArray(), const QString& host = QString())
{
    // The caller owns the result. The head goes in unchanged before the first URL, so it must
    // bring its own line end.
    auto* mime = new QMimeData;
    QByteArray list = head;
    for (const QString& path : paths) {
        QUrl url = QUrl::fromLocalFile(path);
        url.setHost(host);
        list += url.toEncoded() + "\r\n";
    }
    mime->setData(QStringLiteral("text/uri-list"), list);
    return mime;
}

} // namespace

class TestSecPanel : public QObject
{
    Q_OBJECT

private:
    // Kept for the whole run, not renewed for a data row, which is why drops() removes its files
    // at the end.
    QTemporaryDir m_dir;

private slots:
    // The connection lasts as long as the test object, so the drop rows all see the same two
    // endings in this order. The refusal text in drops_data() repeats them as "png, tif".
    void initTestCase()
    {
        // What the kernel lists as loadable images, as it does once the program runs.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetLoadExtensions, this,
                [](QMap<QString, QStringList>& groups) { groups[ZuMediaLoaders::imagesGroupName()] << "png" << "tif"; });
    }

    void emptyEditorAndImages()
    {
        SecondarySide side;
        // Without an image the editor falls back to an area of 1024 x 768 and a black frame;
        // setting a null image further down must lead back to exactly this state.
        QCOMPARE(side.editor->boundingRect(), QRectF(0, 0, 1024, 768));
        QCOMPARE(side.editor->getEditorWindowFrame()->pen().color(), QColor(Qt::black));
        ZuImage* first = image(800, 600);
        side.editor->setImage(first);
        QCOMPARE(side.editor->boundingRect(), QRectF(0, 0, 800, 600));
        side.editor->setImage(first); // the same image again is kept, not freed
        QCOMPARE(side.editor->getImage(), first);
        QCOMPARE(side.editor->getImage()->getWidth(), 800);
        // Replacing an image by another of the same size must not disturb the frame the user sees.
        const QSizeF frameBefore = side.editor->getEditorWindow()->getFrameSize();
        side.editor->setImage(image(800, 600));
        QCOMPARE(side.editor->getEditorWindow()->getFrameSize(), frameBefore);
        side.editor->setImage(nullptr);
        QCOMPARE(side.editor->boundingRect(), QRectF(0, 0, 1024, 768));
        QCOMPARE(side.editor->getEditorWindowFrame()->pen().color(), QColor(Qt::black));
        QVERIFY(!side.editor->registerManipulatorHotKey(side.manipulator, Qt::Key_Space));
    }

    void frameRules()
    {
        SecondarySide side;
        side.editor->setImage(image(800, 600));
        side.editor->setItemScale(0.5);
        // 800 x 600 at scale 0.5 is 400 x 300: the variable frame shrinks with the image.
        QCOMPARE(side.editor->getEditorWindow()->getFrameSize(), QSizeF(400, 300)); // variable frame
        QCOMPARE(side.editor->pos(), QPointF(0, 0));
        side.editor->setEditorWindowFixedSize(QSize(400, 300));
        // A fixed frame of 400 x 300 needs at least 400 / 800 = 0.5 of the image's width and 300 /
        // 600 = 0.5 of its height, so 0.25 is raised to 0.5.
        side.editor->setItemScale(0.25);
        QCOMPARE(side.editor->scale(), 0.5); // the image must cover the frame
        side.editor->setItemScale(1.0);
        side.editor->setPos(QPointF(0, 0));
        QSignalSpy scrolled(side.editor, &TaSecPanelGsEditor::signalEditorScrolledBy);
        // At scale 1 the image is 400 wider than the frame, so its x position may run from -400 to
        // 0. A move by +100 would uncover the left edge and is cut to nothing, yet the signal is
        // still sent, with the distance really moved.
        side.editor->scrollEditorBy(QPointF(100, 0));
        QCOMPARE(side.editor->pos(), QPointF(0, 0));
        QCOMPARE(scrolled.takeFirst()[0].toPointF(), QPointF(0, 0));
        // -500 is cut to -400, where the right edges meet. takeFirst() above has removed the
        // earlier record, so the next one read belongs to this scroll.
        side.editor->scrollEditorBy(QPointF(-500, 0));
        QCOMPARE(side.editor->pos(), QPointF(-400, 0));
        QCOMPARE(scrolled.takeFirst()[0].toPointF(), QPointF(-400, 0));
    }

    void zoomNeverBeyondItemScaleTwo()
    {
        SecondarySide side;
        side.editor->setImage(image(400, 300));
        side.manipulator->zoomToFit();
        // Twenty rounds of wheel and plus key push the scale by both routes, so neither can get
        // past the limit of 2 by itself or in turn with the other.
        for (int turn = 0; turn < 20; ++turn) {
            QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
            wheel.setDelta(240);
            side.manipulator->wheelEvent(&wheel);
            QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier);
            side.manipulator->keyPressEvent(&plus);
        }
        // The small margin allows for rounding in repeated scale steps.
        QVERIFY(side.editor->scale() <= 2.0 + 1e-9);
        QCOMPARE(side.manipulator->zoomMode(), int(TaSecPanelManipMain::Free));
        // Zooming by hand has left the Fit mode; the 0 key must restore both the mode and the
        // scale that belongs to it.
        QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier);
        side.manipulator->keyPressEvent(&zero);
        QCOMPARE(side.manipulator->zoomMode(), int(TaSecPanelManipMain::Fit));
        QCOMPARE(side.editor->getScale(), side.manipulator->fitScale());
    }

    void clicksAndSwipes_data()
    {
        // Strokes are multiples of the threshold, so the rows hold whatever its value is. At a
        // threshold of 41, "left" moves by (-82, 12.3): far enough along x and nearly level.
        QTest::addColumn<QPointF>("stroke"); // in units of the pan threshold
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("clicks");
        // The directions are 1 for left, 2 for right, 3 for up and 4 for down.
        QTest::addColumn<int>("swipe"); // 0: none
        QTest::newRow("click") << QPointF(0, 0) << 0 << 1 << 0;
        QTest::newRow("left") << QPointF(-2, 0.3) << 0 << 0 << 1;
        QTest::newRow("right") << QPointF(2, -0.3) << 0 << 0 << 2;
        QTest::newRow("up") << QPointF(0.2, -2) << 0 << 0 << 3;
        QTest::newRow("down") << QPointF(0, 2) << 0 << 0 << 4;
        // Equal parts along x and y favour no direction, so a long stroke like this is neither a
        // swipe nor a click.
        QTest::newRow("diagonal") << QPointF(2, 2) << 0 << 0 << 0;
        QTest::newRow("wobble") << QPointF(0.5, 0.5) << 0 << 0 << 0;
        QTest::newRow("slow press") << QPointF(0, 0) << 520 << 0 << 0;
    }

    void clicksAndSwipes()
    {
        QFETCH(QPointF, stroke);
        QFETCH(int, holdMs);
        QFETCH(int, clicks);
        QFETCH(int, swipe);
        SecondarySide side;
        side.editor->setImage(image(400, 300));
        // With the lowest value, 41, the wobble row moves 0.5 * 41 = 20.5 along each axis: too far
        // for a click and too short for a swipe.
        const double threshold = qMax(side.manipulator->panThreshold(), 41); // a wobble stays above 20
        int clicked = 0;
        QList<int> swiped;
        connect(side.manipulator, &TaSecPanelManipMain::signalMouseClick, this, [&clicked](QPointF, bool&) { ++clicked; });
        connect(side.manipulator, &TaSecPanelManipMain::signalMouseSwipe, this,
                [&swiped](QPointF, int direction, bool&) { swiped << direction; });
        const QPointF start(100, 100);
        mouse(side.manipulator, QEvent::GraphicsSceneMousePress, start);
        if (holdMs > 0)
            QTest::qWait(holdMs); // nothing to await: the press is judged by its length alone
        mouse(side.manipulator, QEvent::GraphicsSceneMouseRelease, start + stroke * threshold);
        QCOMPARE(clicked, clicks);
        // Comparing whole lists also catches a second swipe reported for the same stroke.
        QCOMPARE(swiped, swipe ? QList<int>{swipe} : QList<int>());
    }

    // Every file is taken, so that one that cannot be shown is told: the image endings are read in
    // any letter case; a missing file, another type or a file of another computer comes back
    // refused. A list's comment lines and empty lines are passed over, and "localhost" is this
    // computer: a file manager may write either.
    void drops_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("host");
        // The defaults for head and host let the plain rows leave them out, while newRow() still
        // receives a value for each of the six columns.
        const auto row = [](const char* name, const QStringList& files, bool existing, int dropped,
                            const QString& refusal, const QByteArray& head = QByteArray(),
                            const QString& host = QString()) {
            QTest::newRow(name) << files << existing << dropped << refusal << head << host;
        };
        const QString notAnImage = QStringLiteral("Only image files can be shown here: png, tif.");
        row("listed suffix", {"a.png"}, true, 1, QString());
        row("other case", {"a.PNG"}, true, 1, QString());
        row("mixed case", {"a.Tif"}, true, 1, QString());
        row("not listed", {"a.txt"}, true, 0, notAnImage);
        row("missing file", {"gone.png"}, false, 0, "The file does not exist.");
        // The first file alone decides: the valid b.png behind it does not rescue the drop, and in
        // the next row the a.txt behind it does not spoil it.
        row("several, first counts", {"a.txt", "b.png"}, true, 0, notAnImage);
        row("several, first listed", {"b.png", "a.txt"}, true, 1, QString());
        row("a list opening with a comment", {"a.png"}, true, 1, QString(), "# dragged from a file manager\r\n");
        row("a list opening with an empty line", {"a.png"}, true, 1, QString(), "\r\n");
        row("this computer as localhost", {"a.png"}, true, 1, QString(), QByteArray(), "localhost");
        // The same path of this computer is another file, or none.
        row("another computer", {"a.png"}, true, 0,
            "The file is on another computer (otherhost): only files of this computer are shown here.", QByteArray(),
            "otherhost");
    }

    void drops()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, existing);
        QFETCH(int, dropped);
        QFETCH(QString, refusal);
        QFETCH(QByteArray, head);
        QFETCH(QString, host);
        QStringList paths;
        for (const QString& name : files) {
            // Empty files are enough, because a drop is judged by the file's ending, place and
            // existence, not by its content.
            paths << m_dir.filePath(name);
            if (existing) {
                QFile file(paths.last());
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        SecondarySide side;
        QSignalSpy drops(side.manipulator, &TaSecPanelManipMain::signalFileDrop);
        QSignalSpy refusals(side.manipulator, &TaSecPanelManipMain::signalFileRefused);
        // Declared before the events, which hold a bare pointer to it, so that it outlives them.
        std::unique_ptr<QMimeData> mime(uriList(paths, head, host));
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(mime.get());
        side.manipulator->dragEnterEvent(&enter);
        // The drag is accepted even in rows that end in a refusal; otherwise no drop would follow
        // and the user would not learn the reason.
        QVERIFY(enter.isAccepted());
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(mime.get());
        side.manipulator->dropEvent(&drop);
        QCOMPARE(drops.count(), dropped);
        if (dropped)
            QCOMPARE(drops[0][0].toString(), QFileInfo(paths.first()).absoluteFilePath());
        // Each row ends in exactly one of two ways, a drop or a refusal, and the refusal carries
        // the path first and the reason second.
        QCOMPARE(refusals.count(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) {
            QCOMPARE(QFileInfo(refusals[0][0].toString()).fileName(), files.first());
            QCOMPARE(refusals[0][1].toString(), refusal);
        }
        for (const QString& path : qAsConst(paths))
            QFile::remove(path);
    }

    // A drag that carries no file of this computer is not taken.
    void dragsWithoutAFileAreNotTaken()
    {
        SecondarySide side;
        QMimeData text;
        // The text looks like a file name but brings no URL; the second case brings a URL that
        // names no local file.
        text.setText(QStringLiteral("a.png"));
        std::unique_ptr<QMimeData> remote(new QMimeData);
        remote->setData(QStringLiteral("text/uri-list"), "https://example.org/a.png\r\n");
        for (const QMimeData* mime : {static_cast<const QMimeData*>(&text), static_cast<const QMimeData*>(remote.get())}) {
            QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
            enter.setMimeData(mime);
            side.manipulator->dragEnterEvent(&enter);
            // A new event starts out accepted, so this holds only if the handler ignores it
            // explicitly.
            QVERIFY(!enter.isAccepted());
        }
    }
};

// Widgets such as the frame need the application object this macro creates before the tests run.
QTEST_MAIN(TestSecPanel)
#include "tst_SecPanel.moc"
