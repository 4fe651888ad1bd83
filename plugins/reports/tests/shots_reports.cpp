// The report template pieces that have a face of their own before the editor exists: the
// add-link and add-image dialogs, a text block with its options pane, the title bar, the picture
// blocks' options panes, a printed page, the template editor empty and with each block type
// selected, the "Statistics tools" panel and its "Select Template File" dialog.
#include "TaCameraImageNodeCfg.h"
#include "TaCameraImageWidget.h"
#include "TaEditorToolsList.h"
#include "TaImageNodeCfg.h"
#include "TaImageNodeFactory.h"
#include "TaImageWidget.h"
#include "TaPageSectionsCfg.h"
#include "TaProgramLook.h"
#include "TaReportNode.h"
#include "TaReportKernelData.h"
#include "TaReportPagedView.h"
#include "TaReportPrinter.h"
#include "TaReportProxyWidgetItem.h"
#include "TaReportTemplatesEditor.h"
#include "TaTemplateModel.h"
#include "TaTextDocumentNodeFactory.h"
#include "TaAddImageDialog.h"
#include "TaAddLinkDialog.h"
#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"
#include "Tabulor.h"
#include "ZuAtomicFile.h"
#include "TaScreenshotSession.h"
#include "TaTemplateContext.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeWidget.h"
#include "TaWindowTitleBar.h"
#include "ZuAppSettings.h"
#include "support/ShotsLanguage.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSettings>
#include <QToolButton>


