// The X11 selection that a middle click pastes, on an X server of the test's own (the offscreen
// platform has no such selection): no click into a field that drives a device takes the
// selection, so a middle click pastes what the operator selected elsewhere, as the whole entry.
#include "TaCustomSpinBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A stage position field that follows the device at 1484, and a velocity field under it at 1000.
struct StageFields
{
    StageFields()
        : window(std::make_unique<QWidget>())
        , position(new TaCustomSpinBox)
        , velocity(new TaCustomSpinBox)
    {
        auto* layout = new QVBoxLayout(window.get());
        for (TaCustomSpinBox* field : {position, velocity}) {
            field->setRange(0, 100000);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            field->setDrivesDevice(true);
            field->setFixedWidth(150);
            layout->addWidget(field);
        }
        position->showDeviceValue(1484);
        velocity->showDeviceValue(1000);
        window->resize(300, 120);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    std::unique_ptr<QWidget> window;
    TaCustomSpinBox* position;
    TaCustomSpinBox* velocity;
};

void click(QWidget* field, Qt::MouseButton button = Qt::LeftButton)
{
    QLineEdit* edit = field->findChild<QLineEdit*>();
    QTest::mouseClick(edit, button, Qt::NoModifier, edit->rect().center());
}

} // namespace

class TestDeviceFieldsOnX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::clipboard()->supportsSelection(),
                 "runs on an X server (scripts/with-xvfb.sh, QT_QPA_PLATFORM=xcb)");
    }

    // The operator selects "250" elsewhere, clicks into the fields as he likes, and pastes it
    // with the middle button into the position field: the stage gets 250.
    void aMiddleClickPastesWhatWasSelectedElsewhere_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("no click before") << QStringList{};
        QTest::newRow("a click into the field") << QStringList{"position"};
        QTest::newRow("a second click into the field") << QStringList{"position", "position"};
        QTest::newRow("a double click into the field") << QStringList{"position:double"};
        QTest::newRow("a click into the velocity field") << QStringList{"velocity"};
        QTest::newRow("a click into the velocity field, then into the field")
            << QStringList{"velocity", "position"};
    }
    void aMiddleClickPastesWhatWasSelectedElsewhere()
    {
        QFETCH(QStringList, clicks);
        StageFields fields;
        // No window manager gives an X server of its own the focus: the application's own
        // activation is what the fields go by.
        QVERIFY(QTest::qWaitForWindowExposed(fields.window.get(), 60000));
        QTRY_VERIFY_WITH_TIMEOUT(fields.window->isActiveWindow(), 60000);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("250"), QClipboard::Selection);
        QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(QClipboard::Selection), QStringLiteral("250"), 60000);
        QSignalSpy targets(fields.position, SIGNAL(valueChanged(int)));

        for (const QString& where : clicks) {
            TaCustomSpinBox* field = where.startsWith(QLatin1String("velocity")) ? fields.velocity : fields.position;
            if (where.endsWith(QLatin1String(":double"))) {
                QLineEdit* edit = field->findChild<QLineEdit*>();
                QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
                QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
            } else {
                click(field);
            }
        }
        QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("250"));

        click(fields.position, Qt::MiddleButton);
        QCOMPARE(fields.position->text(), QStringLiteral("250"));
        QTest::keyClick(fields.position, Qt::Key_Return);
        QCOMPARE(fields.position->value(), 250);
        QCOMPARE(targets.count(), 1);
        QCOMPARE(fields.velocity->value(), 1000);
    }
};

QTEST_MAIN(TestDeviceFieldsOnX11)
#include "tst_DeviceFieldsOnX11.moc"
