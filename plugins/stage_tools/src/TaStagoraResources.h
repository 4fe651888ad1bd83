#pragma once

// Makes the plug-in's resources available under ":/stagora/": the translation files and the
// stage tool's images (LEDs and stop icons).
void initStagoraResources();
