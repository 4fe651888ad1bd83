#include "TaPageCountWidget.h"

TaPageCountWidget::TaPageCountWidget(QWidget* parent, int pageIndex)
    : QLabel(parent)
    , m_pageIndex(pageIndex)
{
    m_signals = new TaBaseDisplayWidgetSignals;
    setObjectName(QStringLiteral("pageCount"));
    setStyleSheet(QStringLiteral("QLabel{color: black;}"));
    setText(QString::number(m_pageIndex + 1));
    adjustSize();
}

TaPageCountWidget::~TaPageCountWidget() = default;

const QString& TaPageCountWidget::displayName() const
{
    // Translated at first use, when the plug-in's translation is installed.
    static const QString name = tr("Page count");
    return name;
}

QWidget* TaPageCountWidget::widget(int /*index*/)
{
    return this;
}

TaBaseOptionsWidget* TaPageCountWidget::createOptionsWidget(QWidget* /*parent*/, bool /*showPlacementOptions*/)
{
    return nullptr;
}

void TaPageCountWidget::setPageCount(int count)
{
    setText(QStringLiteral("%1/%2").arg(m_pageIndex + 1).arg(count));
}
