#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <functional>

// The keywords that report texts may hold ("${CREATION_TIME}" and the like) and their
// replacement. Values are computed at each replacement, so a report printed later shows the later
// date and time. GUI thread only.
class TaReportKeywords : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString description; // shown in the "Insert tag" list
        QString keyword;     // the literal placeholder
        std::function<QString()> value;
    };

    TaReportKeywords();
    ~TaReportKeywords() override;

    const QVector<Entry>& entries() const { return m_entries; }

    // One pass per entry in table order, case-sensitive; text produced by a replacement is only
    // searched again for the keywords of later entries.
    void replaceKeywords(QString& text) const;

private:
    QVector<Entry> m_entries;
};
