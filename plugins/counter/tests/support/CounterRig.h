#pragma once

#include "TaCounterCord.h"
#include "TaCounterTool.h"
#include "TaGsCountMark.h"
#include "TaGsManipCounter.h"
#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"
#include "ZUKernelImage.h"
#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuMediaInfo.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The counting tool as the program sets it up, without the program: a profile in a data folder
// of its own, the editor in a scene shown one to one by a view, the tool entry and panel in a
// bare main window, the manipulator as the editor's override manipulator on the main undo stack,
// and a still of a chosen size and calibration. Clicks go through the view as real mouse events.
class CounterRig
{
public:
    QTemporaryDir dataDir;
    QGraphicsScene scene;
    QGraphicsView view;
    QUndoStack undo;
    TaGuiMainWindowBase window;
    TaToolBase* tool = nullptr;
    TaCounterTool* panel = nullptr;
    std::unique_ptr<TaGsManipCounter> manipulator;

    CounterRig()
    {
        qputenv("ORVANTA_DATA_DIR", dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("CounterTest"), 2, 3, 0, 1,
                                  QStringLiteral("COUNTER TEST"), false);
        renewProfile();
        scene.addItem(editor());
        editor()->addEditorWindow();
        editor()->setUndoStack(&undo);
        view.setScene(&scene);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(1200, 1000);
    }
    ~CounterRig()
    {
        manipulator.reset();
        ZuAppSettings::setProfile(nullptr);
    }
    CounterRig(const CounterRig&) = delete;
    CounterRig& operator=(const CounterRig&) = delete;

    static ZuGsEditor* editor() { return ZuGsEditor::getInstance(); }
    static ZuKernelData* kernel() { return ZuKernelData::getInstance(); }

    void renewProfile()
    {
        ZuAppSettings::setProfile(nullptr);
        const QString file = dataDir.filePath(QStringLiteral("current.ini"));
        QFile::remove(file);
        ZuAppSettings::setProfile(new QSettings(file, QSettings::IniFormat));
        ZuAppSettings::resetToMainGroup();
    }

    // The panel and the manipulator anew, the manipulator as the editor's override.
    void createTool()
    {
        manipulator.reset();
        delete tool;
        tool = new TaToolBase(&window, QIcon(), QStringLiteral("Counter"), QStringLiteral("Counter"), false);
        panel = new TaCounterTool;
        tool->setGuiWidget(panel);
        manipulator = std::make_unique<TaGsManipCounter>(tool, panel, &undo);
        editor()->setOverrideManipulator(manipulator.get());
    }

    // Everything back to an empty still: no objects, no commands, no selection.
    void reset()
    {
        editor()->setCurrentObject(nullptr, false);
        undo.clear();
        kernel()->clearObjects(true);
        renewProfile();
        createTool();
    }

    // A still of the given size; an area rectangle makes only that part the image area.
    static void loadStill(const QSize& size, double umPerPixel, const QRect& area = QRect())
    {
        auto* image = new ZUKernelImage(size.width(), size.height(), 3, ZuImage::Depth8);
        if (!area.isNull())
            image->setLimit(area);
        kernel()->setImage(image);
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(size, 1.0, QString());
        if (umPerPixel > 0)
            info.setUmPerPixel(umPerPixel, umPerPixel);
        kernel()->setMediaInfo(info);
        editor()->setEditorWindowVariableSize(true);
        editor()->setScale(1.0);
        editor()->setPos(QPointF(0, 0));
    }

    // A real click of the view at a point of the image.
    void click(const QPointF& imagePos, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = view.mapFromScene(editor()->mapToScene(imagePos));
        QTest::mouseClick(view.viewport(), button, Qt::NoModifier, at);
    }

    int counterOf(const ZuGsObject* object) const { return manipulator->getObjectIdx(object); }
    QList<TaGsCountMark*> marks(int counter) const { return manipulator->counters().value(counter); }
    TaGsCountMark* currentMark() const { return qobject_cast<TaGsCountMark*>(editor()->getCurrentObject()); }
    static QPolygon storedCord(int counter)
    {
        const ZuKernelObjectData* data = kernel()->getObject(TaGsManipCounter::kKernelType, counter);
        return data ? data->getParameter(TaGsManipCounter::kParamCord).value<QPolygon>() : QPolygon();
    }
    QStringList displayValues(int counter) const
    {
        QStringList values;
        for (const TaGsCountMark* mark : marks(counter))
            values << mark->getDisplayValue();
        return values;
    }

    // The marks are those of the kernel: the same counters, a mark per pair at its position.
    QString mismatch() const
    {
        const QMap<int, ZuKernelObjectData*>& stored = kernel()->getObjectsOfType(TaGsManipCounter::kKernelType);
        if (stored.keys() != manipulator->counters().keys())
            return QStringLiteral("counters differ");
        const QPoint origin = kernel()->getImageAreaOrigin();
        for (int counter : stored.keys()) {
            const QList<QPointF> positions = TaCounterCord::decode(storedCord(counter), origin);
            const QList<TaGsCountMark*> shown = marks(counter);
            if (positions.size() != shown.size())
                return QStringLiteral("counter %1: %2 pairs, %3 marks").arg(counter).arg(positions.size()).arg(shown.size());
            for (int i = 0; i < shown.size(); ++i) {
                const QPointF at = shown.at(i)->pos();
                if (QPoint(int(at.x()), int(at.y())) != positions.at(i).toPoint())
                    return QStringLiteral("counter %1: mark %2 elsewhere").arg(counter).arg(i);
            }
        }
        return QString();
    }
};
