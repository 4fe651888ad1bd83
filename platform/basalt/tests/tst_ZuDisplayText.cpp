#include "ZuDisplayText.h"

#include <QFont>
#include <QTextLayout>
#include <QtTest>

namespace {

// Where the glyph of the character at logical index lies on a line laid out right to left, as a
// right-to-left window draws a label or cell.
class RightToLeftLine
{
public:
    explicit RightToLeftLine(const QString& text) : m_layout(text, QFont())
    {
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        QTextLine line = m_layout.createLine();
        line.setLineWidth(10000);
        m_layout.endLayout();
    }

    // The cursor's place before the character: its left edge in a left-to-right run, its right
    // edge in a right-to-left one.
    qreal xOf(int index) const { return m_layout.lineAt(0).cursorToX(index); }

    // True when the characters from..to-1 stand left to right in their logical order.
    bool readsLeftToRight(int from, int to) const
    {
        for (int i = from; i + 1 < to; ++i) {
            if (!(xOf(i) < xOf(i + 1)))
                return false;
        }
        return true;
    }

private:
    QTextLayout m_layout;
};

const QString kArabicSentence = QStringLiteral("تعذر حفظ %1: لا يمكن كتابة الملفات من هذا النوع.");

} // namespace

class TestZuDisplayText : public QObject
{
    Q_OBJECT

private slots:
    void valueKeepsItsUnitRightOfTheNumber_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("length") << QStringLiteral("40.000 µm");
        QTest::newRow("percent") << QStringLiteral("12.500 %");
        QTest::newRow("negative") << QStringLiteral("-3.25 µm");
        QTest::newRow("count") << QStringLiteral("7 pcs");
    }

    void valueKeepsItsUnitRightOfTheNumber()
    {
        QFETCH(QString, value);
        const QString shown = ZuDisplayText::isolated(value);
        const int first = shown.indexOf(value);
        QVERIFY(first >= 0);
        QVERIFY(RightToLeftLine(shown).readsLeftToRight(first, first + value.size()));
    }

    void nameInTheOperatorsLanguageKeepsItsOrder()
    {
        const QString name = QStringLiteral("خط 12");
        const QString shown = ZuDisplayText::isolated(name);
        const int first = shown.indexOf(name);
        QVERIFY(first >= 0);
        const RightToLeftLine line(shown);
        // Read from the right: the word, then the number (whose digits stay left to right).
        QVERIFY(line.xOf(first) > line.xOf(first + 1));
        QVERIFY(line.xOf(first + 1) > line.xOf(first + 3));
        QVERIFY(line.readsLeftToRight(first + 3, first + 5));
        QCOMPARE(ZuDisplayText::isolated(QString()), QString());
    }

    void plainDropsTheIsolatesForTheLog()
    {
        const QString path = QStringLiteral("/home/operator/a.png");
        QCOMPARE(ZuDisplayText::plain(ZuDisplayText::path(path)), path);
        QCOMPARE(ZuDisplayText::plain(ZuDisplayText::isolated(QStringLiteral("خط 12"))), QStringLiteral("خط 12"));
        QCOMPARE(ZuDisplayText::plain(QStringLiteral("40 µm")), QStringLiteral("40 µm"));
    }

    void pathStaysWholeInsideARightToLeftSentence()
    {
        const QString path = QStringLiteral("/home/operator/Images/report 2.pdf");
        const QString shown = ZuDisplayText::path(path);
        QCOMPARE(shown.count(path), 1);
        const QString sentence = kArabicSentence.arg(shown);
        const int first = sentence.indexOf(path);
        QVERIFY(RightToLeftLine(sentence).readsLeftToRight(first, first + path.size()));
    }
};

QTEST_MAIN(TestZuDisplayText)
#include "tst_ZuDisplayText.moc"
