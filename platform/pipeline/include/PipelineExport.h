/*
 * Exports the library's symbols while it is built and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(PIPELINE_LIBRARY)
#define PIPELINE_EXPORT Q_DECL_EXPORT
#else
#define PIPELINE_EXPORT Q_DECL_IMPORT
#endif
