/*
 * Drives a screenshot run: sets up language, data folder and program look, photographs widgets,
 * the screen or modal windows, and stores them as PNG files. The shots meet in write(), which
 * records the file names that missingShots() later holds against the module's list. Nothing here
 * throws or ends the run on trouble: fail() collects the reasons, and the destructor prints the
 * summary. scaleDisplayAsTheProgram() comes before the application object, and applyProgramLook()
 * before the first shoot(), which refuses to draw without it. Waiting is done by running the event
 * loop, so timers and slots go on firing meanwhile.
 */
#include "TaScreenshotSession.h"

#include "TaDeviceSetManager.h"
#include "TaDisplayScaling.h"
#include "TaFileDialogTexts.h"
#include "TaProgramLook.h"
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

// Far beyond what the slowest state needs on a computer busy with other work (a 2 x 2 scan with
// its mosaic took more than two minutes beside a load of 40), so that only a state that never
// comes reaches it.
constexpr int kWaitBoundS = 600;
// The longest bound ORVANTA_SHOTS_WAIT_BOUND_S may set: a day.
constexpr int kLongestWaitBoundS = 24 * 3600;

// The file names of the module's shots in the list of every shot: one file name a line, "#"
// begins a comment.
QStringList expectedShotsOf(const QString& module, QString* failure)
{
    QFile list(QStringLiteral(ORVANTA_EXPECTED_SHOTS));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *failure = QStringLiteral("Cannot read the list of shots %1: %2").arg(list.fileName(), list.errorString());
        return {};
    }
    // The dash keeps modules with a common beginning apart: "scan" takes "scan-start.png" but not
    // "scanner-start.png".
    const QString prefix = module + QLatin1Char('-');
    QStringList shots;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        // "scan-start.png # first state" gives "scan-start.png"; blank lines and pure comment
        // lines become empty and fail the prefix test.
        const QString name = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (name.startsWith(prefix))
            shots.append(name);
    }
    return shots;
}

} // namespace

// The answerer of the questions no shot asked for: the safe answer, as closeModal gives it, and a
// failure of the run that names the question.
struct TaScreenshotSession::UnaskedQuestion
{
    // Not owned. The session takes this answerer out again in its destructor, so that the pointer
    // does not outlive it.
    TaScreenshotSession* session;

    QMessageBox::StandardButton operator()(const TaQuestionBox::Question& question) const
    {
        // Stays NoButton when the question offers none of the safe answers.
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        // The array's order decides, not the order of the question's buttons: Save, Discard and
        // Cancel give Cancel; Yes and No give No.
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

// After an early return no answerer is installed and no shots are expected, so such a session has
// an empty output folder and its destructor prints no summary.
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
    // Made absolute so that a later change of the working directory does not move the shots.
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
        // Put into the environment so that code reading the variable afterwards finds the
        // temporary folder; a folder given from outside is used as it is and not deleted at the
        // end.
        qputenv("ORVANTA_DATA_DIR", QFile::encodeName(m_dataFolder));
    }
    // Qt's file dialogs keep their column widths, view and history in the user's settings: a shot
    // starts from none, whatever earlier runs or the operator's programs stored there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir(m_dataFolder).filePath(QStringLiteral("qt-user-settings")));
    TaQuestionBox::setAnswerer(UnaskedQuestion{this});
    QString unread;
    m_expectedShots = expectedShotsOf(m_module, &unread);
    // With an unreadable list no shot is expected, so this failure is what keeps the run from
    // looking complete.
    if (!unread.isEmpty())
        fail(unread);
}

TaScreenshotSession::~TaScreenshotSession()
{
    // The answerer is recognised by its type, so one that a shot installed for itself is left in
    // place.
    const TaQuestionBox::Answerer answerer = TaQuestionBox::currentAnswerer();
    if (answerer && answerer.target<UnaskedQuestion>())
        TaQuestionBox::setAnswerer({});
    for (const QString& line : summary())
        std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    // Deleting the object also removes the temporary folder from disk; a folder named by the
    // environment is not held here.
    delete m_ownDataFolder;
}

