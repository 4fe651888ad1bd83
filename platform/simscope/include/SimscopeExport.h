/*
 * Symbols are exported where SIMSCOPE_LIBRARY is defined and imported everywhere else.
 */
#pragma once

#include <QtGlobal>

#if defined(SIMSCOPE_LIBRARY)
#define SIMSCOPE_EXPORT Q_DECL_EXPORT
#else
#define SIMSCOPE_EXPORT Q_DECL_IMPORT
#endif
