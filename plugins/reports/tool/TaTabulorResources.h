#pragma once

// Makes the plug-in's resources available under ":/tabulor/": the translation files and the
// panel's icons ("Icons/<name>-normal.svg"; the style's own icons win).
void initTabulorResources();
