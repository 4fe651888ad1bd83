// The panels' fields that drive a device: a number is taken only whole and only inside the
// range; a number past the range is typed as it is, refused with a message and sends nothing.
#include "support/FieldOperator.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"
#include "TaEntriesUnderWay.h"

#include <QApplication>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A window laid out as a tool panel beside an image area: the field under test, and a second
// field under it that takes the focus when it is left.
struct FieldWindow
{
    explicit FieldWindow(QAbstractSpinBox* field, const QLocale& locale = QLocale::c())
        : window(std::make_unique<QWidget>())
        , field(field)
        , other(new TaCustomSpinBox)
    {
        auto* layout = new QHBoxLayout(window.get());
        layout->addStretch();
        auto* panel = new QVBoxLayout;
        panel->setSpacing(2);
        panel->addWidget(field);
        panel->addWidget(other);
        panel->addStretch();
        layout->addLayout(panel);
        field->setLocale(locale);
        field->setFixedWidth(150);
        other->setFixedWidth(150);
        window->resize(480, 300);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    bool focus() { return user.focus(); }

    // The inactive window comes back by a click into the next field.
    bool comeBackByClickOnTheNextField()
    {
        if (!user.activateWindow())
            return false;
        QLineEdit* edit = other->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        return other->hasFocus();
    }
    void type(const QString& keys) { user.type(keys); }

    // A control of the window that the visible notices cover, by name; empty when none.
    QString coveredControl() const
    {
        for (const QLabel* notice : window->findChildren<QLabel*>(QStringLiteral("theEntryNotice"))) {
            for (QAbstractSpinBox* control : {field, static_cast<QAbstractSpinBox*>(other)}) {
                if (notice->isVisible()
                    && notice->geometry().intersects(QRect(control->mapTo(window.get(), QPoint()), control->size())))
                    return control == field ? QStringLiteral("the field") : QStringLiteral("the next field");
            }
        }
        return QString();
    }

    std::unique_ptr<QWidget> window;
    QAbstractSpinBox* field;
    TaCustomSpinBox* other;
    FieldOperator user{field};
};

// A main window as the program's: an image area, and beside it a column of tools (a dock) whose
// panel has a picture at its top, then a caption over the field under test, a slider beside it
// and another caption and field under it.
struct DockedFieldWindow
{
    explicit DockedFieldWindow(Qt::LayoutDirection direction)
        : window(std::make_unique<QMainWindow>())
        , field(new TaCustomSpinBox)
    {
        window->setLayoutDirection(direction);
        auto* imageArea = new QWidget;
        imageArea->setMinimumSize(640, 480);
        window->setCentralWidget(imageArea);
        dock = new QDockWidget(window.get());
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        auto* panel = new QWidget;
        auto* layout = new QGridLayout(panel);
        auto* picture = new QWidget;
        picture->setFixedSize(140, 140);
        layout->addWidget(picture, 0, 0, 1, 2);
        layout->addWidget(new QLabel(QStringLiteral("Rows")), 1, 0, 1, 2);
        layout->addWidget(new QSlider(Qt::Horizontal), 2, 0);
        layout->addWidget(field, 2, 1);
        layout->addWidget(new QLabel(QStringLiteral("Columns")), 3, 0, 1, 2);
        layout->addWidget(new QSlider(Qt::Horizontal), 4, 0);
        layout->addWidget(new TaCustomSpinBox, 4, 1);
        layout->setRowStretch(5, 1);
        field->setRange(1, 49);
        field->setDrivesDevice(true);
        dock->setWidget(panel);
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    // What the visible notice covers of the window's controls and captions, by class and text.
    QStringList covered() const
    {
        QStringList found;
        const QLabel* notice = window->findChild<QLabel*>(QStringLiteral("theEntryNotice"));
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            const bool controlOrCaption = qobject_cast<const QAbstractSpinBox*>(widget)
                || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QLabel*>(widget);
            if (widget != notice && controlOrCaption && widget->isVisible()
                && notice->geometry().intersects(QRect(widget->mapTo(window.get(), QPoint()), widget->size())))
                found << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                             + (qobject_cast<const QLabel*>(widget) ? qobject_cast<const QLabel*>(widget)->text() : QString());
        }
        return found;
    }

    std::unique_ptr<QMainWindow> window;
    QDockWidget* dock = nullptr;
    TaCustomSpinBox* field;
};

QString refusalOf(const QAbstractSpinBox* field)
{
    if (const auto* box = qobject_cast<const TaCustomSpinBox*>(field))
        return box->refusal();
    return qobject_cast<const TaCustomDoubleSpinBox*>(field)->refusal();
}

// Right-aligned, as the panels' fields are: a click into the middle of a short number falls
// before it.
QAbstractSpinBox* makeField(const QString& kind, double minimum, double maximum, double value, int decimals,
                            const QString& suffix)
{
    if (kind == QLatin1String("int")) {
        auto* box = new TaCustomSpinBox;
        box->setRange(int(minimum), int(maximum));
        box->setValue(int(value));
        box->setSuffix(suffix);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setDrivesDevice(true);
        return box;
    }
    auto* box = new TaCustomDoubleSpinBox;
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setDrivesDevice(true);
    return box;
}

double valueOf(const QAbstractSpinBox* field)
{
    if (const auto* box = qobject_cast<const TaCustomSpinBox*>(field))
        return box->value();
    return qobject_cast<const TaCustomDoubleSpinBox*>(field)->value();
}

} // namespace

