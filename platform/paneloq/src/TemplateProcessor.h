#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace acss {

// Replaces {{name}} place-holders (blanks inside the braces allowed) by the values of a variable map.
// Used for style-sheet templates and for the colours of SVG icons alike.
class TemplateProcessor
{
public:
    struct Result
    {
        QString text;
        // Each unknown name once, in the order of first use; their place-holders became empty.
        QStringList unknownVariables;
    };

    static Result process(const QString& templateText, const QMap<QString, QString>& variables);
    // True when the text holds at least one place-holder.
    static bool hasPlaceholders(const QString& text);
};

} // namespace acss
