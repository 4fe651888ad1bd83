// Every number the program reads from a profile is used within its range: a value outside it is
// replaced (by the nearest bound for a quantity, by the default for a choice), a warning names the
// key, and the working profile keeps what is used: the bound, or nothing (then the default
// answers), never the value outside the range.
#include "PrefStorageIndividualOptions.h"
#include "TaCaptureSettings.h"
#include "TaDisplayScaling.h"
#include "TaGridOverlay.h"
#include "TaGsGrid.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"

#include <QComboBox>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The value the program uses for the key, read where the program reads it.
int readAsTheProgramDoes(const QString& key)
{
    // Making the map calls none of the readers: a lambda runs only when it is looked up and called
    // below. So a row reads the one setting it is about, and a warning counted by the test can't
    // come from another reader in the map.
    const QMap<QString, std::function<int()>> readers {
        {"GuiScalingFactor", [] { return TaDisplayScaling::configuredPercent(); }},
        {"ST_RevDuration", [] { return TaCaptureSettings::reviewSeconds(); }},
        {"ST_ImgQuality", [] { return TaCaptureSettings::imageQuality(); }},
        {"ST_VidBitrate", [] { return int(TaCaptureSettings::videoBitrate()); }},
        {"ST_GridMode", [] { return int(TaGridOverlay::storedMode()); }},
        // An uncalibrated image: one micrometre a pixel.
        {"GridSize", [] { return int(TaGsGrid::currentGridSize()); }},
    };
    if (readers.contains(key))
        return readers.value(key)();
    // The file-save options dialog reads its keys when it is made.
    QWidget parent;
    // The parent is declared before the dialog, so the dialog is destroyed first and takes itself
    // off the parent's child list. The other way round the parent would delete a dialog that lives
    // on the stack.
    PrefStorageIndividualOptions dialog(&parent);
    if (key == "SIO_Order1")
        return dialog.findChild<QComboBox*>("theOrder1CB")->currentIndex();
    if (key == "SIO_StartNumber")
        return dialog.findChild<QSpinBox*>("theStartNbSB")->value();
    if (key == "SIO_ImageType")
        return dialog.findChild<QComboBox*>("theImageFormatCB")->currentIndex();
    if (key == "SIO_ImageOption")
        return dialog.findChild<QComboBox*>("theImageOptionsCB")->currentIndex();
    // The stored width counts only together with a stored height and scale, which the caller must
    // set before this point.
    if (key == "SIO_Dialog_Width")
        return dialog.width();
    // A key without a reader. No row expects -1, so a new row whose key was not added here fails
    // instead of passing unread.
    return -1;
}

} // namespace

// Each row stores one value in a new, empty profile, reads it back through the program's own
// reader, and then checks three results: the number used, the warning, and what the profile holds
// afterwards.
class TestSettingBounds : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    // Gives each row its own ini file: profile0.ini, profile1.ini and so on.
    int m_profiles = 0;
    // Messages of the warnings logged since init() last ran; the log callback fills it.
    QStringList m_warnings;

