/*
 * Stacks the blocks of a template on pages and draws these as scenes or into an A4 PDF. layout()
 * runs first: it obtains wrapper widgets, measures every part and records where it goes;
 * makeParts() later turns the records of one page into drawable items. Widgets are shared between
 * parts, and between blocks of a type where possible, so a widget's content is valid only until
 * the next part is filled. print() calls layout() itself, while buildPage() and renderPage() use
 * what it has recorded.
 */
#include "TaReportPrinter.h"

#include "TaBaseDisplayWidget.h"
#include "TaBaseEditorNodeFactory.h"
#include "TaNodeWrapperWidget.h"
#include "TaReportBlockStacker.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportPrintedPart.h"
#include "TaReportProxyWidgetItem.h"
#include "TaTemplateModel.h"
#include "ZuAppStatus.h"
#include "ZuAtomicFile.h"

#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <QtMath>
#include <algorithm>

namespace {

const QString kPrintSource = QStringLiteral("TaReportPrinter::print");
const QString kLayoutSource = QStringLiteral("TaReportPrinter::layout");

enum StatusCode { FileNotOpened = 1, PaintingNotStarted = 2, FileNotWritten = 3, BlockOverflows = 4 };

QString nodeTypeOf(const TaReportNode* node)
{
    return node && node->factory() ? node->factory()->name() : QString();
}

// Where QGraphicsScene::render puts source into target keeping its proportions.
QTransform sceneToTarget(const QRectF& source, const QRectF& target)
{
    // The smaller ratio wins, so the whole source fits: 800 by 1000 into 1600 by 2200 gives min(2,
    // 2.2) = 2 and leaves 200 free at the bottom. QTransform applies the left factor of a product
    // first: move to the origin, scale, move to the target's corner.
    const qreal ratio = qMin(target.width() / source.width(), target.height() / source.height());
    return QTransform::fromTranslate(-source.left(), -source.top()) * QTransform::fromScale(ratio, ratio)
           * QTransform::fromTranslate(target.left(), target.top());
}

void logOverflow(const TaReportNode* node, qreal height, const QRect& content)
{
    // The height is rounded up, so that 1000.2 against a limit of 1000 is logged as 1001 and not
    // as an equal number.
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Warning, BlockOverflows,
                           QStringLiteral("A block of type \"%1\" is %2 high, taller than the %3 of a page's content "
                                          "area: only one page of it is printed")
                               .arg(nodeTypeOf(node))
                               .arg(qCeil(height))
                               .arg(content.height()),
                           kLayoutSource);
}

} // namespace

TaReportPrinter::TaReportPrinter(TaTemplateModel* model)
    : m_model(model)
{
}

TaReportPrinter::~TaReportPrinter()
{
    // A shared wrapper has one entry here, however many placements refer to it, so it is deleted
    // once.
    for (const Wrapper& wrapper : m_wrappers)
        delete wrapper.widget.data();
}

QRect TaReportPrinter::pdfTargetRect()
{
    return QRect(QPoint(0, 0), QPageSize(QPageSize::A4).sizePixels(kResolutionDpi));
}

