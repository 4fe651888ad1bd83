/*
 * Asks for a link's title and address and turns them into HTML. The caller sets the font size,
 * runs exec() with the selected text and, once the dialog is accepted, fetches the result with
 * html(). In between, the OK button leads to accept(), which builds the HTML from the fields. The
 * font size is read at that moment, so it has to be set before.
 */
#include "TaAddLinkDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

void TaAddLinkDialogUi::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TaAddLinkDialogUi"));
    dialog->resize(387, 112);
    dialog->setSizeGripEnabled(false);
    dialog->setModal(true);
    dialog->setWindowTitle(QCoreApplication::translate("TaAddLinkDialogUi", "Insert Link"));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Made without a parent because verticalLayout takes it over in addLayout() below.
    formLayout = new QFormLayout();
    formLayout->setObjectName(QStringLiteral("formLayout"));
    label = new QLabel(QCoreApplication::translate("TaAddLinkDialogUi", "Title:"), dialog);
    label->setObjectName(QStringLiteral("label"));
    titleInput = new QLineEdit(dialog);
    titleInput->setObjectName(QStringLiteral("titleInput"));
    titleInput->setMinimumSize(337, 0);
    formLayout->addRow(label, titleInput);
    label_2 = new QLabel(QCoreApplication::translate("TaAddLinkDialogUi", "URL:"), dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    urlInput = new QLineEdit(dialog);
    urlInput->setObjectName(QStringLiteral("urlInput"));
    formLayout->addRow(label_2, urlInput);
    verticalLayout->addLayout(formLayout);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);
    // QDialog::accept is virtual and the call through its member pointer dispatches on the object,
    // so OK runs TaAddLinkDialog::accept() although the base method is named here.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

TaAddLinkDialog::TaAddLinkDialog(QWidget* parent)
    : QDialog(parent)
    , m_form(new TaAddLinkDialogUi)
{
    m_form->setupUi(this);
    // Clears the help button's bit and keeps the other flags. This belongs before the dialog is
    // shown, as setWindowFlags() hides a visible widget.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

TaAddLinkDialog::~TaAddLinkDialog()
{
    delete m_form;
}

int TaAddLinkDialog::exec(const QString& title)
{
    // The focus goes to the first field the user still has to fill: the address when a title is
    // given, otherwise the title.
    if (!title.isEmpty()) {
        m_form->titleInput->setText(title);
        m_form->urlInput->setFocus(Qt::OtherFocusReason);
    } else {
        m_form->titleInput->setFocus(Qt::OtherFocusReason);
    }
    return QDialog::exec();
}

QString TaAddLinkDialog::linkHtml(const QString& title, const QString& address, int fontSize)
{
    // Concatenated, not filled in by arg(): an address may itself hold "%1".
    const QString size = QString::number(fontSize);
    // Escaping turns a double quote in the address into an entity, so it does not end the href
    // attribute early. With fontSize 12 both the anchor and the span after it get 12pt.
    return QStringLiteral("<a href=\"") + address.toHtmlEscaped() + QStringLiteral("\" style=\"font-size:") + size
        + QStringLiteral("pt;\" >") + title.toHtmlEscaped() + QStringLiteral("</a><span style=\"font-size:") + size
        + QStringLiteral("pt;\"> </span>");
}

void TaAddLinkDialog::accept()
{
    // Both texts are copied out before the fields are cleared below.
    const QString title = m_form->titleInput->text();
    const QString address = m_form->urlInput->text();
    if (!title.isEmpty())
        m_html = linkHtml(title, address, m_fontSize);
    m_form->titleInput->clear();
    m_form->urlInput->clear();
    // Comes last because the base method closes the dialog and emits accepted(): whoever reacts to
    // that already finds the new HTML.
    QDialog::accept();
}
