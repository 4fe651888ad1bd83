/*
 * Builds the options pane for text and keeps its controls in step with a format state held in
 * members. Control runs two ways: the setters take a format from outside and update the controls
 * quietly, while a user's action updates the member first and then emits the matching signal.
 * Links, pictures and keywords take a third path and go straight into the bound text widget. That
 * widget is held by a guarded pointer, so the insert slots do nothing when it is unset or already
 * destroyed.
 */
#include "TaTextDocumentNodeOptionsWidget.h"

#include "QtAdvancedStylesheet.h"
#include "TaAddImageDialog.h"
#include "TaAddLinkDialog.h"
#include "TaColorLabel.h"
#include "TaSideGroupWidget.h"
#include "TaTemplateContext.h"
#include "TaTextDocumentNodeWidget.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

namespace {

const QSize kTextDocumentNodeOptionsWidgetButtonSize(32, 24);
const QSize kTextDocumentNodeOptionsWidgetIconSize(24, 24);

struct TextAlignmentChoice
{
    Qt::Alignment alignment;
    const char* icon;
};

// The position in this table is the button index: alignmentIndex() returns these positions as
// literals and buildForm() reads kAlignmentCount entries, so a reordering or an addition has to be
// made in all three places.
const TextAlignmentChoice kTextDocumentNodeOptionsWidgetAlignments[] = {
    {Qt::AlignLeft, "Icons/IconTextAlignLeft.svg"},
    {Qt::AlignCenter, "Icons/IconTextAlignCenter.svg"},
    {Qt::AlignRight, "Icons/IconTextAlignRight.svg"},
    {Qt::AlignJustify, "Icons/IconTextAlignScatter.svg"},
};

// The button that stands for a paragraph alignment. Paragraphs read from HTML carry only the
// horizontal bit of a centred alignment, so the horizontal bits decide.
int alignmentIndex(Qt::Alignment alignment)
{
    // Tests single bits instead of comparing whole values. Qt::AlignCenter is AlignHCenter plus
    // AlignVCenter, so it gives 1, as does AlignHCenter alone. Left, or a value with no horizontal
    // bit at all, falls through to 0.
    if (alignment & Qt::AlignJustify)
        return 3;
    if (alignment & Qt::AlignHCenter)
        return 1;
    if (alignment & Qt::AlignRight)
        return 2;
    return 0;
}

} // namespace

TaTextDocumentNodeOptionsWidget::TaTextDocumentNodeOptionsWidget(const QString& title, QWidget* parent,
                                                                 TaTemplateContext* context)
    : TaBaseOptionsWidget(parent)
    , m_context(context)
    , m_title(title)
{
    buildForm();
}

TaTextDocumentNodeOptionsWidget::~TaTextDocumentNodeOptionsWidget() = default;

QPushButton* TaTextDocumentNodeOptionsWidget::newButton(bool checkable)
{
    auto* button = new QPushButton(this);
    button->setCheckable(checkable);
    button->setFixedSize(kTextDocumentNodeOptionsWidgetButtonSize);
    return button;
}

QPushButton* TaTextDocumentNodeOptionsWidget::newIconButton(const QString& iconName, bool checkable)
{
    QPushButton* button = newButton(checkable);
    button->setIconSize(kTextDocumentNodeOptionsWidgetButtonSize);
    button->setIcon(acss::createIcon(acss::ReportIcons, iconName, kTextDocumentNodeOptionsWidgetIconSize));
    return button;
}

