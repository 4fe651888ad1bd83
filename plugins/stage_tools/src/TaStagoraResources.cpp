/*
 * Registers two compiled-in Qt resource collections, from the global namespace as Q_INIT_RESOURCE
 * requires.
 */
#include "TaStagoraResources.h"

#include <QtGlobal>

void initStagoraResources()
{
    Q_INIT_RESOURCE(stagora_translations);
    Q_INIT_RESOURCE(stagora_images);
}
