#include "TaScreenshotSession.h"

#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"
#include "ZuAtomicFile.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

TaScreenshotSession::TaScreenshotSession(const QString& module, const QStringList& arguments)
    : m_module(module)
{
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s OUT [LANGUAGE]\n", qPrintable(arguments.value(0)));
        return;
    }
    if (!QDir().mkpath(arguments.at(1))) {
        std::fprintf(stderr, "Cannot create the folder %s\n", qPrintable(arguments.at(1)));
        return;
    }
    m_outputFolder = QDir(arguments.at(1)).absolutePath();
    if (arguments.size() > 2 && !arguments.at(2).isEmpty())
        m_language = arguments.at(2);
    initOrvantaTranslationResources();
    TaQtTranslations::install(m_language);
    m_programTranslator = std::make_unique<TaProgramTranslator>();
    m_programTranslator->setLanguage(m_language);
    m_dataFolder = qEnvironmentVariable("ORVANTA_DATA_DIR");
    if (m_dataFolder.isEmpty()) {
        m_ownDataFolder = new QTemporaryDir();
        m_dataFolder = m_ownDataFolder->path();
        qputenv("ORVANTA_DATA_DIR", QFile::encodeName(m_dataFolder));
    }
}

TaScreenshotSession::~TaScreenshotSession()
{
    delete m_ownDataFolder;
}

void TaScreenshotSession::settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (clock.elapsed() < ms);
}

bool TaScreenshotSession::waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        settle(50);
    return condition();
}

bool TaScreenshotSession::shoot(QWidget* widget, const QString& name, int settleMs)
{
    if (!widget) {
        std::fprintf(stderr, "%s: no widget to shoot\n", qPrintable(name));
        ++m_failures;
        return false;
    }
    if (!widget->isVisible())
        widget->show();
    widget->raise();
    settle(settleMs);
    return write(widget->grab(), name);
}

bool TaScreenshotSession::shootScreen(const QString& name, int settleMs)
{
    settle(settleMs);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "%s: no screen\n", qPrintable(name));
        ++m_failures;
        return false;
    }
    return write(screen->grabWindow(0), name);
}

bool TaScreenshotSession::write(const QPixmap& pixmap, const QString& name)
{
    const QString path = QDir(m_outputFolder).filePath(m_module + QLatin1Char('-') + name + QStringLiteral(".png"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (pixmap.isNull() || !pixmap.save(&buffer, "PNG")) {
        std::fprintf(stderr, "%s: nothing to write\n", qPrintable(path));
        ++m_failures;
        return false;
    }
    const ZuAppStatus status = ZuAtomicFile::writeAtomically(path, png, QStringLiteral("TaScreenshotSession::write"));
    if (status.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(status.fullStatusMsg()));
        ++m_failures;
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