void TaTextDocumentNodeOptionsWidget::buildForm()
{
    setObjectName(QStringLiteral("TaTextDocumentNodeOptionsWidget"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);

    auto* header = new QLabel(m_title, this);
    header->setObjectName(QStringLiteral("sideHeader"));
    grid->addWidget(header, 0, 0, 1, 4);

    auto* sizeGroup = new TaSideGroupWidget(this);
    m_fontSizeCombo = new QComboBox(sizeGroup);
    m_fontSizeCombo->setEditable(false);
    // The size is stored as a uint next to its label because setFontSize() finds the entry by that
    // data, not by the text.
    for (int size : QFontDatabase::standardSizes())
        m_fontSizeCombo->addItem(QString::number(size), uint(size));
    sizeGroup->addWidget(m_fontSizeCombo);
    grid->addWidget(sizeGroup, 1, 0);

    auto* colorGroup = new TaSideGroupWidget(this);
    m_colorLabel = new TaColorLabel(colorGroup);
    colorGroup->addWidget(m_colorLabel);
    grid->addWidget(colorGroup, 1, 1);

    auto* styleGroup = new TaSideGroupWidget(this);
    m_boldButton = newButton(true);
    m_boldButton->setText(QStringLiteral("B"));
    m_boldButton->setStyleSheet(QStringLiteral("QPushButton { font: bold 14px; }"));
    m_italicButton = newButton(true);
    m_italicButton->setText(QStringLiteral("I"));
    m_italicButton->setStyleSheet(QStringLiteral("QPushButton { font: italic 14px; }"));
    m_underlineButton = newButton(true);
    m_underlineButton->setText(QStringLiteral("U"));
    m_underlineButton->setStyleSheet(QStringLiteral("QPushButton{font: 14px; text-decoration: underline; }"));
    for (QPushButton* button : {m_boldButton, m_italicButton, m_underlineButton})
        styleGroup->addWidget(button);
    grid->addWidget(styleGroup, 1, 2, 1, 2);

    auto* alignGroup = new TaSideGroupWidget(this);
    for (int i = 0; i < kAlignmentCount; ++i) {
        m_alignButtons[i] = newIconButton(QLatin1String(kTextDocumentNodeOptionsWidgetAlignments[i].icon), true);
        alignGroup->addWidget(m_alignButtons[i]);
        // The index is captured by value, since i is gone by the time a click arrives.
        connect(m_alignButtons[i], &QPushButton::clicked, this, [this, i] { alignmentClicked(i); });
    }
    grid->addWidget(alignGroup, 2, 0, 1, 4);

    auto* scriptGroup = new TaSideGroupWidget(this);
    m_superscriptButton = newIconButton(QStringLiteral("Icons/IconTextSuperscript.svg"), true);
    m_subscriptButton = newIconButton(QStringLiteral("Icons/IconTextSubscript.svg"), true);
    scriptGroup->addWidget(m_superscriptButton);
    scriptGroup->addWidget(m_subscriptButton);
    grid->addWidget(scriptGroup, 3, 0, 1, 2);

    auto* insertGroup = new TaSideGroupWidget(this);
    m_linkButton = newIconButton(QStringLiteral("Icons/IconLink.svg"), false);
    m_galleryButton = newIconButton(QStringLiteral("Icons/IconGallery.svg"), false);
    insertGroup->addWidget(m_linkButton);
    insertGroup->addWidget(m_galleryButton);
    grid->addWidget(insertGroup, 3, 2, 1, 2);

    auto* tagGroup = new TaSideGroupWidget(this);
    m_tagCombo = new QComboBox(tagGroup);
    // Entry 0 is a prompt with no keyword behind it; real keywords start at index 1, which
    // slotTextPlaceholderSelected() relies on.
    m_tagCombo->addItem(tr("Insert tag"));
    if (m_context) {
        for (const TaReportKeywords::Entry& entry : m_context->keywords().entries())
            m_tagCombo->addItem(entry.description, entry.keyword);
    }
    tagGroup->addWidget(m_tagCombo);
    grid->addWidget(tagGroup, 4, 0, 1, 4);

    // Filling the combo has already selected its first entry, so the starting state is put on the
    // controls here. This comes before the connections below, so building the pane emits no change
    // signals.
    setFontSize(m_fontSize);
    setTextColor(m_textColor);
    showAlignment();

    connect(m_fontSizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TaTextDocumentNodeOptionsWidget::slotFontSizeIndexChanged);
    connect(m_colorLabel, &TaColorLabel::signalColorChanged, this, &TaTextDocumentNodeOptionsWidget::slotTextColorChanged);
    // The buttons are connected through clicked, which setChecked() does not emit, rather than
    // toggled. With toggled, showing the format at the cursor would be reported back as if the
    // user had changed it.
    connect(m_boldButton, &QPushButton::clicked, this, [this](bool checked) {
        m_bold = checked;
        emit signalBoldChanged(checked);
    });
    connect(m_italicButton, &QPushButton::clicked, this, [this](bool checked) {
        m_italic = checked;
        emit signalItalicChanged(checked);
    });
    connect(m_underlineButton, &QPushButton::clicked, this, [this](bool checked) {
        m_underline = checked;
        emit signalUnderlineChanged(checked);
    });
    // Each button passes the other one of the pair along to be released. Both can be off, which an
    // exclusive button group would not allow by default.
    connect(m_superscriptButton, &QPushButton::clicked, this, [this](bool checked) {
        verticalAlignmentClicked(m_subscriptButton, QTextCharFormat::AlignSuperScript, checked);
    });
    connect(m_subscriptButton, &QPushButton::clicked, this, [this](bool checked) {
        verticalAlignmentClicked(m_superscriptButton, QTextCharFormat::AlignSubScript, checked);
    });
    connect(m_linkButton, &QPushButton::clicked, this, &TaTextDocumentNodeOptionsWidget::slotLinkClicked);
    connect(m_galleryButton, &QPushButton::clicked, this, &TaTextDocumentNodeOptionsWidget::slotGalleryClicked);
    connect(m_tagCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TaTextDocumentNodeOptionsWidget::slotTextPlaceholderSelected);
}

void TaTextDocumentNodeOptionsWidget::setTextEdit(TaTextDocumentNodeWidget* textEdit)
{
    m_textEdit = textEdit;
}

void TaTextDocumentNodeOptionsWidget::setConfig(const TaBaseEditorNodeCfg* /*cfg*/)
{
}

void TaTextDocumentNodeOptionsWidget::setFontSize(uint size)
{
    // The size is remembered even if the list has no such entry; the combo then keeps its
    // selection, and slotLinkClicked() still hands the remembered size to the dialog.
    m_fontSize = size;
    const int index = m_fontSizeCombo->findData(size);
    if (index >= 0) {
        // setCurrentIndex() would emit currentIndexChanged; blocking it keeps a size that is
        // merely being shown from passing for a choice by the user.
        const QSignalBlocker blocker(m_fontSizeCombo);
        m_fontSizeCombo->setCurrentIndex(index);
    }
}

void TaTextDocumentNodeOptionsWidget::setTextColor(const QColor& color)
{
    // Stored before the label is updated: should the label report this colour back,
    // slotTextColorChanged() finds it equal to the member and stops there.
    m_textColor = color;
    m_colorLabel->setColor(color);
}

void TaTextDocumentNodeOptionsWidget::setBold(bool enabled)
{
    m_bold = enabled;
    m_boldButton->setChecked(enabled);
}

void TaTextDocumentNodeOptionsWidget::setItalic(bool enabled)
{
    m_italic = enabled;
    m_italicButton->setChecked(enabled);
}

void TaTextDocumentNodeOptionsWidget::setUnderline(bool enabled)
{
    m_underline = enabled;
    m_underlineButton->setChecked(enabled);
}

void TaTextDocumentNodeOptionsWidget::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    showAlignment();
}

