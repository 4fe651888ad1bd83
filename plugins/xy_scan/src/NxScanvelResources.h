#pragma once

// Registers the XY scan's resources (":/scanvel/": translations and the tool icon); the static core
// needs this once before its first panel.
void initScanvelResources();
