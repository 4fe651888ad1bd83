/*
 * Makes the application object while a handler stands ready for a display that cannot be opened.
 * The handler builds the line twice: translated for standard error, and in English for the log,
 * with Qt's own report attached.
 */
#include "TaDisplayUnreachable.h"

#include "TaProgramTranslator.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"
#include "ZuDisplayOpening.h"
#include "ZuDisplayText.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

namespace {

// The macro only marks the text for the translation tools; translated() looks it up at run time,
// under the same context "main".
const char* const kUnreachable = QT_TRANSLATE_NOOP("main", "%1 does not start: it cannot reach the display %2.");
const char* const kNoneNamed =
    QT_TRANSLATE_NOOP("main", "%1 does not start: no display is named to show its window on (DISPLAY is not set).");

// Read from the translation itself: the application object that would install it is not made.
QString translated(const QString& language, const char* source)
{
    QTranslator translator;
    const QString text = !language.isEmpty() && translator.load(TaProgramTranslator::fileFor(language))
        ? translator.translate("main", source)
        : QString();
    // An empty language, a file that does not load and a text without translation all end in the
    // English source.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace

QString TaDisplayUnreachable::line(const QString& language, const QString& display)
{
    const QString program = ZuAppSettings::getProgramName();
    // Both values go into one arg call, so a "%1" inside the program name is not taken for a
    // placeholder.
    return display.isEmpty() ? translated(language, kNoneNamed).arg(program)
                             : translated(language, kUnreachable).arg(program, display);
}

std::unique_ptr<QApplication> TaDisplayUnreachable::openApplication(int& argc, char** argv, const QString& language)
{
    // Must stay a named local: it lives until the return expression below has built the
    // application.
    const ZuDisplayOpening opening([&language](const QString& qtReport) {
        const QString display = ZuDisplayOpening::displayName();
        // The line stands alone, whatever becomes of the log; the log keeps English and Qt's report.
        const QString text = line(language, display);
        std::fputs((ZuDisplayText::plain(text) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        ZuAppStatus told(ZuAppStatus::Error, ZuDisplayOpening::kExitCode, line(QString(), display),
                         QStringLiteral("main"),
                         ZuAppStatus(ZuAppStatus::Error, 0, qtReport, QStringLiteral("QGuiApplication")));
        told.setPreferredDestination(ZuAppStatus::DestLogFile);
        told.logStatus();
    });
    return std::make_unique<QApplication>(argc, argv);
}
