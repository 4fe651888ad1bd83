#include "TaCalibSelDialog.h"

#include "TaDeviceSetManager.h"

#include <QPixmap>

namespace {

struct Preset
{
    const char* text;
    QRgb colour;
};

// The magnifications of the usual objectives, with the colour of their ring.
const Preset kPresets[] = {{"1x", 0x313131},   {"1,25x", 0x313131}, {"2,5x", 0xB08206}, {"4x", 0xE3000F},
                           {"5x", 0xE3000F},   {"6,3x", 0xF07D24},  {"10x", 0xFFED00},  {"16x", 0x00A64A},
                           {"20x", 0x00A64A},  {"25x", 0x00A64A},   {"32x", 0x00A64A},  {"40x", 0x008ECF},
                           {"50x", 0x008ECF},  {"63x", 0x005CA9},   {"100x", 0x000000}, {"150x", 0x000000}};

} // namespace

TaCalibSelDialog::TaCalibSelDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // The choice shows in the box itself; a highlight would hide the colour squares.
    QPalette palette = magnificationsComboBox->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Highlight, QBrush(Qt::transparent, Qt::SolidPattern));
    magnificationsComboBox->setPalette(palette);

    for (const Preset& preset : kPresets)
        addItem(QString::fromLatin1(preset.text), QColor(preset.colour), m_presetData);
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    for (const QString& objective : devices->getCalibratedObjectiveNames()) {
        if (indexOf(objective) < 0)
            addItem(objective, QColor(Qt::black), m_calibratedData);
    }
    // The stage was calibrated through the objective in use, so that is the answer to offer: OK
    // at once must not store the scale under another objective. An objective in use that is
    // neither a preset nor calibrated yet is the likeliest one to be calibrated, so it is listed
    // too. Without an objective in use the first preset stays chosen.
    const QString current = devices->getCurrentObjective();
    if (!current.isEmpty() && indexOf(current) < 0)
        addItem(current, QColor(Qt::black), m_calibratedData);
    magnificationsComboBox->setCurrentIndex(qMax(indexOf(current), 0));
}

TaCalibSelDialog::~TaCalibSelDialog() = default;

int TaCalibSelDialog::indexOf(const QString& objective) const
{
    if (objective.isEmpty())
        return -1;
    return magnificationsComboBox->findText(objective, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TaCalibSelDialog::addItem(const QString& text, const QColor& colour, int data)
{
    magnificationsComboBox->addItem(QIcon(), text, data);
    QPixmap square(8, 10);
    square.fill(colour);
    magnificationsComboBox->setItemData(magnificationsComboBox->count() - 1, square, Qt::DecorationRole);
}
