#pragma once

// Codes of the ZuAppStatus values that the pipeline's network layer returns, so that callers can
// tell a time-out from a lost connection without reading message texts.
namespace ZuPipelineError {
enum Code : int {
    None = 0,
    // Input that breaks the protocol: wrong magic or version, bad field, unreadable JSON.
    Malformed = 1,
    // A size, count or depth above its limit; refused before anything was allocated.
    TooLarge = 2,
    // No reply, connection or data within the allowed time.
    Timeout = 3,
    // The connection ended while something was still expected from it.
    Disconnected = 4,
    // An operation that needs a connection was called without one.
    NotConnected = 5,
    // The peer or the request is not allowed.
    Refused = 6,
    // The operating system refused a socket operation.
    Socket = 7,
    // A value or codec that this side cannot carry.
    Unsupported = 8,
    // A bounded queue is full.
    Busy = 9,
    // A wait for the outcome ended before the outcome came (the program is closing and left its
    // event loops); the request was withdrawn.
    Interrupted = 10,
    // A node that shows a window was asked of a server that has no screen to show it on.
    NoScreen = 11,
};
} // namespace ZuPipelineError
