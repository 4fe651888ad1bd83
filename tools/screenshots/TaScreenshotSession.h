#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TaProgramTranslator;

// One run of a screenshot program: `shots_<module> OUT [LANGUAGE]`. It writes one PNG per window,
// dialog or panel into OUT, named "<module>-<name>.png", so that a person can look at layouts that
// offscreen tests cannot judge (cut-off texts, unreadable colours). It runs under a real X server
// (scripts/screenshots.sh starts Xvfb).
//
// Construct it after the QApplication. Unless ORVANTA_DATA_DIR is set, it points the programs'
// data folder at a temporary folder of its own, so shots never touch an operator's settings; Qt's
// user settings (what its file dialogs remember) go to a folder inside the data folder, so that no
// shot depends on what an earlier run left there.
// As the program's start-up does without -debug, it installs the program's translators of the
// language, Qt's own and the program's, isolates what file dialogs show and keeps debug lines off
// standard error: a plug-in's screen shows Qt's texts (standard buttons, file dialogs) and the
// program's (measurement names, window titles) beside its own, which the shots program installs
// as the plug-in does.
//
// Nobody sits at the screen: a question of the program (TaQuestionBox) that no shot asked for
// and no answerer of the shots program answers (a scan's "Repeat the command?" on a busy
// computer, say) is answered with its safe button, named on standard error and fails the run,
// instead of waiting for ever.
//
// A busy computer makes every state come late (live video, a tool usable, a scan finished), so a
// shots program waits for states, never for a time: only a safety bound far beyond any load ends
// a wait, for a state that will not come, and fails the run naming it. Every shot of the module is
// named in tools/screenshots/expected-shots.txt: a run that did not write one of them fails and
// names each shot it did not take, and a shot that the list lacks fails too, so that the list stays
// the true one. A run that failed names its failures and the shots it did not take once more at its
// end, each line beginning with the module.
class TaScreenshotSession
{
public:
    // The display scaling of a program on a new profile (Qt's automatic scaling for the screen), as
    // the program decides it before its application object exists: every shots program calls it
    // first thing, so that fonts and windows have the program's sizes on the screen. Before the
    // QApplication.
    static void scaleDisplayAsTheProgram();

    TaScreenshotSession(const QString& module, const QStringList& arguments);
    ~TaScreenshotSession();

    TaScreenshotSession(const TaScreenshotSession&) = delete;
    TaScreenshotSession& operator=(const TaScreenshotSession&) = delete;

    bool isValid() const { return !m_outputFolder.isEmpty(); }
    QString outputFolder() const { return m_outputFolder; }
    // "English" unless the command line names another "GEN_Language" value.
    QString language() const { return m_language; }
    QString dataFolder() const { return m_dataFolder; }

    // The program's look, through the path the program takes (TaProgramLook): its display scaling
    // (scaleDisplayAsTheProgram, before the application), its style "Windows" in the theme given
    // ("dark", the new profile's, or "light"), its style sheet and application font. Every shots program applies it before it builds a window, and gives the windows that
    // hold tool panels or a header as the main window does the main window's font
    // (TaProgramLook::applyMainWindowFont): a shot then draws each word in the font and room the
    // operator sees, and a word too wide for its button is cut in the shot as on the screen. A
    // widget shot without it fails; a shot of the screen may show another program's window (the
    // camera server's display), which has a look of its own.
    bool applyProgramLook(const QString& theme);

    // Shows the widget when it is hidden, lets layouts, timers and paint events run for settleMs,
    // grabs it and writes "<module>-<name>.png". False, with the reason on standard error, when
    // nothing could be written. Whatever the shot shows must have been waited for before: settleMs
    // only lets the window draw what it holds.
    bool shoot(QWidget* widget, const QString& name, int settleMs = 300);
    // The whole screen, for what lives in its own top-level windows (menus, tool tips, boxes).
    bool shootScreen(const QString& name, int settleMs = 300);
    // Runs an action that opens a modal window (a message box, a dialog, a file dialog), at once
    // or through a later event, and returns once that window has closed: shoots the window as
    // soon as it is open, then closes it the safe way (Cancel, No, Discard, Abort, Close or Ok,
    // whichever the box has first; reject for any other dialog). When `expected` is given, a modal
    // window it refuses is closed unshot and counts as a failure, as does an action that opens no
    // modal window within the safety bound.
    bool shootModal(const QString& name, const std::function<void()>& action,
                    const std::function<bool(QWidget*)>& expected = {});
    // Closes the modal window in front the safe way, as shootModal does.
    static void closeModal(QWidget* modal);

    // The camera's live image is on screen: live video runs and the editor holds a live frame.
    static bool liveImageShown();
    // Before a shot whose window should show the live image: waits for it (and for `more`, when
    // given). When it does not come the run fails, with `what` on standard error: a black window
    // of a camera that is not there is no shot of the program.
    bool requireLiveImage(const QString& what, const std::function<bool()>& more = {});
    // Counts a failure the program found itself, with the module and the reason on standard error.
    void fail(const QString& why);
    // The failures so far, each with its reason.
    const QStringList& failures() const { return m_failures; }

    // Lets the event loop run for the time given (layouts, paint events, animations).
    static void settle(int ms);
    // Lets the event loop run until the condition holds: true. A condition that still does not
    // hold after the safety bound fails the run, naming `state` (what was waited for), and gives
    // false; the program then leaves out the shots that need it, which the run's end names.
    bool waitFor(const QString& state, const std::function<bool()>& condition);
    // The safety bound of one wait: ten minutes, or ORVANTA_SHOTS_WAIT_BOUND_S seconds (0 looks
    // at each state once, which shows what a run that waits in vain tells).
    static int waitBoundMs();

    // The shots of this module that expected-shots.txt names and this run has not written.
    QStringList missingShots() const;
    // What the run's end tells on standard error: nothing when every expected shot was written and
    // nothing failed, else a line naming the module and what failed, then the failures and the
    // shots not taken.
    QStringList summary() const;
    // 0 when every shot was written and nothing failed, else 1: the program's exit code.
    int exitCode() const { return m_failures.isEmpty() && missingShots().isEmpty() && isValid() ? 0 : 1; }

private:
    struct UnaskedQuestion;

    bool write(const class QPixmap& pixmap, const QString& name);
    // True once the condition holds, false when the safety bound passed first.
    static bool waitWithinBound(const std::function<bool()>& condition);

    QString m_module;
    QString m_outputFolder;
    QString m_language = QStringLiteral("English");
    QString m_dataFolder;
    bool m_programLook = false;
    class QTemporaryDir* m_ownDataFolder = nullptr;
    std::unique_ptr<TaProgramTranslator> m_programTranslator;
    QStringList m_failures;
    // File names, "<module>-<name>.png".
    QStringList m_expectedShots;
    QStringList m_writtenShots;
};