private slots:
    void initTestCase()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppStatus::setLogLimit(3);
        // Only warnings are collected, so other log messages don't disturb the count the rows
        // compare.
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            if (status.getCategory() == ZuAppStatus::Warning)
                m_warnings << status.getMessage();
        });
    }

    void init()
    {
        // Qt Test runs init() before each data row, so no value stored by an earlier row is left
        // in the profile.
        ZuAppSettings::setProfile(
            new QSettings(m_dataDir.filePath(QString("profile%1.ini").arg(m_profiles++)), QSettings::IniFormat));
        // Cleared after the profile is switched, so that a warning logged by the switch itself is
        // not counted for the row.
        m_warnings.clear();
    }

    void valuesAreBounded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("warned");
        // What the working profile keeps: the value used, or nothing when the default applies.
        QTest::addColumn<QVariant>("kept");
        // An invalid QVariant: the key must be absent from the profile.
        const QVariant none;
        QTest::newRow("scaling far too large") << "GuiScalingFactor" << QVariant(1000000) << 400 << true << QVariant(400);
        QTest::newRow("scaling too small") << "GuiScalingFactor" << QVariant(10) << 50 << true << QVariant(50);
        QTest::newRow("scaling negative") << "GuiScalingFactor" << QVariant(-125) << 50 << true << QVariant(50);
        // Zero lies below the lower bound of 50 but is a value of its own (automatic), so it is
        // neither raised to 50 nor warned about.
        QTest::newRow("scaling automatic") << "GuiScalingFactor" << QVariant(0) << 0 << false << QVariant(0);
        QTest::newRow("scaling in range") << "GuiScalingFactor" << QVariant(125) << 125 << false << QVariant(125);
        // Text that is no number has no nearest bound, so the default 0 is used and the key is
        // dropped, although scaling is a quantity.
        QTest::newRow("scaling not a number") << "GuiScalingFactor" << QVariant("big") << 0 << true << none;
        QTest::newRow("scaling nan") << "GuiScalingFactor" << QVariant("nan") << 0 << true << none;
        // 125.5 lies between 50 and 400, yet it is not rounded to 125 or 126: a fraction counts as
        // no valid number here.
        QTest::newRow("scaling a fraction") << "GuiScalingFactor" << QVariant("125.5") << 0 << true << none;
        QTest::newRow("review beyond int seconds") << "ST_RevDuration" << QVariant(2147483647) << 3600 << true
                                                   << QVariant(3600);
        // Exponent form is read as a number, so it is brought to the bound of 3600 and not dropped
        // as "nan" is.
        QTest::newRow("review in exponent form") << "ST_RevDuration" << QVariant("1e12") << 3600 << true
                                                 << QVariant(3600);
        QTest::newRow("review negative") << "ST_RevDuration" << QVariant(-1) << 0 << true << QVariant(0);
        QTest::newRow("review in range") << "ST_RevDuration" << QVariant(5) << 5 << false << QVariant(5);
        // Quality is a choice: 7 gives the default 3 and the key is dropped, so nothing is kept.
        QTest::newRow("quality unknown") << "ST_ImgQuality" << QVariant(7) << 3 << true << none;
        QTest::newRow("quality in range") << "ST_ImgQuality" << QVariant(2) << 2 << false << QVariant(2);
        // Passed as text because 99999999999 doesn't fit an int. The bound of 1000000000 does, so
        // the reader's cast to int keeps its value.
        QTest::newRow("bitrate beyond int") << "ST_VidBitrate" << QVariant("99999999999") << 1000000000 << true
                                            << QVariant(1000000000);
        QTest::newRow("bitrate in range") << "ST_VidBitrate" << QVariant(8000000) << 8000000 << false
                                          << QVariant(8000000);
        QTest::newRow("grid and cross at once") << "ST_GridMode" << QVariant(3) << 0 << true << none;
        QTest::newRow("cross") << "ST_GridMode" << QVariant(2) << 2 << false << QVariant(2);
        QTest::newRow("grid size huge") << "GridSize" << QVariant(2147483647) << 100000 << true << QVariant(100000);
        // The one row where the two numbers differ: the profile keeps the lower bound 1, while the
        // grid size read back for an uncalibrated image is 2.
        QTest::newRow("grid size zero") << "GridSize" << QVariant(0) << 2 << true << QVariant(1);
        QTest::newRow("order unknown") << "SIO_Order1" << QVariant(9) << 1 << true << none;
        QTest::newRow("start number too large") << "SIO_StartNumber" << QVariant(5000) << 999 << true << QVariant(999);
        // The default here is index 1, so a combo box left without a selection, whose index is -1,
        // would fail the row.
        QTest::newRow("image type unknown") << "SIO_ImageType" << QVariant(-1) << 1 << true << none;
        QTest::newRow("image option unknown") << "SIO_ImageOption" << QVariant(5) << 0 << true << none;
        QTest::newRow("dialog wider than any screen") << "SIO_Dialog_Width" << QVariant(100000) << 16384 << true
                                                      << QVariant(16384);
    }
    void valuesAreBounded()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, used);
        QFETCH(bool, warned);
        QFETCH(QVariant, kept);
        ZuAppSettings::setValue(key, stored);
        // Without a height and the scale marker the dialog ignores the stored width and opens at
        // its default size, so the bound would never be seen.
        if (key == "SIO_Dialog_Width") {
            ZuAppSettings::setValue("SIO_Dialog_Height", 400);
            ZuAppSettings::setValue("SIO_Dialog_Scale", 100);
        }
        // Read before the warnings and the profile are checked: the checks then hold whether the
        // value is brought into range when it is stored or when it is read.
        QCOMPARE(readAsTheProgramDoes(key), used);
        // Exactly one warning: storing the value and then reading it must not report the same key
        // twice.
        QCOMPARE(m_warnings.size(), warned ? 1 : 0);
        // The quotes make the match exact: a message about a longer key that merely ends in
        // "GridSize" would not pass for "GridSize".
        if (warned)
            QVERIFY2(m_warnings.first().contains('"' + key + '"'), qPrintable(m_warnings.first()));
        // An out-of-range value is never carried into a stored profile.
        const QVariant inProfile = ZuAppSettings::getProfile()->value(ZuAppSettings::getVersionGroup() + '/' + key);
        // Compared before the numbers, because an invalid QVariant converts to 0 and would pass
        // for a kept 0, as in the automatic scaling row.
        QCOMPARE(inProfile.isValid(), kept.isValid());
        if (kept.isValid())
            QCOMPARE(inProfile.toInt(), kept.toInt());
    }
};

// The dialog and its widgets need the application object that this macro makes.
QTEST_MAIN(TestSettingBounds)
#include "tst_SettingBounds.moc"