void TaTextDocumentNodeOptionsWidget::setVAlignment(QTextCharFormat::VerticalAlignment alignment)
{
    m_vAlignment = alignment;
    // Both buttons are derived from the one value, so at most one is checked, and any alignment
    // other than these two clears both.
    m_superscriptButton->setChecked(alignment == QTextCharFormat::AlignSuperScript);
    m_subscriptButton->setChecked(alignment == QTextCharFormat::AlignSubScript);
}

// Checks the button that matches m_alignment and unchecks the rest, so exactly one is down.
void TaTextDocumentNodeOptionsWidget::showAlignment()
{
    const int current = alignmentIndex(m_alignment);
    for (int i = 0; i < kAlignmentCount; ++i)
        m_alignButtons[i]->setChecked(i == current);
}

void TaTextDocumentNodeOptionsWidget::alignmentClicked(int index)
{
    m_alignment = kTextDocumentNodeOptionsWidgetAlignments[index].alignment;
    // A click on the button that is already down has just unchecked it, as checkable buttons do.
    // Showing the alignment again puts it back, so the group never ends up with none chosen.
    showAlignment();
    emit signalAlignmentChanged(m_alignment);
}

// The button's new state decides the result. With subscript on, a click on superscript gives
// AlignSuperScript and releases subscript; a second click on superscript arrives with checked
// false and gives AlignNormal.
void TaTextDocumentNodeOptionsWidget::verticalAlignmentClicked(QPushButton* other,
                                                               QTextCharFormat::VerticalAlignment alignment, bool checked)
{
    m_vAlignment = checked ? alignment : QTextCharFormat::AlignNormal;
    // Releasing the other button emits no clicked signal, so the switch is announced once, by the
    // signal below.
    other->setChecked(false);
    emit signalVAlignmentChanged(m_vAlignment);
}

