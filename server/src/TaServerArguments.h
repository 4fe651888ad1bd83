#pragma once

#include <QString>
#include <QStringList>

// What the camera server's command line asks for: serving, with an optional address text and
// port text, or one of the developers' test modes. Only the first argument selects a mode, and it
// is compared exactly: "-LOCAL" is no mode but an address (which then reads as no address).
class TaServerArguments
{
public:
    enum class Mode { Serve, LocalTest, ClientTest, ScriptTest, StorageTest };

    // The arguments without the program's own name.
    static TaServerArguments parse(const QStringList& arguments);

    Mode mode() const { return m_mode; }
    // Empty unless given; only read in serving mode.
    const QString& addressText() const { return m_addressText; }
    const QString& portText() const { return m_portText; }
    // The name the settings and the data folder go by: the script test runs as a client of its own.
    QString programName() const;
    // The option that selects a mode, "" for serving.
    static QString modeOption(Mode mode);

private:
    Mode m_mode = Mode::Serve;
    QString m_addressText;
    QString m_portText;
};
