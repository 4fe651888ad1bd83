/*
 * Drives the line and rectangle tools against a real editor, kernel and undo stack, and checks
 * value texts, reshaping with the pointer, removal, undo and drawing. Creating an object stores
 * its data in the kernel, shows an item in the editor and pushes a command on the stack, and the
 * tests compare these places with one another. Kernel and editor are singletons shared by the
 * whole run, so init() sets a known image and zoom and cleanup() empties them again. Editor
 * positions count from the corner of the image area, kernel positions from the corner of the whole
 * image.
 */
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"

#include "SettingsFixture.h"
#include "ZUKernelImage.h"
#include "ZuGsEditor.h"
#include "ZuGsLineObject.h"
#include "ZuGsRectObject.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "support/EditorFixtures.h"

#include <QDomDocument>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QtTest>
#include <memory>

namespace {

// The group is closed again because cleanup() writes GEN_Language right after this call, and that
// key belongs outside the group.
void setLabelDecimals(int decimals)
{
    ZuAppSettings::beginGroup(QStringLiteral("Measurement"));
    ZuAppSettings::setValue(QStringLiteral("MeasurementLabelsSignDigits"), decimals);
    ZuAppSettings::endGroup();
}

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

ZuGsEditor* editor()
{
    return ZuGsEditor::getInstance();
}

// A mouse event as the pointer manipulator hands it to an object: a position in the object's
// coordinates.
void sendToObject(ZuGsObject* object, QEvent::Type type, const QPointF& parentPos)
{
    // Converted anew for every event, because the object may have moved since the last one. With
    // the object at (10, 10) the parent position (30, 10) becomes (20, 0); once the object stands
    // at (15, 20) the same point becomes (15, -10).
    const QPointF local = object->mapFromParent(parentPos);
    // Qt lists in buttons() what is still held after the event, so a release reports no button
    // there, while button() still names the left one.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, parentPos, Qt::LeftButton, buttons, Qt::NoModifier);
    object->manipMouseEvent(&event);
}

// Answers one value with one unit text for every name and object, as a tool whose values carry
// units (counts, shares) does; the texts come from the base.
class OneValueManipulator : public RecordingManipulator
{
public:
    OneValueManipulator(QStringList& log, const QVariant& value, const QString& unitText)
        : RecordingManipulator(QStringLiteral("values"), log), m_value(value), m_unitText(unitText)
    {
    }

    // Reached through getCalculatedValueAsString() for a shown object. The object is not looked
    // at, which is why a test may pass null.
    QVariant getCalculatedValue(const QString&, const ZuGsObject*, QString& unitText) override
    {
        unitText = m_unitText;
        return m_value;
    }
    // The counterpart for stored objects. It answers with one value and one unit whatever the
    // number of names, so it suits callers that ask for a single name.
    QList<QVariant> getCalculatedValues(const QStringList&, const ZuKernelObjectData*, QStringList& unitTexts) override
    {
        unitTexts = QStringList{m_unitText};
        return QList<QVariant>() << m_value;
    }

private:
    QVariant m_value;
    QString m_unitText;
};

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around every test function and every
// data row. The tools therefore live for the whole run, while image, objects, undo stack, decimals
// and language start afresh for a row.
class TestZuGsMeasure : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;
    // A child of the test object, so it is deleted by the QObject base after the members below,
    // the two tools included, are gone.
    QGraphicsScene* m_scene = nullptr;
    // Declared before the tools, which are given its address: members are destroyed in reverse
    // order, so the stack outlives them.
    QUndoStack m_undo;
    // One instance for the whole run; a second tool for the same type would not be registered, as
    // oneManipulatorPerType() shows.
    std::unique_ptr<ZuGsManipLine> m_lines;
    std::unique_ptr<ZuGsManipRect> m_rects;