void TaTextDocumentNodeOptionsWidget::slotFontSizeIndexChanged()
{
    const uint size = m_fontSizeCombo->currentData().toUInt();
    // Only a real change is passed on: with 12 current, choosing 14 stores 14 and emits it, while
    // an index change that leads to 12 emits nothing.
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    emit signalFontSizeChanged(size);
}

void TaTextDocumentNodeOptionsWidget::slotTextColorChanged(QColor aColor)
{
    if (aColor == m_textColor)
        return;
    m_textColor = aColor;
    emit signalTextColorChanged(aColor);
}

void TaTextDocumentNodeOptionsWidget::slotLinkClicked()
{
    if (!m_textEdit)
        return;
    TaAddLinkDialog dialog(this);
    dialog.setFontSize(int(m_fontSize));
    const QTextCursor cursor = m_textEdit->textCursor();
    // The selected text is offered as the link's title; with no selection the dialog starts with
    // an empty one.
    const QString title = cursor.hasSelection() ? cursor.selectedText() : QString();
    const int result = dialog.exec(title);
    // The dialog runs its own event loop, in which the text widget may be destroyed. The guarded
    // pointer is null in that case, so it has to be tested again before use.
    if (!m_textEdit)
        return;
    if (result == QDialog::Accepted && !dialog.html().isEmpty())
        m_textEdit->insertHtml(dialog.html());
    // Runs after a cancelled dialog too, so that the user can go on typing in the text either way.
    m_textEdit->returnFocus();
}

void TaTextDocumentNodeOptionsWidget::slotGalleryClicked()
{
    if (!m_textEdit)
        return;
    TaAddImageDialog dialog(this, tr("Choose image file"), QString(), tr("Image file(*.png *.jpg *.gif *.tif *.bmp)"));
    // The pointer is tested again for the same reason as in slotLinkClicked(): the widget may have
    // gone while the dialog was open.
    if (dialog.exec() != QDialog::Accepted || !m_textEdit)
        return;
    const QStringList files = dialog.selectedFiles();
    // Just the first selected file is inserted, with the width and float mode set in the dialog.
    if (!files.isEmpty())
        m_textEdit->insertPicture(files.first(), dialog.widthPercent(), dialog.floatMode());
}

void TaTextDocumentNodeOptionsWidget::slotTextPlaceholderSelected()
{
    const int index = m_tagCombo->currentIndex();
    // Leaves on the prompt at 0 and on -1, which a combo box reports when nothing is selected.
    if (index <= 0)
        return;
    // Read before the reset below, after which the current entry is the prompt again.
    const QString keyword = m_tagCombo->itemData(index).toString();
    {
        // Going back to the prompt lets the same keyword be picked twice in a row, because
        // currentIndexChanged fires only when the index differs. Choosing entry 3 inserts its
        // keyword and returns to 0, so entry 3 is a change again next time. The blocker keeps the
        // reset from calling this slot once more.
        const QSignalBlocker blocker(m_tagCombo);
        m_tagCombo->setCurrentIndex(0);
    }
    // Tested after the reset, so the combo shows its prompt again even when no text widget is
    // bound.
    if (!m_textEdit)
        return;
    // Inserted as plain text, so characters such as < in a keyword are not read as markup.
    m_textEdit->insertPlainText(keyword);
    m_textEdit->returnFocus();
}
