/*
 * Turns a theme's XML file into a checked map of colour names to colour strings, and derives from
 * it the variables for a button state and a QPalette. Loading runs in three stages: a read with a
 * size limit, an XML check that also yields the text, and a strict pass over the elements of that
 * text. The theme is built in a local object and assigned at the very end, so a caller gets a
 * whole theme or none. The derived views look colours up by name when called and pass over those
 * the theme lacks without an error.
 */
#include "StyleTheme.h"

#include "BoundedFile.h"
#include "QtAdvancedStylesheet.h"
#include "ZuDisplayText.h"
#include "ZuXmlReader.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace acss {

namespace {

const QString kThemeSource = QStringLiteral("StyleTheme::load");

// The variable is the key looked up in a loaded theme. A key that matches no colour raises no
// error: the role is just not set from that row.
struct PaletteRole
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    const char* variable;
};

// Which theme colour paints which palette role. Widgets that the style sheet does not reach
// (and custom painting that asks the palette) still follow the theme this way.
const PaletteRole kPaletteRoles[] = {
    {QPalette::All, QPalette::Window, "backgroundColor"},
    {QPalette::All, QPalette::WindowText, "textColor"},
    {QPalette::All, QPalette::Base, "baseColor"},
    {QPalette::All, QPalette::AlternateBase, "alternateBaseColor"},
    {QPalette::All, QPalette::ToolTipBase, "tooltipColor"},
    {QPalette::All, QPalette::ToolTipText, "tooltipTextColor"},
    {QPalette::All, QPalette::PlaceholderText, "secondaryTextColor"},
    {QPalette::All, QPalette::Text, "textColor"},
    {QPalette::All, QPalette::Button, "surfaceAltColor"},
    {QPalette::All, QPalette::ButtonText, "textColor"},
    {QPalette::All, QPalette::BrightText, "highlightedTextColor"},
    {QPalette::All, QPalette::Highlight, "selectionColor"},
    {QPalette::All, QPalette::HighlightedText, "highlightedTextColor"},
    {QPalette::All, QPalette::Link, "primaryColor"},
    {QPalette::All, QPalette::LinkVisited, "primaryPressedColor"},
    {QPalette::All, QPalette::Mid, "borderColor"},
    {QPalette::All, QPalette::Dark, "separatorColor"},
    {QPalette::Disabled, QPalette::WindowText, "disabledTextColor"},
    {QPalette::Disabled, QPalette::Text, "disabledTextColor"},
    {QPalette::Disabled, QPalette::ButtonText, "disabledTextColor"},
};

// A line of 0 means that no single line is to blame, and the message then leaves the line number
// out.
ZuAppStatus invalid(const QString& path, const QString& reason, qint64 line = 0)
{
    const QString message = line > 0
        ? QCoreApplication::translate("StyleTheme", "Theme %1 is invalid: %2 (line %3)").arg(ZuDisplayText::path(path), reason).arg(line)
        : QCoreApplication::translate("StyleTheme", "Theme %1 is invalid: %2").arg(ZuDisplayText::path(path), reason);
    return ZuAppStatus(ZuAppStatus::Error, ThemeInvalid, message, kThemeSource);
}

// Takes 1 to 64 characters, ASCII letters, digits and underscores, with no digit in front:
// "primaryColor" and "_x1" pass, "2nd" and "icon-color" do not.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return pattern.match(name).hasMatch();
}

} // namespace

