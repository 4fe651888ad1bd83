/*
 * Marks symbols for export where PANELOQ_LIBRARY is defined, for import elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(PANELOQ_LIBRARY)
#define PANELOQ_EXPORT Q_DECL_EXPORT
#else
#define PANELOQ_EXPORT Q_DECL_IMPORT
#endif