class TestDeviceFields : public QObject
{
    Q_OBJECT

private slots:
    void confirmedEntries_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("language"); // the field's locale
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("taken");   // the value after Return; the old 10 when refused
        QTest::addColumn<QString>("shown");  // the field's text after Return
        QTest::addColumn<QString>("refusal");

        const QString none;
        const QString c = QStringLiteral("C");
        // Each field holds 10 before. A stage position field of a travel of -50000 to 50000:
        QTest::newRow("position inside the travel")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "6000" << 6000.0 << "6000" << none;
        QTest::newRow("position past the travel")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "60000" << 10.0 << "60000"
            << "60000 is outside the range -50000 to 50000 and was not taken.";
        QTest::newRow("position past the travel's other end")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "-60000" << 10.0 << "-60000"
            << "-60000 is outside the range -50000 to 50000 and was not taken.";
        QTest::newRow("a sign the range has no room for")
            << "int" << 0.0 << 50000.0 << 0 << none << c << "-600" << 10.0 << "-600"
            << "-600 is outside the range 0 to 50000 and was not taken.";
        QTest::newRow("the travel's end itself")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "50000" << 50000.0 << "50000" << none;
        QTest::newRow("a velocity far past its highest")
            << "int" << 1.0 << 100000.0 << 0 << none << c << "1000000" << 10.0 << "1000000"
            << "1000000 is outside the range 1 to 100000 and was not taken.";
        QTest::newRow("below a lowest above zero")
            << "int" << 10.0 << 500.0 << 0 << none << c << "5" << 10.0 << "5"
            << "5 is outside the range 10 to 500 and was not taken.";
        // Nothing typed: the field's number was never part of the entry, and Return ends it.
        QTest::newRow("no number at all")
            << "int" << 0.0 << 100.0 << 0 << none << c << "" << 10.0 << "10" << none;
        QTest::newRow("a sign alone")
            << "int" << -100.0 << 100.0 << 0 << none << c << "-" << 10.0 << "-" << "Type a number from -100 to 100.";
        // Keystrokes a whole number has no room for stay, and the entry is refused whole: a
        // dropped "." would make 4999.5 into 49995, a dropped "e" 1e5 into 15.
        const QString notWhole = QStringLiteral("\"%1\" is not a whole number and was not taken. Type one from -50000 to 50000.");
        QTest::newRow("a decimal sign in a whole number")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "4999.5" << 10.0 << "4999.5" << notWhole.arg("4999.5");
        QTest::newRow("a decimal sign in a whole number past the travel")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "49999.5" << 10.0 << "49999.5" << notWhole.arg("49999.5");
        QTest::newRow("an exponent")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "1e5" << 10.0 << "1e5" << notWhole.arg("1e5");
        QTest::newRow("a group separator")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "4,999" << 10.0 << "4,999" << notWhole.arg("4,999");
        QTest::newRow("letters")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "x12" << 10.0 << "x12" << notWhole.arg("x12");
        QTest::newRow("a long entry is quoted by its beginning")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "12345678901234567890abcdefgh" << 10.0
            << "12345678901234567890abcdefgh" << notWhole.arg(QStringLiteral("12345678901234567890abc\u2026"));
        QTest::newRow("a whole number with a zero fraction")
            << "int" << -50000.0 << 50000.0 << 0 << none << c << "4999.00" << 4999.0 << "4999" << none;
        // The scan's extent: columns, and the margin with its suffix.
        QTest::newRow("columns past the stage")
            << "double" << 1.0 << 20.0 << 0 << none << c << "100" << 10.0 << "100"
            << "100 is outside the range 1 to 20 and was not taken.";
        QTest::newRow("columns with a decimal sign")
            << "double" << 1.0 << 20.0 << 0 << none << c << "2.5" << 10.0 << "2.5"
            << "\"2.5\" is not a whole number and was not taken. Type one from 1 to 20.";
        QTest::newRow("a margin past its highest")
            << "double" << 0.0 << 45.0 << 0 << "%" << c << "50" << 10.0 << "50%"
            << "50 is outside the range 0 to 45 and was not taken.";
        QTest::newRow("a margin inside")
            << "double" << 0.0 << 45.0 << 0 << "%" << c << "12" << 12.0 << "12%" << none;
        QTest::newRow("decimals inside")
            << "double" << 0.0 << 500.0 << 1 << none << c << "12.5" << 12.5 << "12.5" << none;
        QTest::newRow("decimals past the range")
            << "double" << 0.0 << 500.0 << 1 << none << c << "612.5" << 10.0 << "612.5"
            << "612.5 is outside the range 0.0 to 500.0 and was not taken.";
        QTest::newRow("decimals without a whole part")
            << "double" << 0.0 << 500.0 << 1 << none << c << ".5" << 0.5 << "0.5" << none;
        QTest::newRow("more decimals than the field has")
            << "double" << 0.0 << 500.0 << 1 << none << c << "12.55" << 10.0 << "12.55"
            << "\"12.55\" is not a number with at most 1 decimals and was not taken. Type one from 0.0 to 500.0. "
               "This field's decimal sign is \".\".";
        // The field's language decides its decimal sign; a sign of another language is refused,
        // not read as a group separator, and the refusal names the sign the field takes (the
        // computer's own language may write another).
        QTest::newRow("English decimals written the German way")
            << "double" << 0.0 << 500.0 << 1 << none << c << "12,5" << 10.0 << "12,5"
            << "\"12,5\" is not a number with at most 1 decimals and was not taken. Type one from 0.0 to 500.0. "
               "This field's decimal sign is \".\".";
        const QString de = QStringLiteral("de_DE");
        QTest::newRow("German decimals")
            << "double" << 0.0 << 500.0 << 1 << none << de << "12,5" << 12.5 << "12,5" << none;
        QTest::newRow("German decimals written the English way")
            << "double" << 0.0 << 500.0 << 1 << none << de << "12.5" << 10.0 << "12.5"
            << "\"12.5\" is not a number with at most 1 decimals and was not taken. Type one from 0,0 to 500,0. "
               "This field's decimal sign is \",\".";
        QTest::newRow("a German decimal sign in a whole number")
            << "int" << -50000.0 << 50000.0 << 0 << none << de << "4999,5" << 10.0 << "4999,5" << notWhole.arg("4999,5");
        QTest::newRow("a German group separator")
            << "int" << -50000.0 << 50000.0 << 0 << none << de << "4.999" << 10.0 << "4.999" << notWhole.arg("4.999");
        // Arabic digits and decimal sign, as the Arabic locale writes them.
        const QString ar = QStringLiteral("ar_SA");
        QTest::newRow("Arabic digits")
            << "int" << -50000.0 << 50000.0 << 0 << none << ar << QStringLiteral("\u0664\u0669\u0669\u0669") << 4999.0
            << QLocale(ar).toString(4999).remove(QLocale(ar).groupSeparator()) << none;
        QTest::newRow("Arabic decimals")
            << "double" << 0.0 << 500.0 << 1 << none << ar << QStringLiteral("\u0661\u0662\u066b\u0665") << 12.5
            << QLocale(ar).toString(12.5, 'f', 1) << none;
        QTest::newRow("digits 0 to 9 in an Arabic field")
            << "int" << -50000.0 << 50000.0 << 0 << none << ar << "4999" << 4999.0
            << QLocale(ar).toString(4999).remove(QLocale(ar).groupSeparator()) << none;
    }

    // Return takes a number of the range once, exactly as typed, and refuses anything else with a
    // message that quotes it, keeping the entry as typed and sending nothing.
    void confirmedEntries()
    {
        QFETCH(QString, kind);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, suffix);
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(double, taken);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);

        FieldWindow fixture(makeField(kind, minimum, maximum, 10.0, decimals, suffix), QLocale(language));
        QVERIFY(fixture.focus());
        QSignalSpy finished(fixture.field, &QAbstractSpinBox::editingFinished);
        QSignalSpy valueChanges(fixture.field, kind == QLatin1String("int") ? SIGNAL(valueChanged(int))
                                                                            : SIGNAL(valueChanged(double)));
        fixture.type(keys);
        QCOMPARE(valueChanges.count(), 0); // nothing leaves the field while it is typed
        QCOMPARE(fixture.field->text(), keys + suffix); // no keystroke is dropped
        QTest::keyClick(fixture.field, Qt::Key_Return);

        QCOMPARE(valueOf(fixture.field), taken);
        QCOMPARE(fixture.field->text(), shown);
        QCOMPARE(refusalOf(fixture.field), refusal);
        const bool refused = !refusal.isEmpty();
        // An entry left empty confirms nothing.
        QCOMPARE(finished.count(), refused || keys.isEmpty() ? 0 : 1);
        QCOMPARE(valueChanges.count(), refused || taken == 10.0 ? 0 : 1);
        if (refused) {
            auto* notice = fixture.window->findChild<QLabel*>(QStringLiteral("theEntryNotice"));
            QVERIFY(notice && notice->isVisible());
            QCOMPARE(notice->text(), refusal);
            // Inside the window, over neither field.
            QVERIFY(fixture.window->rect().contains(notice->geometry()));
            QCOMPARE(fixture.coveredControl(), QString());
        }
    }

    // Leaving a field with an entry past the range: the field shows its value again, says why,
    // and emits nothing (a position field's editingFinished would send that value as a target).
    void leavingARefusedEntry()
    {
        FieldWindow fixture(makeField(QStringLiteral("int"), -50000, 50000, 100, 0, QString()));
        QVERIFY(fixture.focus());
        QSignalSpy finished(fixture.field, &QAbstractSpinBox::editingFinished);
        QSignalSpy valueChanges(fixture.field, SIGNAL(valueChanged(int)));
        fixture.type(QStringLiteral("60000"));
        QTest::keyClick(fixture.field, Qt::Key_Tab);
        QVERIFY(!fixture.field->hasFocus());
        QCOMPARE(fixture.field->text(), QStringLiteral("100"));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(valueChanges.count(), 0);
        QCOMPARE(refusalOf(fixture.field), QStringLiteral("60000 is outside the range -50000 to 50000 and was not taken."));
    }

    // A number of the range confirmed by leaving the field is taken; typing again clears the
    // message of an earlier refusal.
    void leavingATakenEntryAfterARefusal()
    {
        FieldWindow fixture(makeField(QStringLiteral("int"), -50000, 50000, 100, 0, QString()));
        QVERIFY(fixture.focus());
        fixture.type(QStringLiteral("60000"));
        QTest::keyClick(fixture.field, Qt::Key_Return);
        QVERIFY(!refusalOf(fixture.field).isEmpty());
        QSignalSpy finished(fixture.field, &QAbstractSpinBox::editingFinished);
        fixture.type(QStringLiteral("6000"));
        QCOMPARE(refusalOf(fixture.field), QString());
        QTest::keyClick(fixture.field, Qt::Key_Tab);
        QCOMPARE(valueOf(fixture.field), 6000.0);
        QCOMPARE(finished.count(), 1);
    }

    // A value the device reports does not replace what the operator is typing, and is shown
    // while he is not.
    void reportsLeaveAnEntryBeingTyped()
    {
        auto* box = static_cast<TaCustomSpinBox*>(makeField(QStringLiteral("int"), -50000, 50000, 100, 0, QString()));
        FieldWindow fixture(box);
        QVERIFY(box->showDeviceValue(250));
        QCOMPARE(box->text(), QStringLiteral("250"));
        QVERIFY(fixture.focus());
        QVERIFY(box->showDeviceValue(300)); // focused, nothing typed yet
        fixture.type(QStringLiteral("4000"));
        QSignalSpy valueChanges(box, SIGNAL(valueChanged(int)));
        QVERIFY(!box->showDeviceValue(350));
        QCOMPARE(box->text(), QStringLiteral("4000"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->value(), 4000);
        QVERIFY(box->showDeviceValue(3990));
        QCOMPARE(box->text(), QStringLiteral("3990"));
        QCOMPARE(valueChanges.count(), 1);
    }

    // What the operator does (FieldOperator's steps) in a field of -50000 to 50000 that holds 100
    // and shows the device's reports ("report:VALUE").
    void operatorSteps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");      // the field's text at the end
        QTest::addColumn<QList<int>>("emitted"); // the values that left the field
        QTest::addColumn<int>("finished");       // editingFinished: what a position field sends
        QTest::addColumn<QString>("refusal");

        const QString none;
        const QString notWhole = QStringLiteral("\"%1\" is not a whole number and was not taken. Type one from -50000 to 50000.");
        const QString outside = QStringLiteral("%1 is outside the range -50000 to 50000 and was not taken.");
        // Pasted as typed.
        QTest::newRow("a decimal pasted into a whole number")
            << QStringList{"paste:4999.5", "key:Return"} << "4999.5" << QList<int>() << 0 << notWhole.arg("4999.5");
        QTest::newRow("an exponent pasted")
            << QStringList{"paste:1e5", "key:Return"} << "1e5" << QList<int>() << 0 << notWhole.arg("1e5");
        QTest::newRow("a number of the range pasted")
            << QStringList{"paste:4999", "key:Return"} << "4999" << QList<int>{4999} << 1 << none;
        // A step starts from the entry; one the field does not take is refused, not stepped over.
        QTest::newRow("Up from a typed number")
            << QStringList{"type:4000", "key:Up", "key:Return"} << "4001" << QList<int>{4001} << 1 << none;
        QTest::newRow("Up from an entry past the travel")
            << QStringList{"type:60000", "key:Up", "key:Return"} << "60000" << QList<int>() << 0 << outside.arg("60000");
        QTest::newRow("the wheel on a decimal")
            << QStringList{"type:4999.5", "wheel:up", "key:Return"} << "4999.5" << QList<int>() << 0 << notWhole.arg("4999.5");
        // Steps that cannot go on change nothing, and so Return confirms nothing.
        QTest::newRow("Up past the travel's end")
            << QStringList{"type:50000", "key:Return", "key:Up", "key:Up", "key:Return"} << "50000" << QList<int>{50000} << 1 << none;
        QTest::newRow("the wheel past the travel's end")
            << QStringList{"type:-50000", "key:Return", "wheel:down", "wheel:down", "key:Return"} << "-50000"
            << QList<int>{-50000} << 1 << none;
        // A report that arrives while the operator types is shown when his entry ends untaken.
        QTest::newRow("a report while typing, the entry refused on leaving")
            << QStringList{"type:60000", "report:3000", "key:Tab"} << "3000" << QList<int>() << 0 << outside.arg("60000");
        QTest::newRow("a report while typing, refused on Return and left")
            << QStringList{"type:60000", "report:3000", "key:Return", "report:3100", "key:Tab"} << "3100" << QList<int>() << 0
            << outside.arg("60000");
        QTest::newRow("a report while typing, a number of the range taken")
            << QStringList{"type:4000", "report:3000", "key:Tab"} << "4000" << QList<int>{4000} << 1 << none;
        QTest::newRow("a report after the entry is selected, before typing")
            << QStringList{"select", "report:3000", "keys:4000", "key:Return"} << "4000" << QList<int>{4000} << 1 << none;
        QTest::newRow("a report while stepping, the step taken")
            << QStringList{"key:Up", "report:3000", "key:Tab"} << "101" << QList<int>{101} << 1 << none;
        // The device moved while the operator typed the number the field held before: that number
        // is what he confirms, so it goes out.
        QTest::newRow("the old number typed while the device moved, Return")
            << QStringList{"type:100", "report:3000", "key:Return"} << "100" << QList<int>{100} << 1 << none;
        QTest::newRow("the old number typed while the device moved, left")
            << QStringList{"type:100", "report:3000", "key:Tab"} << "100" << QList<int>{100} << 1 << none;
        // A popup (the field's context menu) leaves the focus with the field: the entry goes on
        // where it stood.
        QTest::newRow("a popup mid-entry")
            << QStringList{"type:12", "popup", "keys:5", "key:Return"} << "125" << QList<int>{125} << 1 << none;
        QTest::newRow("a popup on a sign, a report meanwhile")
            << QStringList{"type:-", "popup", "report:3000", "keys:5", "key:Return"} << "-5" << QList<int>{-5} << 1 << none;
        // From the operator's first click the field is his: after Return it keeps the focus and
        // follows the device, and a click into it, wherever it leaves the cursor, makes the next
        // digit the whole entry; the reports wait for the end of the entry.
        QTest::newRow("a click into the field after Return, reports before and after it")
            << QStringList{"type:0", "key:Return", "report:1266", "click", "report:1158", "keys:4", "key:Return"} << "4"
            << QList<int>{0, 4} << 2 << none;
        QTest::newRow("a click into the field, a report, another digit")
            << QStringList{"type:0", "key:Return", "report:1603", "click", "report:1500", "keys:0", "key:Return"} << "0"
            << QList<int>{0, 0} << 2 << none;
        QTest::newRow("a key into the field after Return, a report before it")
            << QStringList{"type:0", "key:Return", "report:5365", "keys:5", "key:Return"} << "5" << QList<int>{0, 5} << 2
            << none;
        QTest::newRow("a click, a report, the entry left unchanged")
            << QStringList{"type:0", "key:Return", "click", "report:5365", "key:Tab"} << "5365" << QList<int>{0} << 1 << none;
        // Return on an entry not changed while the device moved sends nothing: the number shown is
        // no longer where the device is, and the field shows where it is.
        QTest::newRow("Return after a report, nothing typed")
            << QStringList{"click", "report:3000", "key:Return"} << "3000" << QList<int>() << 0 << none;
        // A box of the program taking the focus confirms nothing: the entry waits, the reports
        // held, and goes on when the operator is back.
        QTest::newRow("a box comes up mid-entry")
            << QStringList{"type:6", "box", "report:3000", "back", "keys:000", "key:Return"} << "6000" << QList<int>{6000}
            << 1 << none;
        QTest::newRow("a box comes up mid-entry, the entry left after")
            << QStringList{"type:6", "box", "report:3000", "back", "key:Tab"} << "6" << QList<int>{6} << 1 << none;
        QTest::newRow("a box comes up before typing")
            << QStringList{"click", "box", "report:3000", "back", "keys:7", "key:Return"} << "7" << QList<int>{7} << 1 << none;
        // Arrows, page keys and the wheel on an entry the field cannot take say why, at the end of
        // the range as well.
        QTest::newRow("Up on an entry past the travel's end, the field at that end")
            << QStringList{"type:50000", "key:Return", "type:60000", "key:Up"} << "60000" << QList<int>{50000} << 1
            << outside.arg("60000");
        QTest::newRow("PageDown on a decimal, the field at the other end")
            << QStringList{"type:-50000", "key:Return", "type:-4999.5", "key:PageDown"} << "-4999.5" << QList<int>{-50000}
            << 1 << notWhole.arg("-4999.5");
        QTest::newRow("the wheel on an entry past the travel's end, the field at that end")
            << QStringList{"type:50000", "key:Return", "type:60000", "wheel:up"} << "60000" << QList<int>{50000} << 1
            << outside.arg("60000");
        // The device's number is no part of the entry, wherever a click leaves the cursor: a second
        // click (no double click) into the field, a paste where the cursor stands.
        QTest::newRow("a second click, reports before and between, a digit")
            << QStringList{"click", "report:42217", "click", "report:42300", "keys:4", "key:Return"} << "4" << QList<int>{4}
            << 1 << none;
        QTest::newRow("a second click after the last entry was taken, a digit")
            << QStringList{"type:0", "key:Return", "report:42217", "click", "report:42300", "click", "keys:4", "key:Return"}
            << "4" << QList<int>{0, 4} << 2 << none;
        QTest::newRow("a second click, a paste where the cursor stands")
            << QStringList{"click", "report:1484", "click", "pastehere:250", "key:Return"} << "250" << QList<int>{250} << 1
            << none;
        // A kept entry taken up again by a click goes on after the operator's own text, wherever
        // the click falls, the press before or after the window comes back.
        QTest::newRow("a click back into a kept entry")
            << QStringList{"type:6", "box", "report:3000", "closed", "clickback", "keys:000", "key:Return"} << "6000"
            << QList<int>{6000} << 1 << none;
        QTest::newRow("a press back into a kept entry before the window comes back")
            << QStringList{"type:6", "box", "report:3000", "closed", "pressback", "keys:000", "key:Return"} << "6000"
            << QList<int>{6000} << 1 << none;
        QTest::newRow("a click back into an entry kept unchanged")
            << QStringList{"click", "box", "report:3000", "closed", "clickback", "keys:7", "key:Return"} << "7"
            << QList<int>{7} << 1 << none;
        // Escape ends the entry: the field shows where the device is, and sends nothing.
        QTest::newRow("Escape on a changed entry")
            << QStringList{"type:6", "report:3000", "key:Escape"} << "3000" << QList<int>() << 0 << none;
        QTest::newRow("Escape before typing")
            << QStringList{"click", "report:3000", "key:Escape"} << "3000" << QList<int>() << 0 << none;
        QTest::newRow("Escape on a kept entry taken up again")
            << QStringList{"type:6", "box", "report:3000", "back", "key:Escape"} << "3000" << QList<int>() << 0 << none;
        QTest::newRow("Escape after the entry was taken")
            << QStringList{"type:5", "key:Return", "key:Escape"} << "5" << QList<int>{5} << 1 << none;
        // An empty Return sends nothing; an entry typed and erased says why it was not taken.
        QTest::newRow("Return on an empty entry")
            << QStringList{"key:Return"} << "100" << QList<int>() << 0 << none;
        QTest::newRow("an entry erased and confirmed")
            << QStringList{"type:5", "key:Backspace", "key:Return"} << "" << QList<int>() << 0
            << "Type a number from -50000 to 50000.";
        // A kept entry ends, showing the device's position, as soon as the focus is in another
        // control of the window however it got there: moved by the program while the box was up,
        // or by the click that brought the window back. The program moving the focus confirms
        // nothing either.
        QTest::newRow("the program moves the focus while a box is up")
            << QStringList{"type:6", "box", "program:focus-next", "report:3200", "closed", "active"} << "3200"
            << QList<int>() << 0 << none;
        QTest::newRow("the program moves the focus while a box is up, reports after")
            << QStringList{"type:6", "box", "program:focus-next", "report:3200", "closed", "active", "report:3300"}
            << "3300" << QList<int>() << 0 << none;
        QTest::newRow("the window comes back by a click on another control")
            << QStringList{"type:6", "box", "report:3200", "closed", "click-next"} << "3200" << QList<int>() << 0 << none;
        QTest::newRow("the program disables the field while a box is up")
            << QStringList{"type:6", "box", "report:3200", "program:disable", "closed", "active"} << "3200"
            << QList<int>() << 0 << none;
        QTest::newRow("the program moves the focus mid-entry")
            << QStringList{"type:6", "report:3200", "program:focus-next"} << "3200" << QList<int>() << 0 << none;
        // Leaving a field without a new number sends nothing.
        QTest::newRow("entering and leaving")
            << QStringList{"key:Tab"} << "100" << QList<int>() << 0 << none;
        QTest::newRow("entering again after a refusal and leaving")
            << QStringList{"type:60000", "report:3000", "key:Tab", "enter", "key:Tab"} << "3000" << QList<int>() << 0
            << outside.arg("60000");
        QTest::newRow("leaving after a number was taken")
            << QStringList{"type:4000", "key:Return", "key:Tab"} << "4000" << QList<int>{4000} << 1 << none;
    }
    void operatorSteps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QList<int>, emitted);
        QFETCH(int, finished);
        QFETCH(QString, refusal);

        auto* box = static_cast<TaCustomSpinBox*>(makeField(QStringLiteral("int"), -50000, 50000, 100, 0, QString()));
        FieldWindow fixture(box);
        QVERIFY(fixture.focus());
        QSignalSpy finishings(box, &QAbstractSpinBox::editingFinished);
        QSignalSpy valueChanges(box, SIGNAL(valueChanged(int)));
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("report:")))
                box->showDeviceValue(step.section(QLatin1Char(':'), 1).toInt());
            else if (step == QLatin1String("program:focus-next"))
                fixture.other->setFocus();
            else if (step == QLatin1String("program:disable"))
                box->setEnabled(false);
            else if (step == QLatin1String("click-next"))
                QVERIFY(fixture.comeBackByClickOnTheNextField());
            else
                QVERIFY2(fixture.user.run(step), qPrintable(step));
        }

        QCOMPARE(box->text(), shown);
        QList<int> values;
        for (const QList<QVariant>& change : valueChanges)
            values << change.at(0).toInt();
        QCOMPARE(values, emitted);
        QCOMPARE(finishings.count(), finished);
        QCOMPARE(box->refusal(), refusal);
    }

    // What a step of an entry the operator has not changed starts from is a number he owns: the
    // target he set the device on its way to (never where it happens to be: the field shows 9600
    // on the way to 40000), the number shown while the device stands. While it moves for a reason
    // of its own, or is on a run that takes no number, the step is refused and says why. His own
    // text steps whatever the device does; a number he confirms while the device takes none is
    // refused with the reason. "finished" are the values a position field sends (editingFinished).
    void stepsStartFromANumberTheOperatorOwns_data()
    {
        QTest::addColumn<QString>("course"); // "rest", "target" (40000), "other" or "run"
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("finished");
        QTest::addColumn<QString>("refusal");
        const QString none;
        const QString other = QStringLiteral("It moves for a reason of its own.");
        const QString run = QStringLiteral("It is on a run of its own.");
        QTest::newRow("Up at rest") << "rest" << QStringList{"key:Up", "key:Return"} << "9601" << QList<int>{9601} << none;
        QTest::newRow("Up on the way") << "target" << QStringList{"key:Up", "key:Return"} << "40001" << QList<int>{40001}
                                       << none;
        QTest::newRow("Down on the way") << "target" << QStringList{"key:Down", "key:Return"} << "39999"
                                         << QList<int>{39999} << none;
        QTest::newRow("PageUp on the way") << "target" << QStringList{"key:PageUp", "key:Return"} << "40010"
                                           << QList<int>{40010} << none;
        QTest::newRow("the wheel on the way") << "target" << QStringList{"wheel:up", "key:Return"} << "40001"
                                              << QList<int>{40001} << none;
        QTest::newRow("the menu's Step up on the way")
            << "target" << QStringList{"menu:up", "key:Return"} << "40001" << QList<int>{40001} << none;
        QTest::newRow("the menu's Step down on the way")
            << "target" << QStringList{"menu:down", "key:Return"} << "39999" << QList<int>{39999} << none;
        QTest::newRow("Up on the way, a report, Up again")
            << "target" << QStringList{"key:Up", "report:9700", "key:Up", "key:Return"} << "40002" << QList<int>{40002}
            << none;
        QTest::newRow("Up on the way, then Escape")
            << "target" << QStringList{"key:Up", "key:Escape"} << "9600" << QList<int>() << none;
        QTest::newRow("Up on the way, a report, then Escape")
            << "target" << QStringList{"key:Up", "report:9700", "key:Escape"} << "9700" << QList<int>() << none;
        QTest::newRow("Up while it moves otherwise") << "other" << QStringList{"key:Up"} << "" << QList<int>() << other;
        QTest::newRow("the wheel while it moves otherwise")
            << "other" << QStringList{"wheel:up", "key:Return"} << "9600" << QList<int>() << other;
        QTest::newRow("the menu's Step up while it moves otherwise")
            << "other" << QStringList{"menu:up"} << "" << QList<int>() << other;
        QTest::newRow("PageDown on a run") << "run" << QStringList{"key:PageDown"} << "" << QList<int>() << run;
        QTest::newRow("a number typed steps while it moves otherwise")
            << "other" << QStringList{"type:500", "key:Up", "key:Return"} << "501" << QList<int>{501} << none;
        QTest::newRow("a number confirmed on a run")
            << "run" << QStringList{"type:500", "key:Return"} << "500" << QList<int>() << "500 was not taken. " + run;
        QTest::newRow("a number left for another field on a run")
            << "run" << QStringList{"type:500", "report:9700", "key:Tab"} << "9700" << QList<int>()
            << "500 was not taken. " + run;
    }
    void stepsStartFromANumberTheOperatorOwns()
    {
        QFETCH(QString, course);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QList<int>, finished);
        QFETCH(QString, refusal);

        auto* box = static_cast<TaCustomSpinBox*>(makeField(QStringLiteral("int"), -50000, 50000, 100, 0, QString()));
        box->setCourse([course] {
            TaDeviceCourse headed;
            if (course == QLatin1String("target"))
                headed.target = 40000;
            else if (course == QLatin1String("other"))
                headed.noStepStart = QStringLiteral("It moves for a reason of its own.");
            else if (course == QLatin1String("run"))
                headed.busy = QStringLiteral("It is on a run of its own.");
            return headed;
        });
        box->showDeviceValue(9600);
        FieldWindow fixture(box);
        QVERIFY(fixture.focus());
        QList<int> sent;
        QObject::connect(box, &QAbstractSpinBox::editingFinished, box, [box, &sent] { sent << box->value(); });
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("report:")))
                box->showDeviceValue(step.section(QLatin1Char(':'), 1).toInt());
            else
                QVERIFY2(fixture.user.run(step), qPrintable(step));
        }
        QCOMPARE(box->text(), shown);
        QCOMPARE(sent, finished);
        QCOMPARE(box->refusal(), refusal);
    }

    // Escape ends the entry and the field shows where the device is; the next key begins a new
    // entry that replaces the whole number, so the cursor stands after it, not inside it where the
    // operator's typing had left it.
    void escapeLeavesTheCursorAfterTheNumber()
    {
        auto* box = static_cast<TaCustomSpinBox*>(makeField(QStringLiteral("int"), -50000, 50000, 100, 0, QString()));
        FieldWindow fixture(box);
        QVERIFY(fixture.focus());
        QSignalSpy finishings(box, &QAbstractSpinBox::editingFinished);
        fixture.type(QStringLiteral("3"));
        box->showDeviceValue(30000);
        QTest::keyClick(box, Qt::Key_Escape);
        const QLineEdit* edit = box->findChild<QLineEdit*>();
        QCOMPARE(edit->text(), QStringLiteral("30000"));
        QCOMPARE(edit->cursorPosition(), 5);
        QVERIFY(!edit->hasSelectedText());
        QTest::keyClicks(box, QStringLiteral("7"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->value(), 7);
        QCOMPARE(finishings.count(), 1);
    }

    // A field that goes (its page is switched away) takes its message along and, losing the
    // focus on the way, neither says it again nor takes the refused number.
    void aFieldThatGoesTakesItsMessageAlong()
    {
        FieldWindow fixture(makeField(QStringLiteral("int"), -50000, 50000, 10, 0, QString()));
        QVERIFY(fixture.focus());
        QSignalSpy valueChanges(fixture.field, SIGNAL(valueChanged(int)));
        fixture.type(QStringLiteral("60000"));
        QTest::keyClick(fixture.field, Qt::Key_Return);
        QVERIFY(!refusalOf(fixture.field).isEmpty());
        fixture.field->hide();
        QVERIFY(!fixture.field->hasFocus());
        QCOMPARE(refusalOf(fixture.field), QString());
        QCOMPARE(fixture.field->text(), QStringLiteral("10"));
        QCOMPARE(valueChanges.count(), 0);
    }

    // In a main window the notice covers no caption or control of the panel (a caption above the
    // field is no free room) and lies beside the column of tools, over the image area, in either
    // direction of writing: in a right-to-left language the column's edge is not at its side.
    void aNoticeStaysOutOfTheToolColumn_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void aNoticeStaysOutOfTheToolColumn()
    {
        QFETCH(Qt::LayoutDirection, direction);
        DockedFieldWindow fixture(direction);
        FieldOperator user(fixture.field);
        QVERIFY(user.focus());
        user.type(QStringLiteral("100"));
        QTest::keyClick(fixture.field, Qt::Key_Return);
        QCOMPARE(fixture.field->refusal(), QStringLiteral("100 is outside the range 1 to 49 and was not taken."));
        auto* notice = fixture.window->findChild<QLabel*>(QStringLiteral("theEntryNotice"));
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(fixture.covered(), QStringList());
        const QRect column(fixture.dock->mapTo(fixture.window.get(), QPoint()), fixture.dock->size());
        QVERIFY2(!notice->geometry().intersects(column),
                 qPrintable(QStringLiteral("notice %1,%2 %3x%4 over the column from x %5 to %6")
                                .arg(notice->x()).arg(notice->y()).arg(notice->width()).arg(notice->height())
                                .arg(column.left()).arg(column.right())));
    }

    // A click where the notice is drawn reaches the control beneath it: the notice is only read.
    void aClickOnTheNoticeReachesTheControlBeneath()
    {
        FieldWindow fixture(makeField(QStringLiteral("int"), 0, 100, 10, 0, QString()));
        QVERIFY(fixture.focus());
        fixture.type(QStringLiteral("150"));
        QTest::keyClick(fixture.field, Qt::Key_Return);
        auto* notice = fixture.window->findChild<QLabel*>(QStringLiteral("theEntryNotice"));
        QVERIFY(notice && notice->isVisible());
        auto* beneath = new QPushButton(QStringLiteral("Beneath"), fixture.window.get());
        beneath->setGeometry(notice->geometry());
        beneath->show();
        notice->raise();
        QSignalSpy clicked(beneath, &QPushButton::clicked);
        QTest::mouseClick(fixture.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, notice->geometry().center());
        QCOMPARE(clicked.count(), 1);
    }

    // Return on a refused entry is used up by the field: a dialog's default button does not act.
    void aRefusedReturnStaysWithTheField()
    {
        FieldWindow fixture(makeField(QStringLiteral("int"), 0, 100, 10, 0, QString()));
        QVERIFY(fixture.focus());
        fixture.type(QStringLiteral("150"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        press.ignore();
        QApplication::sendEvent(fixture.field, &press);
        QVERIFY(press.isAccepted());
    }

    // Work that starts (F2 for a still, the scan's start) while an entry is under way: the entry
    // is taken when the field takes it, else refused with its message and the work does not
    // start; nothing is dropped without a word. A plain field typed into is confirmed as Return
    // would confirm it.
    void workTakesTheEntryUnderWay_data()
    {
        QTest::addColumn<bool>("drivesDevice");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("emitted");
        QTest::addColumn<int>("finished");
        QTest::addColumn<QString>("refusal");

        const QString none;
        QTest::newRow("a count typed, not confirmed")
            << true << QStringList{"type:2"} << true << "2" << QList<int>{2} << 1 << none;
        QTest::newRow("a count past the stage")
            << true << QStringList{"type:100"} << false << "100" << QList<int>() << 0
            << "100 is outside the range 1 to 49 and was not taken.";
        QTest::newRow("a count typed, the window's box came and went")
            << true << QStringList{"type:2", "box", "back"} << true << "2" << QList<int>{2} << 1 << none;
        QTest::newRow("a count typed, kept while a box is up")
            << true << QStringList{"type:2", "box"} << true << "2" << QList<int>{2} << 1 << none;
        QTest::newRow("entered, nothing typed")
            << true << QStringList{"click"} << true << "1" << QList<int>() << 0 << none;
        QTest::newRow("a count confirmed before")
            << true << QStringList{"type:2", "key:Return"} << true << "2" << QList<int>{2} << 1 << none;
        // Its value follows the keys; its own Return, as here, emits it once more.
        QTest::newRow("a plain field typed, not confirmed")
            << false << QStringList{"type:7"} << true << "7" << QList<int>{7, 7} << 1 << none;
        QTest::newRow("a plain field not typed into")
            << false << QStringList{} << true << "1" << QList<int>() << 0 << none;
    }
    void workTakesTheEntryUnderWay()
    {
        QFETCH(bool, drivesDevice);
        QFETCH(QStringList, steps);
        QFETCH(bool, starts);
        QFETCH(QString, shown);
        QFETCH(QList<int>, emitted);
        QFETCH(int, finished);
        QFETCH(QString, refusal);

        auto* box = static_cast<TaCustomSpinBox*>(makeField(QStringLiteral("int"), 1, 49, 1, 0, QString()));
        box->setDrivesDevice(drivesDevice);
        FieldWindow fixture(box);
        QVERIFY(fixture.focus());
        QSignalSpy finishings(box, &QAbstractSpinBox::editingFinished);
        QSignalSpy valueChanges(box, SIGNAL(valueChanged(int)));
        for (const QString& step : steps)
            QVERIFY2(fixture.user.run(step), qPrintable(step));
        // What the live button's press does first, as F2 and Return press it.
        auto* start = new QPushButton(QStringLiteral("Start"), fixture.window.get());
        start->setFocusPolicy(Qt::NoFocus);
        QCOMPARE(TaEntriesUnderWay::confirm(start), starts);

        QCOMPARE(box->text(), shown);
        QList<int> values;
        for (const QList<QVariant>& change : valueChanges)
            values << change.at(0).toInt();
        QCOMPARE(values, emitted);
        QCOMPARE(finishings.count(), finished);
        QCOMPARE(box->refusal(), refusal);
    }

    // A plain panel field keeps its keyboard tracking and the spin box's own typing.
    void plainFieldsAreUnchanged()
    {
        TaCustomSpinBox plain;
        QVERIFY(!plain.drivesDevice());
        QVERIFY(plain.keyboardTracking());
        plain.setDrivesDevice(true);
        QVERIFY(!plain.keyboardTracking());
        plain.setDrivesDevice(false);
        QVERIFY(plain.keyboardTracking());
    }
};

QTEST_MAIN(TestDeviceFields)
#include "tst_DeviceFields.moc"
