#include "TaFileDialogTexts.h"

#include "ZuDisplayText.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPainter>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

const QChar kLeftToRight(0x2066);
const QChar kRightToLeft(0x2067);
const QChar kPop(0x2069);

QString leftToRight(const QString& text)
{
    return kLeftToRight + text + kPop;
}

// The text as the style draws it on the face of a right-to-left combo box.
QImage drawnBy(const QStyle* style, const QString& text)
{
    QImage image(400, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::RightToLeft);
    style->drawItemText(&painter, image.rect(), Qt::AlignRight | Qt::AlignVCenter, QApplication::palette(), true, text,
                        QPalette::Text);
    return image;
}

} // namespace

class TestTaFileDialogTexts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        // Qt's file dialogs remember their views in the user's settings: these tests start from none.
        QVERIFY(m_folder.isValid() && m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        QFile notes(m_folder.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QCOMPARE(notes.write("ab"), qint64(2));
    }

    void shownFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named, left to right")
            << "Report template (*.rtp)" << leftToRight("Report template " + leftToRight("(*.rtp)"));
        QTest::newRow("named, right to left")
            << QStringLiteral("ملف قالب التقرير (*.rtp)")
            << kRightToLeft + QStringLiteral("ملف قالب التقرير ") + leftToRight("(*.rtp)") + kPop;
        QTest::newRow("patterns alone") << "*.png *.jpg" << leftToRight("*.png *.jpg");
    }

    void shownFilter()
    {
        QFETCH(QString, filter);
        QTEST(TaFileDialogTexts::shownFilter(filter), "shown");
    }

    void shownPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a path") << "/home/user/Images" << leftToRight("/home/user/Images");
        QTest::newRow("the root") << "/" << leftToRight("/");
        QTest::newRow("a path with an Arabic folder")
            << QStringLiteral("/home/صور") << leftToRight(QStringLiteral("/home/صور"));
        QTest::newRow("the computer") << "Computer" << "Computer";
    }

    void shownPlace()
    {
        QFETCH(QString, place);
        QTEST(TaFileDialogTexts::shownPlace(place), "shown");
    }

    // A right-to-left dialog shown once every dialog is looked after: its sizes, dates, path and
    // filter read as they are written, while what it hands back stays as it was.
    void rightToLeftDialogShowsItsTextsWhole()
    {
        TaFileDialogTexts::isolateInEveryFileDialog();
        const QString filter = QStringLiteral("Notes (*.txt)");
        QFileDialog dialog(nullptr, QStringLiteral("Open"), m_folder.path(), filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.setLayoutDirection(Qt::RightToLeft);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(files);
        QModelIndex size;
        QTRY_VERIFY((size = files->model()->index(0, 1, files->rootIndex())).isValid()
                    && !size.data().toString().isEmpty());
        auto* delegate = qobject_cast<QStyledItemDelegate*>(files->itemDelegate(size));
        QVERIFY(delegate);
        for (int column = 0; column < 4; ++column) {
            const QVariant shown = size.siblingAtColumn(column).data();
            QCOMPARE(delegate->displayText(shown, QLocale()), ZuDisplayText::isolated(shown.toString()));
        }

        auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(lookIn && types);
        QCOMPARE(drawnBy(lookIn->style(), m_folder.path()), drawnBy(QApplication::style(), leftToRight(m_folder.path())));
        QCOMPARE(drawnBy(types->style(), filter), drawnBy(QApplication::style(), TaFileDialogTexts::shownFilter(filter)));
        QCOMPARE(dialog.selectedNameFilter(), filter);
        QCOMPARE(types->currentText(), filter);
    }
};

QTEST_MAIN(TestTaFileDialogTexts)
#include "tst_TaFileDialogTexts.moc"
