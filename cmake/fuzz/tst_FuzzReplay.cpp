#include "ZuFuzzHarness.h"

#include <QDir>
#include <QtTest>

// Replays one harness's seed corpus as an ordinary test, so that every build runs the fuzz
// harness over its seeds (a crash fails the test), then checks that a well-formed input
// still parses. ZU_FUZZ_CORPUS is the corpus folder.
class tst_FuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void replaysSeedCorpus();
    void wellFormedStillParses();
};

void tst_FuzzReplay::replaysSeedCorpus()
{
    const QDir corpus(QStringLiteral(ZU_FUZZ_CORPUS));
    const QFileInfoList seeds = corpus.entryInfoList(QDir::Files, QDir::Name);
    QVERIFY2(!seeds.isEmpty(), qPrintable(corpus.absolutePath()));
    for (const QFileInfo& seed : seeds) {
        QFile file(seed.absoluteFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
    }
}

void tst_FuzzReplay::wellFormedStillParses()
{
    QVERIFY(zuFuzzWellFormedStillParses());
}

// Harnesses of readers that build widgets run under a QApplication.
#ifdef ZU_FUZZ_WIDGETS
QTEST_MAIN(tst_FuzzReplay)
#else
QTEST_GUILESS_MAIN(tst_FuzzReplay)
#endif
#include "tst_FuzzReplay.moc"
