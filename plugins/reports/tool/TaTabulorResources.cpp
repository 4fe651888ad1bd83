/*
 * Registers the plug-in's two compiled-in resource collections with Qt's resource system.
 */
#include "TaTabulorResources.h"

#include <QtGlobal>

void initTabulorResources()
{
    Q_INIT_RESOURCE(tabulor_translations);
    Q_INIT_RESOURCE(tabulor_images);
}
