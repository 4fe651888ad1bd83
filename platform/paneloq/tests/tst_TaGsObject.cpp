/*
 * Exercises what TaGsObject gives its subclasses: a trash button, a label with the display value,
 * painting into a picture, and removal by mouse. CrossMark supplies the least a concrete object
 * needs, and RemovingManipulator counts the removals it is asked for. The marks hang under one
 * image item that all tests share. Most live on the stack and are gone when their test ends; the
 * one that gets removed must live on the heap.
 */
#include "TaGsObject.h"

#include "ZuGsManipulator.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// A count mark as the counting tool draws it: a cross of its colour.
class CrossMark : public TaGsObject
{
public:
    using TaGsObject::TaGsObject;
    int type() const override { return ZuGsObject::kObjectTypeBase + 181; }
    // The arms reach 5, and the square cap of the 2 wide pen adds 1, so 6 on each side holds all
    // that is painted.
    QRectF boundingRect() const override { return QRectF(-6, -6, 12, 12); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setPen(QPen(getColor(), 2));
        painter->drawLine(QPointF(-5, 0), QPointF(5, 0));
        painter->drawLine(QPointF(0, -5), QPointF(0, 5));
    }
};

// Removes what the trash button asks it to remove.
class RemovingManipulator : public ZuGsManipulator
{
public:
    RemovingManipulator() : ZuGsManipulator(nullptr, nullptr) {}
    int removals = 0;
    int getGsObjectType() override { return 0; }
    void activate() override {}
    void deactivate() override {}
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent*) override {}
    int getHotKey() override { return 0; }
    // Counts the request and still passes it on, because the base class does the actual removal
    // that the test checks for.
    void removeGsObject(ZuGsObject* object, bool withUndo) override
    {
        ++removals;
        ZuGsManipulator::removeGsObject(object, withUndo);
    }
};

QGraphicsPixmapItem* trashOf(TaGsObject* object)
{
    return object->getTrashButton();
}

} // namespace

class TestTaGsObject : public QObject
{
    Q_OBJECT

private:
    QGraphicsScene m_scene;
    // Belongs to m_scene from initTestCase on, so it is not deleted here.
    QGraphicsRectItem* m_image = nullptr;

private slots:
    void initTestCase()
    {
        m_image = new QGraphicsRectItem(0, 0, 100, 80);
        m_scene.addItem(m_image);
    }

    void trashShowsOnlyForTheCurrentObject_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("shown");
        QTest::newRow("current and allowed") << true << true << true;
        // Being current is not enough: the permission can hold the button back.
        QTest::newRow("current, several selected") << true << false << false;
        QTest::newRow("not current") << false << true << false;
    }

    void trashShowsOnlyForTheCurrentObject()
    {
        QFETCH(bool, current);
        QFETCH(bool, allowed);
        QFETCH(bool, shown);
        CrossMark mark(nullptr, m_image, QStringLiteral("mark"));
        mark.allowTrashVisible(allowed);
        mark.setCurrent(current);
        QCOMPARE(trashOf(&mark)->isVisible(), shown);
    }

    void labelShowsTheDisplayValue()
    {
        CrossMark mark(nullptr, m_image, QStringLiteral("mark"));
        mark.setPos(50, 40);
        mark.setDisplayValue(QStringLiteral("#3"));
        // The points are relative to the mark, not to its place at (50, 40). The cross ends at 6,
        // so 8 lies beyond it.
        QVERIFY(mark.isPointOnLabel(QPointF(8, 0))); // right of the cross, where the label sits
        QVERIFY(!mark.isPointOnLabel(QPointF(-5, 0)));
        mark.setLabelVisible(false);
        QVERIFY(!mark.isPointOnLabel(QPointF(8, 0)));
    }

    void trashIsNeverBurnedIn()
    {
        CrossMark mark(nullptr, m_image, QStringLiteral("mark"));
        mark.setColor(Qt::green);
        mark.setTrashPos(QPointF(8, 8));
        // The button must really be showing, or its absence from the picture would prove nothing.
        mark.setCurrent(true);
        QVERIFY(trashOf(&mark)->isVisible());

        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            // Puts the mark's centre on pixel (20, 20), and so the trash position (8, 8) on (28,
            // 28), where the loop below starts. The cross ends at 26, so paint found there could
            // not be its own.
            painter.translate(20, 20);
            QStyleOptionGraphicsItem option;
            mark.paintWithChildren(&painter, &option, nullptr);
        }
        QCOMPARE(QColor(picture.pixel(20, 20)), QColor(Qt::green)); // the cross itself
        for (int y = 28; y < 40; ++y) {
            for (int x = 28; x < 40; ++x)
                QCOMPARE(qAlpha(picture.pixel(x, y)), 0);
        }
        QVERIFY(trashOf(&mark)->isVisible()); // and the screen keeps it
    }

    void pressedTrashRemovesThroughTheManipulator()
    {
        RemovingManipulator manipulator;
        // Removal deletes the mark, which a stack object would not survive. The QPointer turns
        // null at that moment and so shows the deletion.
        QPointer<CrossMark> mark = new CrossMark(&manipulator, m_image, QStringLiteral("mark"));
        mark->setTrashPos(QPointF(8, 8));
        mark->setCurrent(true);
        // The mark is never moved, so the point is the same in its own and in the image's
        // coordinates; it lies just inside the button placed at (8, 8).
        const QPointF onTrash(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, onTrash, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        mark->manipMousePressEvent(&press);
        QVERIFY(press.isAccepted());
        // The last button argument is the state after the event: with the left button up, none is
        // held.
        QMouseEvent release(QEvent::MouseButtonRelease, onTrash, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        mark->manipMouseReleaseEvent(&release);
        QCOMPARE(manipulator.removals, 1);
        // No event loop runs in between, so the mark is already gone when the release returns. It
        // must not be used after that call.
        QVERIFY(mark.isNull());
    }
};

QTEST_MAIN(TestTaGsObject)
#include "tst_TaGsObject.moc"
