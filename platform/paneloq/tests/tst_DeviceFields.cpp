// The panels' fields that drive a device: a number is taken only whole and only inside the
// range; a number past the range is typed as it is, refused with a message and sends nothing.
#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A window with the field under test and a second field that takes the focus when it is left.
struct FieldWindow
{
    explicit FieldWindow(QAbstractSpinBox* field)
        : window(std::make_unique<QWidget>())
        , field(field)
        , other(new TaCustomSpinBox)
    {
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addStretch();
        field->setLocale(QLocale::c());
        window->resize(160, 300);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    bool focus()
    {
        field->setFocus();
        return QTest::qWaitFor([this] { return field->hasFocus(); }, 60000);
    }

    // What the operator types over the whole entry (the field selects it on entering).
    void type(const QString& keys)
    {
        field->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, keys);
    }

    std::unique_ptr<QWidget> window;
    QAbstractSpinBox* field;
    TaCustomSpinBox* other;
};

QString refusalOf(const QAbstractSpinBox* field)
{
    if (const auto* box = qobject_cast<const TaCustomSpinBox*>(field))
        return box->refusal();
    return qobject_cast<const TaCustomDoubleSpinBox*>(field)->refusal();
}

QAbstractSpinBox* makeField(const QString& kind, double minimum, double maximum, double value, int decimals,
                            const QString& suffix)
{
    if (kind == QLatin1String("int")) {
        auto* box = new TaCustomSpinBox;
        box->setRange(int(minimum), int(maximum));
        box->setValue(int(value));
        box->setSuffix(suffix);
        box->setDrivesDevice(true);
        return box;
    }
    auto* box = new TaCustomDoubleSpinBox;
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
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
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("taken");   // the value after Return; the old 10 when refused
        QTest::addColumn<QString>("shown");  // the field's text after Return
        QTest::addColumn<QString>("refusal");

        const QString none;
        // Each field holds 10 before. A stage position field of a travel of -50000 to 50000:
        QTest::newRow("position inside the travel")
            << "int" << -50000.0 << 50000.0 << 0 << none << "6000" << 6000.0 << "6000" << none;
        QTest::newRow("position past the travel")
            << "int" << -50000.0 << 50000.0 << 0 << none << "60000" << 10.0 << "60000"
            << "60000 is outside the range -50000 to 50000 and was not taken.";
        QTest::newRow("position past the travel's other end")
            << "int" << -50000.0 << 50000.0 << 0 << none << "-60000" << 10.0 << "-60000"
            << "-60000 is outside the range -50000 to 50000 and was not taken.";
        QTest::newRow("a sign the range has no room for")
            << "int" << 0.0 << 50000.0 << 0 << none << "-600" << 10.0 << "-600"
            << "-600 is outside the range 0 to 50000 and was not taken.";
        QTest::newRow("the travel's end itself")
            << "int" << -50000.0 << 50000.0 << 0 << none << "50000" << 50000.0 << "50000" << none;
        QTest::newRow("a velocity far past its highest")
            << "int" << 1.0 << 100000.0 << 0 << none << "1000000" << 10.0 << "1000000"
            << "1000000 is outside the range 1 to 100000 and was not taken.";
        QTest::newRow("below a lowest above zero")
            << "int" << 10.0 << 500.0 << 0 << none << "5" << 10.0 << "5"
            << "5 is outside the range 10 to 500 and was not taken.";
        QTest::newRow("no number at all")
            << "int" << 0.0 << 100.0 << 0 << none << "" << 10.0 << "" << "Type a number from 0 to 100.";
        QTest::newRow("a sign alone")
            << "int" << -100.0 << 100.0 << 0 << none << "-" << 10.0 << "-" << "Type a number from -100 to 100.";
        // The scan's extent: columns, and the margin with its suffix.
        QTest::newRow("columns past the stage")
            << "double" << 1.0 << 20.0 << 0 << none << "100" << 10.0 << "100"
            << "100 is outside the range 1 to 20 and was not taken.";
        QTest::newRow("a margin past its highest")
            << "double" << 0.0 << 45.0 << 0 << "%" << "50" << 10.0 << "50%"
            << "50 is outside the range 0 to 45 and was not taken.";
        QTest::newRow("a margin inside")
            << "double" << 0.0 << 45.0 << 0 << "%" << "12" << 12.0 << "12%" << none;
        QTest::newRow("decimals inside")
            << "double" << 0.0 << 500.0 << 1 << none << "12.5" << 12.5 << "12.5" << none;
        QTest::newRow("decimals past the range")
            << "double" << 0.0 << 500.0 << 1 << none << "612.5" << 10.0 << "612.5"
            << "612.5 is outside the range 0.0 to 500.0 and was not taken.";
    }

    // Return takes a number of the range once, and refuses anything else with a message, keeping
    // the entry as typed and sending nothing.
    void confirmedEntries()
    {
        QFETCH(QString, kind);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, suffix);
        QFETCH(QString, keys);
        QFETCH(double, taken);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);

        FieldWindow fixture(makeField(kind, minimum, maximum, 10.0, decimals, suffix));
        QVERIFY(fixture.focus());
        QSignalSpy finished(fixture.field, &QAbstractSpinBox::editingFinished);
        QSignalSpy valueChanges(fixture.field, kind == QLatin1String("int") ? SIGNAL(valueChanged(int))
                                                                            : SIGNAL(valueChanged(double)));
        fixture.type(keys);
        QCOMPARE(valueChanges.count(), 0); // nothing leaves the field while it is typed
        QTest::keyClick(fixture.field, Qt::Key_Return);

        QCOMPARE(valueOf(fixture.field), taken);
        QCOMPARE(fixture.field->text(), shown);
        QCOMPARE(refusalOf(fixture.field), refusal);
        const bool refused = !refusal.isEmpty();
        QCOMPARE(finished.count(), refused ? 0 : 1);
        QCOMPARE(valueChanges.count(), refused || taken == 10.0 ? 0 : 1);
        if (refused) {
            auto* notice = fixture.window->findChild<QLabel*>(QStringLiteral("theEntryNotice"));
            QVERIFY(notice && notice->isVisible());
            QCOMPARE(notice->text(), refusal);
            // Under the field, inside the window.
            QVERIFY(notice->geometry().top() >= fixture.field->geometry().bottom());
            QVERIFY(fixture.window->rect().contains(notice->geometry()));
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
