/*
 * Goes through a template once from left to right, adding literal text and values to the result in
 * turn. Inserted values are not scanned again, so a place-holder inside a value stays as text.
 * process() and hasPlaceholders() share one pattern and so agree on what counts as a place-holder.
 */
#include "TemplateProcessor.h"

#include <QRegularExpression>

namespace acss {

namespace {

const QRegularExpression& placeholderPattern()
{
    // The group captures the name with its optional argument, without the outer blanks: "{{ a:b
    // }}" gives "a:b". "{{a b}}" does not match and stays in the text.
    static const QRegularExpression pattern(
        QStringLiteral("\\{\\{\\s*([A-Za-z_][A-Za-z0-9_]*(?::[^{}\\s]+)?)\\s*\\}\\}"));
    return pattern;
}

} // namespace

TemplateProcessor::Result TemplateProcessor::process(const QString& templateText, const QMap<QString, QString>& variables,
                                                    const Resolver& resolver)
{
    Result result;
    result.text.reserve(templateText.size());
    // For "a{{x}}b" the loop copies "a", adds the value of x and moves this to 6; the tail "b"
    // follows after the loop.
    int copiedUpTo = 0;
    auto matches = placeholderPattern().globalMatch(templateText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result.text += templateText.midRef(copiedUpTo, match.capturedStart() - copiedUpTo);
        const QString name = match.captured(1);
        const auto value = variables.constFind(name);
        QString resolved;
        // The map goes before the resolver, which is asked only about names with a colon.
        if (value != variables.constEnd())
            result.text += value.value();
        else if (resolver && name.contains(QLatin1Char(':')) && resolver(name, resolved))
            result.text += resolved;
        else if (!result.unknownVariables.contains(name))
            result.unknownVariables << name;
        copiedUpTo = match.capturedEnd();
    }
    result.text += templateText.midRef(copiedUpTo);
    return result;
}

bool TemplateProcessor::hasPlaceholders(const QString& text)
{
    return placeholderPattern().match(text).hasMatch();
}

} // namespace acss
