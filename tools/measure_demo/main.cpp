// orvanta-measure-demo: makes the kernel's measurement objects on a field of the simulated
// specimen, measures them in micrometres, edits them through the undo stack and burns them into a
// picture.
//
//   orvanta-measure-demo [--output DIR] [--um-per-pixel 0.5]
//
// Writes "measured.png" into the output folder (default: the current folder): the field with the
// line and the rectangle burned in. Runs without a display (offscreen) unless one is there.

#include "SimCameraRenderer.h"
#include "SimStage.h"
#include "SimVirtualSpecimen.h"
#include "ZuAtomicFile.h"
#include "ZuGsEditor.h"
#include "ZuGsLineObject.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"
#include "ZuGsRectObject.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "iZUKernelImage.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QGraphicsScene>
#include <QUndoStack>
#include <cstdio>
#include <memory>

namespace {

// The size of the rendered field in pixels. The line and the rectangle made in main() lie within
// it.
constexpr int kWidth = 1280;
constexpr int kHeight = 960;

// The text is passed as an argument and not as the format, so a percent sign in a path or message
// is printed as it is.
void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", qPrintable(text));
}

// A field of the virtual specimen at the stage's origin, as the simulated camera would see it.
std::unique_ptr<ZuImage> specimenField(double umPerPixel, ZuAppStatus& status)
{
    auto image = std::make_unique<ZuImage>(kWidth, kHeight, 3, ZuImage::Depth8);
    SimCameraSettings settings;
    settings.umPerPixel = umPerPixel;
    // The snapshot keeps its default position; the illumination alone is taken from the simulated
    // stage.
    SimStageSnapshot stage;
    stage.illumination = SimStage::instance().illumination();
    SimFrameBuffer target;
    // The renderer is given the image's own memory, so the image must live until render() has
    // returned.
    target.data = image->getData();
    target.width = kWidth;
    target.height = kHeight;
    // The step comes from the image because a row may be longer than its 1280 x 3 = 3840 bytes of
    // pixels.
    target.rowStepBytes = image->getStep();
    SimCameraRenderer renderer(SimVirtualSpecimen::shared());
    status = renderer.render(settings, stage, 0, target);
    // On failure the half-made image is dropped and null returned, with the reason left in status
    // for the caller to print.
    return status.isError() ? nullptr : std::move(image);
}

