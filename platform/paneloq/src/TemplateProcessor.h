#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace acss {

// Replaces {{name}} place-holders (blanks inside the braces allowed) by the values of a variable map.
// Used for style-sheet templates and for the colours of SVG icons alike. A place-holder may also
// carry a reference, {{kind:argument}}, which a resolver given by the caller turns into text.
class TemplateProcessor
{
public:
    struct Result
    {
        QString text;
        // Each unknown name once, in the order of first use; their place-holders became empty.
        QStringList unknownVariables;
    };

    // Sets value and returns true for a reference it knows.
    using Resolver = std::function<bool(const QString& reference, QString& value)>;

    static Result process(const QString& templateText, const QMap<QString, QString>& variables,
                          const Resolver& resolver = Resolver());
    // True when the text holds at least one place-holder.
    static bool hasPlaceholders(const QString& text);
};

} // namespace acss
