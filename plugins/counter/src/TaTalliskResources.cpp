/*
 * Registers two compiled-in Qt resource collections.
 */
#include "TaTalliskResources.h"

#include <QtGlobal>

// Must stay outside any namespace, as Q_INIT_RESOURCE requires.
void initTalliskResources()
{
    Q_INIT_RESOURCE(counter_translations);
    Q_INIT_RESOURCE(counter_images);
}
