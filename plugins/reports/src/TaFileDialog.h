#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>
#include <QStringList>

// The program's own (non-native) open and save dialogs. The save dialog completes the chosen name
// with the suffix it was given.
class TaFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(TaFileDialog)

public:
    // The chosen files; empty when cancelled.
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                        const QString& filter, QFileDialog::Options options = {});
    // The chosen file with its suffix completed; empty when cancelled.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter, const QString& defaultSuffix,
                                   QFileDialog::Options options = {});

    // "." + suffix appended unless the name's complete suffix (all after the first dot of the file
    // name) already ends the name with "." + suffix: report -> report.rtp, report.old ->
    // report.old.rtp, my.report.rtp stays. An empty suffix leaves the name.
    static QString completeSuffix(const QString& fileName, const QString& suffix);
};
