/*
 * Exercises a rich-text report block from its stored configuration through its editing widget and
 * options pane to the headers, footers and page numbers built on the same widgets. A context comes
 * first, then a configuration that points to it, then a widget that points to the configuration,
 * so they must be destroyed in the reverse order. While a pane is open the widget shows raw ${...}
 * keywords; once the pane is deleted it shows their expanded values. Edits flow from the pane or
 * the cursor into the document and on into the configuration, so the cases compare the visible
 * text, the stored HTML and the number of signals sent.
 */
#include "TaAddLinkDialog.h"
#include "TaEditorToolsList.h"
#include "TaNodeWrapperWidget.h"
#include "TaPageCountWidget.h"
#include "TaPageSectionWidgets.h"
#include "TaPageSectionsCfg.h"
#include "TaReportNode.h"
#include "TaTemplateContext.h"
#include "TaTemplateModel.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeFactory.h"
#include "TaTextDocumentNodeOptionsWidget.h"
#include "TaTextDocumentNodeWidget.h"
#include "support/ReportTestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

namespace {

// Gives the current date as year-month-day, the form in which ${CREATION_DATE_ISO} is expected to
// appear once expanded.
QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// The shown width and the stored picture of an <img> the text block inserted.
struct InsertedPicture
{
    // Stays -1 when the tag was not recognised. The pattern accepts digits only, so no parsed
    // width can be -1 and a width comparison then fails clearly.
    int shownWidth = -1;
    QString style;
    // Null when the tag was not recognised or its data does not decode as a PNG.
    QImage stored;
};

InsertedPicture parsePicture(const QString& html)
{
    // Anchored at both ends, so the HTML must be one single tag with width, style and src in just
    // this order. The space after "base64," lies outside the capture, which leaves plain base64
    // for the decoder.
    static const QRegularExpression pattern(
        "^<img width=\"(\\d+)\" (style=\"[^\"]*\") src=\"data:image/png;base64, ([A-Za-z0-9+/=]+)\"/>$");
    InsertedPicture picture;
    const QRegularExpressionMatch match = pattern.match(html);
    if (!match.hasMatch())
        return picture;
    picture.shownWidth = match.captured(1).toInt();
    picture.style = match.captured(2);
    picture.stored = QImage::fromData(QByteArray::fromBase64(match.captured(3).toLatin1()), "PNG");
    return picture;
}

// Returns the path on success and an empty string when the file could not be saved. The fill is
// needed because a new QImage has uninitialised pixels.
QString writePng(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(path, "PNG") ? path : QString();
}

// A text block of the default page being edited, its options pane open beside it.
struct EditedText
{
    // The text is set before the widget is built, so the widget starts with it and no edit is
    // involved. The pane is opened at once, which leaves the widget in its raw editing state for
    // the whole test. The cast is unchecked and relies on a text widget creating this pane type.
    explicit EditedText(const QString& html = QString())
        : cfg(&context)
    {
        cfg.setText(html);
        widget = std::make_unique<TaTextDocumentNodeWidget>(nullptr, &cfg);
        pane.reset(static_cast<TaTextDocumentNodeOptionsWidget*>(widget->createOptionsWidget(&side, true)));
    }

    // Declaration order matters because members are destroyed in reverse. The pane goes first,
    // while its parent and the edited widget still exist, which also takes it off the child list
    // of side and avoids a second delete. The configuration and context outlive the widget that
    // points to them.
    TaTemplateContext context{nullptr};
    TaTextDocumentNodeCfg cfg;
    std::unique_ptr<TaTextDocumentNodeWidget> widget;
    QWidget side;
    std::unique_ptr<TaTextDocumentNodeOptionsWidget> pane;
};

} // namespace

