/*
 * Wraps text in invisible Unicode direction isolates, so that a path or name keeps its own order
 * inside text of the other direction; plain takes the marks out again.
 */
#include "ZuDisplayText.h"

#include "ZuFileName.h"

#include <QDir>

namespace {

const QChar kLeftToRightIsolate(0x2066);
const QChar kRightToLeftIsolate(0x2067);
const QChar kFirstStrongIsolate(0x2068);
const QChar kPopDirectionalIsolate(0x2069);

QString isolate(QChar opening, const QString& text)
{
    if (text.isEmpty())
        return text;
    return opening + text + kPopDirectionalIsolate;
}

} // namespace

QString ZuDisplayText::leftToRight(const QString& text)
{
    return isolate(kLeftToRightIsolate, text);
}

QString ZuDisplayText::path(const QString& path)
{
    // For display only: shown replaces bytes that are not valid text, so the result may not name
    // the file.
    return leftToRight(QDir::toNativeSeparators(ZuFileName::shown(path)));
}

QString ZuDisplayText::isolated(const QString& text)
{
    return isolate(text.isRightToLeft() ? kRightToLeftIsolate : kLeftToRightIsolate, text);
}

QString ZuDisplayText::plain(QString text)
{
    for (const QChar mark : {kLeftToRightIsolate, kRightToLeftIsolate, kFirstStrongIsolate, kPopDirectionalIsolate})
        text.remove(mark);
    return text;
}
