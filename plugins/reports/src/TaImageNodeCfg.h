#pragma once

#include "TaPictureBlockCfg.h"

#include <QPixmap>
#include <QString>

// The configuration of an image block: the picture itself, kept inside the template so that the
// template stays complete when moved, the path it came from, and its placement. In a template
// file: {"imgPath": path, "alignment": "132", "widthPercent": "75", "rotationAngles": "0",
// "imgData": Base64 of the picture as PNG, or null}.
//
// Pictures are read only from regular files and from "imgData", each sized from its header first
// and refused above 100 megapixels.
class TaImageNodeCfg : public TaPictureBlockCfg
{
    Q_OBJECT

public:
    explicit TaImageNodeCfg(TaTemplateContext* context);
    ~TaImageNodeCfg() override;

    const QString& imagePath() const { return m_imagePath; }
    void setImagePath(const QString& path) { m_imagePath = path; }
    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture) { m_picture = picture; }

    // Writes the keys, "imgData" null when the picture cannot be stored as PNG; always true.
    bool saveToJson(QJsonObject& json) const override;
    // False unless "imgPath", "alignment" and "widthPercent" are present and the numbers that are
    // strings are numbers. The picture comes from "imgData" when that is a string, else from the
    // file at "imgPath".
    bool loadFromJson(const QJsonObject& json) override;

    // The picture of a file; null for anything but a regular file holding a picture that is not
    // refused.
    static QPixmap readPicture(const QString& path);

private:
    QString m_imagePath;
    QPixmap m_picture;
};
