// The clip exporter on a medium held in memory and writers that keep what they are given: how it
// finds writers and compressors, the frames it writes with their time stamps, and how it ends on
// a cancel, a missing frame, a failed start and a failed frame.
#include "CmdChangeFrame.h"
#include "FakeVideoWriter.h"
#include "TaClipExporter.h"
#include "TestMedium.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// Serves as the size of the medium and, by default, of the export, so frames need resizing only
// where a test asks for another size.
const QSize kSize(96, 64);

using Compressors = QList<TaClipExporter::Compressor>;

// Builds the entry expected from listCompressors, which carries the code as a number and not as a
// FourCC.
TaClipExporter::Compressor compressor(const char* name, const char* code)
{
    return TaClipExporter::Compressor{QString::fromLatin1(name), FourCC(code).value()};
}

} // namespace

// Lets a list of compressors be a column of test data. It has to stand outside the unnamed
// namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(TaClipExporter::Compressor)

class TestClipExporter : public QObject
{
    Q_OBJECT

private:
    // The exporter moves the medium by pushing frame changes here, so the number of commands tells
    // how many steps an export took.
    QUndoStack m_stack;

    // The keys mix small and capital letters on purpose, so that lookups can be tested with the
    // path and the table differing in case either way. The order of the entries is the order
    // expected in the lists.
    static iZuVideoWriter::FormatTable table()
    {
        return {{QStringLiteral("tst"), {{QStringLiteral("Fast"), FourCC("fast")}, {QStringLiteral("Small"), FourCC("smal")}}},
                {QStringLiteral("TWO"), {{QStringLiteral("Second"), FourCC("scnd")}}},
                {QStringLiteral("other"), {{QStringLiteral("Other"), FourCC("othr")}}}};
    }

    // An exporter opened for the range on the fake writer's "Fast" compressor.
    static ZuAppStatus prepare(TaClipExporter& exporter, qint64 start, qint64 end, double framesPerSecond = 25.0,
                               const QSize& size = kSize)
    {
        // Name and code must both belong to one entry of the table under "tst", or no writer is
        // found. The fake writer keeps its frames in memory, so the directory does not have to
        // exist.
        return exporter.setExportData(QStringLiteral("Fast"), QStringLiteral("/nowhere/clip.tst"), start, end,
                                      size.width(), size.height(), framesPerSecond, 1000000, FourCC("fast"));
    }

private slots:
    // QtTest calls this before each row as well as before each test, so the command counts start
    // at zero every time. Clearing drops the commands without undoing them; the tests set the
    // medium's position by installing a new one.
    void init() { m_stack.clear(); }

