#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The one "File Save Settings" dialog of a run: the individual file names of captured stills,
// made of up to three text fields in a chosen order and a three-digit running number, with a
// target folder and an image type. The media saver reads its getters; the operator edits it
// modally. Its settings are the "SIO_" keys. GUI thread only.
//
// The barcode mode of the dialog is not part of this class yet.
class PrefStorageIndividualOptions : public QDialog
{
    Q_OBJECT

public:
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

signals:
    void signalNewIndividualFileName(QString name);

public slots:
    void slotLocationBrowse();
    void slotOK();
    void slotCancel();
    void slotImageType(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildForm();
    void loadSettings();
    void storeSettings();
    void slotOrderChanged(int field);
    void slotFieldEdited(int field, const QString& text);
    // The non-empty texts of positions 1 to 3, the first field of each position only.
    QStringList partsInPositionOrder() const;

    static constexpr int kFields = 3;
    QLabel* theLocationLB = nullptr;
    QPushButton* theLocationPB = nullptr;
    QComboBox* theOrderCB[kFields] = {};
    QLineEdit* theDescrLE[kFields] = {};
    QLineEdit* theFieldTE[kFields] = {};
    QSpinBox* theStartNbSB = nullptr;
    QComboBox* theImageFormatCB = nullptr;
    QComboBox* theImageOptionsCB = nullptr;
    QCheckBox* theShowDialogCB = nullptr;
    QCheckBox* theCreateDirCB = nullptr;
    QPushButton* theOKPB = nullptr;
    QPushButton* theCancelPB = nullptr;
    const QString m_forbiddenCharacters = QStringLiteral("<>\":/\\|?*");
};
