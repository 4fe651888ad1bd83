/*
 * A swap copies the shown picture first, hands the kept one to the kernel image and then keeps the
 * copy. attach() empties the old pair before it takes a new one, and the kernel image's destroyed
 * signal empties it as well.
 */
#include "TaBurnInPictures.h"

#include "ZuImage.h"
#include "iZUKernelImage.h"

TaBurnInPictures::~TaBurnInPictures()
{
    // The connected lambda holds a bare this, so the connection must end before the object does.
    QObject::disconnect(m_shownGone);
}

void TaBurnInPictures::attach(iZUKernelImage* shown, std::unique_ptr<ZuImage> other)
{
    release();
    if (!shown || !other)
        return;
    m_shown = shown;
    m_other = std::move(other);
    m_shownGone = QObject::connect(shown, &QObject::destroyed, [this] { release(); });
}

void TaBurnInPictures::release()
{
    QObject::disconnect(m_shownGone);
    m_shown.clear();
    m_other.reset();
}

void TaBurnInPictures::swap()
{
    if (!m_shown || !m_other)
        return;
    const iZUKernelImage::ProxyData current = m_shown->getCurrentImage(false);
    const ZuImage* shown = current.image;
    if (!shown || shown->getSize() != m_other->getSize() || shown->getChannelNum() != m_other->getChannelNum()
        || shown->getBitDepth() != m_other->getBitDepth())
        return;
    // Copied before update() replaces it: when the copy fails, both pictures stay as they were.
    std::unique_ptr<ZuImage> wasShown = copyOf(*shown);
    if (!wasShown)
        return;
    // The offset puts the picture's origin at the bitmap's, whatever part of it is the image area.
    m_shown->update(m_other.get(), current.offset, true);
    m_other = std::move(wasShown);
}

std::unique_ptr<ZuImage> TaBurnInPictures::copyOf(const ZuImage& picture)
{
    try {
        return std::make_unique<ZuImage>(picture);
    } catch (const ZuAppStatus&) {
        return nullptr;
    }
}
