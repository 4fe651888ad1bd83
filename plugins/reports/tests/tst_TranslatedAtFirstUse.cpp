// The statistic blocks' display names and the tables' column titles are translated when first
// used, not when the plug-in file is loaded: at load time the plug-in has installed no translator
// yet, so a translation made then would stay English in every language. Here the plug-in's
// translation is installed first, as its tool creation does, and only then are the names used.
#include "TaEditorToolCombo.h"
#include "TaReportTemplatesEditor.h"
#include "TaStatisticsChartWidgets.h"
#include "TaStatisticsMeasurementsTableNodeCfg.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsMeasurementsTableWidget.h"
#include "TaStatisticsStatsTableNodeCfg.h"
#include "TaStatisticsStatsTableWidget.h"
#include "ZuAppSettings.h"
#include "support/ReportTestSupport.h"
#include "ZuPluginTranslator.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

static void initTabulorTranslations()
{
    Q_INIT_RESOURCE(tabulor_translations);
}

class TestTranslatedAtFirstUse : public QObject
{
    Q_OBJECT

private:
    ReportSettingsFixture m_settings;
    QTranslator m_expected;

    // The German wording of the file, which must differ from the source text.
    QString german(const char* context, const QString& source)
    {
        const QString text = m_expected.translate(context, source.toUtf8().constData());
        if (text.isEmpty() || text == source)
            qWarning("no German text for \"%s\" in %s", qPrintable(source), context);
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        initTabulorTranslations();
        QVERIFY(m_expected.load(QStringLiteral(":/tabulor/German.qm")));
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("German"));
        // Nothing of the tool has been used yet; the plug-in installs its translation now.
        static ZuPluginTranslator plugin(QStringLiteral(":/tabulor/"));
        plugin.update();
        QCOMPARE(plugin.language(), QStringLiteral("German"));
    }

    void displayNamesFollowTheInstalledTranslation_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("measurements table") << TaStatisticsMeasurementsTableWidget::staticDisplayName()
                                            << "TaStatisticsMeasurementsTableWidget" << "Measurements Table";
        QTest::newRow("statistics table") << TaStatisticsStatsTableWidget::staticDisplayName()
                                          << "TaStatisticsStatsTableWidget" << "Statistics Table";
        QTest::newRow("counter pie") << TaStatisticsCounterPieWidget::staticDisplayName()
                                     << "TaStatisticsCounterPieWidget" << "Counters";
        QTest::newRow("min median max box") << TaStatisticsMinMedMaxBoxWidget::staticDisplayName()
                                            << "TaStatisticsMinMedMaxBoxWidget" << "Min / Median / Max Box";
        QTest::newRow("measurement column")
            << TaStatisticsMeasurementsTableWidget::columnTitles().value(0) << "TaStatisticsMeasurementsTableWidget"
            << "Object Name";
        QTest::newRow("statistic column") << TaStatisticsStatsTableWidget::columnTitles().value(2)
                                          << "TaStatisticsStatsTableWidget" << "Average";
    }

    void displayNamesFollowTheInstalledTranslation()
    {
        QFETCH(QString, shown);
        QFETCH(QString, context);
        QFETCH(QString, source);
        const QString expected = german(context.toLatin1().constData(), source);
        QVERIFY(expected != source);
        QCOMPARE(shown, expected);
    }

    // The template editor's add-block list names its group of statistic blocks in the language.
    void statisticsGroupOfTheEditor()
    {
        FakeDataSource source;
        TaReportTemplatesEditor editor(&source, nullptr);
        const QList<TaEditorToolCombo*> groups = editor.findChildren<TaEditorToolCombo*>();
        QCOMPARE(groups.size(), 1);
        const QString expected = german("TaReportTemplatesEditor", QStringLiteral("Statistics"));
        QVERIFY(expected != QStringLiteral("Statistics"));
        QCOMPARE(groups.first()->form().nameLabel->text(), expected);
    }

    void keysStayUntranslated()
    {
        QCOMPARE(TaStatisticsMeasurementsTableNodeCfg::columnKeys(),
                 QStringList({"Object Name", "Object Type", "Value Name", "Value"}));
        QCOMPARE(TaStatisticsStatsTableNodeCfg::columnKeys().value(2), QStringLiteral("Average"));
        QCOMPARE(TaStatisticsMeasurementsTableNodeFactory::typeName(), QStringLiteral("Measurement table"));
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestTranslatedAtFirstUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TranslatedAtFirstUse.moc"
