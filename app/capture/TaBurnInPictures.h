#pragma once

#include <QMetaObject>
#include <QPointer>

#include <memory>

class iZUKernelImage;
class ZuImage;

// The two pictures of a still whose measurements were burned in: the one its kernel image shows
// and the other one, kept here. Undoing the burn-in swaps them, so that the picture without the
// burned marks is shown under the measurements that are objects again (each drawn once, not over
// its own burned copy), and redoing it swaps them back: the step is seen both ways. Once the
// still is no longer shown there is nothing to swap, and the kept picture is freed. GUI thread
// only.
class TaBurnInPictures
{
public:
    TaBurnInPictures() = default;
    ~TaBurnInPictures();
    TaBurnInPictures(const TaBurnInPictures&) = delete;
    TaBurnInPictures& operator=(const TaBurnInPictures&) = delete;

    // The kernel image showing the burned still, and the still's picture without the burned marks
    // (of the same size, channels and depth).
    void attach(iZUKernelImage* shown, std::unique_ptr<ZuImage> other);
    // Shows the kept picture and keeps the one shown until now; nothing while the still is not
    // shown or memory runs out.
    void swap();

    // A copy of the picture; null when memory runs out, which only costs the copy's use.
    static std::unique_ptr<ZuImage> copyOf(const ZuImage& picture);

private:
    void release();

    QPointer<iZUKernelImage> m_shown;
    std::unique_ptr<ZuImage> m_other;
    QMetaObject::Connection m_shownGone;
};