class TestTextDocumentNode : public QObject
{
    Q_OBJECT

private:
    // Held as a member so that the settings last for the whole run and not for one case.
    ReportSettingsFixture m_settings;

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none runs on unusable settings.
        QVERIFY(m_settings.isValid());
    }

    // Follows one configuration through its life: created empty, saved, loaded, changed, and
    // finally handed back to the factory for a widget.
    void factoryAndConfiguration()
    {
        TaTextDocumentNodeFactory factory;
        QCOMPARE(factory.name(), QString("Text Document"));
        QCOMPARE(factory.displayName(), QString("Text Document"));
        TaTemplateContext context(nullptr);
        std::unique_ptr<TaBaseEditorNodeCfg> cfg(factory.createConfig(&context));
        auto* text = qobject_cast<TaTextDocumentNodeCfg*>(cfg.get());
        QVERIFY(text);
        QCOMPARE(text->text(), QString());
        QJsonObject json;
        QVERIFY(text->saveToJson(json));
        QCOMPARE(json, jsonObject(R"({"text": ""})"));
        // A value of the wrong type and a missing key are both refused; loading does not fall back
        // to an empty text.
        QVERIFY(!text->loadFromJson(jsonObject(R"({"text": 5})")));
        QVERIFY(!text->loadFromJson(jsonObject("{}")));
        QVERIFY(text->loadFromJson(jsonObject(R"({"text": "<p>x</p>"})")));
        QCOMPARE(text->text(), QString("<p>x</p>"));
        // The return value reports a change: setting the same text again gives false, a different
        // one gives true.
        QVERIFY(!text->setText("<p>x</p>"));
        QVERIFY(text->setText("<p>y</p>"));

        std::unique_ptr<TaBaseDisplayWidget> widget(factory.createDisplayWidget(nullptr, text));
        QVERIFY(widget);
        QCOMPARE(widget->displayName(), QString("Text document"));
        QCOMPARE(widget->widgetCount(), 1);
        // The interface pointer is cast to QWidget to show that the block's single widget is the
        // block itself and not a child of it.
        QCOMPARE(widget->widget(0), dynamic_cast<QWidget*>(widget.get()));
        // A configuration of another type yields no widget, so callers of the factory have to
        // expect null.
        TestNodeCfg other(&context);
        QCOMPARE(factory.createDisplayWidget(nullptr, &other), nullptr);
    }

    // Without a page width of its own, the context leaves 724 pixels for the content. The document
    // is laid out at that same width, and the height hint is the resulting document height rounded
    // to a whole pixel.
    void widgetTakesTheContentWidth()
    {
        TaTemplateContext context(nullptr);
        TaTextDocumentNodeCfg cfg(&context);
        cfg.setText("<p>one</p><p>two</p><p>three</p>");
        TaTextDocumentNodeWidget widget(nullptr, &cfg);
        QCOMPARE(widget.width(), 724);
        QCOMPARE(widget.document()->textWidth(), 724.0);
        QCOMPARE(widget.sizeHint().height(), qRound(widget.document()->size().height()));
        QCOMPARE(widget.document()->defaultFont().pixelSize(), 12);
        QCOMPARE(widget.document()->defaultFont().family(), QString("Segoe UI"));

        // A widget built after the change takes its width from the new page: 970 of the 1276
        // pixels are content.
        context.setPageWidth(1276);
        TaTextDocumentNodeWidget wider(nullptr, &cfg);
        QCOMPARE(wider.width(), 970);
    }

    // Shows the switch between the two views of one text. Opening a pane shows the keywords
    // themselves; deleting it expands them again.
    void keywordsShownAndRawWhileEdited()
    {
        TaTemplateContext context(nullptr);
        TaTextDocumentNodeCfg cfg(&context);
        cfg.setText("<p>Made ${CREATION_DATE_ISO} by ${PROGRAM_NAME}</p>");
        TaTextDocumentNodeWidget widget(nullptr, &cfg);
        QCOMPARE(widget.toPlainText(), "Made " + today() + " by Orvanta");

        QWidget side;
        TaBaseOptionsWidget* pane = widget.createOptionsWidget(&side, true);
        QVERIFY(pane);
        QCOMPARE(pane->parentWidget(), &side);
        QCOMPARE(widget.optionsWidget(), pane);
        QCOMPARE(widget.toPlainText(), QString("Made ${CREATION_DATE_ISO} by ${PROGRAM_NAME}"));

        // Deleting the pane is what ends the editing; there is no separate call for it.
        delete pane;
        QCOMPARE(widget.optionsWidget(), nullptr);
        QCOMPARE(widget.toPlainText(), "Made " + today() + " by Orvanta");
        // The expanded date must not find its way into the stored text, or the template would keep
        // that day's date for good.
        QVERIFY(cfg.text().contains("${CREATION_DATE_ISO}"));

        // A pane made while another is open takes over; the older one closing ends nothing.
        TaBaseOptionsWidget* older = widget.createOptionsWidget(&side, true);
        TaBaseOptionsWidget* newer = widget.createOptionsWidget(&side, true);
        // The older pane is deleted first on purpose. If its end closed the editing, the newer
        // pane would be left beside a widget showing expanded values, and further edits would be
        // made to those.
        delete older;
        QCOMPARE(widget.optionsWidget(), newer);
        QCOMPARE(widget.toPlainText(), QString("Made ${CREATION_DATE_ISO} by ${PROGRAM_NAME}"));
        delete newer;
        QCOMPARE(widget.toPlainText(), "Made " + today() + " by Orvanta");
    }

    // Opening and closing a pane must count as no edit at all, even though the widget swaps its
    // visible text twice on the way.
    void editingWithoutChangesModifiesNothing()
    {
        TaTemplateContext context(nullptr);
        TaTextDocumentNodeCfg cfg(&context);
        QWidget side;
        {
            // The text as a text block stores it.
            TaTextDocumentNodeWidget writer(nullptr, &cfg);
            // The starting text is typed through a widget so that it already has the form the
            // document writes. Hand-written HTML would come back in different wording and look
            // like a change. The pane is destroyed before the writer, which ends the editing while
            // the writer still exists.
            std::unique_ptr<TaBaseOptionsWidget> pane(writer.createOptionsWidget(&side, true));
            writer.insertPlainText("Made ${CREATION_DATE_ISO}");
        }
        // Copied after the block has closed, so that whatever the end of editing stores is part of
        // the reference.
        const QString stored = cfg.text();
        TaTextDocumentNodeWidget widget(nullptr, &cfg);
        // Set up after the writer's work, so the counts cover only the opening and closing below.
        QSignalSpy modified(&context, &TaTemplateContext::signalTemplateModified);
        int configChanged = 0;
        connect(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetConfigChanged, this,
                [&configChanged] { ++configChanged; });
        delete widget.createOptionsWidget(&side, true);
        QCOMPARE(cfg.text(), stored);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(configChanged, 0);
    }

    void editsAreStoredAndAnEmptyDocumentStoresNothing()
    {
        TaTemplateContext context(nullptr);
        TaTextDocumentNodeCfg cfg(&context);
        cfg.setText("<p>old</p>");
        TaTextDocumentNodeWidget widget(nullptr, &cfg);
        // Collects the pointers themselves, so one comparison checks both how often the signal
        // came and which configuration it named.
        QVector<const TaBaseEditorNodeCfg*> configChanged;
        connect(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetConfigChanged, this,
                [&configChanged](const TaBaseEditorNodeCfg* changed) { configChanged.append(changed); });
        QSignalSpy modified(&context, &TaTemplateContext::signalTemplateModified);
        QWidget side;
        std::unique_ptr<TaBaseOptionsWidget> pane(widget.createOptionsWidget(&side, false));

        // The insertion has to follow "old"; the check below looks for the joined words.
        widget.moveCursor(QTextCursor::End);
        widget.insertPlainText(" and new ${PROGRAM_NAME}");
        QVERIFY(cfg.text().contains("old and new ${PROGRAM_NAME}"));
        // What is stored is the complete HTML document that Qt writes, not the short fragment that
        // was set at the start.
        QVERIFY(cfg.text().startsWith("<!DOCTYPE HTML"));
        // One insertion gives exactly one notification about the configuration. The modified
        // signal of the context is only required to come at least once.
        QCOMPARE(configChanged, QVector<const TaBaseEditorNodeCfg*>({&cfg}));
        QVERIFY(modified.count() >= 1);

        // A document without text is stored as an empty string and not as the HTML frame Qt would
        // write around nothing. The widget still keeps a height of at least 10 pixels.
        widget.clear();
        QCOMPARE(cfg.text(), QString());
        QVERIFY(widget.minimumHeight() >= 10);
        // Ending the editing must not bring back the old text.
        pane.reset();
        QCOMPARE(widget.toPlainText(), QString());
    }

    // Three widgets made by one model share one header text. An edit in the first has to reach the
    // others, each in its own view: raw where the pane is open, expanded elsewhere.
    void aHeaderEditReachesEveryPage()
    {
        TaTemplateModel model(nullptr, nullptr);
        model.header()->setText("<p>Report ${PROGRAM_NAME}</p>");
        model.setHeaderEnabled(true);
        std::unique_ptr<TaHeaderWidget> first(model.createHeaderWidget());
        std::unique_ptr<TaHeaderWidget> second(model.createHeaderWidget());
        std::unique_ptr<TaHeaderWidget> third(model.createHeaderWidget());
        QCOMPARE(second->toPlainText(), QString("Report Orvanta"));
        // Created after the header was set and enabled, so those changes do not count towards the
        // single status change expected below.
        QSignalSpy status(&model, &TaTemplateModel::signalTemplateStatusChanged);

        QWidget side;
        std::unique_ptr<TaBaseOptionsWidget> pane(first->createOptionsWidget(&side, true));
        first->moveCursor(QTextCursor::End);
        first->insertPlainText(" of ${PROGRAM_VENDOR}");
        QCOMPARE(first->toPlainText(), QString("Report ${PROGRAM_NAME} of ${PROGRAM_VENDOR}"));
        QCOMPARE(second->toPlainText(), QString("Report Orvanta of Pelmora"));
        QCOMPARE(third->toPlainText(), QString("Report Orvanta of Pelmora"));
        QVERIFY(model.isModified());
        QCOMPARE(status.count(), 1);

        pane.reset();
        QCOMPARE(first->toPlainText(), QString("Report Orvanta of Pelmora"));
    }

    void sectionTitlesAndWidth()
    {
        TaTemplateModel model(nullptr, nullptr);
        std::unique_ptr<TaHeaderWidget> header(model.createHeaderWidget());
        std::unique_ptr<TaFooterWidget> footer(model.createFooterWidget());
        QCOMPARE(header->optionsTitle(), QString("Header"));
        QCOMPARE(footer->optionsTitle(), QString("Footer"));
        QCOMPARE(header->displayName(), QString("Text document"));
        // The page gives the section the whole content width of the page.
        header->setFixedWidth(952);
        // A hidden widget receives its resize event only when it is shown, so without this call
        // the document would not yet have followed the new width.
        header->show();
        QCOMPARE(header->document()->textWidth(), 952.0);
        QWidget side;
        std::unique_ptr<TaBaseOptionsWidget> pane(footer->createOptionsWidget(&side, true));
        // The label is looked up by its object name, which makes "sideHeader" a name the pane has
        // to keep.
        QCOMPARE(pane->findChild<QLabel*>("sideHeader")->text(), QString("Footer"));
    }

    // The shown width is the given percentage of 724, cut to whole pixels, and the stored width is
    // at most three times that. For 50 % this is 362 shown and 1086 stored.
    void pictureSizes_data()
    {
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("floatMode");
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<int>("shownWidth");
        QTest::addColumn<QString>("style");
        // Wider than 1086, so the picture is scaled down before it is stored.
        QTest::newRow("3000 at 50 %") << 3000 << 50 << 0 << 1086 << 362 << "style=\"float:none;\"";
        // 800 is below the limit of 1086, so the picture keeps its own width and is not enlarged.
        QTest::newRow("800 at 50 %") << 800 << 50 << 1 << 800 << 362 << "style=\"float:left;\"";
        // Exactly at the limit, where scaling would change nothing.
        QTest::newRow("exactly three times") << 1086 << 50 << 2 << 1086 << 362 << "style=\"float:right;\"";
        // 1 % of 724 is 7.24, shown as 7. The limit follows from the cut value, 3 * 7 = 21, and
        // not from 3 * 7.24.
        QTest::newRow("1 %") << 100 << 1 << 0 << 21 << 7 << "style=\"float:none;\"";
    }

    void pictureSizes()
    {
        QFETCH(int, pictureWidth);
        QFETCH(int, percent);
        QFETCH(int, floatMode);
        QFETCH(int, storedWidth);
        QFETCH(int, shownWidth);
        QFETCH(QString, style);
        QImage picture(pictureWidth, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const InsertedPicture inserted = parsePicture(TaTextDocumentNodeWidget::pictureHtml(picture, 724, percent, floatMode));
        QCOMPARE(inserted.shownWidth, shownWidth);
        QCOMPARE(inserted.style, style);
        QCOMPARE(inserted.stored.width(), storedWidth);
        // Heights are whole pixels, so one pixel of rounding is allowed. For the first row, 30 *
        // 1086 / 3000 = 10.86, which passes as 10 or 11.
        QVERIFY(qAbs(inserted.stored.height() - 30.0 * storedWidth / pictureWidth) <= 1.0);
    }

    // Follows a file from disk into the document, its resources and the stored HTML, with the same
    // width limit as the direct conversion.
    void aPictureFileIsInsertedAtTheCursor()
    {
        QTemporaryDir folder;
        const QString path = writePng(folder.filePath("logo.png"), QSize(3000, 600));
        EditedText text;
        TaTextDocumentNodeWidget& widget = *text.widget;
        QSignalSpy focusBack(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalFocusBackToPageView);

        QVERIFY(widget.insertPicture(path, 50, 0));
        QCOMPARE(focusBack.count(), 1);
        QTextCursor cursor(widget.document());
        // A picture takes up one character in the document, and a cursor reports the format of the
        // character before it, so it has to step past the picture first.
        cursor.movePosition(QTextCursor::NextCharacter);
        const QTextImageFormat image = cursor.charFormat().toImageFormat();
        QVERIFY(image.isValid());
        QCOMPARE(image.width(), 362.0);
        QVERIFY(image.name().startsWith("data:image/png;base64,"));
        // The format holds only a name; the pixels are fetched from the document's resources under
        // that name. The expected height is 600 * 1086 / 3000 = 217.2.
        const QImage stored = widget.document()->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        QCOMPARE(stored.width(), 1086);
        QVERIFY(qAbs(stored.height() - 217) <= 1);
        QVERIFY(text.cfg.text().contains("data:image/png;base64,"));

        // A file that does not exist and a device that is no picture and has no end are both
        // refused. Neither hands the focus back, so the count stays at 1.
        QVERIFY(!widget.insertPicture(folder.filePath("missing.png"), 50, 0));
        QVERIFY(!widget.insertPicture("/dev/zero", 50, 0));
        QCOMPARE(focusBack.count(), 1);
    }

    // A text may name pictures by path, file URL or relative name, but only those carried inside
    // the HTML as data may be shown. The others become the placeholder.
    void onlyDataPicturesAreRead()
    {
        QTemporaryDir folder;
        // This picture really exists and is readable, so getting the placeholder for it proves a
        // refusal and not a failed load. Its 40 x 30 pixels also differ from the 5 x 4 of the data
        // picture.
        const QString local = writePng(folder.filePath("local.png"), QSize(40, 30));
        QImage small(5, 4, QImage::Format_RGB32);
        small.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        const QString dataUrl = "data:image/png;base64, " + QString::fromLatin1(png.toBase64());

        TaTemplateContext context(nullptr);
        TaTextDocumentNodeCfg cfg(&context);
        // Both values go into one arg() call, which replaces the markers in a single pass, so a
        // percent sign in the path cannot be taken for a marker.
        cfg.setText(QStringLiteral("<p><img src=\"%1\"/><img src=\"file://%1\"/><img src=\"/dev/zero\"/>"
                                   "<img src=\"local.png\"/><img src=\"%2\"/></p>"
                                   "<p style=\"background-image: url(/dev/zero)\">text</p>")
                        .arg(local, dataUrl));
        TaTextDocumentNodeWidget widget(nullptr, &cfg);
        // With this base, "local.png" resolves to the existing file. Without it the relative name
        // would fail anyway and the case would prove nothing.
        widget.document()->setBaseUrl(QUrl::fromLocalFile(folder.path() + "/"));
        widget.show();
        QVERIFY(widget.grab().width() > 0); // lays out and paints every picture

        const QImage placeholder = TaTextDocumentNodeWidget::placeholderPicture();
        for (const QString& name : {local, "file://" + local, QString("/dev/zero"), QString("local.png")}) {
            const QVariant resource = widget.document()->resource(QTextDocument::ImageResource, QUrl(name));
            QCOMPARE(resource.value<QImage>(), placeholder);
        }
        const QVariant data = widget.document()->resource(QTextDocument::ImageResource, QUrl(dataUrl));
        QCOMPARE(data.value<QImage>().size(), QSize(5, 4));
    }

    // The limit lies between 57 and 58 on Qt's older weight scale, where normal is 50 and bold is
    // 75.
    void boldFollowsTheWeight_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("57") << 57 << false;
        QTest::newRow("58") << 58 << true;
        QTest::newRow("normal") << 50 << false;
        QTest::newRow("bold") << 75 << true;
    }

    void boldFollowsTheWeight()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        EditedText text;
        TaTextDocumentNodeWidget& widget = *text.widget;
        TaTextDocumentNodeOptionsWidget* options = text.pane.get();
        // Starts the button in the opposite state, so the check passes only if the change of
        // format really reached the pane.
        options->setBold(!bold);
        QTextCharFormat format;
        format.setFontWeight(weight);
        widget.mergeCurrentCharFormat(format);
        QCOMPARE(options->boldButton()->isChecked(), bold);
    }

    // Runs the pane's controls against a full selection and reads the result back from the widget.
    void paneButtonsFormatTheText()
    {
        EditedText text("<p>some text</p>");
        TaTextDocumentNodeWidget& widget = *text.widget;
        TaTextDocumentNodeOptionsWidget* options = text.pane.get();
        QSignalSpy focusBack(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalFocusBackToPageView);
        widget.selectAll();

        options->boldButton()->click();
        QCOMPARE(widget.currentCharFormat().fontWeight(), 75);
        // A second click takes bold away again and returns to weight 50, not to some lighter
        // value.
        options->boldButton()->click();
        QCOMPARE(widget.currentCharFormat().fontWeight(), 50);
        options->italicButton()->click();
        QVERIFY(widget.currentCharFormat().fontItalic());
        options->underlineButton()->click();
        QVERIFY(widget.currentCharFormat().fontUnderline());
        options->alignmentButton(2)->click();
        QCOMPARE(widget.alignment(), Qt::AlignRight);
        options->alignmentButton(2)->click(); // a second click keeps the choice checked
        QVERIFY(options->alignmentButton(2)->isChecked());
        options->alignmentButton(1)->click();
        QCOMPARE(widget.alignment(), Qt::AlignCenter);
        // The four alignment buttons exclude one another: after the click on 1, only that one may
        // be checked.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(options->alignmentButton(i)->isChecked(), i == 1);
        // The sizes are stored as unsigned numbers, hence 18u. findData gives -1 for a missing
        // size, and index 0 is ruled out as well.
        const int index = options->fontSizeCombo()->findData(18u);
        QVERIFY(index > 0);
        options->fontSizeCombo()->setCurrentIndex(index);
        QCOMPARE(widget.currentCharFormat().fontPointSize(), 18.0);
        // Each action returns the focus to the page once: two clicks on bold, one on italic, one
        // on underline, three on alignment and one size make 8. The repeated click on an already
        // checked alignment counts too.
        QCOMPARE(focusBack.count(), 8);
    }

    // The two buttons share one setting with three values, so checking one has to release the
    // other, and clicking the checked one goes back to normal.
    void superscriptThenSubscript()
    {
        EditedText text("<p>x2</p>");
        TaTextDocumentNodeWidget& widget = *text.widget;
        TaTextDocumentNodeOptionsWidget* options = text.pane.get();
        QVector<QTextCharFormat::VerticalAlignment> vertical;
        connect(options, &TaTextDocumentNodeOptionsWidget::signalVAlignmentChanged, this,
                [&vertical](QTextCharFormat::VerticalAlignment alignment) { vertical.append(alignment); });
        widget.selectAll();

        options->superscriptButton()->click();
        QCOMPARE(widget.currentCharFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
        options->subscriptButton()->click();
        QVERIFY(!options->superscriptButton()->isChecked());
        QVERIFY(options->subscriptButton()->isChecked());
        QCOMPARE(options->vAlignment(), QTextCharFormat::AlignSubScript);
        QCOMPARE(widget.currentCharFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
        options->subscriptButton()->click();
        QVERIFY(!options->subscriptButton()->isChecked());
        QCOMPARE(options->vAlignment(), QTextCharFormat::AlignNormal);
        QCOMPARE(widget.currentCharFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
        // Three clicks give three signals. The change from superscript to subscript goes straight
        // across, with no AlignNormal in between.
        QCOMPARE(vertical, QVector<QTextCharFormat::VerticalAlignment>({QTextCharFormat::AlignSuperScript,
                                                                        QTextCharFormat::AlignSubScript,
                                                                        QTextCharFormat::AlignNormal}));
    }

    // The opposite direction to the button tests: moving the cursor has to update the pane.
    void theCursorFormatIsShown()
    {
        EditedText text("<p>plain</p><p align=\"center\" style=\"font-size:16pt; font-style:italic; color:#ff0000;\">"
                        "centred</p><p align=\"justify\"><u>justified</u></p>");
        TaTextDocumentNodeWidget& widget = *text.widget;
        TaTextDocumentNodeOptionsWidget* options = text.pane.get();
        QSignalSpy changed(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetChanged);

        // Blocks are counted from 0, so this is the centred paragraph. The step past its first
        // letter is needed because the cursor takes its format from the character before it.
        QTextCursor cursor(widget.document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::NextCharacter);
        widget.setTextCursor(cursor);
        QVERIFY(options->alignmentButton(1)->isChecked());
        QVERIFY(options->italicButton()->isChecked());
        QCOMPARE(options->fontSize(), 16u);
        QCOMPARE(options->fontSizeCombo()->currentData().toUInt(), 16u);
        QVERIFY(changed.count() >= 1);

        // The third paragraph also checks that states left by the second, italic and centred, are
        // cleared again.
        cursor = QTextCursor(widget.document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::NextCharacter);
        widget.setTextCursor(cursor);
        QVERIFY(options->alignmentButton(3)->isChecked());
        QVERIFY(!options->alignmentButton(1)->isChecked());
        QVERIFY(options->underlineButton()->isChecked());
        QVERIFY(!options->italicButton()->isChecked());
    }

    void insertingATag()
    {
        EditedText text;
        TaTextDocumentNodeWidget& widget = *text.widget;
        TaTextDocumentNodeOptionsWidget* options = text.pane.get();
        QComboBox* tags = options->tagCombo();
        // Six tags and the title at index 0, which is itself an entry of the list.
        QCOMPARE(tags->count(), 7);
        QCOMPARE(tags->itemText(0), QString("Insert tag"));
        QCOMPARE(tags->itemText(4), QString("Program name"));
        QSignalSpy focusBack(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalFocusBackToPageView);

        tags->setCurrentIndex(4);
        // The list returns to its title after each choice. A combo box reports only changes of
        // index, so otherwise the same tag could not be chosen twice in a row.
        QCOMPARE(tags->currentIndex(), 0);
        QCOMPARE(widget.toPlainText(), QString("${PROGRAM_NAME}"));
        QCOMPARE(focusBack.count(), 1);
        // Index 0 is the title and inserts nothing. It also stands for the list's own return to 0,
        // which must not act as a second choice.
        tags->setCurrentIndex(0);
        QCOMPARE(widget.toPlainText(), QString("${PROGRAM_NAME}"));
        QCOMPARE(focusBack.count(), 1);
    }

    void insertingALinkForTheSelection()
    {
        EditedText text("<p>see here now</p>");
        TaTextDocumentNodeWidget& widget = *text.widget;
        TaTextDocumentNodeOptionsWidget* options = text.pane.get();
        QTextCursor cursor(widget.document());
        // Positions lie between characters: in "see here now", 4 is before the h and 8 after the
        // last e, so exactly "here" is selected.
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        widget.setTextCursor(cursor);

        QString titleShown;
        bool addressHadFocus = false;
        // Arranged before the click, because the dialog is modal and the click returns only after
        // it has closed. The captured locals are read afterwards.
        whenModal<TaAddLinkDialog>([&](TaAddLinkDialog* dialog) {
            titleShown = dialog->form().titleInput->text();
            addressHadFocus = dialog->focusWidget() == dialog->form().urlInput;
            // The ampersand and the quotes have a meaning in HTML. They must survive the insertion
            // unchanged and not end the attribute early.
            dialog->form().urlInput->setText("http://example.org/?a=1&b=\"2\"");
            dialog->accept();
        });
        options->linkButton()->click();
        QCOMPARE(titleShown, QString("here"));
        QVERIFY(addressHadFocus);
        // A space is inserted after the link, in addition to the one already there, hence the two
        // spaces before "now".
        QCOMPARE(widget.toPlainText(), QString("see here  now"));
        QTextCursor link(widget.document());
        // Position 5 is just behind the h, so the format read is that of the link's first letter.
        link.setPosition(5);
        QVERIFY(link.charFormat().isAnchor());
        QCOMPARE(link.charFormat().anchorHref(), QString("http://example.org/?a=1&b=\"2\""));

        // Cancelling leaves the text as it was, including the link inserted before.
        whenModal<TaAddLinkDialog>([](TaAddLinkDialog* dialog) { dialog->reject(); });
        options->linkButton()->click();
        QCOMPARE(widget.toPlainText(), QString("see here  now"));
    }

    void pageNumber()
    {
        // The page index counts from 0, so 2 is shown as 3. The total is added only once it has
        // been set.
        TaPageCountWidget count(nullptr, 2);
        QCOMPARE(count.text(), QString("3"));
        QCOMPARE(count.objectName(), QString("pageCount"));
        count.setPageCount(5);
        QCOMPARE(count.text(), QString("3/5"));
        QCOMPARE(count.displayName(), QString("Page count"));
        QCOMPARE(count.widget(0), &count);
        // A page number has nothing to edit, so callers must be ready for a null pane.
        QCOMPARE(count.createOptionsWidget(nullptr, true), nullptr);
    }

    void aTextNodeOfATemplateShowsItsText()
    {
        // Factory and tool list are declared before the model because it keeps working with
        // pointers to them and has to be destroyed first.
        TaTextDocumentNodeFactory factory;
        TaEditorToolsList tools;
        tools.registerFactory(&factory);
        TaTemplateModel model(nullptr, nullptr);
        model.setToolsList(&tools);
        // The node finds its factory by this string, which has to equal the factory's name().
        TaReportNode* node = model.addNode("Text Document");
        QVERIFY(node->loadConfig(jsonObject(R"({"text": "<p>${PROGRAM_NAME}</p>"})")));
        // The wrapper is made after the configuration is loaded and before the display widget is
        // asked for, so the widget starts with the loaded text.
        std::unique_ptr<TaNodeWrapperWidget> wrapper(node->createWrapperWidget(0));
        auto* text = dynamic_cast<TaTextDocumentNodeWidget*>(node->displayWidget());
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), QString("Orvanta"));
        QCOMPARE(wrapper->contentWidget(), text);
    }
};

QTEST_MAIN(TestTextDocumentNode)
#include "tst_TextDocumentNode.moc"
