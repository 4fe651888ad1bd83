#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The objectives of a device set in their order, each with its measurement calibration in
// micrometres per pixel at the camera's largest resolution (below kMinCalibrationUmPerPx: none).
class TaObjectiveTable
{
public:
    static constexpr int kMaxObjectives = 64;
    static constexpr double kMinCalibrationUmPerPx = 0.0001;
    // A millimetre a pixel: coarser than any objective gives at any camera resolution.
    static constexpr double kMaxCalibrationUmPerPx = 1000.0;

    using Entries = QList<QPair<QString, double>>;

    bool isEmpty() const { return m_entries.isEmpty(); }
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    const Entries& entries() const { return m_entries; }
    QStringList calibratedNames() const;
    // -1 when the objective is unknown.
    double umPerPixel(const QString& name) const;
    // Replaces the calibration of a known objective or appends a new one; false (nothing changes)
    // for an empty name or when the table is full.
    bool set(const QString& name, double umPerPixel);

    static bool isCalibrated(double umPerPixel) { return umPerPixel >= kMinCalibrationUmPerPx; }

private:
    int indexOf(const QString& name) const;

    Entries m_entries;
};
