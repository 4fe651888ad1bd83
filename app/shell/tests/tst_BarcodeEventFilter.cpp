/*
 * Feeds key events to the barcode filter and checks which text it reports and which events it
 * keeps from the widget. Most tests call eventFilter directly with events made by hand, and the
 * last one installs the filter on a widget and lets Qt deliver them. The filter's second argument
 * is the pause it tolerates: 60000 keeps even a slow run within one burst, while 1 is exceeded by
 * a wait of 20 ms.
 */
#include "TaBarcodeEventFilter.h"

#include <QtTest>
#include <QWidget>

// Key bursts ended by Return are scans; typing with pauses is not. The interval is chosen per
// test far from the test's own pace, so no case depends on how fast the machine runs.
class TestBarcodeEventFilter : public QObject
{
    Q_OBJECT

private:
    // Calls the filter synchronously and returns its verdict; true means the widget would not get
    // the event.
    static bool release(QObject* filter, QWidget* watched, int key, const QString& text = QString())
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, text);
        return filter->eventFilter(watched, &event);
    }

    static void type(QObject* filter, QWidget* watched, const QString& text)
    {
        // Qt's codes for letter keys are those of the capitals, so the code is raised to upper
        // case while the text keeps its own case.
        for (const QChar c : text)
            release(filter, watched, c.toUpper().unicode(), QString(c));
    }

private slots:
    void burstEndedByReturnIsAScan_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("scans");
        QTest::newRow("scan") << "AB-1234" << QStringList{"AB-1234"};
        // A single character before Return is not taken as a scan.
        QTest::newRow("one character") << "A" << QStringList{};
        QTest::newRow("nothing") << "" << QStringList{};
    }
    void burstEndedByReturnIsAScan()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, scans);
        QWidget watched;
        TaBarcodeEventFilter filter(nullptr, 60000);
        QSignalSpy scanned(&filter, &TaBarcodeEventFilter::signalTextChangedByBarcodeScener);
        type(&filter, &watched, keys);
        // Return is passed on in all rows, after a scan too, so the widget still receives it.
        QVERIFY(!release(&filter, &watched, Qt::Key_Return));
        QStringList got;
        for (const QList<QVariant>& args : qAsConst(scanned))
            got << args.value(0).toString();
        QCOMPARE(got, scans);
    }

    void pauseDiscardsWhatWasTypedAndTheKeyAfterIt()
    {
        QWidget watched;
        TaBarcodeEventFilter filter(nullptr, 1);
        QSignalSpy scanned(&filter, &TaBarcodeEventFilter::signalTextChangedByBarcodeScener);
        type(&filter, &watched, "XY");
        QTest::qWait(20);
        // The key that ends the pause is not collected either; the Return after it finds nothing.
        type(&filter, &watched, "Z");
        // Had the first two characters survived the pause, this Return would report them.
        release(&filter, &watched, Qt::Key_Return);
        QVERIFY(scanned.isEmpty());
    }

    void f4AndShortcutOverrides()
    {
        QWidget watched;
        TaBarcodeEventFilter filter(nullptr, 60000);
        QSignalSpy f4(&filter, &TaBarcodeEventFilter::signalKeyF4Pressed);
        QVERIFY(release(&filter, &watched, Qt::Key_F4));
        QCOMPARE(f4.size(), 1);
        for (int key : {int(Qt::Key_Return), int(Qt::Key_F4)}) {
            QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
            // Key events start out accepted, so this makes sure the acceptance checked below comes
            // from the filter. Accepting an override makes Qt deliver the key as a normal press
            // and not as a shortcut.
            override.ignore();
            QVERIFY(filter.eventFilter(&watched, &override));
            QVERIFY(override.isAccepted());
        }
        // Enter on the keypad is a different key from Return and is left alone.
        QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!filter.eventFilter(&watched, &enter));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QVERIFY(!filter.eventFilter(&watched, &press));
        // A null watched object must be tolerated.
        QVERIFY(!filter.eventFilter(nullptr, &press));
    }

    void installedFilterSeesTheWindowsKeys()
    {
        QWidget watched;
        TaBarcodeEventFilter filter(nullptr, 60000);
        watched.installEventFilter(&filter);
        QSignalSpy scanned(&filter, &TaBarcodeEventFilter::signalTextChangedByBarcodeScener);
        // Each click sends a press and a release, yet every character is to appear only once in
        // the result.
        QTest::keyClicks(&watched, "QR77");
        QTest::keyClick(&watched, Qt::Key_Return);
        QCOMPARE(scanned.size(), 1);
        QCOMPARE(scanned.first().first().toString(), QStringLiteral("QR77"));
    }
};

QTEST_MAIN(TestBarcodeEventFilter)
#include "tst_BarcodeEventFilter.moc"
