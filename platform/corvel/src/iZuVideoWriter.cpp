/*
 * Defines the video writer's destructor, which does no work of its own.
 */
#include "iZuVideoWriter.h"

iZuVideoWriter::~iZuVideoWriter() = default;
