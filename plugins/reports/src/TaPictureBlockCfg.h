#pragma once

#include "TaBaseEditorNodeCfg.h"

// What the camera image block and the image block share in their configurations: where the
// picture goes on the page. In a template file the three numbers are written as strings of
// decimal text (and read in either form, TaBlockInteger):
// "alignment" (1 left, 132 centre, 2 right), "widthPercent" (the share of the page's content
// width, 1 to 100) and "rotationAngles" (0, 90, 180 or 270 degrees).
class TaPictureBlockCfg : public TaBaseEditorNodeCfg
{
    Q_OBJECT

public:
    static constexpr int kDefaultAlignment = Qt::AlignCenter;
    static constexpr int kDefaultWidthPercent = 75;
    static constexpr int kMinWidthPercent = 1;
    static constexpr int kMaxWidthPercent = 100;

    explicit TaPictureBlockCfg(TaTemplateContext* context);
    ~TaPictureBlockCfg() override;

    int alignment() const { return m_alignment; }
    int widthPercent() const { return m_widthPercent; }
    int rotation() const { return m_rotation; }
    // Each answers whether the value changed.
    bool setAlignment(int alignment);
    bool setWidthPercent(int percent);
    bool setRotation(int degrees);

protected:
    // Writes "alignment", "widthPercent" and "rotationAngles" as decimal strings.
    void savePlacement(QJsonObject& json) const;
    // Reads them as TaBlockInteger reads: "alignment" and "widthPercent" (false, with nothing
    // changed, when either cannot be read), the width held to 1 to 100; "rotationAngles" when it
    // can be read, else 0. The keys' presence is the caller's test.
    bool loadPlacement(const QJsonObject& json);
    static bool hasPlacement(const QJsonObject& json);

private:
    int m_alignment = kDefaultAlignment;
    int m_widthPercent = kDefaultWidthPercent;
    int m_rotation = 0;
};
