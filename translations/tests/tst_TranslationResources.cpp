// Every deliverable carries its translation of each of the fourteen languages among its resources,
// under its own prefix, and the file loads; the program also carries Qt's own files of the
// languages Qt translates. The plug-ins are loaded from their real files, as the program loads them.
#include "TaProgramTranslator.h"
#include "TsCatalogue.h"

#include <QApplication>
#include <QPluginLoader>
#include <QTranslator>
#include <QtTest>

// As long as a busy computer may take to deliver the change of layout direction: a passing test
// never waits it out.
constexpr int kWaitMs = 60000;

// The statistics tool's translations lie in its library, which registers nothing by itself.
static void initTabulorTranslations()
{
    Q_INIT_RESOURCE(tabulor_translations);
}

class TestTranslationResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initOrvantaTranslationResources();
        initTabulorTranslations();
        for (const QString& file : QStringLiteral(ORVANTA_PLUGIN_FILES).split('|')) {
            QPluginLoader loader(file);
            QVERIFY2(loader.instance(), qPrintable(loader.errorString()));
        }
    }

    void everyLanguageOfEveryDeliverable_data()
    {
        QTest::addColumn<QString>("file");
        const QList<QPair<QString, QString>> prefixes{
            {"Orvanta", ":/zudovazozorerodi/"}, {"Pictavo", ":/dravikdriver/"}, {"Halvec", ":/halvec/"},
            {"Stagora", ":/stagora/"},          {"Scanvel", ":/scanvel/"},      {"Tallisk", ":/counter/"},
            {"Tabulor", ":/tabulor/"},          {"Kliperon", ":/kliperon/"},    {"MosvaneImage", ":/mosvaneimage/"},
            {"Huevar", ":/huevar/"},            {"Grisane", ":/grisane/"},      {"Lumetta", ":/lumetta/"}};
        for (const auto& deliverable : prefixes)
            for (const QString& language : TsCatalogue::languages())
                QTest::newRow(qPrintable(deliverable.first + '/' + language))
                    << deliverable.second + language + QStringLiteral(".qm");
    }

    void everyLanguageOfEveryDeliverable()
    {
        QFETCH(QString, file);
        QVERIFY(QFileInfo::exists(file));
        QTranslator translator;
        QVERIFY(translator.load(file));
    }

    void qtOwnFiles_data()
    {
        QTest::addColumn<QString>("code");
        // Slovak is "sk" ("sl" is Slovenian); Qt has no Hindi.
        for (const char* code : {"en", "de", "fr", "it", "pl", "ru", "sk", "es", "ar", "ja", "ko", "zh_CN", "zh_TW"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void qtOwnFiles()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/zudovazozorerodi/qt_") + code + QStringLiteral(".qm")));
        QVERIFY(QFileInfo::exists(QStringLiteral(":/zudovazozorerodi/qtbase_") + code + QStringLiteral(".qm")));
    }

    void arabicLaysOutRightToLeft()
    {
        TaProgramTranslator translator;
        QCOMPARE(TaProgramTranslator::layoutDirection(), Qt::LeftToRight);
        QVERIFY(translator.setLanguage(QStringLiteral("Arabic")));
        QCOMPARE(TaProgramTranslator::layoutDirection(), Qt::RightToLeft);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::layoutDirection(), Qt::RightToLeft, kWaitMs);
        QVERIFY(translator.setLanguage(QStringLiteral("German")));
        QCOMPARE(TaProgramTranslator::layoutDirection(), Qt::LeftToRight);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::layoutDirection(), Qt::LeftToRight, kWaitMs);
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestTranslationResources test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TranslationResources.moc"
