#include "DvDiscoveryControl.h"
#include "DvGroupSettings.h"
#include "TestProfile.h"
#include "PrefCameraPage.h"
#include "TaDeviceSetManager.h"

#include <QComboBox>
#include <QtTest>
#include <functional>

namespace {

const QString kGroup = QStringLiteral("NetworkCamera");

// The computer's network as the tests want it: "lo" and "wlan3" up, "eth7" down, "ghost"
// invalid. Every start and stop of discovery is written down.
class FakeDiscovery : public DvDiscoveryControl
{
public:
    QList<Interface> interfaces() const override
    {
        return {{QStringLiteral("lo"), true, QNetworkInterface::IsUp | QNetworkInterface::IsLoopBack},
                {QStringLiteral("eth7"), true, QNetworkInterface::CanBroadcast},
                {QStringLiteral("ghost"), false, QNetworkInterface::IsUp},
                {QStringLiteral("wlan3"), true, QNetworkInterface::IsUp | QNetworkInterface::IsRunning}};
    }

    ZuAppStatus monitor(bool on, const QString& interfaceName) override
    {
        calls.append(on ? QStringLiteral("start ") + interfaceName : QStringLiteral("stop"));
        if (on && onStart)
            onStart();
        if (on && interfaceName == refused)
            return ZuAppStatus(ZuAppStatus::Error, 7, QStringLiteral("Cannot listen"), QStringLiteral("FakeDiscovery"));
        return ZuAppStatus();
    }

    QStringList takeCalls()
    {
        const QStringList taken = calls;
        calls.clear();
        return taken;
    }

    QStringList calls;
    QString refused;
    std::function<void()> onStart;
};

QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

// The network camera page: which interface discovery runs on, what it stores, and when it
// looks at the interfaces again.
class TestPrefCameraPage : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    FakeDiscovery m_discovery;

private slots:
    void initTestCase() { QVERIFY(m_profile.isValid()); }

    void init()
    {
        m_profile.renew();
        m_discovery = FakeDiscovery();
    }

    // A first start lists the interfaces that are up and searches on the first of them,
    // without making that a choice.
    void firstStartSearchesOnTheFirstInterfaceUp()
    {
        PrefCameraPage page(nullptr, nullptr, &m_discovery);
        QCOMPARE(items(page.theNetworkCB), QStringList({QStringLiteral("lo"), QStringLiteral("wlan3")}));
        QCOMPARE(m_discovery.takeCalls(), QStringList{QStringLiteral("start lo")});
        QCOMPARE(page.theNetworkCB->currentText(), QStringLiteral("lo"));
        QVERIFY(!DvGroupSettings::value(kGroup, QStringLiteral("Network")).isValid());
    }

    // The operator's choice restarts discovery on it and is what the next page starts with.
    void chosenInterfaceIsKept()
    {
        {
            PrefCameraPage page(nullptr, nullptr, &m_discovery);
            m_discovery.takeCalls();
            page.theNetworkCB->setCurrentIndex(1);
            emit page.theNetworkCB->textActivated(QStringLiteral("wlan3"));
            QCOMPARE(m_discovery.takeCalls(), QStringList({QStringLiteral("stop"), QStringLiteral("start wlan3"),
                                                           QStringLiteral("stop"), QStringLiteral("start wlan3")}));
            QCOMPARE(DvGroupSettings::value(kGroup, QStringLiteral("Network")).toString(), QStringLiteral("wlan3"));
        }
        PrefCameraPage next(nullptr, nullptr, &m_discovery);
        QCOMPARE(next.theNetworkCB->currentText(), QStringLiteral("wlan3"));
        QCOMPARE(m_discovery.takeCalls(), QStringList({QStringLiteral("stop"), QStringLiteral("start wlan3")}));
    }

