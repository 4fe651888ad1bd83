#pragma once

#include "PaneloqExport.h"
#include "ZuAppStatus.h"

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

// The style-sheet and theme manager of the GUI library.
//
// A styles folder holds one sub-folder per style:
//
//   <styles>/<Style>/<Style>.qss          style-sheet template with {{variable}} place-holders and
//                                         {{icon:name}} references to the program's icons
//   <styles>/<Style>/style.xml            optional: <style defaultTheme="light"/>
//   <styles>/<Style>/themes/<theme>.xml   colour palettes: <theme dark="false"><color name="..">#rrggbb</color>...
//   <styles>/<Style>/icons/               the program's icons (icon set 1), SVG with {{variable}} colours
//   <styles>/<Style>/icons/<set>/         the icons of the other icon sets (scanvel, counter, tabulor, stagora)
//
// Everything here runs on the GUI thread. Operations that fail or fall back log their status once,
// where the failure is found, and return it; callers need not log it again.
namespace acss {

// Chooses the icon set a name is looked up in. Callers pass plain numbers, so the type is an int.
using StyleMode = int;

// The icon sets. Each one is looked up first in the current style's icon folder and then among the
// Qt resources of its owner, with the name as given and with "-normal" added before ".svg".
enum IconSet : int {
    AppIcons = 1,     // icons/ of the style, then ":/zudovazozorerodi/" (the program's resources)
    ScanIcons = 2,    // icons/scanvel/, then ":/scanvel/"
    CounterIcons = 5, // icons/counter/, then ":/counter/"
    ReportIcons = 6,  // icons/tabulor/, then ":/tabulor/"
    StageIcons = 8,   // icons/stagora/, then ":/stagora/"
};

// The colour an icon is drawn in, for pixmaps that stand for one state of a button. Other values
// draw like ButtonPlain.
enum ButtonState : int {
    ButtonPlain = 0,   // the theme's icon colours
    ButtonNormal = 1,  // an enabled button: the theme's icon colours
    ButtonDisabled = 2 // a disabled button: the theme's disabled icon colour
};

// Codes of the statuses this manager returns and logs.
enum StatusCode : int {
    StatusOk = 0,
    StylesFolderMissing = 1,
    StyleNotFound = 2,
    ThemeNotFound = 3,
    ThemeInvalid = 4,
    IconNotFound = 5,
    IconInvalid = 6,
    FileUnreadable = 7,
    FileNotWritten = 8,
    UnknownVariable = 9,
    StyleDescriptionInvalid = 10,
};

class PANELOQ_EXPORT QtAdvancedStylesheet : public QObject
{
    Q_OBJECT

public:
    // The one manager of the process, created at the first call.
    static QtAdvancedStylesheet* getInstance();

    // The style chosen when a requested style does not exist: "Windows".
    static QString defaultStyleName();

    // Sets the styles folder and lists its styles. The current style and theme are dropped; until a
    // style is chosen the style sheet is empty, which leaves the plain Qt style. A missing folder or
    // one without styles gives a warning.
    ZuAppStatus setStylesDirPath(const QString& path);
    QString stylesDirPath() const;
    // The styles of the styles folder, sorted by name.
    QStringList styles() const;

    // Makes a style current and loads its default theme. The name may carry the suffix "Style"
    // ("WindowsStyle" chooses "Windows"). An unknown style falls back to "Windows", else to the first
    // style, with a warning; without any style the manager stays on the plain Qt style.
    ZuAppStatus setCurrentStyle(const QString& style);
    QString currentStyle() const;
    // The folder of the current style; empty without one.
    QString currentStylePath() const;

    // The themes of the current style: its default theme first, then the others sorted by name.
    QStringList themes() const;
    QString defaultTheme() const;
    // Loads a theme of the current style. An unknown theme falls back to the style's default theme,
    // with a warning; a theme file that cannot be read or parsed leaves the current theme in place.
    // Emits currentThemeChanged when the theme was loaded. The style sheet follows at the next
    // updateStylesheet; icons follow at once.
    ZuAppStatus setCurrentTheme(const QString& theme);
    QString currentTheme() const;

    // The colour variables of the current theme (name to value) and one of them as a colour
    // (invalid when the theme lacks it).
    QMap<QString, QString> themeVariables() const;
    QColor themeColor(const QString& variable) const;
    // A palette made of the current theme's colours; the default palette without a theme.
    QPalette palette() const;

    // Makes the style sheet anew from the current style's template and theme. With
    // applyToApplication the running application takes it, with applyPalette also the palette.
    ZuAppStatus updateStylesheet(bool applyToApplication, bool applyPalette);
    // The style sheet made by the last updateStylesheet; empty without a style.
    QString styleSheet() const;

    // Replaces every {{variable}} of the template by the current theme's value, and every
    // {{icon:name}} by the path of that icon of the program's set drawn in the theme (as getPathSVG
    // gives it), and returns the result. Unknown variables and icons become empty and are reported
    // as a warning. When outputFile is not empty the result is also written there (through a
    // temporary file, renamed on success).
    QString processStylesheetTemplate(const QString& templateText, const QString& outputFile = QString());

signals:
    void currentStyleChanged(const QString& style);
    void currentThemeChanged(const QString& theme);
    void stylesheetChanged();

private:
    explicit QtAdvancedStylesheet(QObject* parent = nullptr);
    ~QtAdvancedStylesheet() override;

    struct Private;
    std::unique_ptr<Private> d;

    // The icon functions below reach the current style and theme through it.
    friend class IconSource;
};

// The styles in a folder (sorted); the manager's styles folder when the argument is empty. A style
// is a sub-folder <Name> that holds <Name>.qss.
PANELOQ_EXPORT QStringList scanDirForStyles(const QString& stylesDirPath = QString());

// The manager's current style sheet (QtAdvancedStylesheet::styleSheet).
PANELOQ_EXPORT QString getStylesheet();

// The path of a file of an icon set, for callers that load it themselves. An SVG that carries theme
// colours is written, coloured for the current theme, to a temporary folder of the process and that
// copy's path is returned; other files are returned where they lie (a style folder or a Qt
// resource). Empty, with a logged error, when the name is not found or not a plain relative name.
PANELOQ_EXPORT QString getPathSVG(StyleMode styleMode, const QString& name);

// An SVG of an icon set drawn in the current theme's colours at the given size (device-independent
// pixels; the drawing keeps its proportions and is centred). Null, with a logged error, when the
// name is not found or the file is not a valid SVG. An empty size uses the SVG's own size.
PANELOQ_EXPORT QPixmap createPixmap(StyleMode styleMode, const QString& name, const QSize& size,
                                    int buttonState = ButtonPlain);

// An icon holding createPixmap's drawing for the normal mode; null when createPixmap fails. The
// disabled look is left to the application style.
PANELOQ_EXPORT QIcon createIcon(StyleMode styleMode, const QString& name, const QSize& size);

} // namespace acss
