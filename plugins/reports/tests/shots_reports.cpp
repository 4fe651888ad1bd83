// The report template pieces that have a face of their own before the editor exists: the
// add-link and add-image dialogs, a text block with its options pane, and the title bar.
#include "QtAdvancedStylesheet.h"
#include "TaAddImageDialog.h"
#include "TaAddLinkDialog.h"
#include "TaScreenshotSession.h"
#include "TaTemplateContext.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeWidget.h"
#include "TaWindowTitleBar.h"
#include "ZuAppSettings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSettings>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("reports"), app.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Pelmora"), QStringLiteral("Orvanta"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(session.dataFolder() + QStringLiteral("/current.ini"), QSettings::IniFormat));
    acss::QtAdvancedStylesheet* style = acss::QtAdvancedStylesheet::getInstance();
    style->setStylesDirPath(QStringLiteral(ORVANTA_STYLES_DIR));
    style->setCurrentStyle(QStringLiteral("Windows"));
    style->updateStylesheet(true, true);

    TaAddLinkDialog link;
    link.form().titleInput->setText(QStringLiteral("Sample sheet"));
    link.form().urlInput->setText(QStringLiteral("https://example.org/samples/42"));
    session.shoot(&link, QStringLiteral("add-link-dialog"));
    link.hide();

    TaAddImageDialog image(nullptr, QStringLiteral("Choose image file"), session.dataFolder(),
                           QStringLiteral("Image file(*.png *.jpg *.gif *.tif *.bmp)"));
    image.resize(900, 520);
    session.shoot(&image, QStringLiteral("add-image-dialog"));
    image.hide();

    TaTemplateContext context(nullptr);
    TaTextDocumentNodeCfg cfg(&context);
    cfg.setText(QStringLiteral("<h2>Inspection report</h2><p>Created ${CREATION_DATE_TEXT} at ${CREATION_TIME} "
                               "with ${PROGRAM_NAME} ${PROGRAM_VERSION}.</p><p align=\"center\"><b>Bold</b>, "
                               "<i>italic</i>, <u>underlined</u>, x<sup>2</sup> and H<sub>2</sub>O.</p>"));
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: white;"));
    auto* layout = new QHBoxLayout(&page);
    auto* text = new TaTextDocumentNodeWidget(&page, &cfg);
    layout->addWidget(text, 0, Qt::AlignTop);
    session.shoot(&page, QStringLiteral("text-block"));

    QWidget side;
    side.resize(310, 320);
    auto* sideLayout = new QHBoxLayout(&side);
    sideLayout->addWidget(text->createOptionsWidget(&side, true));
    session.shoot(&side, QStringLiteral("text-options"));
    session.shoot(&page, QStringLiteral("text-block-editing"));

    QWidget window;
    window.resize(700, 120);
    TaWindowTitleBar bar(&window);
    bar.resize(700, 20);
    bar.setTargetWindow(&window);
    bar.setTitle(QStringLiteral("Report template editor - [new]"));
    session.shoot(&bar, QStringLiteral("title-bar"));
    return session.exitCode();
}
