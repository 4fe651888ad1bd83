#pragma once

#include "TaBaseDisplayWidget.h"

#include <QLabel>

// The page number of one report page: "k" when built, "k/N" once the number of pages is known.
class TaPageCountWidget : public QLabel, public TaBaseDisplayWidget
{
    Q_OBJECT

public:
    // pageIndex is 0-based.
    TaPageCountWidget(QWidget* parent, int pageIndex);
    ~TaPageCountWidget() override;

    const QString& displayName() const override;
    QWidget* widget(int index) override;
    // The page number has no options: null.
    TaBaseOptionsWidget* createOptionsWidget(QWidget* parent, bool showPlacementOptions) override;
    bool drawShown(QPainter* painter, const QSize& size) override;

    int pageIndex() const { return m_pageIndex; }
    // Shows "k" for another page.
    void setPageIndex(int pageIndex);
    void setPageCount(int count);
    // Shows "k/N" for another page, measured once; a page reused for every page of a print is
    // numbered so.
    void setPage(int pageIndex, int count);

private:
    int m_pageIndex;
};
