#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QValidator>

class QAbstractSpinBox;
class QKeyEvent;
class QLineEdit;
class QLocale;

// The message under a field whose entry was not taken. A child of the field's window, laid over
// whatever lies below the field (a narrow panel has no room of its own for it); it goes after its
// time, when the operator edits the field again, or with the field. GUI thread only.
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

    QAbstractSpinBox* m_field;
    QTimer m_timer;
};

// The entry of the moment as its field sees it.
struct TaFieldEntry
{
    QString number;          // the text without prefix, suffix and surrounding blanks
    bool wellFormed = false; // a number, in or out of the range
    QString minimum;
    QString maximum;
};

// What a field that drives a device (a stage position, a velocity, a light's intensity, the
// extent of a scan) adds to the panels' spin boxes. A plain spin box drops the keystroke that
// would take its text past the range, so "60000" typed into a field of 0 to 50000 reads "6000"
// and Return sends 6000: a value the operator never typed. Such a field lets the number be typed
// whole, sends nothing while it is typed (no keyboard tracking), and refuses with a message an
// entry outside the range, or not a number, when it is confirmed (Return, Enter) or left: the
// device keeps what it has. Only a number of the range, shown as typed, leaves the field.
class TaDeviceEntry
{
    Q_DECLARE_TR_FUNCTIONS(TaDeviceEntry)

public:
    // Digits a typed number may have: more than any device range needs, few enough to stay a
    // short text.
    static constexpr int kMaxDigits = 15;

    TaDeviceEntry(QAbstractSpinBox* field, QLineEdit* edit);
    ~TaDeviceEntry();
    TaDeviceEntry(const TaDeviceEntry&) = delete;
    TaDeviceEntry& operator=(const TaDeviceEntry&) = delete;

    void setOn(bool on);
    bool isOn() const { return m_on; }

    // A sign, up to kMaxDigits digits and, with decimals, the locale's decimal point and at most
    // that many further digits.
    static bool isWellFormedNumber(const QString& number, const QLocale& locale, int decimals);
    // The text between prefix and suffix, trimmed.
    static QString numberPart(const QString& text, const QString& prefix, const QString& suffix);

    // The field's validation widened: a well-formed number outside the range, which the spin box
    // refuses keystroke by keystroke, may be typed (it is Intermediate until it is confirmed), and
    // so may the sign that starts it.
    QValidator::State widened(QValidator::State state, const QString& number, const QLocale& locale,
                              int decimals) const;

    // Return or Enter on an entry the field does not take: the key is used up here, the entry
    // stays as typed (selected, so typing replaces it) and the message says why. True when so.
    bool refusesConfirmation(QKeyEvent* event, const TaFieldEntry& entry);
    // The field loses the focus with an entry it does not take: the message says so. True when
    // so: the field then goes back to its value without emitting anything.
    bool refusesOnLeaving(const TaFieldEntry& entry);

    // The operator has typed into the field and not yet confirmed: a value the device reports
    // must not replace the entry under his hands.
    bool isBeingEdited() const;
    // The message of the entry refused last while it is shown, else empty.
    QString refusal() const;

private:
    bool isAcceptable() const;
    void refuse(const TaFieldEntry& entry);

    QAbstractSpinBox* m_field;
    QLineEdit* m_edit;
    bool m_on = false;
    QPointer<TaEntryNotice> m_notice;
};
