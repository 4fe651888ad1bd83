#pragma once

#include <QSignalSpy>
#include <QVariant>

// What a spy on signalParamChanged(int id, QVariant value) heard of one parameter.
namespace QuilveReports {

// The last value reported for the id; invalid when none was.
inline QVariant last(const QSignalSpy& changes, int id)
{
    QVariant value;
    for (const QList<QVariant>& change : changes) {
        if (change.at(0).toInt() == id)
            value = change.at(1);
    }
    return value;
}

// How often the id was reported, with that value when one is given.
inline int count(const QSignalSpy& changes, int id, const QVariant& value = QVariant())
{
    int n = 0;
    for (const QList<QVariant>& change : changes)
        n += change.at(0).toInt() == id && (!value.isValid() || change.at(1) == value) ? 1 : 0;
    return n;
}

} // namespace QuilveReports
