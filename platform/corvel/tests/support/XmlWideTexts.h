#pragma once

#include "XmlMarkupCount.h"
#include "ZuXmlReader.h"

#include <QList>
#include <QString>

// XML texts as wide as the reader's bounds allow, for its tests and its benchmark.
namespace XmlWideTexts {

// One element with count attributes, each value given.
inline QString element(int count, const QString& value = QStringLiteral("v"))
{
    QString text = QStringLiteral("<e");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral(" a%1=\"%2\"").arg(i).arg(value);
    return text + QStringLiteral("/>");
}

// A root holding count copies of inner.
inline QString rootOf(const QString& inner, int count)
{
    return QStringLiteral("<r>") + inner.repeated(count) + QStringLiteral("</r>");
}

// Elements whose attributes cost the parser's check for a name given twice the most that the
// bounds allow, with names of nameLength characters that differ only at their end (those the
// parser compares to the last one): one element at the bound of one element or, inAll, as many
// of them as the bound in all allows and one more with the rest; with more, extra attributes
// beyond it in the last element.
inline QString atTheComparisonBound(int nameLength, int more, bool inAll)
{
    // What the count takes a comparison with an attribute ` <name>=""` for.
    const qint64 perComparison = 1 + nameLength + XmlMarkupCount::kCharactersPerComparison;
    const auto cost = [perComparison](qint64 attributes) { return attributes * (attributes - 1) / 2 * perComparison; };
    const auto elementOf = [nameLength](int attributes) {
        QString text = QStringLiteral("<e");
        for (int i = 0; i < attributes; ++i)
            text += QStringLiteral(" n%1=\"\"").arg(i, nameLength - 1, 10, QLatin1Char('a'));
        return text + QStringLiteral("/>");
    };
    int attributes = ZuXmlReader::kMaxAttributesPerElement;
    while (cost(attributes) > ZuXmlReader::kMaxComparedCharacters)
        --attributes;
    if (!inAll)
        return QStringLiteral("<r>") + elementOf(attributes + more) + QStringLiteral("</r>");
    const qint64 bound = ZuXmlReader::kMaxComparedCharactersInAll;
    const int elements = int(qMin<qint64>(bound / cost(attributes), ZuXmlReader::kMaxAttributes / attributes));
    int rest = 1;
    while (cost(rest + 1) <= bound - elements * cost(attributes))
        ++rest;
    return QStringLiteral("<r>") + elementOf(attributes).repeated(elements) + elementOf(rest + more)
           + QStringLiteral("</r>");
}

struct Text
{
    QString name;
    QString text;
};

// The widest texts that pass under every bound together: the most attributes per element and in
// all, the most comparisons of their names, short or long (the parser compares names of the same
// length to their first difference) and the most nodes, nested to the bound.
inline QList<Text> underEveryBound()
{
    QList<Text> texts;
    texts.append({QStringLiteral("the most attributes of one element"), element(ZuXmlReader::kMaxAttributesPerElement)});
    texts.append({QStringLiteral("the most attributes in all"),
                  rootOf(element(16), ZuXmlReader::kMaxAttributes / 16)});
    // The parser takes names of up to 4096 characters.
    for (const int nameLength : {5, 100, 1000, 4000})
        texts.append({QStringLiteral("the most comparisons, names of %1 characters").arg(nameLength),
                      atTheComparisonBound(nameLength, 0, true)});
    texts.append({QStringLiteral("the most nodes, nested to the bound"),
                  QStringLiteral("<a>").repeated(ZuXmlReader::kMaxDepth - 2)
                      + rootOf(QStringLiteral("<a/>"), ZuXmlReader::kMaxNodes - ZuXmlReader::kMaxDepth)
                      + QStringLiteral("</a>").repeated(ZuXmlReader::kMaxDepth - 2)});
    return texts;
}

} // namespace XmlWideTexts
