#include "TaScreenshotSession.h"

#include "TaDeviceSetManager.h"
#include "TaFileDialogTexts.h"
#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"
#include "ZuAtomicFile.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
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
    // As in a run of the program without -debug: its debug lines stay off standard error.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    if (arguments.size() > 2 && !arguments.at(2).isEmpty())
        m_language = arguments.at(2);
    initOrvantaTranslationResources();
    TaQtTranslations::install(m_language);
    TaFileDialogTexts::isolateInEveryFileDialog();
    m_programTranslator = std::make_unique<TaProgramTranslator>();
    m_programTranslator->setLanguage(m_language);
    m_dataFolder = qEnvironmentVariable("ORVANTA_DATA_DIR");
    if (m_dataFolder.isEmpty()) {
        m_ownDataFolder = new QTemporaryDir();
        m_dataFolder = m_ownDataFolder->path();
        qputenv("ORVANTA_DATA_DIR", QFile::encodeName(m_dataFolder));
    }
    // Qt's file dialogs keep their column widths, view and history in the user's settings: a shot
    // starts from none, whatever earlier runs or the operator's programs stored there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir(m_dataFolder).filePath(QStringLiteral("qt-user-settings")));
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

bool TaScreenshotSession::liveImageShown()
{
    return (TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt()
            & ZuPhotoDeviceDriver::CamStateLive)
           && ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame;
}

bool TaScreenshotSession::requireLiveImage(const QString& what, int timeoutMs, const std::function<bool()>& more)
{
    if (waitFor([&more] { return liveImageShown() && (!more || more()); }, timeoutMs))
        return true;
    const ZuPhotoDevice* camera = TaDeviceSetManager::getInstance()->getActiveCamera();
    fail(QStringLiteral("%1: no live image (camera %2)")
             .arg(what, camera ? camera->getName() : QStringLiteral("none")));
    return false;
}

void TaScreenshotSession::fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    ++m_failures;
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

bool TaScreenshotSession::shootModal(const QString& name, const std::function<void()>& action, int timeoutMs,
                                     const std::function<bool(QWidget*)>& expected)
{
    enum class Outcome { NoWindow, Shot, Refused };
    Outcome outcome = Outcome::NoWindow;
    bool written = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (clock.elapsed() > timeoutMs)
                poll.stop();
            return;
        }
        poll.stop();
        if (expected && !expected(modal)) {
            std::fprintf(stderr, "%s: another window opened: %s \"%s\"\n", qPrintable(name),
                         modal->metaObject()->className(), qPrintable(modal->windowTitle()));
            outcome = Outcome::Refused;
        } else {
            outcome = Outcome::Shot;
            written = shoot(modal, name);
        }
        closeModal(modal);
    });
    poll.start();
    action();
    // A window that a later event opens (a still's save question after the frame has arrived)
    // is still waited for.
    while (poll.isActive())
        settle(50);
    if (outcome == Outcome::Shot)
        return written;
    if (outcome == Outcome::NoWindow)
        std::fprintf(stderr, "%s: no modal window opened\n", qPrintable(name));
    ++m_failures;
    return false;
}

void TaScreenshotSession::closeModal(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        for (QMessageBox::StandardButton safe : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Discard,
                                                 QMessageBox::Abort, QMessageBox::Close, QMessageBox::Ok}) {
            if (QAbstractButton* button = box->button(safe)) {
                button->click();
                return;
            }
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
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
