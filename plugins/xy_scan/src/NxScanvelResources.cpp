/*
 * Q_INIT_RESOURCE pulls in resource data that linkers drop from static libraries.
 */
#include "NxScanvelResources.h"

#include <QtGlobal>

void initScanvelResources()
{
    Q_INIT_RESOURCE(scanvel_translations);
    Q_INIT_RESOURCE(scanvel_images);
}
