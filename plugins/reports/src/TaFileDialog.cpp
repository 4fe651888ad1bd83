#include "TaFileDialog.h"

#include <QFileInfo>

QStringList TaFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                           const QString& filter, QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(directory);
    dialog.setNameFilter(filter);
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

QString TaFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                      const QString& filter, const QString& defaultSuffix,
                                      QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(directory);
    dialog.setNameFilter(filter);
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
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

QString TaFileDialog::completeSuffix(const QString& fileName, const QString& suffix)
{
    if (suffix.isEmpty())
        return fileName;
    const QString dotted = QLatin1Char('.') + suffix;
    const QString present = QFileInfo(fileName).completeSuffix();
    if (present.size() < suffix.size() || (present.size() == suffix.size() && present != suffix)
        || (present.size() > suffix.size() && !fileName.endsWith(dotted)))
        return fileName + dotted;
    return fileName;
}
