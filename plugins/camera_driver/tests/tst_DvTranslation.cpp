#include "DvPipelineDriverPlugin.h"
#include "DvGroupSettings.h"
#include "TestProfile.h"
#include "ZuPhotoDeviceDriver.h"

#include <QCoreApplication>
#include <QtTest>

// The plug-in's translation, loaded with each camera driver it creates, in the language of the
// profile or else of the system (German here).
class TestDvTranslation : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;

    static QString networkCamera() { return QCoreApplication::translate("DvPipelineDriverPlugin", "Network camera"); }

private slots:
    void languageOfProfileOrSystem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent: the system's") << QString() << "Netzwerkkamera";
        QTest::newRow("auto: the system's") << "auto" << "Netzwerkkamera";
        QTest::newRow("German") << "German" << "Netzwerkkamera";
        QTest::newRow("case is kept") << "german" << "Network camera";
        QTest::newRow("no such file") << "Klingon" << "Network camera";
    }
    void languageOfProfileOrSystem()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(ZuAppSettings::getSystemLanguageName(), QStringLiteral("German"));
        m_profile.renew();
        if (!language.isNull())
            ZuAppSettings::setValue(QStringLiteral("GEN_Language"), language);
        // The plug-in's translators go with it.
        DvPipelineDriverPlugin plugin;
        QCOMPARE(networkCamera(), QStringLiteral("Network camera"));
        ZuPhotoDeviceDriver* driver = nullptr;
        QVERIFY(plugin.createPhotoDeviceDriver(QString(), driver));
        std::unique_ptr<ZuPhotoDeviceDriver> owned(driver);
        QCOMPARE(networkCamera(), expected);
    }
};

int main(int argc, char** argv)
{
    // The system language is read from the environment when the application starts.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    QCoreApplication app(argc, argv);
    TestDvTranslation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DvTranslation.moc"
