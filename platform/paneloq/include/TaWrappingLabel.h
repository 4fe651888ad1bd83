#pragma once

#include "PaneloqExport.h"

#include <QLabel>

// A plain label whose text breaks into lines at its words when its row is narrower than the text,
// for the narrow tool panels: a caption beside a value ("Tempo rimanente" beside "00:00:00:000")
// takes two lines rather than cutting the value or itself. It is as tall as its lines at the width
// it has, in every layout, so that nothing below it is covered.
class PANELOQ_EXPORT TaWrappingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TaWrappingLabel(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keepHeightForWidth();
};