    // An interface on which discovery cannot start is not stored; a stored one that is gone is
    // replaced for now by the first interface up, and stays stored.
    void unusableInterfaces()
    {
        m_discovery.refused = QStringLiteral("wlan3");
        PrefCameraPage page(nullptr, nullptr, &m_discovery);
        emit page.theNetworkCB->textActivated(QStringLiteral("wlan3"));
        QVERIFY(!DvGroupSettings::value(kGroup, QStringLiteral("Network")).isValid());

        DvGroupSettings::setValue(kGroup, QStringLiteral("Network"), QStringLiteral("eth7"));
        m_discovery.takeCalls();
        PrefCameraPage afterwards(nullptr, nullptr, &m_discovery);
        QCOMPARE(afterwards.theNetworkCB->currentText(), QStringLiteral("lo"));
        QCOMPARE(m_discovery.takeCalls(), QStringList({QStringLiteral("stop"), QStringLiteral("start lo")}));
        QCOMPARE(DvGroupSettings::value(kGroup, QStringLiteral("Network")).toString(), QStringLiteral("eth7"));
    }

    void qualityIsStoredAndShownAgain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("new profile, High chosen") << QString() << 0 << 2 << "high";
        QTest::newRow("medium, Low chosen") << "medium" << 1 << 0 << "low";
        QTest::newRow("unknown value") << "ultra" << 0 << 1 << "medium";
        QTest::newRow("other case") << "High" << 0 << 2 << "high";
    }
    void qualityIsStoredAndShownAgain()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        QFETCH(int, chosen);
        QFETCH(QString, storedAfter);
        if (!stored.isEmpty())
            DvGroupSettings::setValue(kGroup, QStringLiteral("StreamingQuality"), stored);
        {
            PrefCameraPage page(nullptr, nullptr, &m_discovery);
            QCOMPARE(items(page.theQualityCB),
                     QStringList({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")}));
            QCOMPARE(page.theQualityCB->currentIndex(), shown);
            page.theQualityCB->setCurrentIndex(chosen);
            emit page.theQualityCB->textActivated(page.theQualityCB->currentText());
            QCOMPARE(DvGroupSettings::value(kGroup, QStringLiteral("StreamingQuality")).toString(), storedAfter);
        }
        PrefCameraPage reopened(nullptr, nullptr, &m_discovery);
        QCOMPARE(reopened.theQualityCB->currentIndex(), chosen);
    }

    // While shown, the page looks at the interfaces again after device-set changes that may
    // concern them (0x04 to 0x20), not after others, and not while hidden.
    void deviceSetChanges_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("activated") << 0x80 << true << false;
        QTest::newRow("0x04") << 0x04 << true << true;
        QTest::newRow("0x20 among others") << 0x120 << true << true;
        QTest::newRow("0x04 while hidden") << 0x04 << false << false;
    }
    void deviceSetChanges()
    {
        QFETCH(int, flags);
        QFETCH(bool, shown);
        QFETCH(bool, refreshed);
        PrefCameraPage page(nullptr, nullptr, &m_discovery);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (!shown)
            page.hide();
        m_discovery.takeCalls();
        emit TaDeviceSetManager::getInstance()->signalDeviceSetModified(flags);
        QCOMPARE(m_discovery.takeCalls(),
                 refreshed ? QStringList({QStringLiteral("stop"), QStringLiteral("start lo")}) : QStringList());
    }

    // Restarting discovery may itself change the device set (its servers are lost and found
    // again): that change refreshes nothing more.
    void restartCausesNoSecondRefresh()
    {
        PrefCameraPage page(nullptr, nullptr, &m_discovery);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        int nested = 0;
        m_discovery.onStart = [&] {
            if (++nested < 5)
                emit TaDeviceSetManager::getInstance()->signalDeviceSetModified(0x08);
        };
        m_discovery.takeCalls();
        emit TaDeviceSetManager::getInstance()->signalDeviceSetModified(0x04);
        QCOMPARE(m_discovery.takeCalls(), QStringList({QStringLiteral("stop"), QStringLiteral("start lo")}));
        m_discovery.onStart = nullptr;
    }
};

QTEST_MAIN(TestPrefCameraPage)
#include "tst_PrefCameraPage.moc"
