/*
 * Marks symbols as exported when BASALT_LIBRARY is defined, otherwise as imported.
 */
#pragma once

#include <QtGlobal>

#if defined(BASALT_LIBRARY)
#define BASALT_EXPORT Q_DECL_EXPORT
#else
#define BASALT_EXPORT Q_DECL_IMPORT
#endif
