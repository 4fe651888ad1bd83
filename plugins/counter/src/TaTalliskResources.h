#pragma once

// Makes the plug-in's resources available under ":/counter/": the translation files, the tool
// icon "counter-normal.svg" and the cursor "countMarkCursor.svg" (the style's own icons win).
void initTalliskResources();
