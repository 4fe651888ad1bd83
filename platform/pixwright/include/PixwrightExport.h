/*
 * Marks declarations as exported where PIXWRIGHT_LIBRARY is defined, as imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(PIXWRIGHT_LIBRARY)
#define PIXWRIGHT_EXPORT Q_DECL_EXPORT
#else
#define PIXWRIGHT_EXPORT Q_DECL_IMPORT
#endif
