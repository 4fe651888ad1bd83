#pragma once

#include "PrefStorageIndividualOptionsUi.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QVariant>

#include <functional>

class TaBarcodeEventFilter;

// The one "File Save Settings" dialog of a run: the individual file names of captured stills,
// made of up to three text fields in a chosen order and a three-digit running number, with a
// target folder and an image type. The media saver reads its getters; the operator edits it
// modally. Its settings are the "SIO_" keys. GUI thread only.
//
// Barcode mode: while "ST_AutoSave" is 2 a barcode filter on the main window's title-bar strip
// (or the main window) puts scanned texts into a name field and opens the dialog; F4 opens it.
class PrefStorageIndividualOptions : public QDialog, public Ui_PrefStorageIndividualOptionsUi
{
    Q_OBJECT

public:
    // The text fields of a name.
    static constexpr int kFields = 3;
    // A stored dialog size beyond any screen is not used.
    static constexpr int kMaxDialogSide = 16384;

    explicit PrefStorageIndividualOptions(QWidget* mainWindow);
    ~PrefStorageIndividualOptions() override;

    bool isCreateFolderTarget() const;
    // The fields in position order joined with "_", then the running number in three digits.
    QString getFileBaseName() const;
    QString getFileName() const;
    QString getTargetFolder() const;
    void getImageFormat(QString& type, int& option) const;
    bool isShowAfterCapture() const;
    // Advances the running number (at most 999) and stores it.
    void incrementStartNumber();
    // Whether barcode mode is on (the filter exists).
    bool isBarcodeMode() const { return m_barcodeFilter != nullptr; }
    QString getLastBarcode() const { return m_lastBarcode; }

    // Shows the warning and help boxes; tests replace it so that no modal box blocks them.
    using MessageBox = std::function<void(QMessageBox::Icon icon, const QString& title, const QString& text)>;
    void setMessageBox(MessageBox messageBox);

signals:
    void signalNewIndividualFileName(QString name);

public slots:
    void slotLocationBrowse();
    void slotOK();
    void slotCancel();
    void slotImageType(int index);
    void slotCreateFolderTarget(bool checked);
    void slotHelp();
    void slotKeyF4Pressed();
    void slotTextChangedByBarcodeScener(QString aText);
    void slotSettingsProfileChanged();
    void slotSettingsValueChanged(QString aKey, QVariant aVal);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    static QString helpText();
    void connectForm();
    void loadSettings();
    void storeSettings();
    void slotOrderChanged(int field);
    void slotFieldEdited(int field, const QString& text);
    // The non-empty texts of positions 1 to 3, the first field of each position only.
    QStringList partsInPositionOrder() const;
    // Tries to create and remove the still's file where it would be written; warns when it
    // cannot. Never touches an existing file.
    void runWriteTest();
    void setBarcodeMode(bool on);
    QObject* barcodeWatched() const;

    // Field N of the name: the form's order combo box and text line edit N, by index.
    QComboBox* m_order[kFields] = {};
    QLineEdit* m_field[kFields] = {};
    QString m_lastBarcode;
    const QString m_forbiddenCharacters = QStringLiteral("<>\":/\\|?*");
    TaBarcodeEventFilter* m_barcodeFilter = nullptr;
    QWidget* m_mainWindow;
    MessageBox m_messageBox;
};
