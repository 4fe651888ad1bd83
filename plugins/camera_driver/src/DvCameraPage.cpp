/*
 * Gives the camera's setting pages their access to the driver's parameters and builds their
 * controls in one style. Each read or write asks the driver for its active device at that moment,
 * so a page follows a change of device without storing it. Slider coefficients convert between a
 * parameter's value and a slider position. A page lays out its title, box and slider with
 * sliderRow, sets the title texts, and then calls fitSliderRows, which finds those rows again by
 * object name and rearranges the ones that are too tight.
 */
#include "DvCameraPage.h"

#include "DvPlineCamera.h"
#include "MySlider.h"
#include "QShadowLabel.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"
#include "TaSliderMapping.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace {

constexpr int kSliderMaxWidth = 136;
constexpr int kSliderMaxHeight = 16;
// Boxes stay narrow, so that a section title keeps its room beside them.
constexpr int kBoxMaxWidth = 50;
constexpr int kTitleBoxSpacing = 2;
// How fitSliderRows finds the rows and their parts.
const char kSliderRowName[] = "sliderRow";
// Dynamic properties on the grid that lead back to its widgets, because their cells change when a
// row is rearranged.
const char kTitleProperty[] = "sliderRowTitle";
const char kBoxProperty[] = "sliderRowBox";
const char kSliderProperty[] = "sliderRowSlider";

// A template because QSpinBox and QDoubleSpinBox each declare setSuffix themselves; their common
// base class has none.
template <typename Box>
void styleBox(Box* box, const char* name)
{
    box->setObjectName(QString::fromLatin1(name));
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setSuffix(QString());
    box->setMaximumWidth(kBoxMaxWidth);
}

} // namespace

// Created without a parent, so whoever shows the page has to place it in a window or delete it.
DvCameraPage::DvCameraPage(DvPlineCamera* camera) : QWidget(nullptr), m_camera(camera)
{
}

DvCameraPage::~DvCameraPage() = default;

// Also false once the driver is gone, so a caller can't tell that from a parameter the device
// lacks.
bool DvCameraPage::hasParam(int id) const
{
    return m_camera && m_camera->hasParam(m_camera->getActiveDevice(), id);
}

QVariant DvCameraPage::param(int id) const
{
    return m_camera ? m_camera->getCameraParam(m_camera->getActiveDevice(), id) : QVariant();
}

QPair<QVariant, QVariant> DvCameraPage::paramMinMax(int id) const
{
    return m_camera ? m_camera->getParamMinMax(m_camera->getActiveDevice(), id) : QPair<QVariant, QVariant>();
}

QVariant DvCameraPage::paramDefault(int id) const
{
    return m_camera ? m_camera->getParamDefault(m_camera->getActiveDevice(), id) : QVariant();
}

void DvCameraPage::sendParam(int id, const QVariant& value)
{
    if (m_camera)
        m_camera->setCameraParam(m_camera->getActiveDevice(), id, value);
}

// The block covers every receiver of the driver's signals, so other pages don't hear of this
// change either.
void DvCameraPage::sendParamQuietly(int id, const QVariant& value)
{
    if (!m_camera)
        return;
    // The earlier state is put back rather than plain false, so that a block set by a caller
    // outlasts this call.
    const bool wasBlocked = m_camera->blockSignals(true);
    m_camera->setCameraParam(m_camera->getActiveDevice(), id, value);
    m_camera->blockSignals(wasBlocked);
}

void DvCameraPage::resetSettings(int groups)
{
    if (m_camera)
        m_camera->resetDeviceSettings(m_camera->getActiveDevice(), groups);
}

// An empty list gives 0, as does a value that can't be converted, so 0 doesn't prove that a limit
// exists.
double DvCameraPage::scalarOf(const QVariant& value)
{
    return value.type() == QVariant::List ? value.toList().value(0).toDouble() : value.toDouble();
}

// The mapping must deliver three coefficients, in the order a, b, c. position and value both work
// from them, so compute them again whenever the parameter's range or default changes.
DvSliderCoefficients DvSliderCoefficients::through(double min, double def, double max)
{
    const QVector<double> abc = TaSliderMapping::computeSliderCoefficients(min, def, max);
    return {abc.at(0), abc.at(1), abc.at(2)};
}

int DvSliderCoefficients::position(double value) const
{
    return TaSliderMapping::sliderPositionFromValue(value, a, b, c);
}

double DvSliderCoefficients::value(int position) const
{
    return TaSliderMapping::valueFromSliderPosition(position, a, b, c);
}

