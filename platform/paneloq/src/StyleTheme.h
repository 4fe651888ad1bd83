#pragma once

#include "ZuAppStatus.h"

#include <QMap>
#include <QPalette>
#include <QString>

namespace acss {

// One colour palette of a style, read from an XML file:
//
//   <theme dark="true">
//     <color name="primaryColor">#3ea6e0</color>
//     ...
//   </theme>
//
// The theme is named after its file. Names are identifiers, values colours that QColor accepts;
// a file with anything else, a document type declaration or more than kMaxColors colours is refused.
class StyleTheme
{
public:
    static constexpr qint64 kMaxFileBytes = 256 * 1024;
    static constexpr int kMaxColors = 512;

    // Loads the file into theme; on failure theme is left unchanged.
    static ZuAppStatus load(const QString& path, StyleTheme& theme);

    QString name() const { return m_name; }
    bool isDark() const { return m_dark; }
    bool isEmpty() const { return m_variables.isEmpty(); }
    const QMap<QString, QString>& variables() const { return m_variables; }
    // The theme's colours with the button-state colour roles applied (see acss::ButtonState).
    QMap<QString, QString> variablesForButtonState(int buttonState) const;
    // Palette roles taken from the theme's colours; roles whose colour the theme lacks keep the
    // default palette's colour.
    QPalette palette() const;

private:
    QString m_name;
    bool m_dark = false;
    QMap<QString, QString> m_variables;
};

} // namespace acss
