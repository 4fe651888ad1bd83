#pragma once

#include <QLabel>
#include <QTimer>

class QAbstractSpinBox;

// The message beside a field whose entry was not taken. A child of the field's window: a narrow
// panel has no room of its own for it, and a row made for it would move the controls under the
// operator's pointer when it comes and goes. So it lies where it covers no control, caption or
// read-out of the window (under the field, above it, or on either side, there out of the field's
// column of tools), and clicks pass through it to what lies below: a click meant for a control
// always reaches that control. One notice per window: a new one takes the place of the last. It
// goes after its time, when the operator edits the field again, or with the field. GUI thread
// only.
class TaEntryNotice : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kShownMs = 15000;

    explicit TaEntryNotice(QAbstractSpinBox* field);

    void showText(const QString& text);
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // The area of the window's controls, captions, read-outs and other notices, and of the avoided
    // rectangle, that the rectangle would cover, and the rectangle around those it touches.
    qint64 coveredArea(const QRect& rect, const QRect& avoided, QRect* covering) const;

    QAbstractSpinBox* m_field;
    QTimer m_timer;
};
