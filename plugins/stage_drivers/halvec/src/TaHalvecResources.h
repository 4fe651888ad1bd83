#pragma once

// Makes the plug-in's translation files available among the resources (":/halvec/").
void initHalvecResources();
