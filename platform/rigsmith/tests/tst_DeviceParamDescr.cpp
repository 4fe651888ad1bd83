/*
 * Runs a table of values through parameter descriptions of five shapes: a number range, a list
 * with limits for each element, named values, a flag and a text without limits. Each row builds
 * its own description, asks checkValue for a verdict, then has setValue store the value. Both must
 * agree, and a rejected value must leave the default untouched. A second test reads back limits,
 * flags and a missing default.
 */
#include "DeviceParamDescr.h"

#include <QSize>
#include <QtTest>

// What a description accepts decides what every camera and stage parameter accepts.
class TestDeviceParamDescr : public QObject
{
    Q_OBJECT

private:
    // The text picks the shape. A kind without a branch of its own, such as "identity", falls
    // through to the last return, so a misspelt kind in a row tests the text description instead
    // of failing.
    static DeviceParamDescr describe(const QString& kind)
    {
        using NamedValues = DeviceParamDescr::NamedValues;
        if (kind == QLatin1String("exposure"))
            return DeviceParamDescr(8, QStringLiteral("exposure"), QVariant::Double, 10.0,
                                    qMakePair(QVariant(0.1), QVariant(1000.0)), 0);
        // The limits are lists too and count element by element: the first may run from -100 to
        // 100, the second only from -50 to 50.
        if (kind == QLatin1String("position"))
            return DeviceParamDescr(204, QStringLiteral("XY Pos um"), QVariant::List, QVariantList{0, 0},
                                    qMakePair(QVariant(QVariantList{-100, -50}), QVariant(QVariantList{100, 50})), 0);
        // Values are the numbers paired with the names, so 2 selects "960 x 540".
        if (kind == QLatin1String("resolution"))
            return DeviceParamDescr(19, QStringLiteral("live_res"), QVariant::Int, 1,
                                    NamedValues{{QStringLiteral("1920 x 1080"), 1}, {QStringLiteral("960 x 540"), 2}}, 0);
        if (kind == QLatin1String("break"))
            return DeviceParamDescr(217, QStringLiteral("Break"), QVariant::Bool, false, -1);
        // Without a default the description holds an invalid value until one is set.
        return DeviceParamDescr(1, QStringLiteral("serial"), QVariant::String);
    }

private slots:
    void checkValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        // What getValue must return after setValue: the converted value for an accepted row, the
        // description's default for a rejected one.
        QTest::addColumn<QVariant>("stored");

        // An int goes in and a double must be stored, since the parameter's type decides, not the
        // caller's.
        QTest::newRow("number inside") << "exposure" << QVariant(20) << true << QVariant(20.0);
        // The limits belong to the range: 1000.0 passes, while 1000.5 in the next row is refused
        // and leaves 10.0.
        QTest::newRow("number at maximum") << "exposure" << QVariant(1000.0) << true << QVariant(1000.0);
        QTest::newRow("number above") << "exposure" << QVariant(1000.5) << false << QVariant(10.0);
        QTest::newRow("number as profile text") << "exposure" << QVariant(QStringLiteral("12.5")) << true
                                               << QVariant(12.5);
        QTest::newRow("text that is no number") << "exposure" << QVariant(QStringLiteral("bright")) << false
                                               << QVariant(10.0);
        QTest::newRow("no value") << "exposure" << QVariant() << false << QVariant(10.0);
        // Both elements sit exactly on a limit, the first on its minimum and the second on its
        // maximum.
        QTest::newRow("list inside") << "position" << QVariant(QVariantList{-100, 50}) << true
                                     << QVariant(QVariantList{-100, 50});
        // 51 would pass the first element's limit of 100 but not the second's of 50, so a check
        // that used one pair of limits for the whole list would fail here.
        QTest::newRow("list second element out") << "position" << QVariant(QVariantList{0, 51}) << false
                                                 << QVariant(QVariantList{0, 0});
        QTest::newRow("list too short") << "position" << QVariant(QVariantList{0}) << false
                                        << QVariant(QVariantList{0, 0});
        // 10 and 20 are within their limits, so the length is the reason for the refusal.
        QTest::newRow("list too long") << "position" << QVariant(QVariantList{10, 20, 30}) << false
                                       << QVariant(QVariantList{0, 0});
        QTest::newRow("scalar for a list") << "position" << QVariant(5) << false << QVariant(QVariantList{0, 0});
        QTest::newRow("named value") << "resolution" << QVariant(2) << true << QVariant(2);
        QTest::newRow("no such named value") << "resolution" << QVariant(3) << false << QVariant(1);
        QTest::newRow("bool from profile text") << "break" << QVariant(QStringLiteral("true")) << true
                                                << QVariant(true);
        QTest::newRow("identity without limits") << "identity" << QVariant(QStringLiteral("SN-1")) << true
                                                 << QVariant(QStringLiteral("SN-1"));
    }

    void checkValue()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);

        DeviceParamDescr descr = describe(kind);
        // Checked before anything is set, so the verdict is that on the default state; setValue
        // must then reach the same one.
        const ZuAppStatus checked = descr.checkValue(value);
        QCOMPARE(checked.isOk(), accepted);
        const ZuAppStatus set = descr.setValue(value);
        QCOMPARE(set.isOk(), accepted);
        if (!accepted) {
            QCOMPARE(set.getCategory(), ZuAppStatus::Error);
            // The message has to name the parameter, or a reader could not tell which setting was
            // refused.
            QVERIFY2(set.getMessage().contains(descr.getName()), qPrintable(set.getMessage()));
        }
        QCOMPARE(descr.getValue(), stored);
        // Variants holding an int and a double can compare equal, so 20 stored unconverted would
        // pass the line above; the type comparison catches it.
        QCOMPARE(descr.getValue().userType(), stored.userType());
    }

    void limitsAndNamedValuesAreReported()
    {
        const DeviceParamDescr exposure = describe(QStringLiteral("exposure"));
        QVERIFY(exposure.hasMinMax());
        QVERIFY(!exposure.hasNamedValues());
        QCOMPARE(exposure.getMinMax().second, QVariant(1000.0));
        const DeviceParamDescr breakFlag = describe(QStringLiteral("break"));
        // Missing limits are reported as invalid variants, not as zeros, which could be mistaken
        // for a real range.
        QVERIFY(!breakFlag.getMinMax().first.isValid());
        QVERIFY(!breakFlag.getMinMax().second.isValid());
        QCOMPARE(breakFlag.getFlags(), -1);
        const DeviceParamDescr identity = describe(QStringLiteral("identity"));
        QVERIFY(!identity.getValue().isValid());
    }
};

QTEST_GUILESS_MAIN(TestDeviceParamDescr)
#include "tst_DeviceParamDescr.moc"
