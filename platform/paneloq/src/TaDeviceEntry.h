#pragma once

#include "TaDeviceCourse.h"
#include "TaEntryState.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QValidator>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class TaDeviceEntryWatcher;
class TaEntryNotice;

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
// a field that kept the focus after his last entry) the entry is his, and the device's number is
// no part of it: until he changes something the field's text is empty, the number it showed its
// placeholder, which follows the device's reports; so his first key, paste or drop is the whole
// entry wherever the cursor stands, and no click selects the number (nor so hands it to the X11
// selection that a middle click pastes). Once he has changed it, the reports are held and shown
// when the entry ends without a new number. Escape ends the entry. A box of the program or
// another window taking the focus confirms nothing: the entry stays as it stands until he comes
// back to it (a click there leaves the cursor after his text), and ends when the focus lands on
// another control of the window. Leaving a field the operator did not change sends nothing, nor
// does a field the program leaves, disables or hides. The course of an entry is TaEntryState's.
//
// Numbers are read and written in the field's locale, in this one place.
class TaDeviceEntry
{
    Q_DECLARE_TR_FUNCTIONS(TaDeviceEntry)

public:
    using FormatOf = std::function<TaFieldFormat()>;
    using ValueSetter = std::function<void(double)>;
    using Announce = std::function<void()>;
    using CourseOf = std::function<TaDeviceCourse()>;

    // The format is asked for when needed (a field's range and decimals change); showValue puts a
    // value into the field the way its type does; announce emits the field's value as the spin box
    // emits a changed one.
    TaDeviceEntry(QAbstractSpinBox* field, QLineEdit* edit, FormatOf format, ValueSetter showValue, Announce announce);
    ~TaDeviceEntry();
    TaDeviceEntry(const TaDeviceEntry&) = delete;
    TaDeviceEntry& operator=(const TaDeviceEntry&) = delete;

    void setOn(bool on);
    bool isOn() const { return m_on; }
    // Where the device is headed, asked when an entry is confirmed and when a step starts; without
    // it the device always takes a number and a step starts from the number shown.
    void setCourse(CourseOf course) { m_course = std::move(course); }

    // The field takes the focus (its focusInEvent). True when the entry answers for it; a plain
    // field selects its text instead.
    bool enter(const QFocusEvent* event);

    // The number an entry stands for in the locale: a sign, digits (the locale's own or 0 to 9)
    // and, after the locale's decimal sign, digits of which at most `decimals` are not trailing
    // zeros. Nothing else: no group separator, exponent or blank inside, which the field never
    // shows and which languages read differently ("4.999" is 4999 in German).
    static std::optional<double> numberOf(const QString& number, const QLocale& locale, int decimals);
    // The text between prefix and suffix, trimmed.
    static QString numberPart(const QString& text, const QString& prefix, const QString& suffix);

    // The field's validation while it drives a device: a number of the range is acceptable, any
    // other text may stand until it is confirmed (a keystroke is never dropped). While the entry
    // empties the field, the text is made empty, prefix and suffix too.
    QValidator::State validate(QString& text) const;
    // The value of an acceptable entry.
    std::optional<double> valueOf(const QString& text) const;

