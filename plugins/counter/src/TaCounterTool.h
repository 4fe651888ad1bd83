#pragma once

#include "TaCounterToolUi.h"
#include "ZuSettingRule.h"

#include <QColor>
#include <QWidget>
#include <memory>

class QColorDialog;
class ZuGsObject;

// The settings panel of the counting tool: label font size, outline width, grid counting and
// colour. It keeps them in the settings group "Counter" as the defaults of new counters and
// reports every change through its three signals; the counting manipulator applies a change to
// the selected counters, and only edits made while the editor has no selection become the stored
// defaults. Deselecting in the editor, or another profile, shows the stored defaults again.
//
// The colour is chosen in a colour dialog of the panel's own, without parent.
// GUI thread only.
class TaCounterTool : public QWidget, public Ui::TaCounterToolUi
{
    Q_OBJECT

public:
    static const QString kSettingsGroup;
    static const QColor kDefaultColor;
    static constexpr int kDefaultLineWidth = 2;
    static constexpr int kDefaultFontSize = 16;
    // The ranges of the panel's fields and sliders.
    static constexpr int kMinLineWidth = 1;
    static constexpr int kMaxLineWidth = 20;
    static constexpr int kMinFontSize = 8;
    static constexpr int kMaxFontSize = 72;

    // What the counting tool's settings may hold: the panel's values and their reset values, and
    // whether marks show their counter's name.
    static QList<ZuSettingRule> settingRules();

    explicit TaCounterTool(QWidget* parent = nullptr);
    ~TaCounterTool() override;

    QColorDialog* colorDialog() const { return m_colorDialog.get(); }

    // Shows the stored values ("Res_..." with reset), every control's signals blocked.
    void loadSettings(bool reset);
    // Shows the reset values, stores them as the defaults and reports all three.
    void resetSettings();

signals:
    void signalSizeChanged(int aSize);
    void signalWidthChanged(int aWidth);
    void signalColorChanged(QColor aColor);

public slots:
    void slotFontSizeChanged(int aValue);
    void slotWidthChanged(int aValue);
    void slotColorChanged(QColor aColor);
    void slotCurrentObjectChangedInEditor(const ZuGsObject* aGsObj);
    void slotUseGridChanged(bool aUse);
    void slotProfileChanged();

private:
    void refreshColorButton();
    // The editor's selection is empty: a change then becomes the default of new counters.
    static bool nothingSelected();
    static void store(const QString& key, const QVariant& value);

    std::unique_ptr<QColorDialog> m_colorDialog;
};