// Builds one piece after the other, fills it with sample content and has the session shoot it
// under a fixed name. Nearly everything lives on the stack until the end, so objects handed to
// others by address are declared before those that use them. Returns 2 when the session cannot
// start, otherwise the session's own exit code.
int main(int argc, char** argv)
{
    // Comes before the QApplication because Qt reads its display scaling settings when the
    // application object is created.
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("reports"), app.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Pelmora"), QStringLiteral("Orvanta"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    // The settings live in the session's data folder, so the pictures do not depend on what is set
    // on the machine.
    ZuAppSettings::setProfile(new QSettings(session.dataFolder() + QStringLiteral("/current.ini"), QSettings::IniFormat));
    // Before the first widget is built: texts translated during construction would otherwise stay
    // in the source language.
    installToolLanguage(session.language());
    session.applyProgramLook(QStringLiteral("light"));

    TaAddLinkDialog link;
    link.form().titleInput->setText(QStringLiteral("Sample sheet"));
    link.form().urlInput->setText(QStringLiteral("https://example.org/samples/42"));
    session.shoot(&link, QStringLiteral("add-link-dialog"));
    link.hide();

    // Caption and filter as the text block's options pane gives them.
    TaAddImageDialog image(nullptr,
                           QCoreApplication::translate("TaTextDocumentNodeOptionsWidget", "Choose image file"),
                           session.dataFolder(),
                           QCoreApplication::translate("TaTextDocumentNodeOptionsWidget",
                                                       "Image file(*.png *.jpg *.gif *.tif *.bmp)"));
    image.resize(900, 520);
    session.shoot(&image, QStringLiteral("add-image-dialog"));
    image.hide();

    // Declared ahead of the configurations that are given its address, so that it is destroyed
    // after them.
    TaTemplateContext context(nullptr);
    TaTextDocumentNodeCfg cfg(&context);
    cfg.setText(QStringLiteral("<h2>Inspection report</h2><p>Created ${CREATION_DATE_TEXT} at ${CREATION_TIME} "
                               "with ${PROGRAM_NAME} ${PROGRAM_VERSION}.</p><p align=\"center\"><b>Bold</b>, "
                               "<i>italic</i>, <u>underlined</u>, x<sup>2</sup> and H<sub>2</sub>O.</p>"));
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: white;"));
    auto* layout = new QHBoxLayout(&page);
    // The page owns the block as its parent. The configuration stays on the stack and was declared
    // before the page, so it outlives the block that uses it.
    auto* text = new TaTextDocumentNodeWidget(&page, &cfg);
    // Without the alignment the layout would stretch the block over the full height of the page.
    layout->addWidget(text, 0, Qt::AlignTop);
    session.shoot(&page, QStringLiteral("text-block"));

    QWidget side;
    side.resize(310, 320);
    auto* sideLayout = new QHBoxLayout(&side);
    sideLayout->addWidget(text->createOptionsWidget(&side, true));
    session.shoot(&side, QStringLiteral("text-options"));
    // The same page a second time, now that the block has an options pane. The order counts: the
    // first picture has to be taken before createOptionsWidget is called.
    session.shoot(&page, QStringLiteral("text-block-editing"));

    QWidget window;
    window.resize(700, 120);
    // A child on the stack must be declared after its parent. It is then destroyed first and
    // leaves the parent's list; the other way round the parent would delete an object it did not
    // allocate.
    TaWindowTitleBar bar(&window);
    bar.resize(700, 20);
    bar.setTargetWindow(&window);
    // The editor's own title for a new template, in the language shot.
    bar.setTitle(QCoreApplication::translate("TaReportTemplatesEditor", "Report template editor")
                 + QStringLiteral(" - ") + QCoreApplication::translate("TaTemplatesEditorWindow", "[new]"));
    session.shoot(&bar, QStringLiteral("title-bar"));
    bar.hide();

    // A picture block and the options panes of both picture blocks.
    QImage target(800, 600, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is converted to a pixmap below.
        QPainter painter(&target);
        // The radius of 400 reaches exactly to the left and right edges of the 800 wide image. The
        // corners are 500 from the centre, and beyond the radius the gradient goes on in its last
        // colour.
        QRadialGradient glow(400, 300, 400);
        glow.setColorAt(0, QColor(QStringLiteral("#ffc107")));
        glow.setColorAt(1, QColor(QStringLiteral("#0b3d6b")));
        painter.fillRect(target.rect(), glow);
    }
    TaImageNodeCfg imageCfg(&context);
    // The picture is handed over as a pixmap made in memory, so no image file has to be written
    // for it.
    imageCfg.setPicture(QPixmap::fromImage(target));
    imageCfg.setImagePath(QStringLiteral("/samples/target.png"));
    imageCfg.setWidthPercent(50);
    QWidget imagePage;
    imagePage.setStyleSheet(QStringLiteral("background: white;"));
    auto* imageLayout = new QHBoxLayout(&imagePage);
    auto* imageBlock = new TaImageWidget(&imagePage, &imageCfg);
    imageLayout->addWidget(imageBlock);
    // The height follows from the block's own size hint, so this has to come after the picture and
    // the width are set.
    imagePage.resize(760, imageBlock->sizeHint().height() + 20);
    session.shoot(&imagePage, QStringLiteral("image-block"));
    QWidget imageSide;
    imageSide.resize(310, 220);
    (new QHBoxLayout(&imageSide))->addWidget(imageBlock->createOptionsWidget(&imageSide, true));
    session.shoot(&imageSide, QStringLiteral("image-options"));
    TaCameraImageNodeCfg cameraCfg(&context);
    cameraCfg.setRotation(90);
    // Only the options pane of this block is shot, so the block itself needs neither a page nor a
    // parent.
    TaCameraImageWidget cameraBlock(nullptr, &cameraCfg);
    QWidget cameraSide;
    cameraSide.resize(310, 220);
    (new QHBoxLayout(&cameraSide))->addWidget(cameraBlock.createOptionsWidget(&cameraSide, true));
    session.shoot(&cameraSide, QStringLiteral("camera-image-options"));

    // The first page of a printed report, drawn as it goes onto the PDF page.
    TaTextDocumentNodeFactory textFactory;
    TaImageNodeFactory imageFactory;
    // Nodes are made by type name through this list, so both factories must be registered before
    // the first addNode call. It gets only their addresses, and they are declared before it to
    // outlive it.
    TaEditorToolsList tools;
    tools.registerFactory(&textFactory);
    tools.registerFactory(&imageFactory);
    TaTemplateModel model(nullptr, nullptr);
    model.setToolsList(&tools);
    model.header()->setText(QStringLiteral("<p><b>Inspection report</b> ${CREATION_DATE_ISO}</p>"));
    model.footer()->setText(QStringLiteral("<p>Simulated microscope, sample slide</p>"));
    model.setHeaderEnabled(true);
    model.setFooterEnabled(true);
    model.setPageNumberingEnabled(true);
    model.addNode(TaTextDocumentNodeFactory::typeName())->loadConfig(
        {{QStringLiteral("text"), QStringLiteral("<h2>Inspection of the sample slide</h2><p>Printed on "
                                                 "${CREATION_DATE_TEXT} with ${PROGRAM_NAME}.</p>")}});
    // The cast is unchecked and relies on the image factory giving its nodes a TaImageNodeCfg;
    // with another type name in the call it would no longer hold.
    static_cast<TaImageNodeCfg*>(model.addNode(TaImageNodeFactory::typeName())->config())
        ->setPicture(QPixmap::fromImage(target));
    TaReportPrinter printer(&model);
    // The content is divided into pages here, which has to happen before a page can be drawn by
    // its number, counted from 0.
    printer.layout();
    QImage printed(595, 842, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the paper has to be painted white first.
    printed.fill(Qt::white);
    {
        QPainter painter(&printed);
        printer.renderPage(0, &painter, QRectF(0, 0, 595, 842));
    }
    QLabel printedPage;
    printedPage.setPixmap(QPixmap::fromImage(printed));
    // Sized by its contents, a window is held to two thirds of the screen's height.
    printedPage.setFixedSize(printed.size());
    session.shoot(&printedPage, QStringLiteral("printed-page"));

    // The template editor: empty, then with a text block and an image block, the image selected.
    TaReportKernelData editorSource;
    TaReportTemplatesEditor editor(&editorSource, nullptr);
    editor.newTemplate();
    editor.show();
    session.settle(200);
    session.shoot(&editor, QStringLiteral("editor-empty"));
    editor.model()->addNode(TaTextDocumentNodeFactory::typeName());
    editor.model()->addNode(TaImageNodeFactory::typeName());
    // The blocks were added straight to the model, so the change is announced by hand, once for
    // both.
    editor.model()->notifyListChanged();
    session.settle(200);
    // Selects the way a user does, with a click on the page view. The point lies 60 to the right
    // of the block's left edge and halfway down: a block 300 high at (20, 500) is clicked at (80,
    // 650), converted from scene to view coordinates. The block list is read anew on each call
    // because every new template has other blocks.
    const auto selectLastBlock = [&editor] {
        // last() must not be called on an empty list. Without blocks nothing is clicked, and the
        // picture shows the editor with no selection.
        if (editor.pageView()->blockItems().isEmpty())
            return;
        QGraphicsWidget* last = editor.pageView()->blockItems().last();
        const QPoint at = editor.pageView()->mapFromScene(last->pos() + QPointF(60, last->size().height() / 2));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // Goes to the viewport, since that is the widget of a scroll area that receives the
            // mouse. sendEvent delivers at once and does not take the event over, so it may live
            // on the stack.
            QApplication::sendEvent(editor.pageView()->viewport(), &click);
        }
    };
    selectLastBlock();
    session.settle(200);
    session.shoot(&editor, QStringLiteral("editor-image-selected"));

    // Every other block type alone on a page, selected: the side panel shows its options pane.
    const QPair<QString, QString> selectedBlocks[] = {
        {QStringLiteral("Text Document"), QStringLiteral("editor-text-selected")},
        {QStringLiteral("Camera Image View"), QStringLiteral("editor-camera-image-selected")},
        {QStringLiteral("Measurement table"), QStringLiteral("editor-measurements-table-selected")},
        {QStringLiteral("Statistics Table"), QStringLiteral("editor-statistics-table-selected")},
        {QStringLiteral("MinMedMaxBox"), QStringLiteral("editor-min-median-max-box-selected")},
        {QStringLiteral("Trend"), QStringLiteral("editor-trend-selected")},
        {QStringLiteral("Counters"), QStringLiteral("editor-counter-pie-selected")},
    };
    for (const auto& block : selectedBlocks) {
        // A fresh template per round leaves the new block as the only one, so the last block is
        // the one to select. The first wait lets the block get its place before its position is
        // read for the click, the second lets the options pane appear.
        editor.newTemplate();
        editor.model()->addNode(block.first);
        editor.model()->notifyListChanged();
        session.settle(200);
        selectLastBlock();
        session.settle(200);
        session.shoot(&editor, block.second);
    }
    editor.hide();

    // The "Statistics tools" panel in the main window's tool area, with two recent templates.
    const QString templates = session.dataFolder() + QStringLiteral("/Templates");
    QDir().mkpath(templates);
    QStringList recent;
    for (const char* name : {"/Inspection.rtp", "/Particle sizes.rtp"}) {
        recent << templates + QLatin1String(name);
        // An empty JSON object is enough here: the files have to exist for the list of recent
        // templates, and their content is not shown.
        ZuAtomicFile::writeAtomically(recent.last(), "{}", QStringLiteral("shots_reports"));
    }
    // Written before the plugin is created, so that the paths are there when its panel is built.
    // The current template is also the first of the recent ones.
    ZuAppSettings::beginGroup(Tabulor::kSettingsGroup);
    ZuAppSettings::setValue(Tabulor::kTemplatePathsKey, recent);
    ZuAppSettings::setValue(Tabulor::kCurrentTemplateKey, recent.first());
    ZuAppSettings::endGroup();
    TaGuiMainWindowBase mainWindow;
    TaProgramLook::applyMainWindowFont(&mainWindow);
    Tabulor plugin;
    plugin.createTool(Tabulor::kToolName, &mainWindow, nullptr);
    // Animation is switched off before the tool is activated, so that the panel is not caught half
    // open.
    plugin.tool()->setAnimated(false);
    plugin.tool()->slotActivate(true);
    QWidget* toolPanel = plugin.panel()->parentWidget();
    // Climbs from the panel's parent to the first ancestor at least 150 wide, so that the picture
    // takes in the frame around the panel. It stops below the main window at the latest, which
    // would otherwise be shot as a whole.
    while (toolPanel->parentWidget() && toolPanel->parentWidget() != &mainWindow && toolPanel->width() < 150)
        toolPanel = toolPanel->parentWidget();
    mainWindow.resize(1280, 800);
    mainWindow.show();
    session.settle(300);
    session.shoot(toolPanel, QStringLiteral("tool-panel"));
    // The panel's browse button opens "Select Template File" in the folder of the current template.
    auto* browse = plugin.panel()->findChild<QToolButton*>(QStringLiteral("theBrowseButton"));
    if (browse)
        session.shootModal(QStringLiteral("select-template-file"), [browse] { browse->click(); });
    else
        session.fail(QStringLiteral("No browse button on the tool panel"));
    return session.exitCode();
}
