/*
 * Writes and reads the two drag payloads through one pair of templates, so both kinds share the
 * same layout and the same checks. Each public function only fixes the format, the marker and the
 * value type.
 */
#include "TaEditorDragPayload.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace TaEditorDragPayload {

namespace {

const QString kNodeTypeMarker = QStringLiteral("nodeType");
const QString kNodeIndexMarker = QStringLiteral("nodeIndex");
// Far above a marker and a node type name; a bigger payload is not one of ours.
constexpr int kMaxPayloadBytes = 64 * 1024;

// The argument type decides the bytes written, so writer and reader must name the same type. The
// position 7 as qint32 takes 26 bytes: 4 for the marker's length, 18 for its nine UTF-16
// characters and 4 for the number.
template <typename Value>
QMimeData* encode(const QString& format, const QString& marker, const Value& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << marker << value;
    auto* data = new QMimeData;
    data->setData(format, bytes);
    return data;
}

template <typename Value>
bool decode(const QMimeData* data, const QString& format, const QString& marker, Value& value)
{
    if (!data || !data->hasFormat(format))
        return false;
    const QByteArray bytes = data->data(format);
    // Checked before any parsing, so an oversized payload is never decoded.
    if (bytes.size() > kMaxPayloadBytes)
        return false;
    QDataStream stream(bytes);
    QString readMarker;
    stream >> readMarker;
    if (stream.status() != QDataStream::Ok || readMarker != marker)
        return false;
    Value readValue{};
    stream >> readValue;
    if (stream.status() != QDataStream::Ok)
        return false;
    // Assigned after the last check, so a refused payload leaves the caller's variable as it was.
    value = readValue;
    return true;
}

} // namespace

QString nodeTypeFormat()
{
    return QStringLiteral("application/x-TaEditorToolsListModeldatalist");
}

QString nodeIndexFormat()
{
    return QStringLiteral("application/x-meeditorpreviewlistmodeldatalist");
}

QMimeData* nodeTypeMimeData(const QString& nodeType)
{
    return encode(nodeTypeFormat(), kNodeTypeMarker, nodeType);
}

QMimeData* nodeIndexMimeData(qint32 nodeIndex)
{
    return encode(nodeIndexFormat(), kNodeIndexMarker, nodeIndex);
}

bool readNodeType(const QMimeData* data, QString& nodeType)
{
    return decode(data, nodeTypeFormat(), kNodeTypeMarker, nodeType);
}

bool readNodeIndex(const QMimeData* data, qint32& nodeIndex)
{
    return decode(data, nodeIndexFormat(), kNodeIndexMarker, nodeIndex);
}

} // namespace TaEditorDragPayload
