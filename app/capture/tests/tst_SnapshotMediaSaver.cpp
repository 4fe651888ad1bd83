#include "TaSnapshotMediaSaver.h"

#include "ZuImage.h"

#include <QtTest>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWidget>

class TestSnapshotMediaSaver : public QObject
{
    Q_OBJECT

private slots:
    void writesQueuedEntriesAndStopsWithItsOwner()
    {
        QTemporaryDir dir;
        QUndoStack undoStack;
        auto* mainWindow = new QWidget;
        TaSnapshotMediaSaver::createInstance(&undoStack, mainWindow);
        TaSnapshotMediaSaver* saver = TaSnapshotMediaSaver::instance();
        QVERIFY(saver && saver->isRunning());
        TaSnapshotMediaSaver::createInstance(&undoStack, mainWindow);
        QCOMPARE(TaSnapshotMediaSaver::instance(), saver);

        for (int i = 0; i < 3; ++i) {
            auto* entry = new SaveQueueEntry;
            entry->path = dir.filePath(QStringLiteral("still%1.png").arg(i));
            entry->image = std::make_unique<ZuImage>(64, 48, 3, ZuImage::Depth8);
            QVERIFY(saver->enqueue(entry));
        }
        QVERIFY(!saver->enqueue(nullptr));
        // Destroying the owner stops the worker after the entries already queued.
        delete mainWindow;
        QVERIFY(!TaSnapshotMediaSaver::instance());
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("still%1.png").arg(i))));
    }
};

QTEST_MAIN(TestSnapshotMediaSaver)
#include "tst_SnapshotMediaSaver.moc"
