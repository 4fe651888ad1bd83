// The clip export's suffix registration and export requests on the signal bus, its translation,
// and its plug-in file.
#include "TaKliperon.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuSignalCenter.h"

#include <QDialog>
#include <QPluginLoader>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The tests share one process, and with it the settings, the signal centre and the dialog
// answerer, so a test that changes one of these puts it back. The signals act directly: when an
// emit returns, the lists and flags passed by reference hold the answer.
class TestKliperon : public QObject
{
    Q_OBJECT

private:
    // Holds the settings profile and is deleted together with the test object.
    QTemporaryDir m_dataDir;

private slots:
    // Qt Test runs this once before the first test, so the settings stand before a plug-in is
    // constructed.
    void initTestCase()
    {
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("current.ini"), QSettings::IniFormat));
    }

    void pluginInterface()
    {
        TaKliperon plugin;
        QCOMPARE(plugin.toolNames(), QStringList{"Kliperon"});
        QCOMPARE(plugin.loadOrder(), 201);
        QVERIFY(!plugin.createTool("Other", nullptr, nullptr));
        // Serves as a non-null address to compare with. No QUndoStack lives there, so nothing may
        // call through it; the test holds only while createTool does no more than keep the
        // pointer.
        QUndoStack* stack = reinterpret_cast<QUndoStack*>(&plugin);
        QVERIFY(plugin.createTool("Kliperon", nullptr, stack));
        QCOMPARE(plugin.undoStack(), stack);
    }

    void recordSuffixAddedOnce_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("empty") << QStringList() << QStringList{"mp4"};
        QTest::newRow("another handler's") << QStringList{"avi"} << QStringList{"avi", "mp4"};
        QTest::newRow("already there") << QStringList{"mp4"} << QStringList{"mp4"};
        // The comparison is case-sensitive: "MP4" does not count as "mp4", so the list ends with
        // two entries.
        QTest::newRow("compared with its case") << QStringList{"MP4"} << QStringList{"MP4", "mp4"};
    }

    void recordSuffixAddedOnce()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, result);
        TaKliperon plugin;
        // The list goes out by reference and is extended in place, so the column value itself
        // becomes the result.
        emit ZuSignalCenter::getInstance()->signalGetVideoRecordExtensions(given);
        QCOMPARE(given, result);
    }

    void exportSuffixesAfterLoading()
    {
        TaKliperon plugin;
        QMap<QString, QStringList> groups{{"Images", {"msvi"}}};
        emit ZuSignalCenter::getInstance()->signalGetExportExtensions(groups);
        // Nothing before the plug-ins are loaded.
        QCOMPARE(groups.keys(), QStringList{"Images"});
        // The plug-in has its export suffixes from this signal on. The same request that left the
        // map alone above now adds to it.
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QCOMPARE(plugin.exportExtensions(), QStringList{"mp4"});
        // An existing group is extended, not replaced: "avi" keeps its place and "mp4" follows it.
        groups["Video"] = QStringList{"avi"};
        emit ZuSignalCenter::getInstance()->signalGetExportExtensions(groups);
        QCOMPARE(groups.value("Video"), (QStringList{"avi", "mp4"}));
        QCOMPARE(groups.value("Images"), QStringList{"msvi"});
    }

    void exportRequests_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("handledBefore");
        QTest::addColumn<QStringList>("otherRecordSuffixes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("mp4") << "/data/clip.mp4" << false << QStringList() << true;
        QTest::newRow("mp4 in capitals") << "/data/clip.MP4" << false << QStringList() << true;
        QTest::newRow("handled before") << "/data/clip.mp4" << true << QStringList() << false;
        QTest::newRow("avi, recorded by nobody") << "/data/movie.avi" << false << QStringList() << false;
        // Together with the row above, this shows that a suffix recorded by another handler
        // becomes exportable here too. The "xyz" row below is the counterpart: it is listed as
        // well, but refused because the format is unknown.
        QTest::newRow("avi, recorded by another") << "/data/movie.avi" << false << QStringList{"avi"} << true;
        QTest::newRow("a still") << "/data/still.jpg" << false << QStringList() << false;
        QTest::newRow("a format nobody knows") << "/data/clip.xyz" << false << QStringList{"xyz"} << false;
        QTest::newRow("no suffix") << "/data/clip" << false << QStringList() << false;
    }

    // A request is claimed, with the dialog shown for it, only for a known media file format
    // among the export suffixes; the status stays as it came.
    void exportRequests()
    {
        QFETCH(QString, file);
        QFETCH(bool, handledBefore);
        QFETCH(QStringList, otherRecordSuffixes);
        QFETCH(bool, shown);
        // Context object of the connection below. It dies at the end of each data row and takes
        // the connection with it, so the "avi" of one row cannot reach the next.
        QObject otherRecorder;
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, &otherRecorder,
                [otherRecordSuffixes](QStringList& list) { list << otherRecordSuffixes; });
        TaKliperon plugin;
        // Comes after the other recorder is connected, so that its suffixes can be found when the
        // plug-in gathers its own.
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QStringList dialogs;
        // Answers in place of a user: the title is noted and the dialog rejected, so the test
        // neither waits for input nor goes on to an export.
        TaQuestionBox::setDialogAnswerer([&dialogs](QDialog& dialog) {
            dialogs << dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        bool handled = handledBefore;
        ZuAppStatus status(ZuAppStatus::Info, 7, "as it came", "caller");
        emit ZuSignalCenter::getInstance()->signalMediaExportRequest(file, handled, status, ZuMediaInfo::QualityHigh);
        // Taken back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave an answerer that refers to the destroyed local list.
        TaQuestionBox::setDialogAnswerer(nullptr);
        // For "handled before" this is true || false: the flag stays set although no dialog came.
        // For "mp4" it is false || true, set by the plug-in.
        QCOMPARE(handled, handledBefore || shown);
        QCOMPARE(dialogs, shown ? QStringList{"Video Export"} : QStringList());
        QCOMPARE(status.getCode(), 7);
        QCOMPARE(status.getMessage(), QString("as it came"));
    }

    void translationFollowsTheLanguage()
    {
        TaKliperon plugin;
        QVERIFY(!plugin.translation().translator());
        ZuAppSettings::setValue("GEN_Language", "German");
        // The changed setting takes effect through createTool, which is why it is called again
        // after each change of language.
        QVERIFY(plugin.createTool("Kliperon", nullptr, nullptr));
        QCOMPARE(plugin.translation().language(), QString("German"));
        QCOMPARE(QCoreApplication::translate("TaGuiClipExportData", "Video Export"), QString("Videoexport"));
        ZuAppSettings::setValue("GEN_Language", "Polish");
        QVERIFY(plugin.createTool("Kliperon", nullptr, nullptr));
        QCOMPARE(QCoreApplication::translate("TaClipExporter", "Export"), QString("Eksport"));
        // Every language has its file, most of them without texts yet.
        for (const char* language : {"English", "Arabic", "ChineseSimple", "ChineseTraditional", "French", "Hindi",
                                        "Italian", "Japanese", "Korean", "Russian", "Slovakian", "Spanish"})
            QVERIFY2(QFile::exists(TaKliperon::kTranslationPrefix + language + ".qm"), language);
        // The translator works for the whole application and the setting is shared, so both are
        // put back for the test that follows.
        QCoreApplication::removeTranslator(plugin.translation().translator());
        ZuAppSettings::setValue("GEN_Language", "English");
    }

    void pluginFileLoads()
    {
        QPluginLoader loader(QStringLiteral(KLIPERON_PLUGIN_FILE));
        QObject* instance = loader.instance();
        // The instance is null when loading fails; the loader's own message then tells why.
        QVERIFY2(instance, qPrintable(loader.errorString()));
        // The cast succeeds only if the plug-in class declares the interface with Q_INTERFACES
        // under the same identifier.
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(loader.metaData().value("IID").toString(), QString(ZuPluginInterface_iid));
        QCOMPARE(plugin->toolNames(), QStringList{"Kliperon"});
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestKliperon)
#include "tst_Kliperon.moc"
