#pragma once

#include "TaZuGsView.h"
#include "ZUKernelImage.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

// The main image view as the main window builds it (a frame holding the view of the editor's
// scene) with a kernel image, shown and active, and input sent through the view as the operator's
// mouse, wheel and keys would arrive. Positions are given in editor (image pixel) coordinates.
class EditorViewFixture
{
public:
    EditorViewFixture(const QSize& frameSize, const QSize& imageSize)
    {
        frame = std::make_unique<QFrame>();
        frame->setFrameShape(QFrame::NoFrame);
        scene = new QGraphicsScene(frame.get());
        scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        view = new TaZuGsView(scene, frame.get());
        auto* layout = new QHBoxLayout(frame.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        editor = ZuGsEditor::getInstance();
        scene->addItem(editor);
        editor->setUndoStack(&undo);
        editor->addEditorWindow();
        editor->setEditorWindowVariableSize(true);
        setImage(imageSize);
        frame->resize(frameSize);
    }

    ~EditorViewFixture()
    {
        editor->setManipulator(nullptr);
        editor->restoreOverrideManipulator();
    }

    // A grey image with a white pixel at every 10th column and row, so that pictures of it show
    // where they come from.
    static ZuImage* patternImage(const QSize& size)
    {
        auto* image = new ZuImage(size.width(), size.height(), 3, ZuImage::Depth8);
        image->fillColor(0.25f, 0.25f, 0.25f);
        for (int y = 0; y < size.height(); y += 10) {
            uchar* line = image->getScanLine(y);
            for (int x = 0; x < size.width(); x += 10)
                line[3 * x] = line[3 * x + 1] = line[3 * x + 2] = 255;
        }
        return image;
    }

    void setImage(const QSize& size)
    {
        ZuKernelData::getInstance()->setImage(new ZUKernelImage(std::unique_ptr<ZuImage>(patternImage(size))));
    }

    bool show()
    {
        frame->show();
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame.get()))
            return false;
        view->setFocus();
        editor->setFocus();
        return true;
    }

    QPoint viewPoint(const QPointF& editorPos) const
    {
        return view->mapFromScene(editor->mapToScene(editorPos));
    }

    void mouse(QEvent::Type type, const QPointF& editorPos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouseAt(type, viewPoint(editorPos), button, buttons, modifiers);
    }
    // At a point of the view itself, for drags that move the image under the pointer.
    void mouseAt(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void press(const QPointF& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, pos, button, button, modifiers);
    }
    void drag(const QPointF& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    void release(const QPointF& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
    }
    void hover(const QPointF& pos) { mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }
    // A press, moves in steps and a release.
    void dragFromTo(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    int steps = 4)
    {
        press(from, modifiers);
        for (int i = 1; i <= steps; ++i)
            drag(from + (to - from) * i / steps, modifiers);
        release(to, modifiers);
    }
    void wheel(const QPointF& pos, int delta)
    {
        const QPoint at = viewPoint(pos);
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void keyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(view, Qt::Key(key), modifiers);
    }
    void keyRelease(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyRelease(view, Qt::Key(key), modifiers);
    }
    void keyClick(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        keyPress(key, modifiers);
        keyRelease(key, modifiers);
    }

    std::unique_ptr<QFrame> frame;
    QGraphicsScene* scene = nullptr;
    TaZuGsView* view = nullptr;
    ZuGsEditor* editor = nullptr;
    QUndoStack undo;
};
