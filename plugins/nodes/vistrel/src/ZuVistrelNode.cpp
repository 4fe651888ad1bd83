/*
 * Keeps the claim of the process's single display node in s_display, which the constructor takes
 * and the destructor gives back, and carries the parameter handling that does not depend on where
 * the window lives. A derived class calls addParameters() with the state its window is in; after
 * that, setControlData() passes the values of a client's message one by one to setNodeParameter().
 * For its own setter it has checkedParameter() to validate, fittedValue() to keep the window on
 * the screen, and notTaken() for the ids it does not handle.
 */
#include "ZuVistrelNode.h"

#include "DeviceParamDescr.h"
#include "ZuPipelineError.h"
#include "ZuVistrelWindowBounds.h"

const QUuid ZuVistrelNode::kClassId{QStringLiteral("{2D5ED8CE-E53A-47E2-95D3-367C1E555BAB}")};
const QRect ZuVistrelNode::kInitialGeometry(100, 100, 640, 480);

namespace {

// The one display node of the process (GUI thread).
ZuVistrelNode* s_display = nullptr;

} // namespace

ZuVistrelNode::ZuVistrelNode(const QString& source)
    : ZuPipelineNode(DisplayNode, Display, true, kClassId, classDescription())
{
    // A constructor that throws here never reaches this class's destructor, so the refused node
    // cannot clear the claim of the living one.
    if (s_display)
        throw ZuAppStatus(ZuAppStatus::Error, 0,
                          QStringLiteral("This process shows a display node already: it has one image editor"), source);
    setName(classDescription());
    s_display = this;
}

ZuVistrelNode::~ZuVistrelNode()
{
    if (s_display == this)
        s_display = nullptr;
}

void ZuVistrelNode::addParameters(WindowState window)
{
    const QRect& geometry = kInitialGeometry;
    addParam(std::make_shared<DeviceParamDescr>(ParamPosition, QStringLiteral("Position"), int(QMetaType::QPoint),
                                                geometry.topLeft(), 0));
    addParam(std::make_shared<DeviceParamDescr>(ParamSize, QStringLiteral("Size"), int(QMetaType::QPoint),
                                                QPoint(geometry.width(), geometry.height()), 0));
    addParam(std::make_shared<DeviceParamDescr>(ParamFullscreen, QStringLiteral("Fullscreen"), int(QMetaType::Bool),
                                                false, 0));
    addParam(std::make_shared<DeviceParamDescr>(ParamZoom, QStringLiteral("Zoom"), int(QMetaType::Double), 1.0,
                                                DeviceParamDescr::MinMax(0.0, 2.0), 0));
    // The range runs from the first to the last WindowState, so a state added after
    // WindowScreenEnded needs a new upper bound here.
    addParam(std::make_shared<DeviceParamDescr>(ParamWindow, QStringLiteral("Window"), int(QMetaType::Int),
                                                int(WindowOpening), DeviceParamDescr::MinMax(int(WindowOpening), int(WindowScreenEnded)),
                                                0));
    // Every parameter starts at its default. Window is then set to the state passed in, while its
    // default remains WindowOpening, so this order matters.
    for (const std::shared_ptr<DeviceParamDescr>& parameter : paramTable())
        parameter->setValueDirect(parameter->getDefault());
    paramTable().value(ParamWindow)->setValueDirect(int(window));
}

ZuAppStatus ZuVistrelNode::setControlData(const QJsonObject& message)
{
    const QString source = QStringLiteral("ZuVistrel::setControlData");
    QList<int> ids;
    QList<QVariant> values;
    const ZuAppStatus read = getParamsFromJson(message, ids, values);
    if (!read.isOk())
        return controlDataFailure(message, source, read);
    // Values are applied in the order of the message and the first error ends the loop without
    // undoing anything: if the second of three fails, the first stays in force and the third is
    // not tried. The failing status is passed on as the cause.
    for (int i = 0; i < ids.size(); ++i) {
        const ZuAppStatus status = setNodeParameter(ids.at(i), values.at(i));
        if (status.isError())
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Setting parameter failed."), source, status);
    }
    return ZuAppStatus();
}

QVariant ZuVistrelNode::fittedValue(int id, const QVariant& value, const QSize& windowSize, const QRect& screen)
{
    if (screen.isEmpty())
        return value;
    // The position depends on the window's present size as well as on the screen, so a message
    // that sets both gives different results depending on which comes first.
    if (id == ParamPosition)
        return ZuVistrelWindowBounds::position(value.toPoint(), windowSize, screen);
    if (id == ParamSize) {
        // Turned into a size for the fitting and back into a point, the type the parameter is
        // declared with.
        const QSize size = ZuVistrelWindowBounds::size(QSize(value.toPoint().x(), value.toPoint().y()), screen);
        return QPoint(size.width(), size.height());
    }
    return value;
}

std::shared_ptr<DeviceParamDescr> ZuVistrelNode::checkedParameter(const std::weak_ptr<DeviceParamDescr>& parameter,
                                                                  const QVariant& value, const QString& source,
                                                                  ZuAppStatus& status)
{
    // Locked once and returned as a shared pointer, so the descriptor stays alive while the caller
    // applies and stores the value.
    const std::shared_ptr<DeviceParamDescr> descriptor = parameter.lock();
    if (!descriptor) {
        status = ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Refused, QStringLiteral("No such parameter"), source);
        return nullptr;
    }
    status = descriptor->checkValue(value);
    // Only an error holds the descriptor back, so callers test the returned pointer and not the
    // status.
    return status.isError() ? nullptr : descriptor;
}

ZuAppStatus ZuVistrelNode::notTaken(const DeviceParamDescr& parameter, const QString& source)
{
    if (parameter.getId() == ParamWindow)
        return ZuAppStatus(ZuAppStatus::Error, 0,
                           QStringLiteral("Parameter '%1' is reported by the node and cannot be set.")
                               .arg(parameter.getName()),
                           source);
    return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Parameter '%1' not known.").arg(parameter.getName()),
                       source);
}
