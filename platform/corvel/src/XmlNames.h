#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QString>

// Namespace-aware matching of DOM elements that works the same for documents parsed with and
// without namespace processing and for documents built with qualified names and xmlns
// attributes. The packets are built the last way: QDom repeats a namespace declaration on every
// element created with createElementNS, which would double the size of every metadata block.
namespace XmlNames {

inline QString localName(const QDomElement& element)
{
    if (!element.namespaceURI().isEmpty())
        return element.localName();
    const QString name = element.tagName();
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// The namespace of the element: the parser's, or the nearest xmlns declaration of its prefix.
inline QString namespaceUri(const QDomElement& element)
{
    if (!element.namespaceURI().isEmpty())
        return element.namespaceURI();
    const QString name = element.tagName();
    const int colon = name.indexOf(QLatin1Char(':'));
    const QString declaration = colon < 0 ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + name.left(colon);
    for (QDomNode node = element; node.isElement(); node = node.parentNode()) {
        const QDomElement ancestor = node.toElement();
        if (ancestor.hasAttribute(declaration))
            return ancestor.attribute(declaration);
    }
    return QString();
}

inline bool is(const QDomElement& element, const QString& namespaceUri, const QString& name)
{
    return !element.isNull() && localName(element) == name && XmlNames::namespaceUri(element) == namespaceUri;
}

// The first child element with that namespace and local name, or a null element.
inline QDomElement child(const QDomElement& parent, const QString& namespaceUri, const QString& name)
{
    for (QDomElement element = parent.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (is(element, namespaceUri, name))
            return element;
    }
    return QDomElement();
}

} // namespace XmlNames
