// The "Video Export" dialog on a medium held in memory: what it starts with, how size and frame
// choices follow each other and the medium, and what it tells the operator when a compressor or
// the export fails.
#include "CmdChangeFrame.h"
#include "FakeVideoWriter.h"
#include "TaClipExporter.h"
#include "TaGuiClipExport.h"
#include "TaQuestionBox.h"
#include "TestMedium.h"

#include "ZuDisplayText.h"

#include <QUndoStack>
#include <QtTest>

namespace {

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

// Tests choose by position: "Fast" is entry 0, the one the dialog falls back to, and "Broken" is
// entry 1.
iZuVideoWriter::FormatTable fakeTable()
{
    return {{QStringLiteral("tst"), {{QStringLiteral("Fast"), FourCC("fast")}, {QStringLiteral("Broken"), FourCC("brkn")}}}};
}

} // namespace

// Each test installs a medium and, where needed, a writer provider, and only then builds the
// dialog, which reads both while it is constructed. From there the tests work its controls and
// compare them with the medium, the undo stack, the fake writer and the message boxes caught. The
// kernel is one object shared by all tests, so what a test changes there lasts until it is set
// again.
class TestGuiClipExport : public QObject
{
    Q_OBJECT

private:
    QUndoStack m_stack;
    // Title and text of each message box the dialog would have shown, in order.
    QStringList m_boxes;

