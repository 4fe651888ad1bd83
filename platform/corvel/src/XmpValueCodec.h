#pragma once

#include "ZuAppStatus.h"

#include <QDomDocument>
#include <QDomElement>
#include <QVariant>

// Turns QVariant values into typed XMP structure fields and back. A value becomes the fields
// `type`, `value` and, for text that XML cannot carry as it is, `encoding` in the media
// namespace, appended to a struct element (an rdf:li of rdf:parseType "Resource"); lists become
// an rdf:Seq of such structs inside `value`.
//
// Reading trusts nothing: nesting depth and the number of values are bounded, every number is
// parsed strictly and every failure is an error status.
class XmpValueCodec
{
public:
    static constexpr int kMaxNestingDepth = 8;
    static constexpr int kMaxValueCount = 100000;

    explicit XmpValueCodec(QDomDocument& document);

    // Appends the fields of value to entry; false (nothing appended) for an unsupported type.
    bool write(QDomElement& entry, const QVariant& value);
    // Appends a field of the media namespace with the given text.
    void appendField(QDomElement& entry, const QString& name, const QString& text);

    // Reads the value whose fields entry holds. Each value read, nested ones included, spends one
    // unit of budget.
    static ZuAppStatus read(const QDomElement& entry, QVariant& value, int& budget);
    // The field of the media namespace with the given local name, or a null element.
    static QDomElement field(const QDomElement& entry, const QString& name);

    // An rdf element of rdf:parseType "Resource" (a struct), not yet placed in the document.
    QDomElement createStruct(const QString& qualifiedName);

private:
    QDomElement createField(const QString& name);
    bool writeList(QDomElement& valueElement, const QVariantList& items);
    static ZuAppStatus read(const QDomElement& entry, QVariant& value, int depth, int& budget);
    static ZuAppStatus readText(const QDomElement& entry, const QString& text, QVariant& value);
    static ZuAppStatus readList(const QDomElement& valueElement, int typeId, QVariant& value, int depth, int& budget);

    QDomDocument& m_document;
};
