#pragma once

#include "TaBaseOptionsWidget.h"

#include <QColor>
#include <QPointer>
#include <QTextCharFormat>

class QComboBox;
class QPushButton;
class TaColorLabel;
class TaTemplateContext;
class TaTextDocumentNodeWidget;

// The options pane of a text block (and of the header and footer): font size, colour, bold,
// italic, underline, paragraph alignment, superscript and subscript, links, pictures and
// keywords. Its signals go to the bound text widget, which shows the format at its cursor here.
class TaTextDocumentNodeOptionsWidget : public TaBaseOptionsWidget
{
    Q_OBJECT

public:
    // context gives the keyword list; it may be null (no keywords offered).
    TaTextDocumentNodeOptionsWidget(const QString& title, QWidget* parent, TaTemplateContext* context);
    ~TaTextDocumentNodeOptionsWidget() override;

    // Binds the text widget that links, pictures and keywords go into.
    void setTextEdit(TaTextDocumentNodeWidget* textEdit);
    // The text pane shows the format at the cursor instead of a configuration: nothing to do.
    void setConfig(const TaBaseEditorNodeCfg* cfg) override;

    // Show a state without emitting.
    void setFontSize(uint size);
    void setTextColor(const QColor& color);
    void setBold(bool enabled);
    void setItalic(bool enabled);
    void setUnderline(bool enabled);
    void setAlignment(Qt::Alignment alignment);
    void setVAlignment(QTextCharFormat::VerticalAlignment alignment);

    QString title() const { return m_title; }
    uint fontSize() const { return m_fontSize; }
    Qt::Alignment alignment() const { return m_alignment; }
    QTextCharFormat::VerticalAlignment vAlignment() const { return m_vAlignment; }

    // The controls, in layout order, for the editor and for tests.
    QComboBox* fontSizeCombo() const { return m_fontSizeCombo; }
    TaColorLabel* colorLabel() const { return m_colorLabel; }
    QPushButton* alignmentButton(int index) const { return m_alignButtons[index]; }
    QPushButton* superscriptButton() const { return m_superscriptButton; }
    QPushButton* subscriptButton() const { return m_subscriptButton; }
    QPushButton* boldButton() const { return m_boldButton; }
    QPushButton* italicButton() const { return m_italicButton; }
    QPushButton* underlineButton() const { return m_underlineButton; }
    QPushButton* linkButton() const { return m_linkButton; }
    QPushButton* galleryButton() const { return m_galleryButton; }
    QComboBox* tagCombo() const { return m_tagCombo; }

signals:
    void signalFontSizeChanged(uint aFontSize);
    void signalTextColorChanged(QColor aColor);
    void signalBoldChanged(bool aEnabled);
    void signalItalicChanged(bool aEnabled);
    void signalUnderlineChanged(bool aEnabled);
    void signalAlignmentChanged(Qt::Alignment aAlignment);
    void signalVAlignmentChanged(QTextCharFormat::VerticalAlignment aVAlignment);

public slots:
    void slotFontSizeIndexChanged();
    void slotTextColorChanged(QColor aColor);
    void slotLinkClicked();
    void slotGalleryClicked();
    void slotTextPlaceholderSelected();

private:
    static constexpr int kAlignmentCount = 4;

    void buildForm();
    QPushButton* newButton(bool checkable);
    QPushButton* newIconButton(const QString& iconName, bool checkable);
    void alignmentClicked(int index);
    void verticalAlignmentClicked(QPushButton* button, QTextCharFormat::VerticalAlignment alignment, bool checked);
    void showAlignment();

    TaTemplateContext* m_context;
    QPointer<TaTextDocumentNodeWidget> m_textEdit;
    QString m_title;
    uint m_fontSize = 12;
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QTextCharFormat::VerticalAlignment m_vAlignment = QTextCharFormat::AlignNormal;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;

    QComboBox* m_fontSizeCombo = nullptr;
    TaColorLabel* m_colorLabel = nullptr;
    QPushButton* m_alignButtons[kAlignmentCount] = {};
    QPushButton* m_superscriptButton = nullptr;
    QPushButton* m_subscriptButton = nullptr;
    QPushButton* m_boldButton = nullptr;
    QPushButton* m_italicButton = nullptr;
    QPushButton* m_underlineButton = nullptr;
    QPushButton* m_linkButton = nullptr;
    QPushButton* m_galleryButton = nullptr;
    QComboBox* m_tagCombo = nullptr;
};
