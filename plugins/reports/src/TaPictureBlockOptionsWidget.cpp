/*
 * Builds the controls that a picture block's options pane starts with and turns what the user does
 * there into signals for width, alignment and rotation. Values travel two ways: showPlacement()
 * puts given values into the controls without a signal, while a click or a new angle goes through
 * the slots, which store the value and then emit it. The width is held by the spin box alone,
 * whose signal is passed straight on.
 */
#include "TaPictureBlockOptionsWidget.h"

#include "QtAdvancedStylesheet.h"
#include "TaPictureBlockCfg.h"
#include "TaSideGroupWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QSize kButtonSize(32, 24);
const QSize kIconSize(24, 24);

struct AlignmentChoice
{
    int alignment;
    const char* icon;
};

// The position in this table is also the index in m_alignButtons and the number the click slots
// pass on, so a new order here needs the same order in the slots.
const AlignmentChoice kAlignments[TaPictureBlockOptionsWidget::kAlignmentCount] = {
    {Qt::AlignLeft, "Icons/IconAlignLeft.svg"},
    {Qt::AlignCenter, "Icons/IconAlignCenter.svg"},
    {Qt::AlignRight, "Icons/IconAlignRight.svg"},
};

// 0 stays first, because showPlacement() falls back to the entry at index 0.
const int kRotations[] = {0, 90, 180, 270};

} // namespace

TaPictureBlockOptionsWidget::TaPictureBlockOptionsWidget(QWidget* parent, const QString& objectName,
                                                         const QString& title)
    : TaBaseOptionsWidget(parent)
{
    setObjectName(objectName);
    m_grid = new QGridLayout(this);

    auto* header = new QLabel(title, this);
    header->setObjectName(QStringLiteral("sideHeader"));
    m_grid->addWidget(header, 0, 0, 1, 2);

    auto* widthGroup = new TaSideGroupWidget(this);
    widthGroup->addWidget(new QLabel(tr("W"), widthGroup));
    m_widthSpinBox = new QSpinBox(widthGroup);
    m_widthSpinBox->setSuffix(QStringLiteral("%"));
    m_widthSpinBox->setRange(TaPictureBlockCfg::kMinWidthPercent, TaPictureBlockCfg::kMaxWidthPercent);
    m_widthSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    widthGroup->addWidget(m_widthSpinBox);
    m_grid->addWidget(widthGroup, 1, 0);

    auto* rotationGroup = new TaSideGroupWidget(this);
    auto* angleIcon = new QLabel(rotationGroup);
    angleIcon->setPixmap(acss::createPixmap(acss::ReportIcons, QStringLiteral("Icons/IconRightAngle.svg"), kIconSize));
    rotationGroup->addWidget(angleIcon);
    m_rotationCombo = new QComboBox(rotationGroup);
    // The angle goes along as item data; findData() and currentData() work with that number, not
    // with the text and its degree sign.
    for (int degrees : kRotations)
        m_rotationCombo->addItem(QString::number(degrees) + QChar(0x00B0), degrees);
    rotationGroup->addWidget(m_rotationCombo);
    m_grid->addWidget(rotationGroup, 1, 1);

    auto* alignGroup = new TaSideGroupWidget(this);
    for (int i = 0; i < kAlignmentCount; ++i) {
        auto* button = new QPushButton(alignGroup);
        button->setCheckable(true);
        button->setFixedSize(kButtonSize);
        button->setIcon(acss::createIcon(acss::ReportIcons, QLatin1String(kAlignments[i].icon), kIconSize));
        alignGroup->addWidget(button);
        m_alignButtons[i] = button;
    }
    m_grid->addWidget(alignGroup, 2, 0);
    showAlignment();

    // Connected last, because filling the controls changes them too: the first addItem() moves the
    // combo box from index -1 to 0, which would otherwise emit a rotation nobody chose.
    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TaPictureBlockOptionsWidget::signalWidthChanged);
    connect(m_rotationCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TaPictureBlockOptionsWidget::slotAngleIndexChanged);
    connect(m_alignButtons[0], &QPushButton::clicked, this, &TaPictureBlockOptionsWidget::slotAlignLeftClicked);
    connect(m_alignButtons[1], &QPushButton::clicked, this, &TaPictureBlockOptionsWidget::slotAlignCenterClicked);
    connect(m_alignButtons[2], &QPushButton::clicked, this, &TaPictureBlockOptionsWidget::slotAlignRightClicked);
}

TaPictureBlockOptionsWidget::~TaPictureBlockOptionsWidget() = default;

void TaPictureBlockOptionsWidget::showPlacement(int alignment, int widthPercent, int rotation)
{
    m_alignment = alignment;
    showAlignment();
    {
        const QSignalBlocker blocker(m_widthSpinBox);
        m_widthSpinBox->setValue(widthPercent);
    }
    // findData() gives -1 for an angle without an entry, so 45 ends at index 0 and m_rotation
    // becomes 0, in step with what the combo box shows.
    const int index = qMax(0, m_rotationCombo->findData(rotation));
    m_rotation = m_rotationCombo->itemData(index).toInt();
    // With the signal blocked slotAngleIndexChanged() does not run, which is why m_rotation is set
    // by hand above.
    const QSignalBlocker blocker(m_rotationCombo);
    m_rotationCombo->setCurrentIndex(index);
}

void TaPictureBlockOptionsWidget::showAlignment()
{
    for (int i = 0; i < kAlignmentCount; ++i)
        m_alignButtons[i]->setChecked(kAlignments[i].alignment == m_alignment);
}

void TaPictureBlockOptionsWidget::alignmentClicked(int index)
{
    m_alignment = kAlignments[index].alignment;
    // A click toggles a checkable button by itself, so clicking the chosen one unchecks it. This
    // checks it again and clears the other two; setChecked() does not emit clicked(), so nothing
    // loops.
    showAlignment();
    emit signalAlignmentChanged(Qt::Alignment(m_alignment));
}

void TaPictureBlockOptionsWidget::slotAngleIndexChanged()
{
    m_rotation = m_rotationCombo->currentData().toInt();
    emit signalRotateAngleChanged(m_rotation);
}

void TaPictureBlockOptionsWidget::slotAlignLeftClicked()
{
    alignmentClicked(0);
}

void TaPictureBlockOptionsWidget::slotAlignCenterClicked()
{
    alignmentClicked(1);
}

void TaPictureBlockOptionsWidget::slotAlignRightClicked()
{
    alignmentClicked(2);
}
