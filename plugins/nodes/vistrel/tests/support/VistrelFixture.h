/*
 * Makes a display node through the plug-in's own factory call and builds the frames and media
 * records that tests feed to it. create() must return true before node is used. From then on the
 * node reads nowUs through a lambda holding this fixture's address, so the fixture must stay where
 * it is.
 */
#pragma once

#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuVistrel.h"
#include "ZuVistrelPlugin.h"
#include "iZUKernelImage.h"

#include <QFrame>
#include <QtTest>
#include <memory>

// A display node made through its plug-in, with a clock the test moves (microseconds).
struct VistrelFixture
{
    // Declared before node, so it is destroyed after it.
    ZuVistrelPlugin plugin;
    std::shared_ptr<ZuVistrel> node;
    qint64 nowUs = 1000000000;

    bool create()
    {
        std::shared_ptr<ZuPipelineNode> created;
        if (plugin.createNodeInstance(ZuVistrel::kClassId, created).isError())
            return false;
        node = std::dynamic_pointer_cast<ZuVistrel>(created);
        if (!node)
            return false;
        node->setClock([this] { return nowUs; });
        return true;
    }

    // A frame of one colour, taken `ageMs` before now.
    std::shared_ptr<ZuImage> frame(const QSize& size, qint64 ageMs = 5, float grey = 0.5f) const
    {
        auto image = std::make_shared<ZuImage>(size.width(), size.height(), 3, ZuImage::Depth8);
        image->fillColor(grey, grey, grey);
        // With nowUs at its starting value, an age of 5 ms gives the stamp 999995000.
        image->setTimestampUs(nowUs - ageMs * 1000);
        return image;
    }

    static std::shared_ptr<ZuMediaInfo> record(int kind, const QSize& size)
    {
        auto info = std::make_shared<ZuMediaInfo>();
        info->setParameter(ZuMediaInfo::ParamMediaKind, kind);
        info->setParameter(ZuMediaInfo::ParamImageSize, size);
        return info;
    }

    static ZuGsEditor* editor() { return ZuGsEditor::getInstance(); }
    static QSize shownSize() { return ZuKernelData::getInstance()->getImage()->getImageSize(); }
};