    // The field's own handling of a key, of leaving the field and of a step (arrow keys, page
    // keys, the mouse wheel) is given as `plain`; the entry runs it when the entry lets it.
    // Return or Enter on an entry the field does not take is used up here: the entry stays as
    // typed, selected so that typing replaces it, and the message says why. Return on an entry
    // the operator did not change ends it without a number, as Escape ends any entry: the field
    // shows where the device is now.
    void keyPress(QKeyEvent* event, const std::function<void()>& plain);
    // Leaving for another control of the window takes a changed entry of the range; any other
    // entry is refused (when changed) and the field shows the device's value again, emitting
    // nothing. A popup (the field's context menu), the menu bar, a box of the program or another
    // window take the focus without the operator leaving: the entry goes on.
    void leave(QFocusEvent* event, const std::function<void()>& plain);
    // A step starts from the entry: one the field does not take is refused, not stepped over. A
    // step of an unchanged entry starts from the number the operator owns (TaDeviceCourse): the
    // target he set the device on its way to, or the number shown while the device stands; while
    // it moves for another reason the step is refused, saying why.
    void step(const std::function<void()>& plain);
    // Steps a spin box allows: on an entry the field does not take, and where a step has no number
    // to start from, both, so that a step says why instead of doing nothing without a word; from
    // the device's target as far as the range lets it; otherwise the spin box's own (`plain`).
    QAbstractSpinBox::StepEnabled stepEnabled(QAbstractSpinBox::StepEnabled plain) const;

    // Work that starts takes the field's value: an entry under way is confirmed as Return would
    // confirm it (`plain` is the field's own Return), taken or refused with its message. False
    // when refused: the work must not start. A plain field that was typed into and not yet
    // confirmed is confirmed by its own Return.
    bool confirmForWork(const std::function<void()>& plain);

    // Shows a value the device reports, with the field's signals blocked. While the operator has
    // changed nothing it is the placeholder of his empty entry; once he has, it is kept for the
    // end of his entry instead. True when shown.
    bool showDeviceValue(double value);
    // The operator has changed the entry and not yet confirmed it.
    bool isBeingEdited() const;
    // An entry has begun and not ended.
    bool isUnderWay() const;
    // The message of the entry refused last while it is shown, else empty.
    QString refusal() const;
    // A refusal of the device's own: said beside the field like the field's.
    void tellRefusal(const QString& message) { tell(message); }

    // What the watcher tells: the operator's mouse, a drop, the field's menu or an input method
    // in the field, the focus elsewhere in the window while the field had it not.
    void happened(TaEntryState::Happening happening);
    // A mouse button was released in the field.
    void clickEnded();

private:
    using Effect = TaEntryState::Effect;

    // The entry is a number of the field's range.
    bool isAcceptable() const;
    // The field would take the entry now: a number of its range, and the device takes one.
    bool isTakeable() const;
    TaDeviceCourse course() const;
    // The effects that need nothing but the field; the others are their callers'.
    void carryOut(Effect effect, const std::function<void()>& plain = {});
    // The number the field shows becomes the placeholder of the empty text of an unchanged entry.
    void empty();
    // The first change of the entry: from here on it is the operator's text.
    void startChange();
    // The value the spin box holds (not its entry).
    QVariant value() const;
    // The entry is taken through the field's own handling.
    void take(const std::function<void()>& plain);
    void refuse();
    // Says why, beside the field, unless the field is going (its page or panel goes).
    void tell(const QString& message);
    // The cursor after the number (before a suffix), nothing selected.
    void putCursorAfterNumber();
    // The entry ends without a new number: the field shows the device's value, emitting nothing.
    void endWithoutTaking(const std::function<void()>& plain);
    void showValueQuietly(double value);

    QAbstractSpinBox* m_field;
    QLineEdit* m_edit;
    FormatOf m_format;
    ValueSetter m_showValue;
    Announce m_announce;
    CourseOf m_course;
    bool m_on = false;
    TaEntryState m_state;
    // The field's text is being emptied: the spin box's validator may not put prefix and suffix back.
    bool m_emptying = false;
    // The click that took up a kept entry: its release leaves the cursor after the operator's text.
    bool m_cursorAfterText = false;
    // A plain field was typed into since it was last confirmed.
    bool m_plainTyped = false;
    // The value the field held when the operator began the entry or first changed it.
    QVariant m_valueAtStart;
    // The device's last report while the operator's changed entry stood.
    std::optional<double> m_heldValue;
    QPointer<TaEntryNotice> m_notice;
    std::unique_ptr<TaDeviceEntryWatcher> m_watcher;
};
