/*
 * Holds the process-wide choice of style and theme and turns it into a style sheet, a palette and
 * themed icons. The order of calls is the styles folder first, then a style, which also loads its
 * default theme, then perhaps another theme. The sheet is built by updateStylesheet, so it has to
 * be called again after a change of style or theme. Icon references in a template lead from the
 * substitution back into the icon code, which writes themed SVG copies to a temporary folder and
 * returns their paths. The free functions at the end work on the same shared state.
 */
#include "QtAdvancedStylesheet.h"

#include "BoundedFile.h"
#include "IconLocator.h"
#include "StyleFolder.h"
#include "StyleTheme.h"
#include "SvgIconRenderer.h"
#include "TemplateProcessor.h"
#include "ZuDisplayText.h"
#include "ZuXmlReader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace acss {

namespace {

constexpr qint64 kMaxTemplateBytes = 1024 * 1024;
constexpr qint64 kMaxSvgBytes = 1024 * 1024;

// Logs a status that is not OK, warnings included, and hands it back, so that a caller can log and
// return in one expression. A status that came through here is already in the log and would appear
// twice if passed again.
ZuAppStatus logged(ZuAppStatus status)
{
    if (!status.isOk())
        status.logStatus();
    return status;
}

// Substitutes the variables and reports the unknown ones as one warning.
QString substitute(const QString& text, const QMap<QString, QString>& variables, const QString& what,
                   const QString& source, const TemplateProcessor::Resolver& resolver = TemplateProcessor::Resolver())
{
    // Unknown variables don't stop the substitution: the text is returned either way, and their
    // names are joined into a single warning.
    TemplateProcessor::Result result = TemplateProcessor::process(text, variables, resolver);
    if (!result.unknownVariables.isEmpty())
        logged(ZuAppStatus(ZuAppStatus::Warning, UnknownVariable,
                           QStringLiteral("%1 uses variables the current theme lacks: %2")
                               .arg(what, result.unknownVariables.join(QStringLiteral(", "))),
                           source));
    return result.text;
}

// Themed icon copies live in a folder of the temporary folder named after the process, so that the
// folders a crashed process left behind can be told from those of running ones.
const QString kThemedFolderPrefix = QStringLiteral("orvanta-icons-");

bool isProcessGone(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the process exists. The test for a positive
    // id comes first because kill takes 0 and negative numbers as process groups. ESRCH alone
    // means that the process is gone; EPERM, for example, means that it runs under another user.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Removes this user's themed-icon folders whose process has ended; a folder of a running process
// (or of a process id that has been given to another process) stays.
void removeFoldersOfEndedProcesses()
{
    const QDir temporary(QDir::tempPath());
    const QFileInfoList folders =
        temporary.entryInfoList({kThemedFolderPrefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        bool isNumber = false;
        // The process id is the part between the prefix and the next dash:
        // "orvanta-icons-4242-aB3dEf" gives "4242-aB3dEf" and then 4242. A folder whose part is no
        // number is left alone.
        const qint64 pid = folder.fileName().mid(kThemedFolderPrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        // The conditions guard a recursive removal: the folder must carry a process id, belong to
        // this user, be no symbolic link, and its process must have ended.
        if (isNumber && folder.ownerId() == ::getuid() && !folder.isSymLink() && isProcessGone(pid))
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

std::unique_ptr<QTemporaryDir> makeThemedFilesFolder()
{
    // The clean-up runs when a process first needs themed files, so leftovers are removed without
    // a separate step at start-up.
    removeFoldersOfEndedProcesses();
    // QTemporaryDir replaces the XXXXXX with random characters, so a folder left by an earlier
    // process with the same id doesn't collide. The caller has to test isValid(), as creation can
    // fail.
    return std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + kThemedFolderPrefix
                                           + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
}

bool isSvgPath(const QString& path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

} // namespace

struct QtAdvancedStylesheet::Private
{
    QString stylesDirPath;
    QStringList styles;
    StyleFolder style;
    StyleTheme theme;
    QString styleSheet;
    // Themed copies of SVG files handed out by path; one sub-folder per theme generation, so a
    // path once returned keeps its content while the process lives.
    std::unique_ptr<QTemporaryDir> themedFiles;
    // Goes up whenever the theme is reset or replaced, so a switch of style that also loads a
    // theme raises it twice. It must not go back, or new icons would meet the files of an earlier
    // theme under the same path.
    int themeGeneration = 0;
    // The last refusal of a theme reported since the style was chosen: the start-up asks for the
    // style's default theme and then for the one the profile names, often the same file, and its
    // refusal went into the log twice.
    QString reportedThemeRefusal;
};

// The icon functions' way to the manager's current style and theme.
class IconSource
{
public:
    // The located file of a name, or empty with the status logged.
    static QString locate(StyleMode styleMode, const QString& name, const QString& source)
    {
        const QtAdvancedStylesheet::Private& d = *QtAdvancedStylesheet::getInstance()->d;
        ZuAppStatus status;
        // Without a style the icons folder is passed as empty, because iconsPath() of an unset
        // style would yield "/icons" at the root of the file system.
        const QString path = IconLocator(d.style.isValid() ? d.style.iconsPath() : QString())
                                 .locate(styleMode, name, status, source);
        logged(status);
        return path;
    }

    struct ThemedSvg
    {
        // Stays false on the early returns of themedSvg. The text may already be filled then, with
        // content that was refused, so it counts only when this is true.
        bool ok = false;
        // False when the file carries no theme colours and is used as it is.
        bool themed = false;
        QString text;
    };

    // The file's content with the theme's colours put in.
    static ThemedSvg themedSvg(const QString& path, int buttonState, const QString& source)
    {
        ThemedSvg result;
        QByteArray data;
        const ZuAppStatus status = BoundedFile::read(path, kMaxSvgBytes, data, source);
        if (status.isError()) {
            logged(status);
            return result;
        }
        // Qt's SVG renderer keeps the elements as a tree and draws it recursively: every icon,
        // drawn here or by path elsewhere, passes the XML reader's bounds first, decoded as the
        // renderer decodes the file, and again once the theme's colours are put in.
        const auto passes = [&source](const ZuXmlReader::Result& checked) {
            if (!checked.isRead())
                logged(ZuAppStatus(ZuAppStatus::Error, IconInvalid, checked.status(source).getMessage(), source));
            return checked.isRead();
        };
        if (!passes(ZuXmlReader::check(data, ZuDisplayText::path(path), &result.text)))
            return result;
        // Text without placeholders skips the substitution and the second check, and path() can
        // then hand out the original file instead of a copy.
        result.themed = TemplateProcessor::hasPlaceholders(result.text);
        if (result.themed) {
            const StyleTheme& theme = QtAdvancedStylesheet::getInstance()->d->theme;
            result.text = substitute(result.text, theme.variablesForButtonState(buttonState), path, source);
            // Variable values can change the structure of the XML, so the first check says nothing
            // about the substituted text.
            if (!passes(ZuXmlReader::check(result.text, ZuDisplayText::path(path))))
                return result;
        }
        result.ok = true;
        return result;
    }

    // Returns the located file itself when it is no SVG or has no placeholders, otherwise the path
    // of a copy with the theme's values written in. Empty means failure, which
    // resolveStyleSheetReference passes on as an unresolved reference.
    static QString path(StyleMode styleMode, const QString& name)
    {
        const QString source = QStringLiteral("acss::getPathSVG");
        const QString located = locate(styleMode, name, source);
        if (located.isEmpty() || !isSvgPath(located))
            return located;
        // The path of a copy has no part for the button state, so one fixed state is used here.
        // Copies for several states would need the state in the path as well.
        const ThemedSvg svg = themedSvg(located, ButtonPlain, source);
        if (!svg.ok)
            return QString();
        if (!svg.themed)
            return located;

        QtAdvancedStylesheet::Private& d = *QtAdvancedStylesheet::getInstance()->d;
        // The folder is made on first need and then serves later themes too, which are kept apart
        // by their generation number.
        if (!d.themedFiles) {
            d.themedFiles = makeThemedFilesFolder();
            if (!d.themedFiles->isValid()) {
                logged(ZuAppStatus(ZuAppStatus::Error, FileNotWritten,
                                   QStringLiteral("No temporary folder for themed icons: %1")
                                       .arg(d.themedFiles->errorString()),
                                   source));
                // Dropping the invalid folder lets the next call try again; if it were kept, the
                // test above would take it for a usable one.
                d.themedFiles.reset();
                return QString();
            }
        }
        // Keeps the folder part of the name, so that icons with the same file name in different
        // folders don't share a copy: "toolbar/save" gives "toolbar/", while "save" gives an empty
        // string.
        const QString folder = name.contains(QLatin1Char('/')) ? name.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                                                                : QString();
        // For generation 3, a style mode of value 1, the name "toolbar/save" and a located
        // save.svg this gives "3/1/toolbar/save.svg" inside the temporary folder. Folder and file
        // name go into one arg() call, so a percent sign in the folder isn't taken for a place
        // marker.
        const QString themedPath = d.themedFiles->filePath(QStringLiteral("%1/%2/%3%4")
                                                               .arg(d.themeGeneration)
                                                               .arg(styleMode)
                                                               .arg(folder, QFileInfo(located).fileName()));
        // An existing copy was written for the same generation and is reused. The source was still
        // read and checked above, so this saves the writing but not the reading.
        if (QFileInfo(themedPath).isFile())
            return themedPath;
        const ZuAppStatus written = BoundedFile::writeAtomically(themedPath, ZuXmlReader::utf8Of(svg.text), source);
        if (written.isError()) {
            logged(written);
            return QString();
        }
        return themedPath;
    }

    // Draws from memory and writes no file, which is why it can take the button state that path()
    // has no place for.
    static QPixmap pixmap(StyleMode styleMode, const QString& name, const QSize& size, int buttonState,
                          const QString& source)
    {
        const QString located = locate(styleMode, name, source);
        if (located.isEmpty())
            return QPixmap();
        const ThemedSvg svg = themedSvg(located, buttonState, source);
        if (!svg.ok)
            return QPixmap();
        ZuAppStatus status;
        // Without a GUI application there is no device to ask, so the ratio falls back to 1.
        const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        const QPixmap pixmap = SvgIconRenderer::render(ZuXmlReader::utf8Of(svg.text), size, ratio, status, source);
        if (status.isError())
            logged(ZuAppStatus(status.getCategory(), status.getCode(),
                               QStringLiteral("%1 (%2)").arg(status.getMessage(), located), source));
        return pixmap;
    }
};

namespace {

// Style sheets name the program's icons as {{icon:name}}; the reference becomes the path of the
// icon drawn in the current theme, for image properties such as url(...).
bool resolveStyleSheetReference(const QString& reference, QString& value)
{
    const QString prefix = QStringLiteral("icon:");
    if (!reference.startsWith(prefix))
        return false;
    // The name is what follows the prefix: "icon:toolbar/save" asks for "toolbar/save" among the
    // program's icons.
    value = IconSource::path(AppIcons, reference.mid(prefix.size()));
    return !value.isEmpty();
}

} // namespace

QtAdvancedStylesheet::QtAdvancedStylesheet(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
}

// Defaulted here and not in the class, because the unique_ptr needs the complete Private to delete
// it.
QtAdvancedStylesheet::~QtAdvancedStylesheet() = default;

QtAdvancedStylesheet* QtAdvancedStylesheet::getInstance()
{
    // Created on first use and destroyed at program exit; the folder of themed icons is removed
    // with it, so returned paths are good until then.
    static QtAdvancedStylesheet instance;
    return &instance;
}

QString QtAdvancedStylesheet::defaultStyleName()
{
    return QStringLiteral("Windows");
}

ZuAppStatus QtAdvancedStylesheet::setStylesDirPath(const QString& path)
{
    // Noted before the reset below, because the signals go out only if there was a style or theme
    // to lose.
    const bool hadStyle = d->style.isValid();
    const bool hadTheme = !d->theme.isEmpty();
    d->stylesDirPath = path;
    d->styles = StyleFolder::scan(path);
    d->style = StyleFolder();
    d->theme = StyleTheme();
    d->styleSheet.clear();
    d->reportedThemeRefusal.clear();
    // Icons asked for after the reset must not find the copies of the old theme.
    ++d->themeGeneration;
    if (hadStyle)
        emit currentStyleChanged(QString());
    if (hadTheme)
        emit currentThemeChanged(QString());
    if (d->styles.isEmpty())
        return logged(ZuAppStatus(ZuAppStatus::Warning, StylesFolderMissing,
                                  QStringLiteral("The styles folder %1 doesn't exist or contains no styles; the plain "
                                                 "Qt style is used")
                                      .arg(path),
                                  QStringLiteral("QtAdvancedStylesheet::setStylesDirPath")));
    return ZuAppStatus();
}

QString QtAdvancedStylesheet::stylesDirPath() const
{
    return d->stylesDirPath;
}

QStringList QtAdvancedStylesheet::styles() const
{
    return d->styles;
}

// Takes the exact name first, then the name without a trailing "Style", so "WindowsStyle" finds
// "Windows". Otherwise it falls back to the default style, or to the first one by name, with a
// warning. With no styles at all the choice stays empty and the plain Qt style remains.
ZuAppStatus QtAdvancedStylesheet::setCurrentStyle(const QString& style)
{
    const QString source = QStringLiteral("QtAdvancedStylesheet::setCurrentStyle");
    const QString suffix = QStringLiteral("Style");
    QString chosen;
    ZuAppStatus status;
    if (d->styles.contains(style)) {
        chosen = style;
    } else if (style.endsWith(suffix) && d->styles.contains(style.chopped(suffix.size()))) {
        chosen = style.chopped(suffix.size());
    } else if (d->styles.isEmpty()) {
        status = logged(ZuAppStatus(ZuAppStatus::Warning, StylesFolderMissing,
                                    QStringLiteral("No styles in %1 for the style \"%2\"; the plain Qt style is used")
                                        .arg(d->stylesDirPath, style),
                                    source));
    } else {
        chosen = d->styles.contains(defaultStyleName()) ? defaultStyleName() : d->styles.first();
        status = logged(ZuAppStatus(ZuAppStatus::Warning, StyleNotFound,
                                    QStringLiteral("The style \"%1\" is not in %2; using \"%3\"")
                                        .arg(style, d->stylesDirPath, chosen),
                                    source));
    }

    StyleFolder folder;
    // A bad description is logged but doesn't change the returned status: the folder has its name
    // and path by then and can still be used.
    if (!chosen.isEmpty())
        logged(StyleFolder::open(d->stylesDirPath, chosen, folder));
    d->style = folder;
    // The old theme goes before the signal, so slots of currentStyleChanged see the new style with
    // an empty theme, not with another style's colours.
    d->theme = StyleTheme();
    d->styleSheet.clear();
    d->reportedThemeRefusal.clear();
    ++d->themeGeneration;
    emit currentStyleChanged(chosen);
    if (chosen.isEmpty()) {
        emit currentThemeChanged(QString());
        return status;
    }
    const ZuAppStatus themeStatus = setCurrentTheme(folder.defaultTheme());
    // An error of the theme outweighs the earlier warning about the style name; without one, that
    // warning is still returned.
    return themeStatus.isError() ? themeStatus : status;
}

QString QtAdvancedStylesheet::currentStyle() const
{
    return d->style.name();
}

QString QtAdvancedStylesheet::currentStylePath() const
{
    return d->style.path();
}

QStringList QtAdvancedStylesheet::themes() const
{
    return d->style.themes();
}

QString QtAdvancedStylesheet::defaultTheme() const
{
    return d->style.defaultTheme();
}

ZuAppStatus QtAdvancedStylesheet::setCurrentTheme(const QString& theme)
{
    const QString source = QStringLiteral("QtAdvancedStylesheet::setCurrentTheme");
    if (!d->style.isValid())
        return logged(ZuAppStatus(ZuAppStatus::Error, StyleNotFound,
                                  QStringLiteral("No current style for the theme \"%1\"").arg(theme), source));
    const QStringList available = d->style.themes();
    if (available.isEmpty())
        return logged(ZuAppStatus(ZuAppStatus::Error, ThemeNotFound,
                                  QStringLiteral("The 'themes' folder of the style %1 doesn't exist or contains no themes")
                                      .arg(d->style.name()),
                                  source));
    ZuAppStatus status;
    QString chosen = theme;
    // A theme the style lacks is replaced by the default theme. The list isn't empty here, so the
    // default is a file that was just listed.
    if (!available.contains(theme)) {
        chosen = d->style.defaultTheme();
        status = logged(ZuAppStatus(ZuAppStatus::Warning, ThemeNotFound,
                                    QStringLiteral("The style %1 has no theme \"%2\"; using \"%3\"")
                                        .arg(d->style.name(), theme, chosen),
                                    source));
    }
    // Loaded into a local object, so that a file that cannot be used leaves the current theme, its
    // generation and the icon copies untouched.
    StyleTheme loaded;
    const ZuAppStatus loadStatus = StyleTheme::load(d->style.themePath(chosen), loaded);
    if (loadStatus.isError()) {
        const ZuAppStatus refused(ZuAppStatus::Error, ThemeInvalid,
                                  QStringLiteral("The theme \"%1\" cannot be used; \"%2\" stays")
                                      .arg(chosen, d->theme.name()),
                                  source, loadStatus);
        // The file is read again every time, so that one mended meanwhile is taken.
        const QString refusal = refused.fullStatusMsg();
        // The same refusal is returned to the caller again but not logged again. A successful load
        // doesn't clear the remembered text; choosing a style or a styles folder does.
        if (refusal == d->reportedThemeRefusal)
            return refused;
        d->reportedThemeRefusal = refusal;
        return logged(refused);
    }
    d->theme = loaded;
    ++d->themeGeneration;
    emit currentThemeChanged(chosen);
    return status;
}

QString QtAdvancedStylesheet::currentTheme() const
{
    return d->theme.name();
}

QMap<QString, QString> QtAdvancedStylesheet::themeVariables() const
{
    return d->theme.variables();
}

QColor QtAdvancedStylesheet::themeColor(const QString& variable) const
{
    const QString value = d->theme.variables().value(variable);
    // A variable the theme lacks gives an invalid QColor, which callers can tell by isValid().
    return value.isEmpty() ? QColor() : QColor(value);
}

QPalette QtAdvancedStylesheet::palette() const
{
    return d->theme.palette();
}

// Builds the sheet from the template and the current theme, then announces it and, if asked,
// applies it. A template that cannot be read ends the call early: the stored sheet stays, no
// signal is sent and the application is left as it was. Having no style is milder, as the empty
// sheet is announced and applied like another.
ZuAppStatus QtAdvancedStylesheet::updateStylesheet(bool applyToApplication, bool applyPalette)
{
    const QString source = QStringLiteral("QtAdvancedStylesheet::updateStylesheet");
    ZuAppStatus status;
    if (!d->style.isValid()) {
        d->styleSheet.clear();
        status = logged(ZuAppStatus(ZuAppStatus::Warning, StyleNotFound,
                                    QStringLiteral("No current style; the style sheet is empty"), source));
    } else {
        QByteArray templateData;
        const ZuAppStatus readStatus = BoundedFile::read(d->style.templatePath(), kMaxTemplateBytes, templateData, source);
        if (readStatus.isError())
            return logged(readStatus);
        // Resolving the icon references may write themed copies to disk, so the theme has to be
        // set before this point.
        d->styleSheet = substitute(QString::fromUtf8(templateData), d->theme.variables(), d->style.templatePath(), source,
                                   resolveStyleSheetReference);
    }
    // Slots already read the new sheet through styleSheet(), but the application's palette and
    // sheet are set only afterwards.
    emit stylesheetChanged();

    if (applyPalette && qApp)
        QApplication::setPalette(palette());
    // The qApp macro merely casts the pointer, so the run-time check is what tells a widget
    // application from a plain core or GUI one.
    if (applyToApplication && qobject_cast<QApplication*>(qApp))
        qApp->setStyleSheet(d->styleSheet);
    return status;
}

QString QtAdvancedStylesheet::styleSheet() const
{
    return d->styleSheet;
}

QString QtAdvancedStylesheet::processStylesheetTemplate(const QString& templateText, const QString& outputFile)
{
    const QString source = QStringLiteral("QtAdvancedStylesheet::processStylesheetTemplate");
    const QString result = substitute(templateText, d->theme.variables(), QStringLiteral("The template"), source,
                                      resolveStyleSheetReference);
    // A failed write is logged and the text is returned all the same, so the caller cannot tell
    // the failure from the result.
    if (!outputFile.isEmpty())
        logged(BoundedFile::writeAtomically(outputFile, result.toUtf8(), source));
    return result;
}

QStringList scanDirForStyles(const QString& stylesDirPath)
{
    // An empty path stands for the styles folder the manager was given.
    return StyleFolder::scan(stylesDirPath.isEmpty() ? QtAdvancedStylesheet::getInstance()->stylesDirPath()
                                                     : stylesDirPath);
}

QString getStylesheet()
{
    return QtAdvancedStylesheet::getInstance()->styleSheet();
}

QString getPathSVG(StyleMode styleMode, const QString& name)
{
    return IconSource::path(styleMode, name);
}

QPixmap createPixmap(StyleMode styleMode, const QString& name, const QSize& size, int buttonState)
{
    return IconSource::pixmap(styleMode, name, size, buttonState, QStringLiteral("acss::createPixmap"));
}

QIcon createIcon(StyleMode styleMode, const QString& name, const QSize& size)
{
    const QPixmap pixmap = IconSource::pixmap(styleMode, name, size, ButtonNormal, QStringLiteral("acss::createIcon"));
    QIcon icon;
    // A failed drawing leaves the icon without a pixmap, so callers can test isNull(). Only the
    // normal state is added; Qt derives the look of the others, such as disabled, from it.
    if (!pixmap.isNull())
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace acss
