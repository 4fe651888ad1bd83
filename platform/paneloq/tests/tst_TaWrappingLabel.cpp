#include "TaWrappingLabel.h"

#include "support/ToolPanel.h"

#include <QGridLayout>
#include <QtTest>

namespace {

// As long as a busy computer may take to show the panel: a passing test never waits it out.
constexpr int kWaitMs = 60000;

QStringList& warnings()
{
    static QStringList seen;
    return seen;
}

// What Qt says of a size a widget was given.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("size"), Qt::CaseInsensitive)
        && !message.contains(QLatin1String("propagateSizeHints")))
        warnings() << message;
}

} // namespace

// A caption of a narrow tool panel beside its value: a caption wider than the room the value
// leaves breaks into lines, as tall as they are, and the value keeps its whole width.
class TestTaWrappingLabel : public QObject
{
    Q_OBJECT

    static constexpr int kSpacing = 4;

private slots:
    void captionTakesTheLinesItNeeds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("two words") << QStringLiteral("Tempo rimanente") << Qt::LeftToRight;
        QTest::newRow("right to left") << QString::fromUtf8("الوقت الباقي للتسجيل") << Qt::RightToLeft;
    }
    void captionTakesTheLinesItNeeds()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QWidget panel;
        makeToolPanel(panel, direction);
        auto* grid = new QGridLayout(&panel);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(kSpacing);
        auto* caption = new TaWrappingLabel(&panel);
        caption->setText(text);
        auto* value = new QLabel(QStringLiteral("00:00:00:000"), &panel);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(value, 0, 1);
        grid->setRowStretch(1, 1);
        const int lineHeight = caption->fontMetrics().height();
        const int valueWidth = value->fontMetrics().horizontalAdvance(value->text());
        const int oneLineWidth = caption->fontMetrics().horizontalAdvance(text);
        panel.setFixedWidth(valueWidth + kSpacing + oneLineWidth * 3 / 4);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));

        QTRY_VERIFY2_WITH_TIMEOUT(caption->height() >= 2 * lineHeight, qPrintable(QString::number(caption->height())),
                                  kWaitMs);
        QVERIFY(caption->minimumHeight() >= 2 * lineHeight);
        QVERIFY(caption->width() < oneLineWidth);
        QVERIFY2(value->contentsRect().width() >= valueWidth, qPrintable(QString::number(value->width())));
    }

    // Before its text is set a label has no height for its width: it keeps its own minimum, and
    // says nothing.
    void labelWithoutTextSaysNothing()
    {
        warnings().clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        {
            QWidget panel;
            auto* grid = new QGridLayout(&panel);
            auto* caption = new TaWrappingLabel(&panel);
            grid->addWidget(caption, 0, 0);
            panel.resize(120, 40);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
            QCOMPARE(caption->minimumHeight(), 0);
        }
        qInstallMessageHandler(previous);
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTaWrappingLabel)
#include "tst_TaWrappingLabel.moc"
