#include "TaReportPrinter.h"

#include "TaBaseEditorNodeFactory.h"
#include "TaNodeWrapperWidget.h"
#include "TaReportBlockStacker.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportProxyWidgetItem.h"
#include "TaTemplateModel.h"
#include "ZuAppStatus.h"
#include "ZuAtomicFile.h"

#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

namespace {

const QString kPrintSource = QStringLiteral("TaReportPrinter::print");
const QString kLayoutSource = QStringLiteral("TaReportPrinter::layout");

enum StatusCode { FileNotOpened = 1, PaintingNotStarted = 2, FileNotWritten = 3, BlockOverflows = 4 };

QString nodeTypeOf(const TaReportNode* node)
{
    return node && node->factory() ? node->factory()->name() : QString();
}

void logOverflow(const TaReportNode* node, qreal height, const QRect& content)
{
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
    qDeleteAll(m_scenes);
}

QRect TaReportPrinter::pdfTargetRect()
{
    return QRect(QPoint(0, 0), QPageSize(QPageSize::A4).sizePixels(kResolutionDpi));
}

QRect TaReportPrinter::newPage()
{
    auto* scene = new QGraphicsScene;
    m_scenes.append(scene);
    auto* page = new TaReportPage(m_model, m_pages.size(), true);
    m_pages.append(page);
    scene->addItem(page);
    scene->setSceneRect(page->pageRect());
    return page->contentRect();
}

void TaReportPrinter::layout()
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    TaReportBlockStacker stacker(newPage(), [this](int) { return newPage(); });
    for (int n = 0; n < m_model->nodeCount(); ++n) {
        TaReportNode* node = m_model->nodeAt(n);
        const int parts = node->widgetCount();
        for (int k = 0; k < parts; ++k) {
            TaNodeWrapperWidget* wrapper = node->createWrapperWidget(k);
            if (!wrapper)
                continue;
            wrapper->updateSize();
            auto* item = new TaReportProxyWidgetItem;
            item->setWidget(wrapper);
            item->setNode(node);
            item->setDisplayWidget(node->displayWidget());
            const qreal height = item->boundingRect().height();
            if (stacker.place(item, height, TaReportPage::kBlockGap))
                logOverflow(node, height, stacker.content());
            m_scenes.last()->addItem(item);
        }
    }
    for (TaReportPage* page : qAsConst(m_pages))
        page->setPageCount(m_pages.size());
}

void TaReportPrinter::renderPage(int index, QPainter* painter, const QRectF& target) const
{
    m_scenes.at(index)->render(painter, target, QRectF(m_pages.at(index)->pageRect()), Qt::KeepAspectRatio);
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
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));

    layout();

    QPainter painter;
    if (!painter.begin(&writer)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, PaintingNotStarted,
                               QStringLiteral("Cannot paint the report %1").arg(pdfPath), kPrintSource);
        return false;
    }
    const QRect target(QPoint(0, 0), writer.pageLayout().pageSize().sizePixels(kResolutionDpi));
    for (int i = 0; i < m_scenes.size(); ++i) {
        if (i > 0)
            writer.newPage();
        renderPage(i, &painter, target);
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
