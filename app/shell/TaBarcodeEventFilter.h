#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

// Tells a barcode scanner, which types a burst of keys with very short gaps ended by Return,
// from a person typing, on the object it is installed on. It only watches: every key still
// reaches its window, except that Return and F4 lose their shortcut meaning there (so a scan
// does not also capture a still) and F4 is reported instead.
//
// GUI thread only. The gaps are measured on a monotonic clock.
class TaBarcodeEventFilter : public QObject
{
    Q_OBJECT

public:
    TaBarcodeEventFilter(QObject* parent, int intervalMs);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A scanned text of more than one character.
    void signalTextChangedByBarcodeScener(QString aText);
    void signalKeyF4Pressed();

private:
    void resetBurst();

    const int m_intervalMs;
    QElapsedTimer m_sinceLastKey;
    QString m_collected;
    bool m_fresh = true;
};
