#pragma once

#include "TaAppMenuBar.h"
#include "TaGuiMainWindowBase.h"
#include "TaSecPanelGsEditor.h"
#include "TaSecPanelGsView.h"
#include "TaSplitViewHandler.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageTools.h"

#include <QFrame>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QUndoStack>

// A main window with what the split view uses of it, built as the program's is: the main view in
// the image window inside the splitter, the grid layout, and a menu bar whose View menu carries
// the menu bar's own title; then the split view itself.
class SplitViewWindow : public TaGuiMainWindowBase
{
public:
    SplitViewWindow()
    {
        auto* central = new QWidget(this);
        setCentralWidget(central);
        auto* mainLayout = new QHBoxLayout(central);
        mainLayout->setContentsMargins(0, 0, 0, 0);
        m_grid = new QGridLayout;
        m_grid->setSpacing(0);
        mainLayout->addLayout(m_grid);
        m_splitter = new QSplitter(Qt::Horizontal, central);
        m_imageWindow = new QFrame;
        QSizePolicy imagePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        imagePolicy.setHorizontalStretch(1);
        imagePolicy.setVerticalStretch(1);
        m_imageWindow->setSizePolicy(imagePolicy);
        m_splitter->addWidget(m_imageWindow);
        auto* scene = new QGraphicsScene(this);
        m_view = new TaZuGsView(scene, m_imageWindow);
        ZuGsEditor* editor = ZuGsEditor::getInstance();
        scene->addItem(editor);
        editor->addEditorWindow();
        editor->setEditorWindowVariableSize(true);
        auto* bar = new QMenuBar(this);
        bar->addMenu(TaAppMenuBar::viewMenuTitle());
        setMenuBar(bar);
        handler = new TaSplitViewHandler(this, m_view, &undo);
        resize(1200, 700);
    }

    QGridLayout* getGridLayout() override { return m_grid; }
    QSplitter* getSplitter() override { return m_splitter; }
    TaZuGsView* getGsView() override { return m_view; }

    TaSecPanelGsEditor* secondaryEditor() const { return handler->secondaryView()->getEditor(); }

    // Gives the split view a file as the main window does, and waits until it was read (or
    // refused): it is read in a process of its own while the window goes on.
    bool display(const QString& path)
    {
        emit signalDisplayOnSecondaryView(path);
        return QTest::qWaitFor([this] { return handler->loadingFilePath().isEmpty(); }, 60000);
    }

    // A colour image with a different value in every pixel, so that a copy shows where it came from.
    static ZuImage* gradient(const QSize& size, int seed)
    {
        auto* image = new ZuImage(size.width(), size.height(), 3, ZuImage::Depth8);
        for (int y = 0; y < size.height(); ++y) {
            uchar* line = image->getScanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                line[3 * x] = uchar(x + seed);
                line[3 * x + 1] = uchar(y * 3 + seed);
                line[3 * x + 2] = uchar((x ^ y) + seed);
            }
        }
        return image;
    }

    // The main medium: a gradient image of that size, shown by the main editor.
    static void showMain(const QSize& size)
    {
        ZuImageTools::setImageAsNewMedia(gradient(size, 7), QPointF(), 1.0, QStringLiteral("main"));
        ZuGsEditor::getInstance()->refreshImage(0, true);
    }

    // A gradient image file of that size in the folder.
    static QString writeFile(const QTemporaryDir& dir, const QString& name, const QSize& size)
    {
        const QString path = dir.filePath(name);
        std::unique_ptr<ZuImage> image(gradient(size, 40));
        return image->saveImage(path) ? path : QString();
    }

    QUndoStack undo;
    TaSplitViewHandler* handler = nullptr;

private:
    QGridLayout* m_grid;
    QSplitter* m_splitter;
    QFrame* m_imageWindow;
    TaZuGsView* m_view;
};