// Compares whole file names, module prefix and ".png" included, and keeps the order of the list.
QStringList TaScreenshotSession::missingShots() const
{
    QStringList missing;
    for (const QString& shot : m_expectedShots) {
        if (!m_writtenShots.contains(shot))
            missing.append(shot);
    }
    return missing;
}

QStringList TaScreenshotSession::summary() const
{
    const QStringList missing = missingShots();
    // An empty result means no failure and no missing shot. One failure and 2 of 10 shots missing
    // give a heading and three indented lines.
    if (m_failures.isEmpty() && missing.isEmpty())
        return {};
    QStringList lines{QStringLiteral("%1: %2 failure(s), %3 of %4 shots not taken")
                          .arg(m_module)
                          .arg(m_failures.size())
                          .arg(missing.size())
                          .arg(m_expectedShots.size())};
    for (const QString& failure : m_failures)
        lines.append(QStringLiteral("  ") + failure);
    for (const QString& shot : missing)
        lines.append(QStringLiteral("  not taken: ") + shot);
    return lines;
}

// Qt heeds the high-DPI attribute only when it is set before the application object exists;
// applyProgramLook() refuses to go on without it.
void TaScreenshotSession::scaleDisplayAsTheProgram()
{
    TaDisplayScaling::apply(0);
}

bool TaScreenshotSession::applyProgramLook(const QString& theme)
{
    if (!QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)) {
        fail(QStringLiteral("The display is not scaled as the program scales it (scaleDisplayAsTheProgram)"));
        return false;
    }
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application) {
        fail(QStringLiteral("No application object for the program's look"));
        return false;
    }
    const ZuAppStatus status = TaProgramLook::apply(*application, QStringLiteral(ORVANTA_STYLES_DIR),
                                                    QStringLiteral("Windows"), theme);
    // A warning counts as failure too, since a shot in a partly applied look would not show the
    // program as it is.
    if (status.isError() || status.getCategory() == ZuAppStatus::Warning) {
        fail(QStringLiteral("The program's look (theme %1): %2").arg(theme, status.fullStatusMsg()));
        return false;
    }
    m_programLook = true;
    return true;
}

void TaScreenshotSession::settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The body runs before the time is tested, so even settle(0) handles pending events once. A
    // slow event handler can stretch the wait beyond ms.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (clock.elapsed() < ms);
}

int TaScreenshotSession::waitBoundMs()
{
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("ORVANTA_SHOTS_WAIT_BOUND_S", &given);
    // Unset, not a number or negative gives 600 s; "30" gives 30000 ms; "100000" is cut to 86400
    // s. The cap also keeps the product in milliseconds within an int.
    return 1000 * (given && seconds >= 0 ? qMin(seconds, kLongestWaitBoundS) : kWaitBoundS);
}

bool TaScreenshotSession::waitFor(const QString& state, const std::function<bool()>& condition)
{
    if (waitWithinBound(condition))
        return true;
    fail(QStringLiteral("Waited %1 s in vain for %2").arg(waitBoundMs() / 1000).arg(state));
    return false;
}

bool TaScreenshotSession::waitWithinBound(const std::function<bool()>& condition)
{
    const int boundMs = waitBoundMs();
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so a bound of 0 still passes a state that already
    // holds, and one reached during the last settle() counts.
    while (!condition()) {
        if (clock.elapsed() >= boundMs)
            return false;
        settle(50);
    }
    return true;
}

bool TaScreenshotSession::liveImageShown()
{
    // The camera's state is a set of flags, hence the mask. A camera that is live is not enough:
    // the current medium must be a live frame as well.
    return (TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt()
            & ZuPhotoDeviceDriver::CamStateLive)
           && ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame;
}

