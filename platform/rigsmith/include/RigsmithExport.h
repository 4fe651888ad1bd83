/*
 * Marks classes as exported while building the library, imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(RIGSMITH_LIBRARY)
#define RIGSMITH_EXPORT Q_DECL_EXPORT
#else
#define RIGSMITH_EXPORT Q_DECL_IMPORT
#endif
