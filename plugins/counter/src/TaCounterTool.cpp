/*
 * Shows and edits the counter's line width, font size, colour and grid choice. Loading fills the
 * controls silently from the settings group. A user's change of width, size or colour runs through
 * a slot that brings the matching control or button up to date and emits one signal. The value is
 * stored as well only while nothing is selected in the editor; with a selection, the settings stay
 * as they were.
 */
#include "TaCounterTool.h"

#include "MySlider.h"
#include "TaCustomSpinBox.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuGsObject.h"

#include <QColorDialog>
#include <QSignalBlocker>

const QString TaCounterTool::kSettingsGroup = QStringLiteral("Counter");
const QColor TaCounterTool::kDefaultColor(0, 177, 253);

namespace {

// Profiles are outside input: the controls' ranges bound what they show.
QVariant counterValue(const QString& key, const QVariant& defaultValue)
{
    // The group is state shared by all users of the settings, so each begin needs its end before
    // returning; otherwise later keys would be looked up inside this group.
    ZuAppSettings::beginGroup(TaCounterTool::kSettingsGroup);
    const QVariant value = ZuAppSettings::value(key, defaultValue);
    ZuAppSettings::endGroup();
    return value;
}

// A stored text that is no number, such as "abc", gives the default instead of the 0 that toInt
// returns.
int intValue(const QString& key, int defaultValue)
{
    bool ok = false;
    const int value = counterValue(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

} // namespace

QList<ZuSettingRule> TaCounterTool::settingRules()
{
    const QString group = kSettingsGroup + QLatin1Char('/');
    QList<ZuSettingRule> rules;
    // The two passes cover the current values and the ones a reset reads, for example
    // "Counter/LineWidth" and "Counter/Res_LineWidth". With the two rules added after the loop,
    // that makes eight.
    for (const QString& prefix : {QString(), QStringLiteral("Res_")}) {
        rules << ZuSettingRule::whole(group + prefix + QStringLiteral("LineWidth"), kMinLineWidth, kMaxLineWidth)
              << ZuSettingRule::whole(group + prefix + QStringLiteral("FontSize"), kMinFontSize, kMaxFontSize)
              << ZuSettingRule::colour(group + prefix + QStringLiteral("Color"));
    }
    // Outside the group: the editor's choice whether labels show the object type.
    rules << ZuSettingRule::truth(group + QStringLiteral("Use_Grid"))
          << ZuSettingRule::whole(QStringLiteral("MeasurementLabelsVisible"), 0, 1);
    return rules;
}

// The colour dialog lives as long as the panel, because its current colour is also where the panel
// keeps the colour; there is no separate member for it.
TaCounterTool::TaCounterTool(QWidget* parent)
    : QWidget(parent), m_colorDialog(std::make_unique<QColorDialog>())
{
    m_colorDialog->setOption(QColorDialog::DontUseNativeDialog, true);
    setupUi(this);
    // Field and slider of a pair share one slot, which tells them apart by sender().
    connect(theSBWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, &TaCounterTool::slotWidthChanged);
    connect(theSLWidth, &QSlider::valueChanged, this, &TaCounterTool::slotWidthChanged);
    connect(theSBSize, QOverload<int>::of(&QSpinBox::valueChanged), this, &TaCounterTool::slotFontSizeChanged);
    connect(theSLSize, &QSlider::valueChanged, this, &TaCounterTool::slotFontSizeChanged);
    connect(theChBUseGrid, &QCheckBox::toggled, this, &TaCounterTool::slotUseGridChanged);
    // Follows the dialog's current colour, so the slot already runs while the user is still
    // choosing.
    connect(m_colorDialog.get(), &QColorDialog::currentColorChanged, this, &TaCounterTool::slotColorChanged);
    connect(ZuGsEditor::getInstance(), &ZuGsEditor::signalCurrentObjectChanged, this,
            &TaCounterTool::slotCurrentObjectChangedInEditor);
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileChanged, this,
            &TaCounterTool::slotProfileChanged);
    connect(theColorButton, &QToolButton::clicked, this, [this] {
        TaQuestionBox::execDialog(*m_colorDialog, tr("The counter colour stays as it is."));
    });
    loadSettings(false);
}

TaCounterTool::~TaCounterTool() = default;

// With reset, width, size and colour come from the "Res_" keys. The blockers keep the setters from
// running the change slots, which would write the values back to the settings and announce them as
// the user's changes.
void TaCounterTool::loadSettings(bool reset)
{
    const QSignalBlocker dialog(m_colorDialog.get());
    const QSignalBlocker widthField(theSBWidth);
    const QSignalBlocker widthSlider(theSLWidth);
    const QSignalBlocker sizeField(theSBSize);
    const QSignalBlocker sizeSlider(theSLSize);
    const QSignalBlocker grid(theChBUseGrid);
    const QSignalBlocker panel(this);
    // Has no "Res_" key: a reset keeps the stored grid choice.
    theChBUseGrid->setChecked(counterValue(QStringLiteral("Use_Grid"), false).toBool());
    m_colorDialog->setCurrentColor(
        counterValue(reset ? QStringLiteral("Res_Color") : QStringLiteral("Color"), kDefaultColor).value<QColor>());
    const int width = intValue(reset ? QStringLiteral("Res_LineWidth") : QStringLiteral("LineWidth"), kDefaultLineWidth);
    // Both controls are set by hand, since their blocked signals cannot bring them into step.
    theSBWidth->setValue(width);
    theSLWidth->setValue(width);
    const int size = intValue(reset ? QStringLiteral("Res_FontSize") : QStringLiteral("FontSize"), kDefaultFontSize);
    theSBSize->setValue(size);
    theSLSize->setValue(size);
    // Needed here because the blocked dialog does not reach slotColorChanged, which otherwise
    // recolours the button.
    refreshColorButton();
}

// Loads silently, then stores and announces what the controls hold, so the values are already
// within their ranges. Unlike the change slots, it stores even while something is selected.
void TaCounterTool::resetSettings()
{
    loadSettings(true);
    const QColor colour = m_colorDialog->currentColor();
    store(QStringLiteral("FontSize"), theSLSize->value());
    store(QStringLiteral("LineWidth"), theSLWidth->value());
    store(QStringLiteral("Color"), colour);
    store(QStringLiteral("Use_Grid"), theChBUseGrid->isChecked());
    emit signalColorChanged(colour);
    emit signalSizeChanged(theSLSize->value());
    emit signalWidthChanged(theSLWidth->value());
}

void TaCounterTool::refreshColorButton()
{
    // The colour goes in as #rrggbb; the default (0, 177, 253) gives #00b1fd.
    theColorButton->setStyleSheet(QStringLiteral("QToolButton{background: %1; border-style: outset;}")
                                      .arg(m_colorDialog->currentColor().name()));
}

bool TaCounterTool::nothingSelected()
{
    // The instance is checked first: without an editor, nothing counts as selected and changes are
    // stored.
    return !ZuGsEditor::hasInstance() || ZuGsEditor::getInstance()->getSelection().isEmpty();
}

void TaCounterTool::store(const QString& key, const QVariant& value)
{
    ZuAppSettings::beginGroup(kSettingsGroup);
    ZuAppSettings::setValue(key, value);
    ZuAppSettings::endGroup();
}

void TaCounterTool::slotFontSizeChanged(int aValue)
{
    // The other control of the pair follows silently: one change, one signal.
    if (sender() != theSBSize) {
        const QSignalBlocker blocker(theSBSize);
        theSBSize->setValue(aValue);
    } else {
        const QSignalBlocker blocker(theSLSize);
        theSLSize->setValue(aValue);
    }
    // With a selection the value goes out by the signal alone, and the stored size stays.
    if (nothingSelected())
        store(QStringLiteral("FontSize"), aValue);
    emit signalSizeChanged(aValue);
}

void TaCounterTool::slotWidthChanged(int aValue)
{
    // Anything but the field itself updates the field; a change from the field updates the slider.
    // The blocker stops the partner from calling this slot again.
    if (sender() != theSBWidth) {
        const QSignalBlocker blocker(theSBWidth);
        theSBWidth->setValue(aValue);
    } else {
        const QSignalBlocker blocker(theSLWidth);
        theSLWidth->setValue(aValue);
    }
    if (nothingSelected())
        store(QStringLiteral("LineWidth"), aValue);
    emit signalWidthChanged(aValue);
}

void TaCounterTool::slotColorChanged(QColor aColor)
{
    if (nothingSelected())
        store(QStringLiteral("Color"), aColor);
    emit signalColorChanged(aColor);
    refreshColorButton();
}

void TaCounterTool::slotCurrentObjectChangedInEditor(const ZuGsObject* aGsObj)
{
    // Takes back what was shown for a selection. If 12 is stored and the size was set to 20 with a
    // mark selected, the controls return to 12 once there is no current object.
    if (!aGsObj)
        loadSettings(false);
}

void TaCounterTool::slotUseGridChanged(bool)
{
    // Stored whether or not something is selected, and without a signal of the panel's own.
    store(QStringLiteral("Use_Grid"), theChBUseGrid->isChecked());
}

void TaCounterTool::slotProfileChanged()
{
    // The controls take the new profile's values; no change signals go out, as loading is silent.
    loadSettings(false);
}
