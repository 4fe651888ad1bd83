/*
 * Registers the compiled-in translation files, which a static link could otherwise drop.
 */
#include "TaHalvecResources.h"

#include <QtGlobal>

void initHalvecResources()
{
    Q_INIT_RESOURCE(halvec_translations);
}