// The manipulator must be a ZuGsManipMeasure, as the cast does not check it. The data is fetched
// from the kernel on every call, so a second printout shows the values after the edits.
void printValues(ZuGsManipulator* manipulator, int index)
{
    const ZuKernelObjectData* data =
        ZuKernelData::getInstance()->getObject(static_cast<ZuGsManipMeasure*>(manipulator)->getKernelType(), index);
    QStringList values;
    for (const QString& name : manipulator->getValueNames())
        values << name + QStringLiteral(" ") + manipulator->getCalculatedValueAsString(name, data);
    printLine(stdout, QStringLiteral("  %1: %2").arg(manipulator->getObjectName(index), values.join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char** argv)
{
    // This has to come before QApplication, which chooses its platform plugin while it is
    // constructed. A platform set by the user is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures a line and a rectangle on the simulated specimen."));
    parser.addHelpOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Folder of measured.png."), QStringLiteral("dir"), QStringLiteral("."));
    const QCommandLineOption scale(QStringLiteral("um-per-pixel"), QStringLiteral("Calibration of the field, 0.01 to 100."),
                                   QStringLiteral("um"), QStringLiteral("0.5"));
    parser.addOptions({output, scale});
    parser.process(app);
    bool scaleOk = false;
    const double umPerPixel = parser.value(scale).toDouble(&scaleOk);
    // Bad arguments end the run with 2 before anything is rendered; failures in the work itself
    // end it with 1. Both limits of the scale are allowed.
    if (!scaleOk || umPerPixel < 0.01 || umPerPixel > 100.0 || !QDir(parser.value(output)).exists()) {
        printLine(stderr, QStringLiteral("--um-per-pixel takes 0.01 to 100 and --output an existing folder"));
        return 2;
    }

    QGraphicsScene scene;
    QUndoStack undo;
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    scene.addItem(editor);
    // The editor, the image tools and both manipulators share one undo stack, so their steps form
    // the single history printed further down.
    editor->setUndoStack(&undo);
    ZuImageTools::setUndoStack(&undo);

    ZuAppStatus status;
    std::unique_ptr<ZuImage> field = specimenField(umPerPixel, status);
    if (!field) {
        printLine(stderr, status.fullStatusMsg());
        return 1;
    }
    // release() gives up the image, so field is null from here on and must not be used again.
    ZuImageTools::setImageAsNewMedia(field.release(), QPointF(umPerPixel, umPerPixel), 1.0, QStringLiteral("Specimen"));
    printLine(stdout, QStringLiteral("A %1 x %2 field of the simulated specimen at %3 um per pixel")
                          .arg(kWidth)
                          .arg(kHeight)
                          .arg(umPerPixel));

    ZuGsManipLine lines(nullptr, &undo);
    ZuGsManipRect rects(nullptr, &undo);
    // The line runs 400 across and 300 down, which makes 500 pixels, or 250 um at the default 0.5
    // um per pixel. The rectangle of 320 x 240 pixels comes to 160 x 120 um.
    const int line = lines.createLine(QLineF(200, 300, 600, 600), QColor(Qt::yellow));
    const int rect = rects.createRect(QRectF(700, 200, 320, 240), QColor(Qt::cyan));
    printLine(stdout, QStringLiteral("Made:"));
    printValues(&lines, line);
    printValues(&rects, rect);

    // Moved as the pointer moves an object, reshaped by a handle as the operator drags one.
    ZuGsObject* lineObject = lines.getGsObject(line);
    lines.setGsObjectParamValue(lineObject, ZuKernelObjectData::ParamPosition, QPoint(250, 320));
    auto* rectObject = static_cast<ZuGsRectObject*>(rects.getGsObject(rect));
    // The target is given in the parent's coordinates, while the handle is moved in the item's
    // own, hence the mapping.
    rectObject->moveHandle(2, rectObject->mapFromParent(QPointF(1100, 500)));
    // The handle was moved on the item directly, so the manipulator is told of the new shape
    // before the rectangle is deleted and brought back.
    rects.gsObjectChangedShape(rectObject);
    // After this the rectangle is reached by its index and no longer through rectObject.
    rects.removeGsObject(rectObject, true);
    undo.undo(); // the rectangle comes back
    printLine(stdout, QStringLiteral("After a move, a reshape, a deletion and its undo:"));
    printValues(&lines, line);
    printValues(&rects, rect);
    QStringList history;
    // index() is the number of steps in effect, so entries from it upwards are undone: with 5
    // steps and index 4, the last one gets the mark.
    for (int i = 0; i < undo.count(); ++i)
        history << undo.text(i) + (i < undo.index() ? QString() : QStringLiteral(" (undone)"));
    printLine(stdout, QStringLiteral("Undo stack: %1").arg(history.join(QStringLiteral(", "))));

    iZUKernelImage::ProxyData picture = ZuKernelData::getInstance()->getImage()->getImageFragment(QRect(), 1.0, false);
    // Takes charge of the raw pointer in the returned data, so the picture is freed on every way
    // out. It may be null, which is tested before it is drawn on.
    std::unique_ptr<ZuImage> burned(picture.image);
    if (!burned || !ZuImageTools::drawEditorObjectsOnImage(burned.get(), QTransform(), {}, {})) {
        printLine(stderr, QStringLiteral("The measurements could not be burned into the picture"));
        return 1;
    }
    // The PNG is encoded in memory because the file is written from a finished byte array. The
    // array is declared before the buffer that writes into it and so outlives it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    burned->getQImage(QRect()).save(&buffer, "PNG");
    const QString path = QDir(parser.value(output)).absoluteFilePath(QStringLiteral("measured.png"));
    status = ZuAtomicFile::writeAtomically(path, png, QStringLiteral("orvanta-measure-demo"));
    if (status.isError()) {
        printLine(stderr, status.fullStatusMsg());
        return 1;
    }
    printLine(stdout, QStringLiteral("Saved %1 with the measurements burned in").arg(path));
    return 0;
}
