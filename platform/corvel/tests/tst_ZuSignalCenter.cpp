/*
 * Checks the signal bus that ZuSignalCenter provides: that the listed signatures resolve, that
 * handlers of a save request run in the order of their connection and respect an earlier claim,
 * and that collecting signals gather from several handlers. Arguments passed by non-const
 * reference carry the answers back to the emitter, which works because the slots run directly
 * inside the emit. The center is one shared object that outlives each test, whereas the handlers
 * are locals whose connections end with them, so no row sees the handlers of another.
 */
#include "ZuSignalCenter.h"

#include <QtTest>

namespace {

// A request handler as the tools and the media saver write them: it leaves a request that is
// already handled, claims the names it serves and records what it saw.
class SaveHandler : public QObject
{
    Q_OBJECT

public:
    // The log is held by reference, so several handlers write into one list and their order can be
    // read from it. The list must outlive the handlers.
    SaveHandler(const QString& name, std::function<bool(const QString&)> serves, QStringList& log)
        : m_name(name), m_serves(std::move(serves)), m_log(log)
    {
    }

public slots:
    // The name is taken by value although the signal passes a const reference; Qt normalizes both
    // to QString, so a connection by signature still matches.
    void slotMediaSaveRequest(QString aFile, bool& isHandled, ZuAppStatus& anErr, ZuMediaInfo::MediaFormatQuality, bool)
    {
        // This comes before the question whether the name is served, so that a later handler
        // neither claims the request again nor overwrites the status of the first.
        if (isHandled) {
            m_log << m_name + QStringLiteral(" leaves a handled request");
            return;
        }
        if (!m_serves(aFile)) {
            m_log << m_name + QStringLiteral(" passes");
            return;
        }
        isHandled = true;
        // The error serves as a mark: its source carries the handler's name back to the emitter,
        // which can then tell who claimed the request.
        anErr.setStatus(ZuAppStatus::Error, -1, QStringLiteral("File save error"), m_name);
        m_log << m_name + QStringLiteral(" claims");
    }

private:
    QString m_name;
    std::function<bool(const QString&)> m_serves;
    QStringList& m_log;
};

} // namespace

class TestZuSignalCenter : public QObject
{
    Q_OBJECT

private slots:
    void everyBusSignatureExists_data()
    {
        QTest::addColumn<QString>("signature");
        // Written with const, references and spaces as in a declaration; the test normalizes them
        // before the lookup. A signature also serves as the name of its row, so a failure shows
        // which one is gone.
        const char* signatures[] = {
            "signalAppAboutToStart()",
            "signalAppAboutToClose()",
            "signalPluginsLoaded()",
            "signalNewMediaReady(const ZuMediaInfo&, bool&)",
            "signalMediaLoaded()",
            "signalMediaSaveRequest(const QString&, bool&, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality, bool)",
            "signalImageSaveRequest(const ZuImage*, ZuMediaInfo&, const QString&, bool&, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality)",
            "signalMediaSaved(const QString&, const ZuMediaInfo&)",
            "signalMediaLoadRequest(const QString&, bool, bool&, ZuAppStatus&)",
            "signalMediaCreateRequest(iZUKernelImage**, ZuMediaInfo&, bool&)",
            "signalMediaGetImage(const QString&, ZuImage**, int, ZuAppStatus&)",
            "signalMediaExportRequest(const QString&, bool&, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality)",
            "signalGetExportExtensions(QMap<QString, QStringList>&)",
            "signalGetLoadExtensions(QMap<QString, QStringList>&)",
            "signalGetSaveExtensions(QMap<QString, QStringList>&)",
            "signalGetVideoRecordExtensions(QStringList&)",
            "signalVideoWriterRequest(const QString&, QList<std::shared_ptr<iZuVideoWriter>>&)",
            "signalMetadataAboutToSave(QDomDocument&, QDomElement&)",
            "signalCurrentResChangedByCamera(QSize, QSize)",
            "signalFrameReadyPlayout(qint64)",
            "signalFrameReadyStop(qint64)",
            "signalProcessedFrameReady(qint64)",
            "signalFrameChanged(qint64)",
            "signalObjectCreated(const int, const int, const ZuKernelObjectData*)",
            "signalObjectChanged(const int, const int, const ZuKernelObjectData*)",
            "signalObjectRemoved(const int, const int)",
            "signalObjectBeforeRemove(const int, const int)",
            "signalObjectShowValue(const int, const int, const bool)",
            "signalFilterInserted(const ZuImageFilter*, const int)",
            "signalFilterRemoved(const ZuImageFilter*, const int)",
            "signalFilterMoved(const ZuImageFilter*, const int, const int)",
            "signalPreviewSettingsChanged(PreviewStyle, const QColor&)",
        };
        for (const char* signature : signatures)
            QTest::newRow(signature) << QString::fromLatin1(signature);
    }

    // Plug-ins connect by signature string; every signature they use must resolve.
    void everyBusSignatureExists()
    {
        QFETCH(QString, signature);
        // The lookup compares normalized text: "signalNewMediaReady(const ZuMediaInfo&, bool&)"
        // becomes "signalNewMediaReady(ZuMediaInfo,bool&)". The result is kept in a variable
        // because its characters are used again in the next statement.
        const QByteArray normalized = QMetaObject::normalizedSignature(signature.toLatin1().constData());
        // indexOfSignal() gives -1 for an unknown signature. A connection by string would fail
        // only at run time, with a warning, so the compiler does not notice a changed parameter.
        QVERIFY2(ZuSignalCenter::staticMetaObject.indexOfSignal(normalized.constData()) >= 0, normalized.constData());
    }

