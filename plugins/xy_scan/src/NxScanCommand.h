#pragma once

#include <QPointer>
#include <QString>

class ZuXYDriver;

// One step of a scan: a stage move, a wait or a snapshot. execute() starts it and says whether it
// started; its end arrives later as a device report (or as the handler's time-out). Plain objects
// owned by the scan handler; GUI thread.
class NxScanCommand
{
public:
    // The command type codes; their gaps are kept as the scan log and callers know them.
    enum Type { TypeMoveXY = 1, TypeSnapshot = 4, TypeWait = 7 };

    virtual ~NxScanCommand();
    // True when the command has been started.
    virtual bool execute() = 0;
    // Breaks a running command off; most commands have nothing to break.
    virtual void abort();

    int type() const { return m_type; }
    const QString& name() const { return m_name; }
    // Milliseconds the handler waits for the command's end before it acts.
    virtual int timeoutMs() const;

protected:
    NxScanCommand(int type, const QString& name);

private:
    int m_type;
    QString m_name;
};

// Moves the XY stage to an absolute position (stage units, truncated toward zero).
class NxScanCommandMoveXY : public NxScanCommand
{
public:
    NxScanCommandMoveXY(double x, double y, ZuXYDriver* driver);
    bool execute() override;
    int timeoutMs() const override { return 10000; }

    double x() const { return m_x; }
    double y() const { return m_y; }

private:
    double m_x;
    double m_y;
    QPointer<ZuXYDriver> m_driver;
};

// Takes a still of the active camera for the tile at (row, column).
class NxScanCommandSnapshot : public NxScanCommand
{
public:
    NxScanCommandSnapshot(int row, int column);
    bool execute() override;
    void abort() override;
    int timeoutMs() const override { return 10000; }

    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    int m_row;
    int m_column;
};

// Lets the stage settle: the handler's time-out timer itself is the wait.
class NxScanCommandWait : public NxScanCommand
{
public:
    explicit NxScanCommandWait(double durationMs);
    bool execute() override { return true; }
    int timeoutMs() const override { return int(m_durationMs); }

private:
    double m_durationMs;
};
