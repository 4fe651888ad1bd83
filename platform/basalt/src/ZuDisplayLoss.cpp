#include "ZuDisplayLoss.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

QtMessageHandler g_previous = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
// What the logging rules (QT_LOGGING_RULES, qtlogging.ini, setFilterRules) say of the warnings of
// the category "default", which the watch keeps switched on for itself.
std::atomic<bool> g_defaultWarningsWanted {true};
// Set once, before any thread can report; never freed: it may be needed to the last moment.
std::function<void()>* g_lastWords = nullptr;
std::atomic<bool> g_lost {false};
thread_local bool t_speaking = false;

// The X11 platform's two reports of a broken connection: the event reader's ("The X11 connection
// broke (error N). Did the X11 server die?") and Xlib's I/O error handler's ("The X11 connection
// broke: <reason> (code N)"); each is followed by exit().
bool isLossReport(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

bool isDefaultCategory(const char* name)
{
    return name && qstrcmp(name, "default") == 0;
}

// Qt reports the broken connection with a plain qWarning (category "default") and ends the process
// right after it: a rule that silences those warnings would keep the report from every message
// handler, and Qt's exit() would run. So the warnings of "default" always reach the handler, and
// the handler passes on only those the rules let through.
void keepDefaultWarningsHeard(QLoggingCategory* category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (!isDefaultCategory(category->categoryName()))
        return;
    g_defaultWarningsWanted = category->isWarningEnabled();
    category->setEnabled(QtWarningMsg, true);
}

bool silencedByTheRules(QtMsgType type, const QMessageLogContext& context)
{
    return type == QtWarningMsg && isDefaultCategory(context.category) && !g_defaultWarningsWanted;
}

[[noreturn]] void endNow()
{
    std::fflush(nullptr);
    ::_exit(ZuDisplayLoss::kExitCode);
}

void watchingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previous && !silencedByTheRules(type, context))
        g_previous(type, context, message);
    if (!isLossReport(type, message))
        return;
    // Last words that meet the display's end again end the process where they are.
    if (t_speaking)
        endNow();
    if (g_lost.exchange(true)) {
        // Another thread speaks the last words and ends the process; this one waits for it.
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    t_speaking = true;
    if (g_lastWords && *g_lastWords)
        (*g_lastWords)();
    endNow();
}

} // namespace

void ZuDisplayLoss::watch(std::function<void()> lastWords)
{
    if (g_lastWords)
        return;
    g_lastWords = new std::function<void()>(std::move(lastWords));
    g_previous = qInstallMessageHandler(watchingHandler);
    g_previousFilter = QLoggingCategory::installFilter(keepDefaultWarningsHeard);
}

bool ZuDisplayLoss::isLost()
{
    return g_lost.load();
}
