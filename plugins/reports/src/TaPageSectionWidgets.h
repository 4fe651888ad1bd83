#pragma once

#include "TaTextDocumentNodeWidget.h"

class TaPageSectionsCfg;

// What the header and the footer share. Every page has its own section widget on the one section
// configuration of the template, so an edit on one page reaches the others through the context's
// signalTemplateModified(); the widget being edited keeps its raw text meanwhile.
class TaPageSectionWidget : public TaTextDocumentNodeWidget
{
    Q_OBJECT

public:
    TaPageSectionWidget(QWidget* parent, TaPageSectionsCfg* cfg);
    ~TaPageSectionWidget() override;

    // A section always shows the template's own section: false.
    bool showConfig(TaBaseEditorNodeCfg* cfg) override;

public slots:
    // Shows the stored text with keywords replaced, unless this widget itself is storing an edit.
    void slotTemplateModified();

protected slots:
    void slotTextChanged() override;

protected:
    // The text follows the width the page gives the section.
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_updating = false;
};

// The page header: one widget per page, on the template's header section.
class TaHeaderWidget : public TaPageSectionWidget
{
    Q_OBJECT

public:
    TaHeaderWidget(QWidget* parent, TaPageSectionsCfg* cfg);
    QString optionsTitle() const override;
};

// The page footer: one widget per page, on the template's footer section.
class TaFooterWidget : public TaPageSectionWidget
{
    Q_OBJECT

public:
    TaFooterWidget(QWidget* parent, TaPageSectionsCfg* cfg);
    QString optionsTitle() const override;
};