ZuAppStatus StyleTheme::load(const QString& path, StyleTheme& theme)
{
    QByteArray data;
    ZuAppStatus status = BoundedFile::read(path, kMaxFileBytes, data, kThemeSource);
    if (status.isError())
        return status;

    // The text that was checked is read, never the bytes again.
    QString text;
    const ZuXmlReader::Result checked = ZuXmlReader::check(data, ZuDisplayText::path(path), &text);
    // The checker's message is kept but put under ThemeInvalid, the code that invalid() uses too,
    // so bad content has one code whichever stage finds it. A failed read above keeps its own
    // status.
    if (!checked.isRead())
        return ZuAppStatus(ZuAppStatus::Error, ThemeInvalid, checked.status(kThemeSource).getMessage(), kThemeSource);

    StyleTheme loaded;
    // Only the last extension is dropped: "dark.blue.xml" gives the name "dark.blue".
    loaded.m_name = QFileInfo(path).completeBaseName();
    QXmlStreamReader xml(text);
    bool rootSeen = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return invalid(path,
                QCoreApplication::translate("StyleTheme", "document type declarations and entities are not allowed"),
                xml.lineNumber());
        // End tags, comments and text between the elements are skipped, so stray text beside the
        // colours does not fail the load.
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!rootSeen) {
            if (xml.name() != QLatin1String("theme"))
                return invalid(path, QCoreApplication::translate("StyleTheme", "the root element must be <theme>"),
                    xml.lineNumber());
            rootSeen = true;
            const QStringRef dark = xml.attributes().value(QLatin1String("dark"));
            // The comparison is exact: "True", "yes" or a missing attribute all leave the theme
            // light.
            loaded.m_dark = dark == QLatin1String("true") || dark == QLatin1String("1");
            continue;
        }
        if (xml.name() != QLatin1String("color"))
            return invalid(path,
                QCoreApplication::translate("StyleTheme", "unexpected element <%1>").arg(xml.name().toString()),
                xml.lineNumber());
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        // Taken before readElementText moves on to the end tag, so that the errors below point to
        // the opening tag even when the value spans several lines.
        const qint64 line = xml.lineNumber();
        const QString value = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
        // A child element or broken XML inside the value sets the reader's error. This has to come
        // before the checks below, which would otherwise blame the name or the value; the error is
        // reported after the loop.
        if (xml.hasError())
            break;
        if (!isIdentifier(name))
            return invalid(path,
                QCoreApplication::translate("StyleTheme", "the colour name \"%1\" is not an identifier").arg(name),
                line);
        if (loaded.m_variables.contains(name))
            return invalid(
                path, QCoreApplication::translate("StyleTheme", "the colour \"%1\" is defined twice").arg(name), line);
        if (!QColor::isValidColor(value))
            return invalid(path,
                QCoreApplication::translate("StyleTheme", "\"%1\" of \"%2\" is not a colour").arg(value, name), line);
        // Tested before the insert: with 512 colours stored, the 513th is refused. A repeated name
        // has already been reported as a duplicate by then.
        if (loaded.m_variables.size() >= kMaxColors)
            return invalid(
                path, QCoreApplication::translate("StyleTheme", "more than %1 colours").arg(kMaxColors), line);
        // The value stays as the text written, such as "red" or "#3ea6e0"; palette() parses it
        // again when asked.
        loaded.m_variables.insert(name, value);
    }
    // atEnd() is also true after an error, so leaving the loop does not by itself mean that the
    // document was read to its end.
    if (xml.hasError())
        return invalid(path, xml.errorString(), xml.lineNumber());
    if (loaded.m_variables.isEmpty())
        return invalid(path, QCoreApplication::translate("StyleTheme", "it defines no colours"));
    theme = loaded;
    return ZuAppStatus();
}

// Works on a copy, so the theme itself keeps its colours. With iconColor "#ffffff" and
// disabledIconColor "#808080", the disabled state gets "#808080" for both iconColor and
// iconAccentColor, which are added if the theme has neither. Other states, and themes without
// disabledIconColor, get the colours unchanged.
QMap<QString, QString> StyleTheme::variablesForButtonState(int buttonState) const
{
    QMap<QString, QString> variables = m_variables;
    if (buttonState == ButtonDisabled) {
        const QString disabled = m_variables.value(QStringLiteral("disabledIconColor"));
        if (!disabled.isEmpty()) {
            variables.insert(QStringLiteral("iconColor"), disabled);
            variables.insert(QStringLiteral("iconAccentColor"), disabled);
        }
    }
    return variables;
}

QPalette StyleTheme::palette() const
{
    QPalette palette;
    // The order of the table matters: QPalette::All writes a role into the disabled group too, so
    // the Disabled rows have to follow to replace it. Without disabledTextColor, disabled text
    // keeps textColor.
    for (const PaletteRole& entry : kPaletteRoles) {
        const QString value = m_variables.value(QLatin1String(entry.variable));
        if (!value.isEmpty())
            palette.setColor(entry.group, entry.role, QColor(value));
    }
    return palette;
}

} // namespace acss