namespace DvPageKit {

MySlider* slider(QWidget* parent, const char* name)
{
    auto* slider = new MySlider(parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setMaximumSize(kSliderMaxWidth, kSliderMaxHeight);
    return slider;
}

// The pages' fields set the camera: only a whole number of the parameter's range reaches it.
TaCustomSpinBox* spinBox(QWidget* parent, const char* name)
{
    auto* box = new TaCustomSpinBox(parent);
    styleBox(box, name);
    box->setDrivesDevice(true);
    return box;
}

TaCustomDoubleSpinBox* doubleSpinBox(QWidget* parent, const char* name, int decimals)
{
    auto* box = new TaCustomDoubleSpinBox(parent);
    styleBox(box, name);
    // Set here, before a page sets the range: a double spin box rounds its limits and value to the
    // decimals it has at that time.
    box->setDecimals(decimals);
    box->setDrivesDevice(true);
    return box;
}

QLabel* title(QWidget* parent, const char* name)
{
    auto* label = new QShadowLabel(QStringLiteral("Segoe UI"), 12, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The pages are fixed narrow: a long title beside its value shrinks rather than loses its end.
    label->setShrinkToFit(true);
    return label;
}

QLabel* caption(QWidget* parent, const char* name)
{
    // A value beside a long title shares its narrow row: both shrink rather than one losing its end.
    auto* label = new QShadowLabel(parent);
    // Makes the label's shadow invisible, so a caption looks flat beside a title.
    label->setShadowColor(Qt::transparent);
    label->setShrinkToFit(true);
    label->setObjectName(QString::fromLatin1(name));
    // Style sheet rules can select on this property. It is set before the label is first shown,
    // since a later change would need the style to be applied again.
    label->setProperty("grayText", true);
    return label;
}

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void setTips(QWidget* widget, const QString& tip)
{
    widget->setToolTip(tip);
    widget->setStatusTip(tip);
}

// The grid is returned without a parent. The caller must add it to the page's layout, or
// fitSliderRows won't find it among the page's children. box may be null, in which case the row
// has no value field and is never rearranged.
QGridLayout* sliderRow(QLabel* title, QWidget* box, QWidget* slider)
{
    auto* grid = new QGridLayout;
    grid->setObjectName(kSliderRowName);
    // The panel is narrow and its titles are large: a title may use all the row its box leaves.
    grid->setHorizontalSpacing(kTitleBoxSpacing);
    grid->addWidget(title, 0, 0);
    // Takes up the spare width, which keeps the title at the left and the box at the right.
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    if (box)
        grid->addWidget(box, 0, 2);
    grid->addWidget(slider, 1, 0, 1, 3);
    // Stored as plain QObject pointers, the type fitSliderRows reads back. They don't notice a
    // deletion, so the widgets must live as long as the grid is in use.
    grid->setProperty(kTitleProperty, QVariant::fromValue<QObject*>(title));
    grid->setProperty(kBoxProperty, QVariant::fromValue<QObject*>(box));
    grid->setProperty(kSliderProperty, QVariant::fromValue<QObject*>(slider));
    return grid;
}

// Each row is placed anew from its present title, so this can run again after the texts change,
// and a row can move back to the first form.
void fitSliderRows(QWidget* page, int rowWidth)
{
    for (QGridLayout* grid : page->findChildren<QGridLayout*>(kSliderRowName)) {
        auto* title = qobject_cast<QLabel*>(grid->property(kTitleProperty).value<QObject*>());
        auto* box = qobject_cast<QWidget*>(grid->property(kBoxProperty).value<QObject*>());
        auto* slider = qobject_cast<QWidget*>(grid->property(kSliderProperty).value<QObject*>());
        if (!title || !box || !slider)
            continue;
        // The size hint may be wider than the box is allowed to become, so the smaller of the two
        // counts.
        const int boxWidth = std::min(box->sizeHint().width(), box->maximumWidth());
        // With a box of 50 and a row of 136, a title of 84 just fits, as 84 + 2 + 50 = 136; at 85
        // the box moves down.
        const bool besideTitle = title->sizeHint().width() + kTitleBoxSpacing + boxWidth <= rowWidth;
        // All three leave the grid before any returns, because the new cells and spans overlap the
        // old ones. Removing a widget from a layout doesn't delete it.
        grid->removeWidget(title);
        grid->removeWidget(box);
        grid->removeWidget(slider);
        grid->addWidget(title, 0, 0, 1, besideTitle ? 1 : 3);
        grid->addWidget(box, besideTitle ? 0 : 1, 2);
        // Gives up the third column when the box stands there; otherwise the slider spans the full
        // row.
        grid->addWidget(slider, 1, 0, 1, besideTitle ? 3 : 2);
    }
}

QPushButton* tightButton(QWidget* parent, const char* name, int sidePadding)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    // One arg call fills both places marked %1, so the left and right padding are equal, in
    // pixels.
    button->setStyleSheet(
        QStringLiteral("QPushButton { padding-left: %1px; padding-right: %1px; }").arg(sidePadding));
    return button;
}

} // namespace DvPageKit
