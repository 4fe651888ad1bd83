/*
 * Runs Qt's own file dialog for opening or saving, with a common setup, and returns an empty
 * result when the operator cancels. For saving, the accepted name also passes through
 * completeSuffix, which adds the default suffix if the name does not end with it.
 */
#include "TaFileDialog.h"

#include "TaFileDialogColumns.h"

#include <QFileInfo>

namespace {

// What both dialogs share: the program's own dialog in the detail view.
void prepare(QFileDialog& dialog, QFileDialog::FileMode mode, const QString& directory, const QString& filter,
             QFileDialog::Options options)
{
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(mode);
    dialog.setDirectory(directory);
    dialog.setNameFilter(filter);
    // setOptions replaces the whole set, so the non-native flag is joined to the caller's options
    // in one call.
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
    TaFileDialogColumns::fitToContents(dialog);
}

} // namespace

QStringList TaFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                           const QString& filter, QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption);
    // ExistingFile allows a single choice, so an accepted list holds one name.
    prepare(dialog, QFileDialog::ExistingFile, directory, filter, options);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

QString TaFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                      const QString& filter, const QString& defaultSuffix,
                                      QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption);
    prepare(dialog, QFileDialog::AnyFile, directory, filter, options);
    dialog.setLabelText(QFileDialog::Accept, tr("Save"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return QString();
    return completeSuffix(files.first(), defaultSuffix);
}

// The suffix is passed without its dot, and the comparison is case-sensitive.
QString TaFileDialog::completeSuffix(const QString& fileName, const QString& suffix)
{
    if (suffix.isEmpty())
        return fileName;
    const QString dotted = QLatin1Char('.') + suffix;
    // This is the part after the first dot of the name. For suffix "xml": "a" has none and becomes
    // "a.xml"; "a.txt" has equal length but differs and becomes "a.txt.xml"; "v1.2.xml" gives the
    // longer "2.xml", ends with ".xml" and stays.
    const QString present = QFileInfo(fileName).completeSuffix();
    if (present.size() < suffix.size() || (present.size() == suffix.size() && present != suffix)
        || (present.size() > suffix.size() && !fileName.endsWith(dotted)))
        return fileName + dotted;
    return fileName;
}