    // The default path has the suffix of the fake table, so a provider made beforehand fills the
    // compressor list. The undo stack is set after construction, and the caller owns the dialog.
    std::unique_ptr<TaGuiClipExport> dialog(const QString& path = QStringLiteral("clip.tst"))
    {
        auto made = std::make_unique<TaGuiClipExport>(path);
        made->setUndoStack(&m_stack);
        return made;
    }

private slots:
    void initTestCase()
    {
        // Answers each question at once, where a real box would wait for a click and hold up the
        // run. It stays in place for all tests and records into a member, which init empties.
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_boxes << question.title + ": " + question.text;
            return QMessageBox::Ok;
        });
    }

    void init()
    {
        m_boxes.clear();
        m_stack.clear();
        // One test switches the display mode to 1; without this the kernel would keep it for the
        // tests after it.
        kernel()->setDisplayMode(0);
    }

    void startsFromTheMedium()
    {
        // Frame 7 is current and the rate is not whole, so the start frame and the cut from 29.97
        // to 29 can be told from plain defaults.
        installNumberedMedium(40, 29.97, QSize(1920, 1080), 7);
        FakeWriterProvider provider(fakeTable());
        auto d = dialog();
        Ui::TaGuiClipExportData& ui = d->form();
        QCOMPARE(d->windowTitle(), QString("Video Export"));
        QCOMPARE(d->size(), QSize(380, 297));
        QCOMPARE(ui.theSBWidth->value(), 1920);
        QCOMPARE(ui.theSBHeight->value(), 1080);
        QCOMPARE(ui.theSBWidth->maximum(), 4096);
        // The limit keeps the image's proportions at the largest width: 4096 * 1080 / 1920 = 2304.
        QCOMPARE(ui.theSBHeight->maximum(), 2304);
        QCOMPARE(ui.theSBFps->value(), 29);
        QVERIFY(ui.theRBStart->isChecked());
        QVERIFY(ui.theSBStart->isEnabled());
        // Only the box of the checked end can be edited; the radio buttons decide which.
        QVERIFY(!ui.theSBEnd->isEnabled());
        QCOMPARE(ui.theSBStart->value(), 7);
        // Frames count from zero, so the last of 40 is 39.
        QCOMPARE(ui.theSBStart->maximum(), 39);
        QCOMPARE(ui.theSBEnd->value(), 39);
        QCOMPARE(ui.theSBEnd->maximum(), 39);
        QCOMPARE(ui.theSlFrame->value(), 7);
        QCOMPARE(ui.theSlFrame->maximum(), 39);
        QCOMPARE(ui.theCBCompressor->count(), 2);
        QCOMPARE(ui.theCBCompressor->itemText(0), QString("Fast"));
        // The item carries the compressor's code as a number, which the export needs together with
        // the name.
        QCOMPARE(ui.theCBCompressor->itemData(0).toUInt(), FourCC("fast").value());
        QCOMPARE(ui.theCBQuality->currentText(), QString("Medium"));
        QCOMPARE(ui.theCBQuality->itemData(2).toDouble(), 1.5);
        QVERIFY(ui.thePBOk->isEnabled());
        // Building the dialog moves nothing.
        QCOMPARE(m_stack.count(), 0);
    }

    // An image larger than the form's own limits starts at its full size.
    void largeImageStartsAtItsSize()
    {
        installNumberedMedium(3, 25.0, QSize(6000, 4000));
        auto d = dialog();
        QCOMPARE(d->form().theSBWidth->maximum(), 6000);
        QCOMPARE(d->form().theSBHeight->maximum(), 4000);
        // A spin box cuts a value to its maximum, so the limits must be raised before the size is
        // filled in, or the width would start at a smaller limit.
        QCOMPARE(d->form().theSBWidth->value(), 6000);
        QCOMPARE(d->form().theSBHeight->value(), 4000);
    }

    void nothingToExportWithoutFrames()
    {
        // Without frames the last frame would be -1; the box stays at 0 and the export button is
        // disabled instead.
        installNumberedMedium(0, 25.0, QSize(64, 48));
        auto d = dialog();
        QVERIFY(!d->form().thePBOk->isEnabled());
        QCOMPARE(d->form().theSBEnd->maximum(), 0);
        ZuMediaInfo still = ZuMediaInfo::createImageInfo(QSize(64, 48), 1.0, QString());
        kernel()->setMediaInfo(still);
        // A still image has no frame rate, so the box starts at 25.
        QCOMPARE(dialog()->form().theSBFps->value(), 25);
        QVERIFY(!dialog()->form().thePBOk->isEnabled());
    }

    void keepingProportions()
    {
        installNumberedMedium(3, 25.0, QSize(1920, 1080));
        auto d = dialog();
        Ui::TaGuiClipExportData& ui = d->form();
        ui.theSBHeight->setValue(500);
        // The width follows the height here, and the height follows the width below. The two boxes
        // set each other, so a change made by the dialog must not start another round that alters
        // the typed value.
        QCOMPARE(ui.theSBWidth->value(), 888);
        ui.theSBWidth->setValue(1280);
        QCOMPARE(ui.theSBHeight->value(), 720);
        ui.theChBAspect->setChecked(false);
        ui.theSBWidth->setValue(640);
        QCOMPARE(ui.theSBHeight->value(), 720);
        ui.theChBAspect->setChecked(true);
        // Switching proportions on again takes the width as given and works out the height: 640 *
        // 1080 / 1920 = 360.
        QCOMPARE(ui.theSBHeight->value(), 360);
        // Off and on again: the image's own size, and the size boxes follow the switch.
        ui.theBGResize->setChecked(false);
        // The typed 640 x 360 is dropped when resizing is switched off.
        QCOMPARE(ui.theSBWidth->value(), 1920);
        QCOMPARE(ui.theSBHeight->value(), 1080);
        QVERIFY(!ui.theSBWidth->isEnabled());
        QVERIFY(!ui.theChBAspect->isEnabled());
        ui.theBGResize->setChecked(true);
        QVERIFY(ui.theSBWidth->isEnabled());
        QVERIFY(ui.theChBAspect->isEnabled());
    }

    // Without an image area there are no proportions to keep: the sizes stay as typed.
    void noImageNoProportions()
    {
        kernel()->setImage(nullptr);
        // The medium has five frames but neither an image nor an area, so it is the missing image
        // that keeps the export button disabled below.
        kernel()->setMediaInfo(ZuMediaInfo::createVideoInfo(QSize(), 5, 25.0, 1.0, QString(), FourCC(), 0));
        auto d = dialog();
        Ui::TaGuiClipExportData& ui = d->form();
        ui.theSBHeight->setValue(500);
        ui.theSBWidth->setValue(640);
        QCOMPARE(ui.theSBHeight->value(), 500);
        ui.theChBAspect->setChecked(false);
        // Switching proportions on normally works out the height anew; without an area it has to
        // leave it alone.
        ui.theChBAspect->setChecked(true);
        ui.theBGResize->setChecked(false);
        // With no image size to return to, switching resizing off keeps the typed width.
        QCOMPARE(ui.theSBWidth->value(), 640);
        QVERIFY(!ui.thePBOk->isEnabled());
    }

    void bitRateOfTheQuality()
    {
        installNumberedMedium(3, 25.0, QSize(1280, 720));
        auto d = dialog();
        d->form().theCBQuality->setCurrentIndex(2);
        // 1280 * 720 * 25 * 0.15 is 3456000, and the factor 1.5 of the third quality makes it
        // 5184000.
        QCOMPARE(d->exportBitRate(), quint64(5184000));
        // Encoders take even sides: the export rounds down.
        d->form().theChBAspect->setChecked(false);
        // Proportions are switched off first, or the height would change the width again and the
        // two odd values could not be set together.
        d->form().theSBWidth->setValue(1279);
        d->form().theSBHeight->setValue(721);
        QCOMPARE(d->exportSize(), QSize(1278, 720));
    }

    void frameChoicesMoveTheMedium()
    {
        installNumberedMedium(40, 25.0, QSize(64, 48), 0);
        auto d = dialog();
        Ui::TaGuiClipExportData& ui = d->form();
        ui.theSBEnd->setValue(30);
        // Choosing an end frame shows it, though "Start Frame" is the checked side.
        QCOMPARE(kernel()->getCurrentFrameNumber(), qint64(30));
        ui.theSBStart->setValue(35);
        // The start may not lie behind the end when it is typed, so 35 takes the end of 30 along
        // with it.
        QCOMPARE(ui.theSBEnd->value(), 35);
        QCOMPARE(ui.theSlFrame->value(), 35);
        QCOMPARE(kernel()->getCurrentFrameNumber(), qint64(35));

        // The slider with "End Frame" checked moves the end and the medium, not the start.
        ui.theRBEnd->setChecked(true);
        QVERIFY(ui.theSBEnd->isEnabled());
        QVERIFY(!ui.theSBStart->isEnabled());
        ui.theSlFrame->setValue(12);
        QCOMPARE(ui.theSBEnd->value(), 12);
        QCOMPARE(ui.theSBStart->value(), 35);
        QCOMPARE(kernel()->getCurrentFrameNumber(), qint64(12));
        ui.theSBEnd->setValue(20);
        // The reverse case: an end typed before the start of 35 pulls the start down to 20.
        QCOMPARE(ui.theSBStart->value(), 20);
        QCOMPARE(m_stack.count(), 5);
        // The cast holds because only frame changes are pushed on this stack.
        QCOMPARE(static_cast<const CmdChangeFrame*>(m_stack.command(m_stack.count() - 1))->frame(), qint64(20));
    }

    // A frame change of the medium's own (the operator stepping, an undo) moves the checked end
    // of the range; the dialog's own changes do not come back to it.
    void mediumFramesFollowIntoTheRange()
    {
        installNumberedMedium(40, 25.0, QSize(64, 48), 10);
        auto d = dialog();
        Ui::TaGuiClipExportData& ui = d->form();
        ui.theSBEnd->setValue(20);
        m_stack.push(new CmdChangeFrame(25));
        // "Start Frame" is checked, so the start takes the medium's new frame, and the end of 20
        // is moved up with it to keep the range in order.
        QCOMPARE(ui.theSBStart->value(), 25);
        QCOMPARE(ui.theSBEnd->value(), 25);
        QCOMPARE(ui.theSlFrame->value(), 25);
        // From here on the end is the checked side, so the undo steps and the next frame change
        // move it instead of the start.
        ui.theRBEnd->setChecked(true);
        m_stack.undo();
        QCOMPARE(ui.theSBEnd->value(), 25);
        m_stack.undo();
        QCOMPARE(ui.theSBEnd->value(), 20);
        m_stack.push(new CmdChangeFrame(3));
        QCOMPARE(ui.theSBEnd->value(), 3);
        // An end of 3 lies before the start of 25, so the start comes down as well.
        QCOMPARE(ui.theSBStart->value(), 3);
    }

    void compressorThatCannotBeUsed()
    {
        installNumberedMedium(10, 25.0, QSize(64, 48));
        FakeWriterProvider provider(fakeTable());
        provider.prepare = [](FakeVideoWriter& writer) { writer.refusedCompressor = QStringLiteral("Broken"); };
        auto d = dialog();
        Ui::TaGuiClipExportData& ui = d->form();
        ui.theCBCompressor->setCurrentIndex(1);
        // Setting the index from code does not send textActivated, which QComboBox keeps for a
        // choice by the user, so the test sends it itself.
        emit ui.theCBCompressor->textActivated(ui.theCBCompressor->currentText());
        QCOMPARE(m_boxes, QStringList{"Invalid compression: Cannot use selected compressor. Media type can be incompatible."});
        QCOMPARE(ui.theCBCompressor->currentIndex(), 0);
        // The last writer handed out is still the one that was tried with "Broken": falling back
        // to the first entry does not start another trial.
        QCOMPARE(provider.last()->openings.size(), 1);
        // The trial uses a fixed rate, not the form's, which would be 64 * 48 * 25 * 0.15 = 11520.
        QCOMPARE(provider.last()->openings[0].bitRate, quint64(4000000));
        QCOMPARE(provider.last()->openings[0].codec, FourCC("brkn"));

        m_boxes.clear();
        d->slotCompressorActivated(ui.theCBCompressor->currentText());
        QVERIFY(m_boxes.isEmpty());
        // A new writer was asked for, and its first opening is with "Fast".
        QCOMPARE(provider.last()->openings[0].compressor, QString("Fast"));
    }

    void exportWithTheChosenSettings()
    {
        installNumberedMedium(40, 25.0, QSize(128, 96), 0);
        // The mode has to be set before the export begins, as it decides whether frames are taken
        // before or after processing.
        kernel()->setDisplayMode(1);
        FakeWriterProvider provider(fakeTable());
        auto d = dialog();
        Ui::TaGuiClipExportData& ui = d->form();
        ui.theSBStart->setValue(4);
        ui.theRBEnd->setChecked(true);
        ui.theSBEnd->setValue(6);
        ui.theSBFps->setValue(10);
        // With proportions kept, the height becomes 65 * 96 / 128 = 48.75, cut to 48. The export
        // then rounds the odd width down to 64.
        ui.theSBWidth->setValue(65);
        // The export runs inside the click, so its result can be checked as soon as this returns.
        ui.thePBOk->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(m_boxes.isEmpty());
        const std::shared_ptr<FakeVideoWriter> writer = provider.last();
        QCOMPARE(writer->numbers(), (QList<int>{4, 5, 6}));
        const FakeVideoWriter::Opening& opening = writer->openings.last();
        QCOMPARE(opening.size, QSize(64, 48));
        QCOMPARE(opening.rate, qMakePair(10, 1));
        // Worked out from the rounded width of 64 and the chosen rate of 10, with the medium
        // quality adding no factor: 4608.
        QCOMPARE(opening.bitRate, quint64(64 * 48 * 10 * 0.15));
        QCOMPARE(opening.compressor, QString("Fast"));
        // At 10 frames per second the third frame starts after 2 * 100000 microseconds.
        QCOMPARE(writer->frames.last().timeUs, qint64(200000));
        // Display mode 1: the frames after the image filters.
        QCOMPARE(static_cast<NumberedKernelImage*>(kernel()->getImage())->processedAsked, (QList<bool>{true, true, true}));
    }

    // A failed export is told, and the dialog follows the medium again.
    void failedExportIsTold()
    {
        installNumberedMedium(40, 25.0, QSize(64, 48), 0);
        FakeWriterProvider provider(fakeTable());
        provider.prepare = [](FakeVideoWriter& writer) { writer.failStart = true; };
        auto d = dialog();
        d->form().thePBOk->click();
        QCOMPARE(m_boxes, QStringList{"Export failed: Export failed to start or terminated unexpectedly. Look into log for "
                                      "details."});
        // The start box moving to 9 shows that the dialog is listening to the medium's frame
        // changes after the failure.
        m_stack.push(new CmdChangeFrame(9));
        QCOMPARE(d->form().theSBStart->value(), 9);
    }

    void noWriterIsAFailedExport()
    {
        installNumberedMedium(40, 25.0, QSize(64, 48), 0);
        auto d = dialog(QStringLiteral("clip.tst"));
        QCOMPARE(d->form().theCBCompressor->count(), 0);
        // The button stays enabled without a compressor, because the medium has frames; the
        // failure is found and told when the export is started.
        d->form().thePBOk->click();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().startsWith("Export failed"));
    }

    void missingFramesAreNamed()
    {
        NumberedKernelImage* medium = installNumberedMedium(40, 25.0, QSize(64, 48), 0);
        medium->dropped = {2};
        FakeWriterProvider provider(fakeTable());
        auto d = dialog();
        // The end is set before the start, which leaves the medium on frame 1. The export writes
        // that without a step and then waits in vain for frame 2.
        d->form().theSBEnd->setValue(3);
        d->form().theSBStart->setValue(1);
        d->form().thePBOk->click();
        QCOMPARE(provider.last()->numbers(), (QList<int>{1, 3}));
        // The frame number goes through the same helper as in the dialog, so the expected text
        // also holds whatever the helper adds around it.
        QCOMPARE(m_boxes, QStringList{"Export incomplete: 1 frame(s) did not arrive in time and are missing from the file: "
                                       + ZuDisplayText::leftToRight(QStringLiteral("2"))});
    }
};

QTEST_MAIN(TestGuiClipExport)
#include "tst_GuiClipExport.moc"
