#include "TaGuiStatusBar.h"
#include "TaProgressIndicator.h"

#include <QAction>
#include <QLayout>
#include <QProgressBar>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

namespace {

// A step that does nothing but carry its name.
class NamedStep : public QUndoCommand
{
public:
    explicit NamedStep(const QString& name) : QUndoCommand(name) {}
    void undo() override {}
    void redo() override {}
};

} // namespace

// Undo and redo of the main undo stack in the status bar, and the progress of the work running.
class TestTaGuiStatusBar : public QObject
{
    Q_OBJECT

private:
    static QToolButton* stepButton(TaGuiStatusBar& bar, const QString& name)
    {
        const auto buttons = bar.findChildren<QToolButton*>();
        for (QToolButton* button : buttons) {
            if (button->defaultAction() && button->defaultAction()->text() == name)
                return button;
        }
        return nullptr;
    }

private slots:
    // The progress shows while a run lasts and goes when it ends, also when it is broken without
    // a report (as a still's review that the operator's marks end).
    void progressShowsWhileARunLasts_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::newRow("reported break") << true;
        QTest::newRow("silent break") << false;
    }
    void progressShowsWhileARunLasts()
    {
        QFETCH(bool, reported);
        QUndoStack stack;
        TaGuiStatusBar bar(nullptr, &stack);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* progress = bar.findChild<QProgressBar*>();
        QVERIFY(progress);
        TaProgressIndicator* indicator = TaProgressIndicator::getInstance();
        indicator->startProgress(3000, true);
        QVERIFY(progress->isVisible());
        indicator->breakProgress(reported);
        QVERIFY(!progress->isVisible());
    }

    // Steps of very different names: neither button changes place or size, so a second click on
    // "Undo" undoes again; the step each would take shows in its tips.
    void buttonsStayWhereTheyAreWhateverTheStep()
    {
        QUndoStack stack;
        TaGuiStatusBar bar(nullptr, &stack);
        bar.resize(900, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QToolButton* undo = stepButton(bar, QStringLiteral("Undo"));
        QToolButton* redo = stepButton(bar, QStringLiteral("Redo"));
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        stack.push(new NamedStep(QStringLiteral("Add a count mark to the counter of the current mark")));
        stack.push(new NamedStep(QStringLiteral("Move")));
        bar.layout()->activate();
        const QRect undoAt = undo->geometry();
        const QRect redoAt = redo->geometry();
        const QString firstTip = undo->toolTip();

        for (int step = 0; step < 2; ++step) {
            QTest::mouseClick(undo, Qt::LeftButton, Qt::NoModifier, undoAt.center() - undoAt.topLeft());
            bar.layout()->activate();
            QCOMPARE(undo->geometry(), undoAt);
            QCOMPARE(redo->geometry(), redoAt);
        }
        QCOMPARE(stack.index(), 0);
        QCOMPARE(firstTip, QStringLiteral("Undo: Move"));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo"));
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo: Add a count mark to the counter of the current mark"));

        QTest::mouseClick(redo, Qt::LeftButton, Qt::NoModifier, redoAt.center() - redoAt.topLeft());
        QCOMPARE(stack.index(), 1);
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo: Move"));
        stack.clear();
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
    }
};

QTEST_MAIN(TestTaGuiStatusBar)
#include "tst_TaGuiStatusBar.moc"
