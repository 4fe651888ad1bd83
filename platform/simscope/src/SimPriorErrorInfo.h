#pragma once

#include <QString>

// The description of the last failed automation call, kept per thread as the automation server
// keeps it, for GetErrorInfo.
namespace prior::detail {

void setErrorInfo(const QString& description);
QString errorInfo();

} // namespace prior::detail
