#pragma once

#include "TaMeasuredValue.h"

#include <QObject>

// A list of measured-value rows that is rebuilt from time to time: what the statistics engine
// follows. The measurement data source of the report tool is the one in the program; keeping the
// engine to this much lets it sit below the report blocks and the charts that use it.
//
// Readers take the rows after signalMeasuredValuesChanged() or later, on the GUI thread.
class TaMeasuredValuesSource : public QObject
{
    Q_OBJECT

public:
    ~TaMeasuredValuesSource() override;

    const TaMeasuredValues& measuredValues() const { return m_measuredValues; }

signals:
    // The rows were rebuilt (possibly into the same rows, or none).
    void signalMeasuredValuesChanged();

protected:
    TaMeasuredValuesSource();

    TaMeasuredValues m_measuredValues;
};
