/*
 * A file picker for a single picture, extended by a row with two choices, the width in percent and
 * the float mode. The dialog's constructor creates the row and places it in the layout that
 * QFileDialog builds for its own controls. The getters cache nothing: the dialog asks the row, and
 * the row reads its controls at that moment. The choices therefore have to be read while the
 * dialog object still exists.
 */
#include "TaAddImageDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

// Each control is created with the frame or the widget as its parent, so Qt's parent chain deletes
// it. The struct itself holds plain pointers and owns nothing.
void TaEditorAddImageExtWidgetUi::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("TaEditorAddImageExtWidgetUi"));
    widget->resize(882, 33);
    widget->setWindowTitle(QCoreApplication::translate("TaEditorAddImageExtWidgetUi", "Form"));

    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(widget);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(QCoreApplication::translate("TaEditorAddImageExtWidgetUi", "Width:"), frame);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout_2->addWidget(label);
    widthSpinBox = new QSpinBox(frame);
    widthSpinBox->setObjectName(QStringLiteral("widthSpinBox"));
    // The range also bounds what widthPercent() can return, because a spin box clamps to it:
    // setting 150 gives 100, setting 0 gives 1.
    widthSpinBox->setRange(1, 100);
    widthSpinBox->setSuffix(QCoreApplication::translate("TaEditorAddImageExtWidgetUi", "%"));
    horizontalLayout_2->addWidget(widthSpinBox);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label_2 = new QLabel(QCoreApplication::translate("TaEditorAddImageExtWidgetUi", "Float:"), frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout_2->addWidget(label_2);
    floatComboBox = new QComboBox(frame);
    floatComboBox->setObjectName(QStringLiteral("floatComboBox"));
    horizontalLayout_2->addWidget(floatComboBox);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(frame);
}

TaEditorAddImageExtWidget::TaEditorAddImageExtWidget(QWidget* parent)
    : QWidget(parent)
    , m_form(new TaEditorAddImageExtWidgetUi)
{
    m_form->setupUi(this);
    // The mode travels as item data, so floatMode() does not depend on the translated text. The
    // first item added to an empty combo box becomes the current one, so the mode starts at 0.
    m_form->floatComboBox->addItem(tr("none"), 0);
    m_form->floatComboBox->addItem(tr("left"), 1);
    m_form->floatComboBox->addItem(tr("right"), 2);
    m_form->widthSpinBox->setValue(25);
}

TaEditorAddImageExtWidget::~TaEditorAddImageExtWidget()
{
    // Frees the struct of pointers alone; the controls are children of this widget and go later,
    // in the QWidget destructor.
    delete m_form;
}

int TaEditorAddImageExtWidget::floatMode() const
{
    return m_form->floatComboBox->currentData().toInt();
}

int TaEditorAddImageExtWidget::widthPercent() const
{
    return m_form->widthSpinBox->value();
}

TaAddImageDialog::TaAddImageDialog(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
    , m_extension(nullptr)
{
    // Has to precede the use of layout() below: Qt builds its own controls and their layout for
    // the non-native dialog, and a native one would have no place for the extra row.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    // Being a child of the dialog, the row is deleted with it. Grid rows count from 0, so
    // rowCount() names the first free one: in a grid of 4 rows the extension lands in row 4,
    // across all columns.
    m_extension = new TaEditorAddImageExtWidget(this);
    // The non-native dialog lays its controls out in a grid; the extension takes a row below them.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_extension, grid->rowCount(), 0, 1, grid->columnCount());
    else if (layout())
        layout()->addWidget(m_extension);
}

TaAddImageDialog::~TaAddImageDialog() = default;

int TaAddImageDialog::floatMode() const
{
    return m_extension->floatMode();
}

int TaAddImageDialog::widthPercent() const
{
    return m_extension->widthPercent();
}