    // A 200 x 100 image area at (100, 50) of a 400 x 300 image, 0.5 um per pixel unless told.
    void loadImage(double umPerPixel)
    {
        auto* image = new ZUKernelImage(400, 300, 3, ZuImage::Depth8);
        // The top left corner of this area is the origin that lies between the two coordinate
        // systems: (5, 6) in the editor is (105, 56) in the kernel.
        image->setLimit(QRect(100, 50, 200, 100));
        kernel()->setImage(image);
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(400, 300), 1.0, QString());
        // A value of zero or less leaves the media info without a pixel size, and lengths then
        // read in pixels; the uncalibrated row passes -1.0 for this.
        if (umPerPixel > 0)
            info.setUmPerPixel(umPerPixel, umPerPixel);
        kernel()->setMediaInfo(info);
    }

    // Null when the tool has no object at the index or one of another class; the undo and removal
    // tests rely on this to see that an object is gone.
    ZuGsLineObject* line(int index) { return qobject_cast<ZuGsLineObject*>(m_lines->getGsObject(index)); }
    ZuGsRectObject* rect(int index) { return qobject_cast<ZuGsRectObject*>(m_rects->getGsObject(index)); }

private slots:
    void initTestCase()
    {
        m_scene = new QGraphicsScene(this);
        m_scene->addItem(editor());
        editor()->addEditorWindow();
        // Editor and tools share one stack, so a test can judge what was recorded by a single
        // count.
        editor()->setUndoStack(&m_undo);
        m_lines = std::make_unique<ZuGsManipLine>(nullptr, &m_undo);
        m_rects = std::make_unique<ZuGsManipRect>(nullptr, &m_undo);
        // A failure here makes Qt Test skip the test functions, which could not work with
        // unregistered tools.
        QVERIFY(m_lines->isRegistered());
        QVERIFY(m_rects->isRegistered());
    }

    // Restores what single tests change: valuesAreCalibrated() loads images with another pixel
    // size.
    void init()
    {
        loadImage(0.5);
        editor()->setEditorWindowVariableSize(true);
        editor()->setScale(1.0);
    }

    void cleanup()
    {
        // The items go before the stack is cleared, so whatever their deletion might record is
        // dropped too and the next row counts its commands from zero.
        editor()->slotDeleteAllGsItems();
        m_undo.clear();
        // Tests expect the first object of a type to have index 1, so nothing may be left in the
        // kernel from the row before.
        kernel()->clearObjects(false);
        setLabelDecimals(2);
        // The expected texts of the other tests are written with a decimal point, so a German or
        // Russian setting must not outlive its row.
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("English"));
    }

    // Lengths scale with the pixel size, areas with its square. The line covers 30 by 40 pixels,
    // so it is 50 pixels or 25 um long at 0.5 um per pixel. The rectangle has 200 square pixels,
    // times 0.25 gives 50 square um, and its outline of 60 pixels gives 30 um.
    void valuesAreCalibrated_data()
    {
        QTest::addColumn<double>("umPerPixel");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("perimeter");
        // The bare number behind the area text, without unit or rounding.
        QTest::addColumn<double>("baseArea");

        // A line from (10, 10) to (40, 50): 50 pixels. A rectangle of 20 x 10 pixels.
        QTest::newRow("0.5 um per pixel") << 0.5 << 2 << QString::fromUtf8("25.00 \xc2\xb5m")
                                          << QString::fromUtf8("50.00 \xc2\xb5m\xc2\xb2")
                                          << QString::fromUtf8("30.00 \xc2\xb5m") << 50.0;
        QTest::newRow("uncalibrated: pixels") << -1.0 << 2 << QStringLiteral("50.00 px")
                                              << QString::fromUtf8("200.00 px\xc2\xb2") << QStringLiteral("60.00 px")
                                              << 200.0;
        // Decimals change the texts only: the base area stays 50.0.
        QTest::newRow("no decimals") << 0.5 << 0 << QString::fromUtf8("25 \xc2\xb5m")
                                     << QString::fromUtf8("50 \xc2\xb5m\xc2\xb2") << QString::fromUtf8("30 \xc2\xb5m")
                                     << 50.0;
    }

    void valuesAreCalibrated()
    {
        QFETCH(double, umPerPixel);
        QFETCH(int, decimals);
        QFETCH(QString, length);
        QFETCH(QString, area);
        QFETCH(QString, perimeter);
        QFETCH(double, baseArea);

        // Replaces the image from init(), before the objects are created, so that they are
        // measured with the row's pixel size.
        loadImage(umPerPixel);
        setLabelDecimals(decimals);
        const int lineIndex = m_lines->createLine(QLineF(10, 10, 40, 50), Qt::yellow);
        // Negative sizes describe the rectangle from (10, 30) to (30, 40). The area alone would
        // not show a missing normalisation, since -20 times -10 is 200 as well; the perimeter
        // would come out as -60.
        const int rectIndex = m_rects->createRect(QRectF(30, 40, -20, -10), Qt::cyan); // normalised
        // Both indexes are 1 because lines and rectangles are numbered separately.
        QCOMPARE(lineIndex, 1);
        QCOMPARE(rectIndex, 1);

        QCOMPARE(m_lines->getValueNames(), QStringList{QStringLiteral("Length")});
        QCOMPARE(m_rects->getValueNames(), QStringList({QStringLiteral("Area"), QStringLiteral("Perimeter")}));
        QCOMPARE(m_lines->getCalculatedValueAsString(QStringLiteral("Length"), line(1)), length);
        QCOMPARE(line(1)->getDisplayValue(), length);
        // The stored data and the shown item are two ways to ask for a value, through separate
        // overloads, and both must give the same text.
        const ZuKernelObjectData* stored = kernel()->getObject(ZuGsManipRect::kKernelType, rectIndex);
        QCOMPARE(m_rects->getCalculatedValueAsString(QStringLiteral("Area"), stored), area);
        QCOMPARE(m_rects->getCalculatedValueAsString(QStringLiteral("Perimeter"), rect(1)), perimeter);
        // Starts as UnitNone so that UnitArea below can only come from the call.
        ZuGsManipulator::BaseUnit unit = ZuGsManipulator::UnitNone;
        QCOMPARE(m_rects->getCalculatedBaseValue(QStringLiteral("Area"), stored, unit).toDouble(), baseArea);
        QCOMPARE(unit, ZuGsManipulator::UnitArea);
        // A name that belongs to the other tool gives an invalid variant instead of a number.
        QVERIFY(!m_rects->getCalculatedBaseValue(QStringLiteral("Length"), stored, unit).isValid());
        QCOMPARE(m_rects->getObjectName(rectIndex), QStringLiteral("Rectangle 1"));
        QCOMPARE(m_lines->getGsObjectFlags(line(1)), 0x210);
    }

    // The text of a value is the one a label shows and a report lists: rounded to the labels'
    // decimals, followed by its unit, for a stored object as for a shown one.
    void valueTextsCarryTheirUnits_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("unitText");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The type of the variant decides the format: an integer has no decimals even when the
        // labels use two, while the double 3.0 further down becomes "3.00".
        QTest::newRow("a count") << QVariant(5) << "pcs" << 2 << "5 pcs";
        // 500 / 7 is 71.42857..., which rounds to 71.43 with two decimals and to 71.4 with one.
        QTest::newRow("a share") << QVariant(500.0 / 7.0) << "%" << 2 << "71.43 %";
        QTest::newRow("a share, one decimal") << QVariant(500.0 / 7.0) << "%" << 1 << "71.4 %";
        QTest::newRow("a fraction without a unit") << QVariant(3.0) << "" << 2 << "3.00";
        // Text is passed through as it is, and an empty unit adds no trailing space.
        QTest::newRow("a mark's number") << QVariant(QStringLiteral("#3")) << "" << 2 << "#3";
        // Without a value the unit is dropped too, so that no lone "pcs" appears.
        QTest::newRow("no value") << QVariant() << "pcs" << 2 << "";
    }

    void valueTextsCarryTheirUnits()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, unitText);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        setLabelDecimals(decimals);
        QStringList calls;
        // Declared after the log it is given by reference, so the log is still there when the tool
        // is destroyed.
        OneValueManipulator tool(calls, value, unitText);
        const ZuKernelObjectData stored(1, 2);
        QCOMPARE(tool.getCalculatedValueAsString(QStringLiteral("Any"), &stored), text);
        // The cast picks the overload for shown objects; a plain nullptr would fit both pointer
        // types and not compile.
        QCOMPARE(tool.getCalculatedValueAsString(QStringLiteral("Any"), static_cast<const ZuGsObject*>(nullptr)), text);
    }

    // A label and a report read as the operator's language writes numbers; what the program
    // writes into a file keeps the point, whatever the language.
    void labelsWriteTheLanguagesDecimalSignFilesThePoint_data()
    {
        // The line is the 25 um one from valuesAreCalibrated_data(). German and Russian take a
        // comma, while Japanese and Arabic keep the point and Western digits.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("length");
        QTest::newRow("German") << "German" << QString::fromUtf8("25,00 \xc2\xb5m");
        QTest::newRow("Russian") << "Russian" << QString::fromUtf8("25,00 \xc2\xb5m");
        QTest::newRow("Japanese") << "Japanese" << QString::fromUtf8("25.00 \xc2\xb5m");
        QTest::newRow("Arabic") << "Arabic" << QString::fromUtf8("25.00 \xc2\xb5m");
    }

    void labelsWriteTheLanguagesDecimalSignFilesThePoint()
    {
        QFETCH(QString, language);
        QFETCH(QString, length);
        // Set before the line is created, so its label is built under the row's language from the
        // start.
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), language);
        m_lines->createLine(QLineF(10, 10, 40, 50), Qt::yellow);
        QCOMPARE(line(1)->getDisplayValue(), length);
        QCOMPARE(m_lines->getCalculatedValueAsString(QStringLiteral("Length"), line(1)), length);
        // The still's metadata: 0.5 um per pixel.
        const QString metadata = kernel()->getMediaInfo().exportToXMP().toString();
        // One number for each axis, as the text of an element. A number written with the
        // language's sign would read "0,5" in the German row, which the next check rules out.
        QVERIFY(metadata.contains(QStringLiteral(">0.5 0.5<")));
        QVERIFY(!metadata.contains(QStringLiteral("0,5")));
    }

    void objectsFollowTheKernelThroughUndo()
    {
        // The start is rounded to (5, 6) and the end is kept relative to it as (20, -1), so it
        // still maps back to exactly (25, 5).
        const int index = m_lines->createLine(QLineF(5.4, 5.6, 25, 5), Qt::yellow);
        ZuGsLineObject* object = line(index);
        QVERIFY(object);
        QCOMPARE(object->parentItem(), static_cast<QGraphicsItem*>(editor()));
        QCOMPARE(object->pos(), QPointF(5, 6)); // the start at a whole pixel, the end exact
        QCOMPARE(object->mapToParent(object->getEnd()), QPointF(25, 5));
        const ZuKernelObjectData* data = kernel()->getObject(ZuGsManipLine::kKernelType, index);
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamPosition).toPoint(), QPoint(105, 56)); // plus the origin

        // Moved by the pointer: the position is recorded once.
        object->moveObjectBy(QPointF(10.2, 3.9));
        // The move took the item to (15.2, 9.9), which rounds to (15, 10). The tool takes editor
        // coordinates, records the change and sets the item on the whole pixel. The count of 2 is
        // the creation plus this move.
        m_lines->setGsObjectParamValue(object, ZuKernelObjectData::ParamPosition, object->pos().toPoint());
        QCOMPARE(m_undo.count(), 2);
        QCOMPARE(object->pos(), QPointF(15, 10));
        // A position the kernel has already puts the object back where it belongs.
        object->moveObjectBy(QPointF(0.3, 0));
        // The item stands at (15.3, 10) but the kernel already has (15, 10): no command is pushed,
        // yet the item must still be pulled back, or screen and kernel would drift apart.
        m_lines->setGsObjectParamValue(object, ZuKernelObjectData::ParamPosition, QPoint(15, 10));
        QCOMPARE(m_undo.count(), 2);
        QCOMPARE(object->pos(), QPointF(15, 10));

        m_undo.undo();
        QCOMPARE(object->pos(), QPointF(5, 6));
        // Undoing the creation removes the item, so the pointer taken above must not be used from
        // here on; the index is looked up again instead.
        m_undo.undo();
        QVERIFY(!line(index));
        QVERIFY(editor()->getGsObjectsOfType(ZuGsLineObject::kItemType).isEmpty());
        m_undo.redo();
        // The redone line has its old index, which is how the redone move below finds it.
        QVERIFY(line(index));
        QCOMPARE(line(index)->pos(), QPointF(5, 6));
        m_undo.redo();
        QCOMPARE(line(index)->pos(), QPointF(15, 10));
    }

    void reshapedByHandles_data()
    {
        // The shape is a variant because it differs by type: for a line the end relative to its
        // start, for a rectangle its size.
        QTest::addColumn<bool>("isLine");
        QTest::addColumn<QPointF>("grab");
        QTest::addColumn<QPointF>("dropAt");
        QTest::addColumn<QVariant>("expectedShape");
        QTest::addColumn<QPointF>("expectedPos");

        // The line runs from (10, 10) to (50, 10); the rectangle spans (10, 10) to (50, 30).
        QTest::newRow("line end") << true << QPointF(50, 10) << QPointF(50, 40) << QVariant(QPointF(40, 30))
                                  << QPointF(10, 10);
        // The start lands on the whole pixel (20, 10), and the end stays at (50, 10), so relative
        // to the start it is now (30, 0).
        QTest::newRow("line start snaps, end stays") << true << QPointF(10, 10) << QPointF(20.4, 10)
                                                     << QVariant(QPointF(30, 0)) << QPointF(20, 10);
        // The top left corner stays at (10, 10), so the size is 60 - 10 by 50 - 10.
        QTest::newRow("rectangle corner") << false << QPointF(50, 30) << QPointF(60, 50) << QVariant(QSizeF(50, 40))
                                          << QPointF(10, 10);
        // The top left corner is dragged past the opposite one at (50, 30), which stays. The
        // result spans (50, 30) to (70, 40), and the position moves to the new top left corner.
        QTest::newRow("rectangle turned over") << false << QPointF(10, 10) << QPointF(70, 40)
                                               << QVariant(QSizeF(20, 10)) << QPointF(50, 30);
    }

    void reshapedByHandles()
    {
        QFETCH(bool, isLine);
        QFETCH(QPointF, grab);
        QFETCH(QPointF, dropAt);
        QFETCH(QVariant, expectedShape);
        QFETCH(QPointF, expectedPos);

        // The two tool pointers have no common type of their own, so one arm is cast to the base
        // class for the conditional to compile.
        ZuGsManipMeasure* manipulator = isLine ? static_cast<ZuGsManipMeasure*>(m_lines.get()) : m_rects.get();
        const int index = isLine ? m_lines->createLine(QLineF(10, 10, 50, 10), Qt::yellow)
                                 : m_rects->createRect(QRectF(10, 10, 40, 20), Qt::cyan);
        auto* object = static_cast<ZuGsMeasureObject*>(manipulator->getGsObject(index));
        editor()->setCurrentObject(object, false);
        const QVariant before = manipulator->getGsObjectParamValue(object, ZuGsManipMeasure::kParamShape);

        sendToObject(object, QEvent::MouseButtonPress, grab);
        QVERIFY(object->isReshaping());
        // Goes by way of the midpoint, so that the drag consists of several moves; the count of 2
        // below shows that it is still recorded as one command beside the creation.
        sendToObject(object, QEvent::MouseMove, (grab + dropAt) / 2);
        sendToObject(object, QEvent::MouseMove, dropAt);
        sendToObject(object, QEvent::MouseButtonRelease, dropAt);
        QVERIFY(!object->isReshaping());

        QCOMPARE(manipulator->getGsObjectParamValue(object, ZuGsManipMeasure::kParamShape), expectedShape);
        QCOMPARE(object->pos(), expectedPos);
        QCOMPARE(m_undo.count(), 2);
        // One step has to bring back shape and position together, since dragging the start of a
        // line or the top left corner of a rectangle changes both.
        m_undo.undo();
        QCOMPARE(manipulator->getGsObjectParamValue(object, ZuGsManipMeasure::kParamShape), before);
        QCOMPARE(object->pos(), QPointF(10, 10));
    }

    void pressOffTheHandlesMovesTheObject()
    {
        const int index = m_lines->createLine(QLineF(10, 10, 50, 10), Qt::yellow);
        ZuGsLineObject* object = line(index);
        // The middle of the line, 20 pixels from either end and so clear of the handles there.
        sendToObject(object, QEvent::MouseButtonPress, QPointF(30, 10));
        QVERIFY(object->isMoving());
        sendToObject(object, QEvent::MouseMove, QPointF(35, 20));
        // The pointer went from (30, 10) to (35, 20), so the object follows by (5, 10) from (10,
        // 10).
        QCOMPARE(object->pos(), QPointF(15, 20));
        sendToObject(object, QEvent::MouseButtonRelease, QPointF(35, 20));
        QVERIFY(!object->isMoving());
        QCOMPARE(m_undo.count(), 1); // a move is recorded by whoever moved the object
    }

    void removalWithAndWithoutUndo()
    {
        const int first = m_rects->createRect(QRectF(10, 10, 20, 20), Qt::cyan);
        const int second = m_rects->createRect(QRectF(40, 10, 20, 20), Qt::cyan);
        QCOMPARE(second, first + 1);
        // The second argument asks for an undo command; undoing it brings the rectangle back under
        // the same index.
        m_rects->removeGsObject(rect(first), true);
        QVERIFY(!rect(first));
        QVERIFY(!kernel()->getObject(ZuGsManipRect::kKernelType, first));
        m_undo.undo();
        QVERIFY(rect(first));

        m_rects->removeGsObject(rect(second), false);
        QVERIFY(!rect(second));
        // QUndoStack::count() includes commands that are undone but can still be redone.
        QCOMPARE(m_undo.count(), 3); // the creations and the undone removal: nothing for the second
    }

    void burnedObjectsHideAndLeaveHandlesOut()
    {
        const int index = m_lines->createLine(QLineF(10, 20, 60, 20), Qt::green);
        ZuGsLineObject* object = line(index);
        // The current object shows handles in the editor, which gives the checks below something
        // to keep out of the picture.
        editor()->setCurrentObject(object, false);

        // As large as the image area and drawn without a transform, so editor positions are pixel
        // positions here.
        ZuImage image(200, 100, 3, ZuImage::Depth8);
        QVERIFY(ZuImageTools::drawEditorObjectsOnImage(&image, QTransform(), {}, {}));
        const QImage burned = image.getQImage(QRect());
        // A threshold instead of 255, as the edge of a pen may be blended with the background.
        QVERIFY(qGreen(burned.pixel(35, 20)) > 100);       // the line
        // Both points lie three pixels above or below the line near its start, where a handle
        // would be painted. The second looks at red, which the green line itself does not contain.
        QCOMPARE(qGreen(burned.pixel(10, 17)), 0);          // no handle square around the start
        QCOMPARE(qRed(burned.pixel(13, 23)), 0);

        // Marking the object as burned goes through the undo stack like any other parameter, so
        // undo must make it visible again.
        m_lines->setGsObjectParamValue(object, ZuKernelObjectData::ParamBurned, true);
        QVERIFY(object->isAlwaysHidden());
        QVERIFY(!object->isVisible());
        m_undo.undo();
        QVERIFY(!object->isAlwaysHidden());
        QVERIFY(object->isVisible());
    }

    // A value label reads "25.00 µm" whatever the direction of the language around it.
    void labelReadsLeftToRightInEveryLanguage()
    {
        const int index = m_lines->createLine(QLineF(10, 20, 60, 20), Qt::green);
        ZuGsLineObject* object = line(index);
        QVERIFY(!object->getDisplayValue().isEmpty());
        const auto drawn = [object](Qt::LayoutDirection direction) {
            QImage image(400, 300, QImage::Format_RGB32);
            // A new QImage holds undefined memory; without the fill two equal drawings could
            // differ.
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setLayoutDirection(direction);
            // Moves the object's own origin away from the image corner, so that what is drawn left
            // of or above the start is compared too.
            painter.translate(100, 100);
            QStyleOptionGraphicsItem option;
            option.exposedRect = object->boundingRect();
            object->paintWithChildren(&painter, &option, nullptr);
            return image;
        };
        QImage nothing(400, 300, QImage::Format_RGB32);
        nothing.fill(Qt::black);
        const QImage leftToRight = drawn(Qt::LeftToRight);
        // Makes sure something was drawn, since two blank pictures would be equal as well.
        QVERIFY(leftToRight != nothing);
        QCOMPARE(drawn(Qt::RightToLeft), leftToRight);
    }

    void undoAndRedoKeepSceneAndKernelInStep_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("expectedCount");
        QTest::newRow("create two, undo one, redo") << QStringList{"create", "create", "undo", "redo"} << 2;
        QTest::newRow("move, remove, undo both") << QStringList{"create", "move", "remove", "undo", "undo"} << 1;
        QTest::newRow("remove, undo, redo the removal") << QStringList{"create", "remove", "undo", "redo"} << 0;
        // The undos take back the removal, the second line, the move and the first line; the redos
        // repeat them in order, ending with the first line alone.
        QTest::newRow("all undone, all redone")
            << QStringList{"create", "move", "create", "remove", "undo", "undo", "undo", "undo", "redo", "redo",
                           "redo", "redo"}
            << 1;
        // Pushing the second move drops the undone one, so the final redo finds nothing to do and
        // the single line remains.
        QTest::newRow("a new change after undo drops the redo")
            << QStringList{"create", "move", "undo", "move", "redo"} << 1;
    }

    // After every step the editor shows exactly the kernel's lines, each where the kernel has it.
    void undoAndRedoKeepSceneAndKernelInStep()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, expectedCount);
        const QPoint origin = kernel()->getImageAreaOrigin();
        for (const QString& step : qAsConst(steps)) {
            const QMap<int, ZuKernelObjectData*>& lines = kernel()->getObjectsOfType(ZuGsManipLine::kKernelType);
            if (step == QLatin1String("create")) {
                // The start depends on the number of lines, so lines that exist together begin at
                // 10, 20 and so on and cannot be mistaken for each other.
                m_lines->createLine(QLineF(10.0 * (lines.size() + 1), 10, 60, 40), Qt::yellow);
            } else if (step == QLatin1String("move")) {
                // Takes the first line, while a removal takes the last. Both need at least one
                // line, so a row must create one before these steps.
                ZuGsObject* object = m_lines->getGsObject(lines.firstKey());
                m_lines->setGsObjectParamValue(object, ZuKernelObjectData::ParamPosition,
                                               object->pos().toPoint() + QPoint(7, 3));
            } else if (step == QLatin1String("remove")) {
                m_lines->removeGsObject(m_lines->getGsObject(lines.lastKey()), true);
            } else if (step == QLatin1String("undo")) {
                m_undo.undo();
            } else {
                // Every word not handled above ends up here, so a new kind of step needs a branch
                // of its own.
                m_undo.redo();
            }
            const QMap<int, ZuKernelObjectData*>& now = kernel()->getObjectsOfType(ZuGsManipLine::kKernelType);
            // Equal counts, together with finding an item for every stored line below, rule out
            // both leftover and missing items.
            QCOMPARE(editor()->getGsObjectsOfType(ZuGsLineObject::kItemType).size(), now.size());
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const ZuGsObject* object = m_lines->getGsObject(it.key());
                QVERIFY2(object, qPrintable(step));
                QCOMPARE(object->pos().toPoint() + origin,
                         it.value()->getParameter(ZuKernelObjectData::ParamPosition).toPoint());
            }
        }
        QCOMPARE(kernel()->getObjectsOfType(ZuGsManipLine::kKernelType).size(), expectedCount);
    }

    void oneManipulatorPerType()
    {
        // The type is already taken by the tool from initTestCase(), so this one stays
        // unregistered; creating a line with it returns -1 and stores nothing.
        ZuGsManipLine second(nullptr, &m_undo);
        QVERIFY(!second.isRegistered());
        QCOMPARE(second.createLine(QLineF(0, 0, 5, 5), Qt::red), -1);
        QVERIFY(kernel()->getObjectsOfType(ZuGsManipLine::kKernelType).isEmpty());
    }
};

// The test class is declared in a source file, so the moc output is included right after this;
// without it the class would have no meta object and would not link.
QTEST_MAIN(TestZuGsMeasure)
#include "tst_ZuGsMeasure.moc"
