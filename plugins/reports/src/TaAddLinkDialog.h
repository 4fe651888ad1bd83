#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The form of the add-link dialog.
struct TaAddLinkDialogUi
{
    QVBoxLayout* verticalLayout = nullptr;
    QFormLayout* formLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* titleInput = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* urlInput = nullptr;
    QFrame* line = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
};

// Asks for a link title and address and builds the HTML of the link, in the font size of the text
// around it. Title and address are escaped: the HTML goes into a template that others open.
class TaAddLinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TaAddLinkDialog(QWidget* parent = nullptr);
    ~TaAddLinkDialog() override;

    void setFontSize(int size) { m_fontSize = size; }
    // A given title (the selected text) fills the title field and sends the focus to the address.
    int exec(const QString& title);
    // Empty unless the dialog was accepted with a title.
    QString html() const { return m_html; }

    // The HTML of a link: an anchor of that font size followed by a blank span of the same size,
    // so that text typed after the link is no longer part of it.
    static QString linkHtml(const QString& title, const QString& address, int fontSize);

    const TaAddLinkDialogUi& form() const { return *m_form; }

public slots:
    void accept() override;

private:
    using QDialog::exec;

    TaAddLinkDialogUi* m_form;
    int m_fontSize = 12;
    QString m_html;
};
