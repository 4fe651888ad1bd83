// The last line of a program whose display ended names where the session's settings stay only
// when the working profile is there to be offered at the next start; a profile that could not be
// written (a data folder that cannot be written, a full disk) is said to be lost, not offered.
#include "TaAbruptEnd.h"
#include "TaProfileStore.h"
#include "ZuAppSettings.h"
#include "ZuAtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>

class TestAbruptEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    std::mutex m_mutex;
    QStringList m_logged;

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        qputenv("ORVANTA_DATA_DIR", m_data.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_logged << status.getMessage();
        });
    }

    void theSettingsAreOfferedOnlyWhenTheirFileIsThere_data()
    {
        QTest::addColumn<bool>("profileThere");
        QTest::newRow("working profile written") << true;
        QTest::newRow("working profile missing") << false;
    }
    void theSettingsAreOfferedOnlyWhenTheirFileIsThere()
    {
        QFETCH(bool, profileThere);
        const QString profile = TaProfileStore::workingProfilePath();
        QFile::remove(profile);
        if (profileThere) {
            QVERIFY(QDir().mkpath(QFileInfo(profile).absolutePath()));
            QVERIFY(ZuAtomicFile::writeAtomically(profile, "[ver.2.3]\n", QStringLiteral("TestAbruptEnd")).isOk());
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_logged.clear();
        }

        TaAbruptEnd::speak();

        const std::lock_guard<std::mutex> lock(m_mutex);
        QCOMPARE(m_logged.size(), 1);
        const QString line = m_logged.first();
        QVERIFY2(line.contains(QStringLiteral("the display ended")), qPrintable(line));
        QCOMPARE(line.contains(profile), profileThere);
        QCOMPARE(line.contains(QStringLiteral("could not be stored")), !profileThere);
    }
};

QTEST_GUILESS_MAIN(TestAbruptEnd)
#include "tst_AbruptEnd.moc"
