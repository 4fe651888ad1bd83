/*
 * Puts a red rectangle into the editor as its child item, shifts it on request and removes it at
 * the end.
 */
#include "TaCalibrationMarker.h"

#include "ZuGsEditor.h"

#include <QGraphicsRectItem>
#include <QPen>

TaCalibrationMarker::TaCalibrationMarker(const QRect& area) : m_editor(ZuGsEditor::getInstance())
{
    m_item = new QGraphicsRectItem(QRectF(QPointF(area.topLeft()), QSizeF(area.size())), m_editor);
    m_item->setPen(QPen(QBrush(QColor(QStringLiteral("red")), Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    m_item->setVisible(true);
}

TaCalibrationMarker::~TaCalibrationMarker()
{
    if (m_editor)
        delete m_item;
}

void TaCalibrationMarker::moveBy(const QSize& shift)
{
    // Shifts add up: 10 and then 5 to the right end 15 from the start.
    if (m_editor)
        m_item->moveBy(shift.width(), shift.height());
}