    void compressorsOfThePathsSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Compressors>("expected");
        const Compressors first{compressor("Fast", "fast"), compressor("Small", "smal")};
        QTest::newRow("suffix as in the table") << "clip.tst" << first;
        QTest::newRow("suffix in capitals") << "clip.TST" << first;
        // The table has this suffix as "TWO", the path in small letters.
        QTest::newRow("table key in capitals") << "clip.two" << Compressors{compressor("Second", "scnd")};
        QTest::newRow("nobody writes it") << "clip.xyz" << Compressors{};
        QTest::newRow("no suffix") << "clip" << Compressors{};
    }

    void compressorsOfThePathsSuffix()
    {
        QFETCH(QString, path);
        QFETCH(Compressors, expected);
        // The provider is handed to nobody: being constructed is enough for the exporter's static
        // functions to find it. It must stay in scope as long as its writers are looked up.
        FakeWriterProvider provider(table());
        QCOMPARE(TaClipExporter::listCompressors(path), expected);
    }

    void compressorsOfEveryWriterInOrder()
    {
        FakeWriterProvider first(table());
        FakeWriterProvider second({{QStringLiteral("tst"), {{QStringLiteral("Later"), FourCC("late")}}}});
        // The dot in the directory name must not be taken for the start of the suffix. The entries
        // come provider by provider, in the order the providers were made, and within each in
        // table order.
        QCOMPARE(TaClipExporter::listCompressors("a/b.c/clip.tst"),
                 (Compressors{compressor("Fast", "fast"), compressor("Small", "smal"), compressor("Later", "late")}));
    }

    void writerLookup_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::newRow("name and code") << "clip.tst" << "Small" << "smal" << true;
        QTest::newRow("suffix in capitals") << "clip.TST" << "Small" << "smal" << true;
        QTest::newRow("table key in capitals") << "clip.two" << "Second" << "scnd" << true;
        // Name and code both exist for this suffix but belong to different compressors. A match on
        // just one of them would choose the wrong codec.
        QTest::newRow("name of another code") << "clip.tst" << "Small" << "fast" << false;
        QTest::newRow("code under another name") << "clip.tst" << "Quick" << "fast" << false;
        // The entry exists in the same provider, under another suffix, so the search has to stay
        // within the path's own suffix.
        QTest::newRow("another suffix's compressor") << "clip.tst" << "Other" << "othr" << false;
        QTest::newRow("no writer for the suffix") << "clip.xyz" << "Fast" << "fast" << false;
    }

    void writerLookup()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(bool, found);
        FakeWriterProvider provider(table());
        // No undo stack is given, as choosing and opening a writer moves no frames.
        TaClipExporter exporter;
        const ZuAppStatus status = exporter.setExportData(name, path, 2, 9, 320, 240, 30.0, 1234567, FourCC::fromString(code));
        // The lookup fails with a status of the exporter's own, and a writer that was handed out
        // during the search must not have been opened.
        if (!found) {
            QCOMPARE(status.getCategory(), ZuAppStatus::Error);
            QCOMPARE(status.getCode(), -1);
            QCOMPARE(status.getMessage(), QString("Cannot find video writer for the selected format"));
            QCOMPARE(status.getSource(), QString("TaClipExporter::setExportData"));
            for (const auto& writer : provider.handedOut)
                QVERIFY(writer->openings.isEmpty());
            // The checks below hold only for a writer that was found.
            return;
        }
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        // A single writer is asked for and opened once, with the settings passed through
        // unchanged; the rate of 30.0 becomes the fraction 30/1.
        QCOMPARE(provider.handedOut.size(), 1);
        const QList<FakeVideoWriter::Opening>& openings = provider.last()->openings;
        QCOMPARE(openings.size(), 1);
        QCOMPARE(openings[0].file, path);
        QCOMPARE(openings[0].size, QSize(320, 240));
        QCOMPARE(openings[0].rate, qMakePair(30, 1));
        QCOMPARE(openings[0].bitRate, quint64(1234567));
        QCOMPARE(openings[0].codec, FourCC::fromString(code));
        QCOMPARE(openings[0].flags, 0);
        QCOMPARE(openings[0].compressor, name);
    }

    void openRefusalIsTheWritersStatus()
    {
        FakeWriterProvider provider(table());
        // The hook is applied to a writer as it is handed out, before the exporter opens it. A
        // refusal has to be arranged here, since setExportData does both in one call.
        provider.prepare = [](FakeVideoWriter& writer) { writer.refusedCompressor = QStringLiteral("Small"); };
        TaClipExporter exporter;
        const ZuAppStatus status =
            exporter.setExportData("Small", "clip.tst", 0, 1, 64, 64, 25.0, 1000000, FourCC("smal"));
        // The text comes from the fake writer. The exporter passes it on and does not replace it
        // with its own message about a missing writer.
        QCOMPARE(status.getMessage(), QString("refused"));
    }

    void aNewChoiceFinishesTheWriterBefore()
    {
        FakeWriterProvider provider(table());
        TaClipExporter exporter;
        QVERIFY(prepare(exporter, 0, 1).isOk());
        // The second choice replaces a writer that is open but was never run. That one is finished
        // once, while the new one stays open for a later run.
        QVERIFY(prepare(exporter, 0, 1).isOk());
        QCOMPARE(provider.handedOut.size(), 2);
        QCOMPARE(provider.handedOut[0]->finishes, 1);
        QCOMPARE(provider.handedOut[1]->finishes, 0);
    }

    void rateBelowOneFramePerSecond_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("opened");
        QTest::addColumn<qint64>("durationUs");
        QTest::newRow("25") << 25.0 << 25 << qint64(40000);
        QTest::newRow("30") << 30.0 << 30 << qint64(33333);
        // The writer is opened with the whole part of the rate, but durations follow the exact
        // one: 1000000 / 29.97 is 33366.7, cut to 33366. With 29 it would be 34482.
        QTest::newRow("29.97") << 29.97 << 29 << qint64(33366);
        QTest::newRow("none") << 0.0 << 1 << qint64(1000000);
        QTest::newRow("negative") << -5.0 << 1 << qint64(1000000);
    }

    // Time stamps and durations follow the rate; a rate below 1 counts as 1, so nothing divides
    // by zero and the writer is given a rate it can write.
    void rateBelowOneFramePerSecond()
    {
        QFETCH(double, asked);
        QFETCH(int, opened);
        QFETCH(qint64, durationUs);
        installNumberedMedium(10, 25.0, kSize);
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 0, 2, asked).isOk());
        // The rate is already fixed when setExportData opens the writer, so it can be checked
        // before the run.
        QCOMPARE(provider.last()->openings[0].rate, qMakePair(opened, 1));
        QVERIFY(exporter.run(false));
        const QList<FakeVideoWriter::Frame>& frames = provider.last()->frames;
        QCOMPARE(frames.size(), 3);
        for (int k = 0; k < frames.size(); ++k) {
            QCOMPARE(frames[k].durationUs, durationUs);
            // Each time stamp is worked out from the frame's index and not by adding up cut
            // durations. At 29.97 the third frame is at 66733, while two durations of 33366 add up
            // to 66732; over a long clip such differences would grow.
            QCOMPARE(frames[k].timeUs, qint64(k * 1000000.0 / qMax(1.0, asked)));
        }
    }

    void rangesForwardsAndBackwards_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<int>>("written");
        QTest::addColumn<QList<qint64>>("moves");
        QTest::newRow("forwards from elsewhere") << 0 << 3 << 6 << QList<int>{3, 4, 5, 6} << QList<qint64>{3, 4, 5, 6};
        // The medium already shows frame 3, so that frame is written as it stands and the first
        // step goes to 4. Waiting for an announcement here would wait for one that no step causes.
        QTest::newRow("forwards from the start") << 3 << 3 << 6 << QList<int>{3, 4, 5, 6} << QList<qint64>{4, 5, 6};
        QTest::newRow("backwards") << 0 << 20 << 15 << QList<int>{20, 19, 18, 17, 16, 15}
                                   << QList<qint64>{20, 19, 18, 17, 16, 15};
        // The whole export takes place without a step, so it must also end without an
        // announcement.
        QTest::newRow("one frame, shown") << 10 << 10 << 10 << QList<int>{10} << QList<qint64>{};
        QTest::newRow("one frame, elsewhere") << 4 << 10 << 10 << QList<int>{10} << QList<qint64>{10};
    }

    void rangesForwardsAndBackwards()
    {
        QFETCH(int, current);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<int>, written);
        QFETCH(QList<qint64>, moves);
        // The medium starts on the row's current frame; the pointer is used to read back which
        // frames it was told to show.
        NumberedKernelImage* medium = installNumberedMedium(30, 25.0, kSize, current);
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, start, end).isOk());
        QVERIFY(exporter.run(false));
        const std::shared_ptr<FakeVideoWriter> writer = provider.last();
        QCOMPARE(writer->numbers(), written);
        QCOMPARE(medium->shown, moves);
        // Each step is one command on the undo stack, and a frame that was already shown adds
        // none.
        QCOMPARE(m_stack.count(), moves.size());
        for (int k = 0; k < writer->frames.size(); ++k) {
            // Time starts at zero with the first frame written, whatever its number in the medium:
            // frame 20 of the backwards range is at 0 and frame 19 at 40000.
            QCOMPARE(writer->frames[k].timeUs, qint64(k) * 40000);
            QCOMPARE(writer->frames[k].size, kSize);
        }
        QCOMPARE(writer->starts, 1);
        QCOMPARE(writer->finishes, 1);
        QCOMPARE(exporter.writtenFrames(), written.size());
        QVERIFY(exporter.skippedFrames().isEmpty());
        // The progress dialog is gone once run returns, so a test that wants to see it has to look
        // while a frame is being written.
        QVERIFY(!exporter.progressDialog());
    }

    // Only the frame the export waits for is written, once: a repeated announcement, and every
    // announcement after the export, leave the file alone.
    void onlyTheAwaitedFrameOnce()
    {
        NumberedKernelImage* medium = installNumberedMedium(30, 25.0, kSize, 0);
        // The second announcement of a frame arrives after the first has already been answered, so
        // the exporter must have stopped waiting for that number by then.
        medium->announceTwice = true;
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 5, 8).isOk());
        QVERIFY(exporter.run(false));
        const std::shared_ptr<FakeVideoWriter> writer = provider.last();
        QCOMPARE(writer->numbers(), (QList<int>{5, 6, 7, 8}));
        // The exporter is still alive here, so a handler left connected would be reached by these
        // signals.
        m_stack.push(new CmdChangeFrame(9));
        // Frame 8 was the last one awaited; its number alone must not be enough to write it again.
        emit ZuSignalCenter::getInstance()->signalFrameReadyStop(8);
        emit ZuSignalCenter::getInstance()->signalProcessedFrameReady(9);
        QCOMPARE(writer->numbers(), (QList<int>{5, 6, 7, 8}));
    }

    void processedFramesFollowTheProcessedSignal()
    {
        NumberedKernelImage* medium = installNumberedMedium(10, 25.0, kSize, 0);
        medium->processedOnly = true;
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 1, 3).isOk());
        // The argument chooses processed frames: the exporter then has to wait for
        // signalProcessedFrameReady and ask the medium for the processed image of each frame.
        QVERIFY(exporter.run(true));
        QCOMPARE(provider.last()->numbers(), (QList<int>{1, 2, 3}));
        QCOMPARE(medium->processedAsked, (QList<bool>{true, true, true}));
    }

    void framesAreResizedToTheExportSize()
    {
        // The medium is 2:1 and the export 4:3, so the exporter fills the size it was given and
        // does not keep proportions itself; that is left to the dialog.
        installNumberedMedium(10, 25.0, QSize(200, 100), 0);
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 0, 1, 25.0, QSize(80, 60)).isOk());
        QVERIFY(exporter.run(false));
        const QList<FakeVideoWriter::Frame>& frames = provider.last()->frames;
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[1].size, QSize(80, 60));
        // Frame 0 is already shown and frame 1 is stepped to, so both ways a frame reaches the
        // writer are covered. The numbers can still be read after the resizing.
        QCOMPARE(provider.last()->numbers(), (QList<int>{0, 1}));
    }

    void progressDialogWhileFramesAreStepped()
    {
        installNumberedMedium(10, 25.0, kSize, 0);
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 2, 5).isOk());
        QStringList seen;
        // The writer exists only after prepare, so the hook is set between prepare and run. It is
        // called for each frame written and reads the dialog as it stands at that moment.
        provider.last()->onFrame = [&exporter, &seen](const FakeVideoWriter::Frame&) {
            QProgressDialog* progress = exporter.progressDialog();
            // A missing dialog adds no entry, and the comparison of the whole list below then
            // fails without a null pointer being used.
            if (!progress)
                return;
            seen << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(progress->windowTitle(), progress->labelText())
                        .arg(progress->value())
                        .arg(progress->maximum())
                        .arg(progress->windowModality() == Qt::ApplicationModal ? "modal" : "modeless");
        };
        QVERIFY(exporter.run(false));
        // The value is the number of frames already written, so it runs from 0 to 3 while the four
        // frames are being taken. The label changes only after a frame is done: during the second
        // frame it still reads "Frame 1 of 4".
        QCOMPARE(seen, (QStringList{"Export|Frame 1 of 4|0|4|modal", "Export|Frame 1 of 4|1|4|modal",
                                    "Export|Frame 2 of 4|2|4|modal", "Export|Frame 3 of 4|3|4|modal"}));
    }

    // A cancel ends the export after the frame in progress; what was written stays.
    void cancelKeepsTheFramesWritten()
    {
        installNumberedMedium(30, 25.0, kSize, 0);
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 2, 20).isOk());
        // The click comes from inside the writing of frame 5, the way an operator's click may
        // arrive during an export. The button is found as the dialog's push button, so no text has
        // to match.
        provider.last()->onFrame = [&exporter](const FakeVideoWriter::Frame& frame) {
            if (frame.number == 5)
                exporter.progressDialog()->findChild<QPushButton*>()->click();
        };
        QVERIFY(exporter.run(false));
        QVERIFY(exporter.wasCancelled());
        // Frame 5, during which the cancel came, is kept, and the writer is still finished so that
        // the file is complete.
        QCOMPARE(provider.last()->numbers(), (QList<int>{2, 3, 4, 5}));
        QCOMPARE(provider.last()->finishes, 1);
        // The four steps are 2, 3, 4 and 5; after the cancel the medium is not moved on to 6.
        QCOMPARE(m_stack.count(), 4);
    }

    // A frame the kernel never announces is missing after its wait; the others are written and
    // the export names it. Announced late, after the export, it reaches nothing.
    void frameThatNeverComesIsSkipped()
    {
        NumberedKernelImage* medium = installNumberedMedium(10, 25.0, kSize, 0);
        // The last frame of the range is the one held back, so the export has to end by its wait
        // running out and not by a later frame arriving.
        medium->dropped = {4};
        FakeWriterProvider provider(table());
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 2, 4).isOk());
        QElapsedTimer waited;
        waited.start();
        // A missing frame does not make the export fail; it is reported through skippedFrames.
        QVERIFY(exporter.run(false));
        // The wait must run its full length. The 50 ms leave room for a timer that fires slightly
        // early.
        QVERIFY(waited.elapsed() >= TaClipExporter::kFrameWaitMs - 50);
        QCOMPARE(provider.last()->numbers(), (QList<int>{2, 3}));
        QCOMPARE(exporter.skippedFrames(), QList<qint64>{4});
        QCOMPARE(provider.last()->finishes, 1);
        // The number matches the frame that was awaited last, so this would be written if the
        // handler were still connected or the wait still open.
        emit ZuSignalCenter::getInstance()->signalFrameReadyStop(4);
        QCOMPARE(provider.last()->numbers(), (QList<int>{2, 3}));
    }

    void failedStartWritesNothing()
    {
        NumberedKernelImage* medium = installNumberedMedium(10, 25.0, kSize, 0);
        FakeWriterProvider provider(table());
        provider.prepare = [](FakeVideoWriter& writer) { writer.failStart = true; };
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 2, 4).isOk());
        QVERIFY(!exporter.run(false));
        // The writer is finished even though it never started, and the medium has not been moved:
        // starting comes before the first step.
        QCOMPARE(provider.last()->finishes, 1);
        QVERIFY(provider.last()->frames.isEmpty());
        QVERIFY(medium->shown.isEmpty());
        QVERIFY(!exporter.progressDialog());
    }

    // A frame the writer cannot take ends the export as failed: no further frame is stepped to,
    // and a later announcement reaches nothing.
    void failedFrameEndsTheExport()
    {
        NumberedKernelImage* medium = installNumberedMedium(30, 25.0, kSize, 0);
        FakeWriterProvider provider(table());
        // The value counts from zero within the export and is not a frame number of the medium:
        // index 2 of the range 1 to 9 is frame 3.
        provider.prepare = [](FakeVideoWriter& writer) { writer.failFrame = 2; };
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, 1, 9).isOk());
        QVERIFY(!exporter.run(false));
        QCOMPARE(provider.last()->numbers(), (QList<int>{1, 2}));
        // Frame 3 was stepped to before the writer refused it, so it is among the frames shown but
        // not among those written. Frame 4 is not asked for.
        QCOMPARE(medium->shown, (QList<qint64>{1, 2, 3}));
        QCOMPARE(provider.last()->finishes, 1);
        QVERIFY(!exporter.progressDialog());
    }

    void noWriterNoExport()
    {
        installNumberedMedium(10, 25.0, kSize, 0);
        TaClipExporter exporter(&m_stack);
        QCOMPARE(exporter.setExportData("Fast", "clip.xyz", 0, 3, 64, 64, 25.0, 1000000, FourCC("fast")).getCategory(),
                 ZuAppStatus::Error);
        // After a failed choice there is no writer, and run has to return before it touches the
        // undo stack.
        QVERIFY(!exporter.run(false));
        QCOMPARE(m_stack.count(), 0);
    }
};

// The progress dialog is a widget, and waiting for a frame relies on timers, so the tests need a
// full application object.
QTEST_MAIN(TestClipExporter)
#include "tst_ClipExporter.moc"
