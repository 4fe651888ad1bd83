#pragma once

#include "CorvelExport.h"

#include <QObject>
#include <QSize>
#include <QVariant>

// The local magnifier's size and enlargement as the profile sets them ("MagnifierSize", default
// 180 x 180; "MagnifierScale", default 2.0), kept current: a value set in the settings
// (signalValueSet) changes the one named, a new profile (signalProfileChanged) reads both again.
//
// Profiles are outside input: both values are bounded before anybody uses them, so that a profile
// can never make the magnifier allocate a huge picture or enlarge by nothing.
class CORVEL_EXPORT ZuMagnifierSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMinSidePx = 32;
    static constexpr int kMaxSidePx = 1024;
    static constexpr double kMinScale = 1.0;
    static constexpr double kMaxScale = 16.0;
    static const QSize kDefaultSize;
    static constexpr double kDefaultScale = 2.0;

    // Reads both values now.
    explicit ZuMagnifierSettings(QObject* parent = nullptr);

    QSize size() const { return m_size; }
    double scale() const { return m_scale; }
    // Where the pointer sits relative to the magnifier's centre: half the size plus 10 pixels.
    QPoint offset() const;

    // The default for a value that is no size or an empty one; each side cut to the bounds.
    static QSize boundedSize(const QVariant& value);
    // The default for a value that is no finite number; cut to the bounds.
    static double boundedScale(const QVariant& value);

private:
    void read();
    void slotValueSet(const QString& key, const QVariant& value);

    QSize m_size;
    double m_scale;
};
