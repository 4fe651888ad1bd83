#pragma once

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QValidator>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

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

// How a field writes its numbers.
struct TaFieldFormat
{
    QString prefix;
    QString suffix;
    QLocale locale;
    int decimals = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    QString minimumText;
    QString maximumText;
    // Why the range ends at its maximum, when that is not the field's own (the room left on a
    // stage, say): added to the refusal of a number above it.
    QString maximumNote;
};

// What a field that drives a device (a stage position, a velocity, a light's intensity, the
// extent of a scan, a camera setting) adds to the panels' spin boxes. The number that leaves such
// a field is exactly the number the operator typed and sees in it when he confirms it (Return,
// Enter, or leaving the field for another control of its window); any other entry sends nothing
// and is refused with a message that quotes it.
//
// A plain spin box drops each keystroke that does not fit its range or its form: "60000" typed
// into a field of 0 to 50000 reads "6000", "4999.5" in a field of whole numbers "49995", "1e5"
// "15", and Return sends that number nobody typed. This field drops nothing: whatever is typed or
// pasted stays as it is until it is confirmed, nothing is sent while it is typed (no keyboard
// tracking), and only then is it taken or refused whole.
//
// From the moment the operator enters the field (a click, Tab, a shortcut, or a click or a key in
// a field that kept the focus after his last entry) it is his: the values the device reports are
// held and shown when the entry ends without a new number, and his first change replaces the
// number the field shows instead of joining it, wherever the click left the cursor; only a
// cursor he places himself afterwards (another click, the arrow keys) edits that number. A box
// of the program or another window taking the focus confirms nothing: the entry stays as it
// stands, reports held, until he comes back to it. Leaving a field the operator did not change
// sends nothing, nor does a field the program disables or hides.
//
// Numbers are read and written in the field's locale, in this one place.
class TaDeviceEntry
{
    Q_DECLARE_TR_FUNCTIONS(TaDeviceEntry)

public:
    using FormatOf = std::function<TaFieldFormat()>;
    using ValueSetter = std::function<void(double)>;
    using Announce = std::function<void()>;

    // The format is asked for when needed (a field's range and decimals change); showValue puts a
    // value into the field the way its type does; announce emits the field's value as the spin box
    // emits a changed one.
    TaDeviceEntry(QAbstractSpinBox* field, QLineEdit* edit, FormatOf format, ValueSetter showValue, Announce announce);
    ~TaDeviceEntry();
    TaDeviceEntry(const TaDeviceEntry&) = delete;
    TaDeviceEntry& operator=(const TaDeviceEntry&) = delete;

    void setOn(bool on);
    bool isOn() const { return m_on; }

    // The field takes the focus (its focusInEvent). True when the operator's entry goes on
    // where he left it: back from a box of the program or another window.
    bool enter(const QFocusEvent* event);

    // The number an entry stands for in the locale: a sign, digits (the locale's own or 0 to 9)
    // and, after the locale's decimal sign, digits of which at most `decimals` are not trailing
    // zeros. Nothing else: no group separator, exponent or blank inside, which the field never
    // shows and which languages read differently ("4.999" is 4999 in German).
    static std::optional<double> numberOf(const QString& number, const QLocale& locale, int decimals);
    // The text between prefix and suffix, trimmed.
    static QString numberPart(const QString& text, const QString& prefix, const QString& suffix);

    // The field's validation while it drives a device: a number of the range is acceptable, any
    // other text may stand until it is confirmed (a keystroke is never dropped).
    QValidator::State validate(const QString& text) const;
    // The value of an acceptable entry.
    std::optional<double> valueOf(const QString& text) const;

    // The field's own handling of a key, of leaving the field and of a step (arrow keys, page
    // keys, the mouse wheel) is given as `plain`; the entry runs it when the entry lets it.
    // Return or Enter on an entry the field does not take is used up here: the entry stays as
    // typed, selected so that typing replaces it, and the message says why. Return on an entry
    // the operator did not change while the device reported ends it without a number: the field
    // shows where the device is now.
    void keyPress(QKeyEvent* event, const std::function<void()>& plain);
    // Leaving for another control of the window takes a changed entry of the range; any other
    // entry is refused (when changed) and the field shows the device's value again, emitting
    // nothing. A popup (the field's context menu), the menu bar, a box of the program or another
    // window take the focus without the operator leaving: the entry goes on, the reports held.
    void leave(QFocusEvent* event, const std::function<void()>& plain);
    // A step starts from the entry: one the field does not take is refused, not stepped over.
    void step(const std::function<void()>& plain);
    // Steps a spin box allows: on an entry the field does not take both, so that a step says why
    // instead of doing nothing without a word; otherwise the spin box's own (`plain`).
    QAbstractSpinBox::StepEnabled stepEnabled(QAbstractSpinBox::StepEnabled plain) const;

    // Shows a value the device reports, with the field's signals blocked; while the operator is
    // in the field, the value is kept for the end of his entry instead. True when shown.
    bool showDeviceValue(double value);
    // The operator has changed the entry and not yet confirmed it.
    bool isBeingEdited() const;
    // The message of the entry refused last while it is shown, else empty.
    QString refusal() const;

private:
    class Watcher;

    bool isAcceptable() const;
    // A new entry begins: reports are held from now on, and the first change replaces the number.
    void begin();
    // An entry kept through a change of window ends where the operator never confirmed it: the
    // program disabled or hid the field meanwhile.
    void dropKeptEntry();
    // The first change of a fresh entry goes over the whole number: it is selected.
    void replaceShownNumber();
    // The mouse in the line edit; a release of the middle button is used up here when true.
    void mousePressed(Qt::MouseButton button);
    void mouseReleased();
    bool middleReleased();
    // Text composed by an input method is about to be put in.
    void inputMethodCommits();
    // The operator changes the entry; the field held valueBefore until then.
    void change(const QVariant& valueBefore);
    // The value the spin box holds (not its entry).
    QVariant value() const;
    // The entry is taken through the field's own handling.
    void take(const std::function<void()>& plain);
    void refuse();
    // The entry ends without a new number: the field shows the device's value, emitting nothing.
    void endWithoutTaking(const std::function<void()>& plain);
    // The value the field held when the operator changed it first; nothing while unchanged.
    std::optional<double> valueBeforeEntry() const;

    QAbstractSpinBox* m_field;
    QLineEdit* m_edit;
    FormatOf m_format;
    ValueSetter m_showValue;
    Announce m_announce;
    bool m_on = false;
    // The operator is in the field (entered and not yet confirmed or left).
    bool m_entered = false;
    // Entered and not yet changed, nor the cursor placed by the operator: the first change
    // replaces the number shown.
    bool m_fresh = false;
    // The field took the focus with a mouse press whose handling is still to come.
    bool m_enteringPress = false;
    // Changed by the operator (typed, pasted, stepped) since the field last showed the device's
    // value or took an entry.
    bool m_changed = false;
    // The value the field held when the operator began the entry.
    QVariant m_valueAtStart;
    // The device's last report while the operator typed.
    std::optional<double> m_heldValue;
    QPointer<TaEntryNotice> m_notice;
    std::unique_ptr<Watcher> m_watcher;
};
