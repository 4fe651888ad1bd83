/*
 * Shows a message with a check box whose state is remembered under a key in one settings section.
 * Accepting the dialog stores the state and getSavedCheckBoxStatus reads it back; acting on the
 * answer is left to the caller. With an empty key nothing is stored and the status reads as false.
 */
#include "TaGuiChBoxDialog.h"

#include "ZuAppSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Runs the operation inside the dialogs' group, whatever group is current, and returns to it.
template <typename Operation>
auto inDialogGroup(Operation&& operation)
{
    ZuAppSettings::beginGroupAbsolute(TaGuiChBoxDialog::kChBoxDialogSettingsSection);
    struct Leave
    {
        // The destructor leaves the group after the result has been computed, and also when the
        // operation throws.
        ~Leave() { ZuAppSettings::endGroup(); }
    } leave;
    return operation();
}

} // namespace

const QString TaGuiChBoxDialog::kChBoxDialogSettingsSection = QStringLiteral("ChBoxDialogs");

TaGuiChBoxDialog::TaGuiChBoxDialog(const QString& key, QWidget* parent)
    : QDialog(parent),
      m_key(key),
      m_message(new QLabel(this)),
      m_checkBox(new QCheckBox(tr("Don't display again"), this)),
      m_buttonBox(new QDialogButtonBox(this))
{
    m_message->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_checkBox);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TaGuiChBoxDialog::~TaGuiChBoxDialog() = default;

void TaGuiChBoxDialog::setMessage(const QString& message)
{
    m_message->setText(message);
}

void TaGuiChBoxDialog::setCheckBoxText(const QString& text)
{
    m_checkBox->setText(text);
}

bool TaGuiChBoxDialog::getSavedCheckBoxStatus() const
{
    if (m_key.isEmpty())
        return false;
    return inDialogGroup([this] { return ZuAppSettings::value(m_key, false).toBool(); });
}

void TaGuiChBoxDialog::resetAllSavedStatuses()
{
    inDialogGroup([] {
        // The keys are set to false instead of being removed; getSavedCheckBoxStatus reads both
        // cases alike.
        const QStringList keys = ZuAppSettings::childKeys();
        for (const QString& key : keys)
            ZuAppSettings::setValue(key, false);
    });
}

void TaGuiChBoxDialog::done(int result)
{
    // Accept and reject both arrive here, so a rejected dialog leaves the saved state as it was.
    if (result == QDialog::Accepted && !m_key.isEmpty())
        inDialogGroup([this] { ZuAppSettings::setValue(m_key, m_checkBox->isChecked()); });
    QDialog::done(result);
}
