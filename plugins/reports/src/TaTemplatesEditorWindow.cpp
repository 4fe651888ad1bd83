/*
 * Puts a template model, a paged view of it and a side panel of tools and options into one window,
 * and guards unsaved changes. Button clicks go to the model, and the model's signals come back to
 * set the title and the section buttons, so the model stays the one source of state. Opening,
 * clearing and closing first offer to save, and stop if that save does not succeed. The model's
 * context is active while the window is shown; printing from a hidden window activates it for that
 * run only. Teardown goes from the views to the model to the tools list.
 */
#include "TaTemplatesEditorWindow.h"

#include "QtAdvancedStylesheet.h"
#include "TaBaseDisplayWidget.h"
#include "TaBaseOptionsWidget.h"
#include "TaEditorToolsList.h"
#include "TaFileDialog.h"
#include "TaReportPagedView.h"
#include "TaTemplateModel.h"
#include "TaTemplatesEditorWindowUi.h"
#include "TaWindowTitleBar.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kEditorGeometryGroup = QStringLiteral("EditorWindow");
const QString kEditorGeometryKey = QStringLiteral("geometry");
const QSize kSectionIconSize(24, 24);

} // namespace

// m_frame receives m_form as an argument, so m_form has to be declared before it in the class.
TaTemplatesEditorWindow::TaTemplatesEditorWindow(const QString& title, TaReportKernelData* dataSource, QWidget* parent)
    : QMainWindow(parent)
    , m_form(new TaTemplatesEditorWindowUi)
    , m_frame(this, m_form, parent)
    , m_title(title)
{
    m_frame.setTitle(title);

    connect(addFileButton(m_form->horizontalLayout_3, QT_TR_NOOP("Open File")), &QPushButton::clicked, this,
            &TaTemplatesEditorWindow::slotOpenTemplate);
    connect(addFileButton(m_form->horizontalLayout_3, QT_TR_NOOP("Clear")), &QPushButton::clicked, this,
            &TaTemplatesEditorWindow::slotNewTemplate);
    connect(addFileButton(m_form->horizontalLayout_3, QT_TR_NOOP("Save as ...")), &QPushButton::clicked, this,
            &TaTemplatesEditorWindow::slotSaveTemplateAs);
    connect(addFileButton(m_form->horizontalLayout_3, QT_TR_NOOP("Save")), &QPushButton::clicked, this,
            &TaTemplatesEditorWindow::slotSaveTemplate);
    connect(addFileButton(m_form->horizontalLayout_2, QT_TR_NOOP("Print")), &QPushButton::clicked, this,
            &TaTemplatesEditorWindow::slotPrintReport);

    ZuAppSettings::beginGroupAbsolute(kEditorGeometryGroup);
    const QByteArray geometry = ZuAppSettings::value(kEditorGeometryKey).toByteArray();
    ZuAppSettings::endGroup();
    // A null array means that no geometry was ever stored, and the window keeps its default
    // placement.
    if (!geometry.isNull())
        restoreGeometry(geometry);

    m_pageView = new TaReportPagedView(m_form->mainFrame);
    m_pageView->setObjectName(QStringLiteral("reportPagesFrame"));
    QSizePolicy stretched(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The stretch lets the page view take the spare height of the main frame.
    stretched.setVerticalStretch(1);
    m_pageView->setSizePolicy(stretched);
    m_pageView->setFrameShape(QFrame::NoFrame);
    m_pageView->setFrameShadow(QFrame::Raised);
    m_form->verticalLayout_2->addWidget(m_pageView);

    // Applied after the stored geometry, so a width saved earlier cannot win over the fixed one.
    setFixedWidth(kFixedWidth);

    m_toolsList = new TaEditorToolsList;
    // The model gets no widget parent, so the widgets it makes start without one. It has no
    // QObject parent either; destroyTemplate deletes it.
    m_model = new TaTemplateModel(nullptr, dataSource);
    // Needed before a block is added or a file loaded: without the list the model knows no node
    // type.
    m_model->setToolsList(m_toolsList);

    // Uses the page view, the model and the tools list, so all three must exist by now.
    buildSidePanel();
    connect(m_pageView, &TaReportPagedView::signalSelectionChanged, this,
            &TaTemplatesEditorWindow::slotEditorSelectionChanged);
    // The model announces changes only: the empty template it starts with is titled here.
    slotTemplateStatusChanged(m_model->templatePath(), m_model->isModified());
}

TaTemplatesEditorWindow::~TaTemplatesEditorWindow()
{
    // The nodes were built with factories from the tools list, so the model goes before the list.
    destroyTemplate();
    delete m_toolsList;
    delete m_form;
}

void TaTemplatesEditorWindow::destroyTemplate()
{
    // Makes a second call harmless, as the pointers are cleared below.
    if (!m_model)
        return;
    // The page view and the options pane show the model's nodes: they go first, and no signal of
    // the model may reach a half-destroyed window.
    disconnect(m_model, nullptr, this, nullptr);
    // A selection change sent while the view is being destroyed would otherwise rebuild the
    // options pane.
    disconnect(m_pageView, nullptr, this, nullptr);
    delete m_pageView;
    m_pageView = nullptr;
    delete m_nodeOptionsFrame;
    m_nodeOptionsFrame = nullptr;
    delete m_model;
    m_model = nullptr;
}

// The text is expected to be marked with QT_TR_NOOP by the caller and is translated here. The
// button is returned so that the caller can connect it, and belongs to the widget that holds the
// layout.
QPushButton* TaTemplatesEditorWindow::addFileButton(QLayout* layout, const char* text)
{
    auto* button = new QPushButton(tr(text), layout->parentWidget());
    layout->addWidget(button);
    return button;
}

QPushButton* TaTemplatesEditorWindow::addSectionButton(QLayout* layout, const QString& iconPath)
{
    auto* button = new QPushButton(layout->parentWidget());
    button->setCheckable(true);
    button->setIcon(acss::createIcon(acss::ReportIcons, iconPath, kSectionIconSize));
    button->setIconSize(kSectionIconSize);
    layout->addWidget(button);
    return button;
}

void TaTemplatesEditorWindow::buildSidePanel()
{
    connect(m_model, &TaTemplateModel::signalTemplateStatusChanged, this,
            &TaTemplatesEditorWindow::slotTemplateStatusChanged);
    // The three section slots use buttons that are made further down, so the model must not
    // announce a section state before those exist.
    connect(m_model, &TaTemplateModel::signalHeaderStateChanged, this, &TaTemplatesEditorWindow::slotHeaderStateChanged);
    connect(m_model, &TaTemplateModel::signalFooterStateChanged, this, &TaTemplatesEditorWindow::slotFooterStateChanged);
    connect(m_model, &TaTemplateModel::signalPageNumberingStateChanged, this,
            &TaTemplatesEditorWindow::slotPageNumberingStateChanged);
    m_pageView->setModel(m_model);

    auto* scroll = new QScrollArea(m_form->sideFrame);
    // The contents follow the width of the scroll area, which is why the horizontal scroll bar can
    // stay off.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contents = new QFrame;
    contents->setObjectName(QStringLiteral("sideScrollContents"));
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(9, 9, 9, 9);
    contentsLayout->setSpacing(0);
    // Keeps the frames together at the top when the panel is taller than its contents.
    contentsLayout->setAlignment(Qt::AlignTop);
    scroll->setWidget(contents);
    // Relies on the side frame having a layout already; the scroll area becomes its child here.
    m_form->sideFrame->layout()->addWidget(scroll);

    auto* toolsFrame = new QFrame(contents);
    toolsFrame->setObjectName(QStringLiteral("toolsFrame"));
    toolsFrame->setFrameShape(QFrame::NoFrame);
    auto* toolsLayout = new QVBoxLayout(toolsFrame);
    toolsLayout->setSpacing(9);
    auto* sideHeader = new QLabel(tr("Add block"), toolsFrame);
    sideHeader->setObjectName(QStringLiteral("sideHeader"));
    sideHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sideHeader->setMinimumHeight(20);
    QFont large = sideHeader->font();
    large.setPixelSize(26);
    sideHeader->setFont(large);
    toolsLayout->addWidget(sideHeader);
    contentsLayout->addWidget(toolsFrame);
    // Handed over once the frame has its layout and heading.
    m_toolsList->setToolsFrame(toolsFrame);

    auto* pageControls = new QFrame(contents);
    pageControls->setObjectName(QStringLiteral("pageControlsFrame"));
    pageControls->setFrameShape(QFrame::NoFrame);
    auto* controlsLayout = new QHBoxLayout(pageControls);
    controlsLayout->setSpacing(12);
    controlsLayout->setAlignment(Qt::AlignLeft);
    m_headerButton = addSectionButton(controlsLayout, QStringLiteral("Icons/IconHeader.svg"));
    m_footerButton = addSectionButton(controlsLayout, QStringLiteral("Icons/IconFooter.svg"));
    m_pageNumberButton = addSectionButton(controlsLayout, QStringLiteral("Icons/IconPageNumber.svg"));
    // Connected to clicked, not toggled: setChecked in the state slots emits toggled but not
    // clicked, so a state coming from the model does not run back into it.
    connect(m_headerButton, &QPushButton::clicked, this, &TaTemplatesEditorWindow::slotHeaderButtonClicked);
    connect(m_footerButton, &QPushButton::clicked, this, &TaTemplatesEditorWindow::slotFooterButtonClicked);
    connect(m_pageNumberButton, &QPushButton::clicked, this, &TaTemplatesEditorWindow::slotPageNumberButtonClicked);
    contentsLayout->addWidget(pageControls);

    m_nodeOptionsFrame = new QFrame(contents);
    m_nodeOptionsFrame->setObjectName(QStringLiteral("nodeOptionsFrame"));
    m_nodeOptionsFrame->setFrameShape(QFrame::NoFrame);
    // The layout is required: slotEditorSelectionChanged empties and refills it without checking
    // for null.
    auto* optionsLayout = new QVBoxLayout(m_nodeOptionsFrame);
    optionsLayout->setSpacing(0);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->addWidget(m_nodeOptionsFrame);
}

bool TaTemplatesEditorWindow::newTemplate()
{
    // Drops unsaved changes without asking; slotNewTemplate is the way that asks first. The same
    // holds for loadTemplate and slotOpenTemplate.
    return m_model->newTemplate();
}

bool TaTemplatesEditorWindow::loadTemplate(const QString& path)
{
    return m_model->loadTemplate(path);
}

// True means that the caller may replace the template: it was unmodified, the operator declined to
// save, or the save succeeded.
bool TaTemplatesEditorWindow::maybeSave()
{
    if (!m_model->isModified())
        return true;
    QMessageBox box(QMessageBox::Question, QString(), tr("The template is modified, do you want to save it first?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // With Yes, a cancelled file dialog or a failed write gives false, so the unsaved work stays
    // open.
    if (box.exec() == QMessageBox::Yes)
        return slotSaveTemplate();
    return true;
}

void TaTemplatesEditorWindow::slotNewTemplate()
{
    if (maybeSave())
        m_model->newTemplate();
}

void TaTemplatesEditorWindow::slotOpenTemplate()
{
    if (!maybeSave())
        return;
    // The dialog returns a list, of which only the first file is opened.
    const QStringList files =
        TaFileDialog::getOpenFileNames(this, tr("Choose file to open"), templatesPath(), templateFileFilter());
    if (files.isEmpty())
        return;
    // Remembered before the load, so the next dialog starts in this folder even when the file is
    // refused.
    setTemplatesPath(QFileInfo(files.first()).absolutePath());
    m_model->loadTemplate(files.first());
}

QString TaTemplatesEditorWindow::chooseTemplateFile()
{
    const QString file = TaFileDialog::getSaveFileName(this, tr("Choose file to save"), templatesPath(),
                                                       templateFileFilter(), templateFileSuffix());
    // A cancelled dialog gives an empty name and leaves the remembered folder alone.
    if (!file.isEmpty())
        setTemplatesPath(QFileInfo(file).absolutePath());
    return file;
}

bool TaTemplatesEditorWindow::slotSaveTemplate()
{
    QString path = m_model->templatePath();
    // Only a template without a file asks for a name; otherwise the known file is written
    // directly.
    if (path.isEmpty())
        path = chooseTemplateFile();
    if (path.isEmpty())
        return false;
    return m_model->saveTemplate(path);
}

void TaTemplatesEditorWindow::slotSaveTemplateAs()
{
    const QString path = chooseTemplateFile();
    // On success the model adopts the new path, so a later Save writes to this file; on failure it
    // keeps the old one.
    if (!path.isEmpty())
        m_model->saveTemplate(path);
}

void TaTemplatesEditorWindow::slotPrintReport()
{
    const QString file = TaFileDialog::getSaveFileName(this, tr("Choose file to print to"), pdfPath(),
                                                       tr("Pdf file (*.pdf)"), QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    setPdfPath(QFileInfo(file).absolutePath());
    // showEvent has activated the context of a visible window already. A hidden one is activated
    // here and deactivated below, which keeps the calls paired.
    if (!m_shown)
        m_model->activateContext();
    if (!m_model->printReport(file)) {
        QMessageBox box(QMessageBox::Critical, tr("Save failed"), tr("Cannot write to file %1").arg(ZuDisplayText::path(file)),
                        QMessageBox::Ok, this);
        box.exec();
    }
    // Sent to a visible editor although no node was added or removed, so that the listeners
    // refresh after the print.
    if (m_shown)
        m_model->notifyListChanged();
    else
        m_model->deactivateContext();
}

void TaTemplatesEditorWindow::slotTemplateStatusChanged(QString aPath, bool aModified)
{
    // With the base title "Editor", a new template that was edited reads "Editor - *[new]"; a
    // saved one shows its path without the star.
    QString title = m_title + QStringLiteral(" - ");
    if (aModified)
        title += QLatin1Char('*');
    title += aPath.isEmpty() ? tr("[new]") : aPath;
    setWindowTitle(title);
    m_form->topBar->setTitle(title);
}

void TaTemplatesEditorWindow::slotEditorSelectionChanged(TaBaseDisplayWidget* aSelectedWidget)
{
    QLayout* layout = m_nodeOptionsFrame->layout();
    // takeAt hands over the item, and deleting an item does not delete its widget, so both are
    // deleted. This happens at once, so an options widget must not cause a selection change from
    // inside its own handler.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!aSelectedWidget)
        return;
    // A null result leaves the pane empty, as does a null selection.
    if (TaBaseOptionsWidget* options = aSelectedWidget->createOptionsWidget(m_nodeOptionsFrame, true))
        layout->addWidget(options);
}

void TaTemplatesEditorWindow::slotHeaderButtonClicked(bool aChecked)
{
    // The button has already changed its own look; the model's signal then sets the same state
    // again, which has no further effect.
    m_model->setHeaderEnabled(aChecked);
}

void TaTemplatesEditorWindow::slotFooterButtonClicked(bool aChecked)
{
    m_model->setFooterEnabled(aChecked);
}

void TaTemplatesEditorWindow::slotPageNumberButtonClicked(bool aChecked)
{
    m_model->setPageNumberingEnabled(aChecked);
}

void TaTemplatesEditorWindow::slotHeaderStateChanged(bool aEnabled)
{
    // Also runs after a load or a new template, where no click has moved the button.
    m_headerButton->setChecked(aEnabled);
}

void TaTemplatesEditorWindow::slotFooterStateChanged(bool aEnabled)
{
    m_footerButton->setChecked(aEnabled);
}

void TaTemplatesEditorWindow::slotPageNumberingStateChanged(bool aEnabled)
{
    m_pageNumberButton->setChecked(aEnabled);
}

void TaTemplatesEditorWindow::closeEvent(QCloseEvent* event)
{
    // Stored before the question, so the geometry is kept even if the operator then decides not to
    // close.
    ZuAppSettings::beginGroupAbsolute(kEditorGeometryGroup);
    ZuAppSettings::setValue(kEditorGeometryKey, saveGeometry());
    ZuAppSettings::endGroup();
    if (m_model->isModified()) {
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
        // Without this flag the operator can only save or discard, though a save that fails still
        // keeps the window open.
        if (m_closeCancelEnabled)
            buttons |= QMessageBox::Cancel;
        QMessageBox box(QMessageBox::Question, tr("Are you sure?"),
                        tr("The template is modified, do you want to save it first?"), buttons, this);
        const int answer = box.exec();
        // No closes at once, Yes closes only after a successful save, and Cancel leaves the window
        // open.
        const bool closes = answer == QMessageBox::No || (answer == QMessageBox::Yes && slotSaveTemplate());
        if (!closes) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Not sent for a refused close. Listeners run before Qt hides the window, so for a visible
    // editor the context is still active.
    emit editorClosed();
}

void TaTemplatesEditorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Paired with the deactivation in hideEvent; the data source counts both, so neither may be
    // dropped alone.
    m_model->activateContext();
    m_shown = true;
    m_frame.keepTopOnScreen();
}

void TaTemplatesEditorWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // From here on slotPrintReport has to activate the context itself.
    m_shown = false;
    m_model->deactivateContext();
}

void TaTemplatesEditorWindow::mousePressEvent(QMouseEvent* event)
{
    QMainWindow::mousePressEvent(event);
    // The frame sees the press, the moves and the release, each after the base class has handled
    // it; a drag needs all three to be passed on.
    m_frame.mousePressed(event);
}

void TaTemplatesEditorWindow::mouseMoveEvent(QMouseEvent* event)
{
    QMainWindow::mouseMoveEvent(event);
    m_frame.mouseMoved(event);
}

void TaTemplatesEditorWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QMainWindow::mouseReleaseEvent(event);
    m_frame.mouseReleased();
}

void TaTemplatesEditorWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Runs after the base class has handled the new size.
    m_frame.keepBottomOnScreen();
}
