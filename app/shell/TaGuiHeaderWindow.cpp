/*
 * Keeps the header bar in step with the image editor and the device set. Clicks on the mode and
 * fit buttons change the editor's manipulator or zoom, and the editor's scaleChanged signal comes
 * back to update the icons and the zoom text. Changes of the device set rebuild or re-mark the
 * objective buttons, and a click on one of those sets the current objective in the manager. The
 * icon table has to be filled before the objective buttons are built, because it gives them their
 * order and their pictures.
 */
#include "TaGuiHeaderWindow.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppLook.h"
#include "TaDeviceSetManager.h"
#include "TaGsManipPointer.h"
#include "TaZuGsManipZoom.h"
#include "ZuGsEditor.h"
#include "ZuLanguageNumbers.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

namespace {

// Shares no bit with kObjectiveChanged: flags of 0x400 move the check mark and keep the buttons,
// flags of 0x402 rebuild them and then mark them.
constexpr int kLensChangeMask = 0x3ce;
constexpr int kObjectiveChanged = 0x400;
constexpr int kCamParamFrameRate = 48;

QIcon headerIcon(const char* name)
{
    return acss::createIcon(acss::AppIcons, QLatin1String(name), QSize(36, 24));
}

} // namespace

// The objective buttons are not built here: their row stays empty until slotDeviceSetModified or
// refreshIcons calls rebuildLensButtons.
TaGuiHeaderWindow::TaGuiHeaderWindow(TaZuGsView* view, QUndoStack* undoStack, QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    theFRRecBar->setContentsMargins(0, 0, 0, 0);
    theFRRecBar->setFixedSize(TaAppLook::instance().recordBarWidth(), TaAppLook::instance().recordBarHeight());
    createIcons();
    m_recStopLiveButton->setIcon(m_liveIcon);
    m_fitToScreenButton->setIcon(m_oneToOneIcon);
    m_moveButton->setEnabled(true);
    m_fitToScreenButton->setEnabled(true);

    const QFont font = TaAppLook::instance().font();
    for (QLabel* label : {m_liveFpsLabel, m_liveFpsValue, m_zoomLabel, m_zoomValue, theRecLabel, theOffLineLabel})
        label->setFont(font);

    // Both manipulators exist before the connections are made, since the slots use them without a
    // null check.
    m_zoom = new TaZuGsManipZoom(view, this, undoStack);
    m_pointer = new TaGsManipPointer(view, this, undoStack);

    connect(m_moveButton, &QToolButton::clicked, this, &TaGuiHeaderWindow::slotModeButtonClicked);
    connect(m_fitToScreenButton, &QToolButton::clicked, this, &TaGuiHeaderWindow::slotZoomModeButtonClicked);
    connect(ZuGsEditor::getInstance(), &ZuGsEditor::scaleChanged, this, &TaGuiHeaderWindow::slotEditorScaleChanged);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout, this,
            &TaGuiHeaderWindow::slotFrameReadyPlayout);
    connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalDeviceSetModified, this,
            &TaGuiHeaderWindow::slotDeviceSetModified);

    ZuGsEditor::getInstance()->setManipulator(m_pointer);
    m_pointerActive = true;
    showModeIcon();
    // The capture page names the capture that runs; the camera handler writes the name when it
    // starts one of its own. Until then, and for the stills of a scan, it names none.
    fillObjectiveIcons();
    connect(acss::QtAdvancedStylesheet::getInstance(), &acss::QtAdvancedStylesheet::currentThemeChanged, this,
            &TaGuiHeaderWindow::refreshIcons);
}

void TaGuiHeaderWindow::createIcons()
{
    m_recIcon = headerIcon("rec");
    m_stopIcon = headerIcon("stop");
    m_liveIcon = headerIcon("live");
    m_oneToOneIcon = headerIcon("1-1");
    m_fitIcon = headerIcon("fit-to-screen");
    m_glassIcon = headerIcon("glass");
    m_scrollIcon = headerIcon("scroll");
    m_pointerIcon = headerIcon("pointer");
}

