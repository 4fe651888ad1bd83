/*
 * Drives the link dialog and the image dialog through their own form widgets and checks what they
 * hand back: a piece of HTML in the first case, a width and a float mode in the second. The
 * table-driven tests pair a slot ending in _data with the slot of the plain name, which Qt Test
 * runs once per row. Most checks call accept() or set values on a dialog that is not shown; the
 * focus test needs a running modal dialog, so it leaves a handler with whenModal before it enters
 * exec().
 */
#include "TaAddImageDialog.h"
#include "TaAddLinkDialog.h"
#include "support/ReportTestSupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

class TestEditorDialogs : public QObject
{
    Q_OBJECT

private slots:
    void linkHtml_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("html");
        QTest::newRow("plain") << "Site" << "http://example.org/" << 14
                               << "<a href=\"http://example.org/\" style=\"font-size:14pt;\" >Site</a>"
                                  "<span style=\"font-size:14pt;\"> </span>";
        // The title ends up as text between the tags, so its markup characters have to come out as
        // entities. Without that, the <b> of this row would become an element of the report.
        QTest::newRow("markup in the title")
            << "a <b> \"quoted\" & more" << "http://example.org/" << 12
            << "<a href=\"http://example.org/\" style=\"font-size:12pt;\" >a &lt;b&gt; &quot;quoted&quot; &amp; more</a>"
               "<span style=\"font-size:12pt;\"> </span>";
        // The quote in the address would close href early and turn onclick into an attribute of
        // its own. Written as &quot;, it stays part of the address.
        QTest::newRow("an address that leaves the attribute")
            << "x" << "http://a/\" onclick=\"x()\"><b>" << 12
            << "<a href=\"http://a/&quot; onclick=&quot;x()&quot;&gt;&lt;b&gt;\" style=\"font-size:12pt;\" >x</a>"
               "<span style=\"font-size:12pt;\"> </span>";
        // Filling a pattern with chained arg() calls would replace a %2 that came in with an
        // earlier argument. Title and address must both come through with their percent signs as
        // typed.
        QTest::newRow("placeholders stay") << "%1 %2" << "http://a/%1?b=%2" << 9
                                           << "<a href=\"http://a/%1?b=%2\" style=\"font-size:9pt;\" >%1 %2</a>"
                                              "<span style=\"font-size:9pt;\"> </span>";
    }

    void linkHtml()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(int, size);
        QFETCH(QString, html);
        QCOMPARE(TaAddLinkDialog::linkHtml(title, address, size), html);
    }

    void acceptingBuildsTheLinkAndClearsTheFields()
    {
        TaAddLinkDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Insert Link"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.isModal());
        dialog.setFontSize(14);
        dialog.form().titleInput->setText("Site");
        dialog.form().urlInput->setText("http://example.org/");
        // The link is built before the fields are emptied: html() still holds the title and the
        // address while both inputs read back as empty.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.html(), TaAddLinkDialog::linkHtml("Site", "http://example.org/", 14));
        QCOMPARE(dialog.form().titleInput->text(), QString());
        QCOMPARE(dialog.form().urlInput->text(), QString());

        // Without a title the dialog is still accepted but leaves html() empty, so result() alone
        // does not tell a caller that there is a link to insert.
        TaAddLinkDialog untitled;
        untitled.form().urlInput->setText("http://example.org/");
        untitled.accept();
        QCOMPARE(untitled.result(), int(QDialog::Accepted));
        QCOMPARE(untitled.html(), QString());
    }

    void theFocusGoesWhereTheOperatorTypes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focused");
        QTest::newRow("a selected text as title") << "here" << "urlInput";
        QTest::newRow("no title") << "" << "titleInput";
    }

    void theFocusGoesWhereTheOperatorTypes()
    {
        QFETCH(QString, title);
        QFETCH(QString, focused);
        TaAddLinkDialog dialog;
        QString focusName;
        QString titleShown;
        // exec() blocks in its own event loop, so the handler is registered first. It notes the
        // focus and the title while the dialog is up, and its reject() is what lets exec() return.
        whenModal<TaAddLinkDialog>([&](TaAddLinkDialog* shown) {
            focusName = shown->focusWidget() ? shown->focusWidget()->objectName() : QString();
            titleShown = shown->form().titleInput->text();
            shown->reject();
        });
        QCOMPARE(dialog.exec(title), int(QDialog::Rejected));
        QCOMPARE(focusName, focused);
        QCOMPARE(titleShown, title);
        QCOMPARE(dialog.html(), QString());
    }

    void addImageDialogStartsAtAQuarterWithoutFloat()
    {
        TaAddImageDialog dialog(nullptr, "Choose image file", QString(), "Image file(*.png *.jpg *.gif *.tif *.bmp)");
        QCOMPARE(dialog.windowTitle(), QString("Choose image file"));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog.widthPercent(), 25);
        QCOMPARE(dialog.floatMode(), 0);

        TaEditorAddImageExtWidget* extension = dialog.extension();
        QCOMPARE(extension->parentWidget(), &dialog);
        // The extension sits in the grid that Qt's own file dialog lays out, which is one reason
        // why the native dialog must be off. It takes the last row and spans the full number of
        // columns.
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        QVERIFY(grid);
        QVERIFY(grid->indexOf(extension) >= 0);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(extension), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, grid->rowCount() - 1);
        QCOMPARE(columnSpan, grid->columnCount());

        QComboBox* floats = extension->form().floatComboBox;
        QCOMPARE(floats->count(), 3);
        QCOMPARE(floats->itemText(1), QString("left"));
        // The index of the combo box serves directly as the float mode: entry 0 is the initial
        // mode, entry 1 reads "left", and choosing entry 2 gives mode 2.
        floats->setCurrentIndex(2);
        QCOMPARE(dialog.floatMode(), 2);
        QSpinBox* width = extension->form().widthSpinBox;
        QCOMPARE(width->minimum(), 1);
        QCOMPARE(width->maximum(), 100);
        QCOMPARE(width->suffix(), QString("%"));
        width->setValue(60);
        QCOMPARE(dialog.widthPercent(), 60);
    }
};

QTEST_MAIN(TestEditorDialogs)
#include "tst_EditorDialogs.moc"