void TaReportPrinter::layout()
{
    // Later calls keep the first result: changes made to the model after it are not laid out by
    // this printer.
    if (m_laidOut)
        return;
    m_laidOut = true;
    // Every print-mode page has the same header and footer at the same place.
    m_content = TaReportPage(m_model, 0, true).contentRect();
    // The stacker asks for the area of a page by its index, and the page count follows: index 2
    // makes three pages.
    TaReportBlockStacker stacker(m_content, [this](int index) {
        m_pageCount = index + 1;
        return m_content;
    });
    for (int n = 0; n < m_model->nodeCount(); ++n) {
        TaReportNode* node = m_model->nodeAt(n);
        const int typeWrapper = sharedWrapperFor(node);
        // A type's wrapper exists only for displays with a single widget, so such a block has
        // exactly one part.
        const int parts = typeWrapper >= 0 ? 1 : node->widgetCount();
        int shared = typeWrapper;
        // Each part takes the first choice that works: the type's wrapper, the block's wrapper
        // refilled, or a new one. In a table of three parts, part 0 makes a wrapper and parts 1
        // and 2 refill it; if a refill is refused, the part gets a new wrapper, which the
        // following parts then try.
        for (int k = 0; k < parts; ++k) {
            int wrapper = -1;
            if (typeWrapper >= 0) {
                wrapper = typeWrapper;
            } else if (shared >= 0 && node->displayWidget()
                && node->displayWidget()->refillPart(m_wrappers[shared].widget->contentWidget(), k)) {
                wrapper = shared;
            } else if (TaNodeWrapperWidget* made = node->createWrapperWidget(k)) {
                wrapper = int(m_wrappers.size());
                m_wrappers.push_back({made, 0});
                if (parts > 1)
                    shared = wrapper;
            } else {
                // A part without a wrapper gets no placement and takes no room on the page.
                continue;
            }
            TaNodeWrapperWidget* widget = m_wrappers[wrapper].widget;
            // The height has to be read now, while the wrapper shows this part; the next turn may
            // refill it.
            widget->updateSize();
            const qreal height = widget->height();
            const TaReportBlockStacker::Spot spot = stacker.place(height, TaReportPage::kBlockGap);
            if (spot.overflows)
                logOverflow(node, height, stacker.content());
            // makeParts() reads this count to tell whether a wrapper must be refilled before
            // drawing.
            ++m_wrappers[wrapper].uses;
            // Both lists grow together, so the same index gives a placement and its wrapper.
            // Placements must stay in page order for the binary search in makeParts().
            m_placements.append({node, k, stacker.pageIndex(), spot.pos, height});
            m_wrapperOf.append(wrapper);
        }
    }
}

// Returns the index of the wrapper that serves all blocks of the node's type, or -1 when this
// block needs wrappers of its own. On success the block is already shown in it, ready to be
// measured. The outcome of a type's first block is remembered, -1 included, so a type that fails
// then is not tried again.
int TaReportPrinter::sharedWrapperFor(TaReportNode* node)
{
    TaBaseEditorNodeFactory* type = node->factory();
    if (!type)
        return -1;
    const auto known = m_typeWrappers.find(type);
    if (known != m_typeWrappers.end()) {
        if (known->second < 0)
            return -1;
        const Wrapper& wrapper = m_wrappers[size_t(known->second)];
        // A refusal here concerns this block alone: the map keeps the index, and the next block of
        // the type may use the wrapper again.
        if (!wrapper.widget || !wrapper.widget->contentWidget() || !wrapper.typeDisplay->showConfig(node->config()))
            return -1;
        return known->second;
    }
    int index = -1;
    TaBaseDisplayWidget* display =
        type->displaysShowOtherBlocks() ? type->createDisplayWidget(nullptr, node->config()) : nullptr;
    if (display && display->widgetCount() == 1 && display->showConfig(node->config())) {
        if (TaNodeWrapperWidget* made = node->wrapWidget(display->widget(0))) {
            index = int(m_wrappers.size());
            m_wrappers.push_back({made, 0, display});
        }
    }
    // No wrapper has taken the display in this case, so it is deleted here; it may be null, which
    // delete accepts.
    if (index < 0)
        delete display;
    m_typeWrappers.emplace(type, index);
    return index;
}

std::unique_ptr<QGraphicsScene> TaReportPrinter::newPageScene(int index, TaReportPage** page) const
{
    auto scene = std::make_unique<QGraphicsScene>();
    // A page holds a few items, drawn once: an index of them would cost more than it saves.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    *page = new TaReportPage(m_model, index, true);
    // The scene owns the page from here on, so the pointer handed to the caller is valid only
    // while the scene lives.
    scene->addItem(*page);
    scene->setSceneRect((*page)->pageRect());
    (*page)->setPageCount(m_pageCount);
    return scene;
}

std::vector<std::unique_ptr<TaReportPrintedPart>> TaReportPrinter::makeParts(int index) const
{
    std::vector<std::unique_ptr<TaReportPrintedPart>> parts;
    // With placements on pages 0, 0, 1, 1, 2 and index 1, the search finds the third one and the
    // loop stops at the fifth.
    const auto first = std::lower_bound(m_placements.cbegin(), m_placements.cend(), index,
                                        [](const Placement& placement, int page) { return placement.page < page; });
    for (auto it = first; it != m_placements.cend() && it->page == index; ++it) {
        const Wrapper& wrapper = m_wrappers[size_t(m_wrapperOf[int(it - m_placements.cbegin())])];
        if (!wrapper.widget)
            continue;
        using Filling = TaReportPrintedPart::Filling;
        // The type's display is checked first: its wrapper may have many uses too, but needs
        // another block shown, not another part.
        const Filling filling = wrapper.typeDisplay ? Filling::ShowBlock
                                : wrapper.uses > 1  ? Filling::RefillPart
                                                    : Filling::AsMade;
        auto item = std::make_unique<TaReportPrintedPart>(it->node, it->part, wrapper.widget, filling,
                                                          wrapper.typeDisplay,
                                                          QSizeF(wrapper.widget->width(), it->height));
        item->setPos(it->pos);
        parts.push_back(std::move(item));
    }
    return parts;
}