bool TaScreenshotSession::requireLiveImage(const QString& what, const std::function<bool()>& more)
{
    // The extra condition is asked only once the live image is shown. waitWithinBound() records no
    // failure itself, so the one below, with the camera's name, is the only one.
    if (waitWithinBound([&more] { return liveImageShown() && (!more || more()); }))
        return true;
    const ZuPhotoDevice* camera = TaDeviceSetManager::getInstance()->getActiveCamera();
    fail(QStringLiteral("%1: no live image within %2 s (camera %3)")
             .arg(what)
             .arg(waitBoundMs() / 1000)
             .arg(camera ? camera->getName() : QStringLiteral("none")));
    return false;
}

void TaScreenshotSession::fail(const QString& why)
{
    // Printed and flushed at once, so the reason is seen even if the run breaks off before the
    // summary.
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_module), qPrintable(why));
    std::fflush(stderr);
    m_failures.append(why);
}


bool TaScreenshotSession::shoot(QWidget* widget, const QString& name, int settleMs)
{
    if (!widget) {
        fail(name + QStringLiteral(": no widget to shoot"));
        return false;
    }
    if (!m_programLook) {
        fail(name + QStringLiteral(": drawn without the program's look (applyProgramLook)"));
        return false;
    }
    if (!widget->isVisible())
        widget->show();
    widget->raise();
    settle(settleMs);
    // grab() renders the widget itself, so windows lying over it do not appear, unlike in
    // shootScreen().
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

// The action may block in the modal window's own event loop, so the shot is taken from a timer
// that fires inside that loop. Closing the window there lets the action return.
bool TaScreenshotSession::shootModal(const QString& name, const std::function<void()>& action,
                                     const std::function<bool(QWidget*)>& expected)
{
    const int timeoutMs = waitBoundMs();
    enum class Outcome { NoWindow, Shot, Refused };
    Outcome outcome = Outcome::NoWindow;
    // Kept apart from the outcome: when shoot() fails it has already recorded why, and no second
    // failure is added.
    bool written = false;
    QString refusal;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // The clock started before the action, so the time the action itself takes counts
            // towards the bound.
            if (clock.elapsed() > timeoutMs)
                poll.stop();
            return;
        }
        // Stopped before the shot because shoot() runs the event loop, where another tick would
        // photograph and close the window a second time.
        poll.stop();
        if (expected && !expected(modal)) {
            // Composed before closeModal(), since the window may be gone afterwards.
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
    // With the answerer in place the question would be answered without a window, and there would
    // be nothing to shoot.
    if (ownAnswerer)
        TaQuestionBox::setAnswerer({});
    action();
    // A window that a later event opens (a still's save question after the frame has arrived)
    // is still waited for.
    while (poll.isActive())
        settle(50);
    // Put back only after the wait, so that a question opened late by an event is still shown.
    if (ownAnswerer)
        TaQuestionBox::setAnswerer(answerer);
    if (outcome == Outcome::Shot)
        return written;
    fail(outcome == Outcome::NoWindow
             ? QStringLiteral("%1: no modal window opened within %2 s").arg(name).arg(timeoutMs / 1000)
             : refusal);
    return false;
}

void TaScreenshotSession::closeModal(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        for (QMessageBox::StandardButton safe : kSafeAnswers) {
            if (QAbstractButton* button = box->button(safe)) {
                // A click, rather than a plain close, gives the box's caller a definite answer. A
                // box without any safe button falls through to reject().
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
    const QString file = m_module + QLatin1Char('-') + name + QStringLiteral(".png");
    const QString path = QDir(m_outputFolder).filePath(file);
    // Encoded in memory first, so a picture that cannot be encoded leaves an earlier file of that
    // name untouched.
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
    // Paths of written shots go to standard output, failures to standard error, so the two can be
    // read separately.
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
    m_writtenShots.append(file);
    // An unlisted shot is a failure of the run, yet the result is true because the file was
    // written. An empty list switches this check off.
    if (!m_expectedShots.isEmpty() && !m_expectedShots.contains(file))
        fail(QStringLiteral("%1 is not in the list of shots %2").arg(file, QStringLiteral(ORVANTA_EXPECTED_SHOTS)));
    return true;
}