// The row order is the button order, and the last row is the fallback picture. Names are compared
// exactly, decimal comma included: "2.5x" would not match "2,5x" and would get the fallback.
void TaGuiHeaderWindow::fillObjectiveIcons()
{
    static const char* const kTable[][2] = {
        {"1x", "scale-1-1,25"},       {"1,25x", "scale-1-1,25"},     {"2,5x", "scale-2,5"},
        {"4x", "scale-4-5"},          {"5x", "scale-4-5"},           {"6,3x", "scale-6,3"},
        {"10x", "scale-10"},          {"16x", "scale-16-20-25-32"},  {"20x", "scale-16-20-25-32"},
        {"25x", "scale-16-20-25-32"}, {"32x", "scale-16-20-25-32"},  {"40x", "scale-40-50"},
        {"50x", "scale-40-50"},       {"63x", "scale-63"},           {"100x", "scale-100-150"},
        {"150x", "scale-100-150"},    {"custom", "scale-1-1,25"},
    };
    // refreshIcons fills the table again; without the clear the rows would double and "custom"
    // would no longer be the one last entry.
    m_objectiveIcons.clear();
    for (const auto& entry : kTable)
        m_objectiveIcons << qMakePair(QString::fromLatin1(entry[0]), headerIcon(entry[1]));
}

// 7.5 gives two decimals, 25 gives one and 120.9 gives "120". Both ranges exclude their ends, so
// exactly 10 is written as "10" and 0 as "0".
QString TaGuiHeaderWindow::formatFrameRate(double rate)
{
    if (rate > 0 && rate < 10)
        return ZuLanguageNumbers::written(QString::number(rate, 'f', 2));
    if (rate > 10 && rate < 100)
        return ZuLanguageNumbers::written(QString::number(rate, 'f', 1));
    return QString::number(static_cast<qint64>(rate));
}

// A scale of 0.75 at a pixel ratio of 2 gives "150%"; the number is rounded to a whole one.
QString TaGuiHeaderWindow::formatZoom(double scale, double pixelRatio)
{
    return QStringLiteral("%1%").arg(scale * pixelRatio * 100, 0, 'f', 0);
}

void TaGuiHeaderWindow::slotFrameReadyPlayout(qlonglong)
{
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    double rate = manager->liveFrameRate();
    // A negative rate leaves the last text standing.
    if (rate < 0)
        return;
    // A rate of practically zero is replaced by the camera's own frame-rate parameter; without an
    // active camera it is shown as "0".
    if (rate < 0.001 && manager->getActiveCamera())
        rate = manager->getCameraParam(kCamParamFrameRate).toDouble();
    m_liveFpsValue->setText(formatFrameRate(rate));
}

bool TaGuiHeaderWindow::isOneToOne()
{
    const ZuGsEditor* editor = ZuGsEditor::getInstance();
    const double ratio = editor->getPixelRatio();
    // At a pixel ratio of 2 the scale must be 0.5. The test for a positive ratio comes first and
    // keeps the division from meeting zero.
    return ratio > 0 && qAbs(editor->scale() - 1.0 / ratio) <= 0.0001;
}

// Depends on the manipulator flag and on the scale, so it has to run after a change of either.
void TaGuiHeaderWindow::showModeIcon()
{
    if (m_pointerActive)
        m_moveButton->setIcon(isOneToOne() ? m_scrollIcon : m_glassIcon);
    else
        m_moveButton->setIcon(m_pointerIcon);
}

void TaGuiHeaderWindow::slotModeButtonClicked()
{
    // Flipped first, because the next two lines read the new value.
    m_pointerActive = !m_pointerActive;
    // The cast gives both branches of the conditional a common type; the two manipulator classes
    // are unrelated pointers otherwise.
    ZuGsEditor::getInstance()->setManipulator(m_pointerActive ? static_cast<ZuGsManipulator*>(m_pointer) : m_zoom);
    showModeIcon();
}

void TaGuiHeaderWindow::slotZoomModeButtonClicked()
{
    // Asks for the opposite of the present state. The icon is left to slotEditorScaleChanged,
    // which runs when the scale has changed.
    m_zoom->setZoomMode(isOneToOne() ? TaZuGsManipZoom::Fit : TaZuGsManipZoom::OneToOne, 0.0, false);
}

void TaGuiHeaderWindow::reapplyZoomMode()
{
    // The branches are the reverse of those in slotZoomModeButtonClicked: the present state is
    // asked for again, not its opposite.
    m_zoom->setZoomMode(isOneToOne() ? TaZuGsManipZoom::OneToOne : TaZuGsManipZoom::Fit, 0.0, false);
}

void TaGuiHeaderWindow::slotEditorScaleChanged()
{
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    const bool oneToOne = isOneToOne();
    // With the zoom manipulator active the mode button shows the pointer at any scale, so there is
    // nothing to update.
    if (m_pointerActive)
        showModeIcon();
    m_fitToScreenButton->setIcon(oneToOne ? m_fitIcon : m_oneToOneIcon);
    if (oneToOne)
        m_fitToScreenButton->setEnabled(true);
    m_zoomValue->setText(formatZoom(editor->scale(), editor->getPixelRatio()));
}

