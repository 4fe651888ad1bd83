#pragma once

#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineNode.h"

#include <QList>

// An output node for the tests: keeps every pair it is given (the microscope node hands frames
// on on the GUI thread, so no lock is needed).
class QuilveTestSink : public ZuPipelineNode
{
    Q_OBJECT

public:
    struct Frame
    {
        std::shared_ptr<ZuImage> image;
        std::shared_ptr<ZuMediaInfo> record;
    };

    QuilveTestSink()
        : ZuPipelineNode(DisplayNode, Display, false, QUuid::createUuid(), QStringLiteral("Test sink"))
    {
    }

    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> record) override
    {
        frames.append(Frame{std::move(image), std::move(record)});
        return ZuAppStatus();
    }

    int count(int mediaKind) const
    {
        int n = 0;
        for (const Frame& frame : frames)
            n += frame.record && frame.record->getMediaKind() == mediaKind ? 1 : 0;
        return n;
    }

    QList<Frame> frames;
};
