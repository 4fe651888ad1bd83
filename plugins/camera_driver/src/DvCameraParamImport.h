#pragma once

#include "DeviceParamDescr.h"

#include <QList>
#include <QVariant>

class ZuPipelineNode;

// Reads the parameters that the server's camera node describes into what the network camera
// registers for its device. The driver's own identity (type name, serial number), the live
// resolution (registered by the streaming set-up), the frame-rate limit (kept locally, sent to
// the stream writer) and ids of 49 or more are not taken. The state (4) is registered as the
// server describes it but starts at 0: it is the driver's own account of what it runs.
namespace DvCameraParamImport {

// How a parameter is registered: a valid minimum wins over named values, named values over a
// plain description.
enum class Form { Plain, MinMax, NamedValues };

struct Entry
{
    int id = -1;
    QString name;
    int valueType = QVariant::Invalid;
    QVariant defaultValue;
    Form form = Form::Plain;
    DeviceParamDescr::MinMax minMax;
    DeviceParamDescr::NamedValues namedValues;
    // The server's current value; set only when valid.
    QVariant value;
    // The capabilities (3) are not registered again: only their value is taken, with the bit of
    // a camera behind a camera server added.
    bool valueOnly = false;
};

// The entries in the order the node lists its parameter ids.
QList<Entry> read(ZuPipelineNode& cameraNode);

} // namespace DvCameraParamImport
