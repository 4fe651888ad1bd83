#include "TaWrappingCheckBox.h"

#include "support/ToolPanel.h"

#include <QVBoxLayout>
#include <QtTest>

// As long as a busy computer may take to show the panel: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// A narrow tool panel in the main window's large font: an option wider than the panel breaks into
// lines that the panel makes room for, and a click on any of its lines toggles it.
class TestTaWrappingCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void longOptionTakesTheLinesItNeeds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("two words") << QString::fromUtf8("Сглаженные швы") << Qt::LeftToRight;
        QTest::newRow("a word with a soft hyphen") << QString::fromUtf8("Девинье\u00adтирование") << Qt::LeftToRight;
        QTest::newRow("right to left") << QString::fromUtf8("تصحيح التظليل الطرفي") << Qt::RightToLeft;
    }
    void longOptionTakesTheLinesItNeeds()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QWidget panel;
        makeToolPanel(panel, direction);
        auto* layout = new QVBoxLayout(&panel);
        auto* option = new TaWrappingCheckBox(&panel);
        option->setText(text);
        layout->addWidget(option);
        layout->addStretch(1);
        const int lineHeight = option->fontMetrics().height();
        const int oneLineWidth = option->fontMetrics().horizontalAdvance(text);
        panel.setFixedWidth(oneLineWidth * 3 / 4);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));

        QTRY_VERIFY2_WITH_TIMEOUT(option->height() >= 2 * lineHeight, qPrintable(QString::number(option->height())),
                                  kWaitMs);
        QVERIFY(option->width() < oneLineWidth);
        // The end of the last line, where a plain check box has no text any more.
        const QPoint lastLine = direction == Qt::LeftToRight ? QPoint(option->width() - 4, option->height() - 4)
                                                             : QPoint(4, option->height() - 4);
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, lastLine);
        QVERIFY(option->isChecked());
    }
};

QTEST_MAIN(TestTaWrappingCheckBox)
#include "tst_TaWrappingCheckBox.moc"
