/*
 * Passes an image on by pointer: takeImage() gives it away, discard() deletes one that was not
 * taken.
 */
#include "TransferData.h"

#include "ZuImage.h"

TransferData::TransferData(ZuImage* image) : m_image(image)
{
}

ZuImage* TransferData::takeImage()
{
    ZuImage* image = m_image;
    m_image = nullptr;
    return image;
}

void TransferData::discard(TransferData* data)
{
    if (!data)
        return;
    delete data->takeImage();
    delete data;
}
