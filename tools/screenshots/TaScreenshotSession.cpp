#include "TaScreenshotSession.h"

#include "TaDeviceSetManager.h"
#include "TaFileDialogTexts.h"
#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"
#include "TaQuestionBox.h"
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

namespace {

// The answers that leave things as they were, the safest first.
constexpr QMessageBox::StandardButton kSafeAnswers[] = {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Discard,
                                                         QMessageBox::Abort, QMessageBox::Close, QMessageBox::Ok};

} // namespace

// The answerer of the questions no shot asked for: the safe answer, as closeModal gives it, and a
// failure of the run that names the question.
struct TaScreenshotSession::UnaskedQuestion
{
    TaScreenshotSession* session;

    QMessageBox::StandardButton operator()(const TaQuestionBox::Question& question) const
    {
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        for (QMessageBox::StandardButton safe : kSafeAnswers) {
            if (question.buttons.testFlag(safe)) {
                answer = safe;
                break;
            }
        }
        session->fail(QStringLiteral("A question nobody was there to answer: \"%1\" \"%2\"")
                          .arg(question.title, question.text));
        return answer;
    }
};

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
    TaQuestionBox::setAnswerer(UnaskedQuestion{this});
}

TaScreenshotSession::~TaScreenshotSession()
{
    const TaQuestionBox::Answerer answerer = TaQuestionBox::currentAnswerer();
    if (answerer && answerer.target<UnaskedQuestion>())
        TaQuestionBox::setAnswerer({});
    if (!m_failures.isEmpty()) {
        std::fprintf(stderr, "%s: %lld failure(s):\n", qPrintable(m_module), static_cast<long long>(m_failures.size()));
        for (const QString& failure : qAsConst(m_failures))
            std::fprintf(stderr, "  %s\n", qPrintable(failure));
        std::fflush(stderr);
    }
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
    std::fflush(stderr);
    m_failures.append(why);
}


bool TaScreenshotSession::shoot(QWidget* widget, const QString& name, int settleMs)
{
    if (!widget) {
        fail(name + QStringLiteral(": no widget to shoot"));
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
        fail(name + QStringLiteral(": no screen"));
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
    QString refusal;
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
            refusal = QStringLiteral("%1: another window opened: %2 \"%3\"")
                          .arg(name, QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
            outcome = Outcome::Refused;
        } else {
            outcome = Outcome::Shot;
            written = shoot(modal, name);
        }
        closeModal(modal);
    });
    poll.start();
    // The question this shot asks is shown, not answered in place of the operator.
    const TaQuestionBox::Answerer answerer = TaQuestionBox::currentAnswerer();
    const bool ownAnswerer = answerer && answerer.target<UnaskedQuestion>();
    if (ownAnswerer)
        TaQuestionBox::setAnswerer({});
    action();
    // A window that a later event opens (a still's save question after the frame has arrived)
    // is still waited for.
    while (poll.isActive())
        settle(50);
    if (ownAnswerer)
        TaQuestionBox::setAnswerer(answerer);
    if (outcome == Outcome::Shot)
        return written;
    fail(outcome == Outcome::NoWindow ? name + QStringLiteral(": no modal window opened") : refusal);
    return false;
}

void TaScreenshotSession::closeModal(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        for (QMessageBox::StandardButton safe : kSafeAnswers) {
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
        fail(path + QStringLiteral(": nothing to write"));
        return false;
    }
    const ZuAppStatus status = ZuAtomicFile::writeAtomically(path, png, QStringLiteral("TaScreenshotSession::write"));
    if (status.isError()) {
        fail(status.fullStatusMsg());
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
