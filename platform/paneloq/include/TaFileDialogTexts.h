#pragma once

#include "PaneloqExport.h"

#include <QCoreApplication>
#include <QString>

class QFileDialog;
class QModelIndex;

// What Qt's own (non-native) file dialog shows, kept whole in a right-to-left language. The dialog
// shows paths, sizes, dates and name filters as plain text; inside a right-to-left dialog the
// bidirectional algorithm tears them apart ("home/user/" for "/home/user", "bytes 2",
// "Dec 2026 07:27:20 16", "(rtp.*)"). Each shown text is isolated, paths left to right and the
// rest in the direction of their first letter, as the program's own boxes show their paths. Sizes
// and dates, which Qt writes in the system's locale, are written in the program's language. What
// the dialog hands back (the chosen files, the selected filter) is not touched.
class PANELOQ_EXPORT TaFileDialogTexts
{
    Q_DECLARE_TR_FUNCTIONS(TaFileDialogTexts)

public:
    // Every file dialog of the program, each from its first showing on: the program's own and
    // those that Qt's static functions open.
    static void isolateInEveryFileDialog();
    // One dialog, before or after it is shown; a second call changes nothing, and a native dialog,
    // which has no widgets of its own, stays as it is.
    static void isolate(QFileDialog& dialog);

    // An entry of the "Look in" list as shown: a path isolated left to right, any other name (the
    // computer) as it is.
    static QString shownPlace(const QString& place);
    // The size or date of a file in Qt's file list as the program's language writes it ("481 Byte",
    // "16.12.26 18:08" in German), for a cell of the size or date column; a null text for any other
    // cell, which stays as Qt writes it.
    static QString shownDetail(const QModelIndex& index, const QString& language);
    // A file's size as the dialog shows it: a count of bytes in the plural form of the program's
    // translation ("2 байта", "479 bajtów"), a larger size with its unit symbol in the language's
    // form ("4,39 KiB").
    static QString shownSize(qint64 bytes, const QString& language);

    // A name filter as shown: its pattern in brackets kept whole left to right after its name,
    // the whole in the direction of the name ("Report template (*.rtp)"); a filter of patterns
    // alone ("*.png *.jpg") left to right.
    static QString shownFilter(const QString& filter);
};