    void handlersRunInConnectionOrderAndHonourTheClaim_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("expectedLog");
        QTest::addColumn<bool>("handled");
        // The capitals matter: the big image handler lowers the suffix before it compares, so
        // "MSVI" is claimed as "msvi".
        QTest::newRow("big image description") << "mosaic.MSVI"
                                               << QStringList{"big image claims", "clip export leaves a handled request",
                                                              "media saver leaves a handled request"}
                                               << true;
        // No dot means an empty suffix, which is what the media saver serves; it comes last, after
        // both others have passed.
        QTest::newRow("name without suffix") << "Panorama_"
                                             << QStringList{"big image passes", "clip export passes", "media saver claims"}
                                             << true;
        QTest::newRow("video") << "clip.mp4"
                               << QStringList{"big image passes", "clip export claims", "media saver leaves a handled request"}
                               << true;
        // With no claim the flag stays false and the status stays free of errors.
        QTest::newRow("nobody serves it") << "notes.txt"
                                          << QStringList{"big image passes", "clip export passes", "media saver passes"}
                                          << false;
    }

    void handlersRunInConnectionOrderAndHonourTheClaim()
    {
        QFETCH(QString, request);
        QFETCH(QStringList, expectedLog);
        QFETCH(bool, handled);
        QStringList log;
        // The names are only examined as text, so none of the requested files has to exist. The
        // log is declared before the handlers and therefore destroyed after them.
        SaveHandler bigImage(QStringLiteral("big image"), [](const QString& f) { return QFileInfo(f).suffix().toLower() == QLatin1String("msvi"); }, log);
        SaveHandler clipExport(QStringLiteral("clip export"), [](const QString& f) { return f.endsWith(QLatin1String(".mp4")); }, log);
        SaveHandler mediaSaver(QStringLiteral("media saver"), [](const QString& f) { return QFileInfo(f).suffix().isEmpty(); }, log);
        ZuSignalCenter* center = ZuSignalCenter::getInstance();
        // The three ways handlers are connected in the system: member pointer, signature, functor.
        connect(center, &ZuSignalCenter::signalMediaSaveRequest, &bigImage, &SaveHandler::slotMediaSaveRequest);
        // A connection by signature is resolved at run time, so its result is verified; a wrong
        // member pointer would not compile.
        QVERIFY(connect(center, SIGNAL(signalMediaSaveRequest(QString, bool&, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality, bool)),
                        &clipExport, SLOT(slotMediaSaveRequest(QString, bool&, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality, bool))));
        // Passing mediaSaver as the context ties the connection to its life, so the lambda cannot
        // run with a dangling reference.
        connect(center, &ZuSignalCenter::signalMediaSaveRequest, &mediaSaver,
                [&mediaSaver](const QString& f, bool& h, ZuAppStatus& s, ZuMediaInfo::MediaFormatQuality q, bool l) {
                    mediaSaver.slotMediaSaveRequest(f, h, s, q, l);
                });

        bool isHandled = false;
        ZuAppStatus status;
        // All objects live in this thread, so the handlers have finished when the emit returns,
        // and the log, the flag and the status can be read at once.
        emit center->signalMediaSaveRequest(request, isHandled, status, ZuMediaInfo::QualityDefault, true);

        QCOMPARE(log, expectedLog);
        QCOMPARE(isHandled, handled);
        QCOMPARE(status.isError(), handled);
        // Ties the status to the claim: for "clip.mp4" the source is "clip export", and the
        // expected log must hold "clip export claims".
        if (handled)
            QVERIFY(expectedLog.contains(status.getSource() + QStringLiteral(" claims")));
    }

    // These signals carry no flag for a claim; handlers add to the same map and leave what others
    // put there.
    void collectSignalsGatherFromEveryHandler()
    {
        // Plain objects suffice as contexts: they only end the connections when the test returns.
        QObject bigImage;
        QObject importer;
        ZuSignalCenter* center = ZuSignalCenter::getInstance();
        // The [] operator creates an empty list for a new key and << appends to it; assigning a
        // list would discard the entries of earlier handlers.
        connect(center, &ZuSignalCenter::signalGetLoadExtensions, &bigImage, [](QMap<QString, QStringList>& map) {
            map[QStringLiteral("Images")] << QStringLiteral("msvi");
        });
        connect(center, &ZuSignalCenter::signalGetLoadExtensions, &importer, [](QMap<QString, QStringList>& map) {
            map[QStringLiteral("Images")] << QStringLiteral("tif");
            map[QStringLiteral("Video")] << QStringLiteral("mp4");
        });
        QMap<QString, QStringList> extensions;
        emit center->signalGetLoadExtensions(extensions);
        // The order within "Images" follows the order of connection. The parentheses keep the
        // comma in the braces from splitting the macro's arguments.
        QCOMPARE(extensions.value(QStringLiteral("Images")), (QStringList{QStringLiteral("msvi"), QStringLiteral("tif")}));
        QCOMPARE(extensions.value(QStringLiteral("Video")), QStringList{QStringLiteral("mp4")});
        // Senders and handlers meet only if each call returns the same object.
        QCOMPARE(ZuSignalCenter::getInstance(), center);
    }
};

QTEST_GUILESS_MAIN(TestZuSignalCenter)
#include "tst_ZuSignalCenter.moc"