QStringList TaGuiHeaderWindow::lensButtonNames() const
{
    QStringList names;
    for (const auto& button : m_lensButtons)
        names << button.first;
    return names;
}

// The button is appended to the layout and to m_lensButtons together, which keeps lensButtonNames
// in the order seen on screen.
void TaGuiHeaderWindow::addLensButton(const QString& name, const QIcon& icon, const QString& current)
{
    auto* button = new QToolButton(theFRLensButtons);
    theLYLensButtons->addWidget(button);
    m_lensButtons << qMakePair(name, button);
    button->setFixedSize(36, 24);
    button->setIconSize(QSize(36, 24));
    button->setAutoRaise(false);
    button->setToolTip(name);
    button->setStatusTip(tr("Lens (objective): ") + name);
    button->setCheckable(true);
    button->setChecked(name == current);
    button->setIcon(icon);
    // Connected last, so that the setChecked above does not run the slot while the button is being
    // built.
    connect(button, &QToolButton::toggled, this, &TaGuiHeaderWindow::slotLensButtonToggled);
}

// With "63x", "A" and "4x" calibrated the result is "4x", "63x", "A". If six or more standard ones
// are calibrated, the others get no button.
QStringList TaGuiHeaderWindow::chooseLensButtons(const QStringList& calibrated, const QStringList& standardNames)
{
    QStringList chosen;
    if (calibrated.isEmpty())
        return chosen;
    for (const QString& name : standardNames) {
        if (chosen.size() >= kMaxLensButtons)
            return chosen;
        if (calibrated.contains(name))
            chosen << name;
    }
    // All calibrated names were standard ones, so the second pass would find nothing to add.
    if (chosen.size() >= calibrated.size())
        return chosen;
    for (const QString& name : calibrated) {
        if (chosen.size() >= kMaxLensButtons)
            break;
        if (!standardNames.contains(name))
            chosen << name;
    }
    return chosen;
}

void TaGuiHeaderWindow::rebuildLensButtons()
{
    for (const auto& button : qAsConst(m_lensButtons))
        delete button.second;
    // The pointers in the list dangle after the loop above, so it is emptied before anything reads
    // it.
    m_lensButtons.clear();

    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const QString current = manager->getCurrentObjective();
    // Every table entry but the last, "custom", which serves the other names.
    QStringList standardNames;
    for (int i = 0; i + 1 < m_objectiveIcons.size(); ++i)
        standardNames << m_objectiveIcons.at(i).first;
    const QStringList chosen = chooseLensButtons(manager->getCalibratedObjectiveNames(), standardNames);
    for (const QString& name : chosen) {
        // standardNames is the table without its last row, so an index is the same in both; -1
        // selects the last row's picture while the button keeps its own name.
        const int index = standardNames.indexOf(name);
        addLensButton(name, m_objectiveIcons.at(index >= 0 ? index : m_objectiveIcons.size() - 1).second, current);
    }
}

void TaGuiHeaderWindow::slotLensButtonToggled(bool aChecked)
{
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    if (!aChecked) {
        // The current objective's button cannot be unchecked by a click.
        const bool blocked = button->blockSignals(true);
        // Unblocked, this would emit toggled and enter the slot again.
        button->setChecked(true);
        button->blockSignals(blocked);
        return;
    }
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    for (const auto& entry : qAsConst(m_lensButtons)) {
        // The other buttons are not unchecked here: slotDeviceSetModified does that when the
        // manager reports kObjectiveChanged.
        if (entry.second == button && entry.first != manager->getCurrentObjective())
            manager->setCurrentObjective(entry.first);
    }
}

void TaGuiHeaderWindow::slotDeviceSetModified(int flags)
{
    if (flags & kLensChangeMask)
        rebuildLensButtons();
    if (flags & kObjectiveChanged) {
        const QString current = TaDeviceSetManager::getInstance()->getCurrentObjective();
        for (const auto& entry : qAsConst(m_lensButtons)) {
            // Unblocked, unchecking the former button would run slotLensButtonToggled, which would
            // check it again.
            const bool blocked = entry.second->blockSignals(true);
            entry.second->setChecked(entry.first == current);
            entry.second->blockSignals(blocked);
        }
    }
}

void TaGuiHeaderWindow::refreshIcons()
{
    createIcons();
    fillObjectiveIcons();
    // Comes last, as the new buttons take their pictures from the table just filled.
    rebuildLensButtons();
}
