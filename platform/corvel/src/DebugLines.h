#pragma once

namespace DebugLines {

// Lets the lines of zuDebugLines through when debug is set, else leaves them to Qt's logging
// rules (which keep them back unless they name the category); ZuAppSettings::initialize calls it
// with the program's debug flag, which may change at a later initialize.
void followDebugFlag(bool debug);

} // namespace DebugLines
