#pragma once

#include <QtGlobal>

// The well-known ports of the pipeline network. Every transport class takes its port as an
// argument, so that tests can run on ephemeral ports; these are the defaults.
namespace ZuPipelinePorts {
// UDP: servers announce themselves, desktop programs listen.
constexpr quint16 Discovery = 45454;
// TCP: default control port of a server.
constexpr quint16 Control = 64200;
// TCP: the stream writer's port, to which stream readers attach.
constexpr quint16 Stream = 49681;
} // namespace ZuPipelinePorts