void TaReportPrinter::placeParts(QGraphicsScene* scene, int index) const
{
    // The scene takes ownership of the item, hence the release.
    for (std::unique_ptr<TaReportPrintedPart>& part : makeParts(index))
        scene->addItem(part.release());
}

std::unique_ptr<QGraphicsScene> TaReportPrinter::buildPage(int index) const
{
    // An index out of range gives null, and renderPage() then leaves the painter untouched.
    if (index < 0 || index >= m_pageCount)
        return nullptr;
    TaReportPage* page = nullptr;
    std::unique_ptr<QGraphicsScene> scene = newPageScene(index, &page);
    placeParts(scene.get(), index);
    return scene;
}

void TaReportPrinter::renderPage(int index, QPainter* painter, const QRectF& target) const
{
    const std::unique_ptr<QGraphicsScene> scene = buildPage(index);
    if (scene)
        scene->render(painter, target, scene->sceneRect(), Qt::KeepAspectRatio);
}

bool TaReportPrinter::print(const QString& pdfPath)
{
    ZuAtomicFile file(pdfPath);
    if (!file.open()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, FileNotOpened,
                               QStringLiteral("Cannot write the report %1: %2").arg(pdfPath, file.errorString()),
                               kPrintSource);
        return false;
    }
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setResolution(kResolutionDpi);
    // Without margins the painter's origin is the corner of the sheet, which the target rectangle
    // below relies on.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));

    // Layout waits until the file is open, so a path that cannot be written costs no widgets.
    layout();

    // Declared after the writer and the file, the painter is destroyed before them on every
    // return.
    QPainter painter;
    if (!painter.begin(&writer)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, PaintingNotStarted,
                               QStringLiteral("Cannot paint the report %1").arg(pdfPath), kPrintSource);
        return false;
    }
    const QRect target(QPoint(0, 0), writer.pageLayout().pageSize().sizePixels(kResolutionDpi));
    // One page for all: header, footer and page number are made and measured once.
    TaReportPage* page = nullptr;
    const std::unique_ptr<QGraphicsScene> sheet = newPageScene(0, &page);
    const QTransform onPaper = sceneToTarget(sheet->sceneRect(), target);
    // Header, footer and page number are drawn by their displays, as the parts are.
    QVector<TaReportProxyWidgetItem*> sections;
    for (TaReportProxyWidgetItem* section : {page->headerItem(), page->footerItem(), page->pageNumberItem()}) {
        if (section && section->widget()) {
            section->hide();
            sections.append(section);
        }
    }
    for (int i = 0; i < m_pageCount; ++i) {
        // The writer starts with a page of its own, so three pages need only two calls.
        if (i > 0)
            writer.newPage();
        page->setPageNumber(i, m_pageCount);
        for (TaReportProxyWidgetItem* section : sections) {
            painter.save();
            // The transform replaces the former one instead of adding to it: the section's place
            // on the sheet first, then the scaling to paper.
            painter.setWorldTransform(section->sceneTransform() * onPaper);
            TaReportPrintedPart::drawWidgetOnPaper(&painter, section->widget(), section->displayWidget(),
                                                   section->widget()->rect());
            painter.restore();
        }
        // Not through a scene: its clip on the painter would reach the PDF mapped through another
        // item's transform and cut what the next item draws.
        for (const std::unique_ptr<TaReportPrintedPart>& part : makeParts(i)) {
            painter.save();
            painter.setWorldTransform(QTransform::fromTranslate(part->x(), part->y()) * onPaper);
            part->drawOnPaper(&painter);
            painter.restore();
        }
    }
    // The file takes the place of the old one only when the painter and every write succeeded.
    if (!painter.end() || !file.commit()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, FileNotWritten,
                               QStringLiteral("The report %1 was not written: %2").arg(pdfPath, file.errorString()),
                               kPrintSource);
        return false;
    }
    return true;
}
