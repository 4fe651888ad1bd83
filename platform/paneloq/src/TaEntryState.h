#pragma once

// Where the operator's entry in a field that drives a device stands, and what each thing that
// happens to the field makes of it: every transition of the entry is here, in one place, so that
// no road into or out of the field (a click, a key, a paste, a box of the program, another window,
// the program moving the focus) follows a rule of its own. It knows no widget: the entry
// (TaDeviceEntry) tells it what happened and carries out the effect it answers.
//
// The device's reported number is never part of what the operator edits: while he has changed
// nothing his text is empty and the number only its placeholder, so that his first key, paste or
// drop is the whole entry, wherever his click left the cursor.
class TaEntryState
{
public:
    enum class Stage {
        // The field shows the device's value as the device reports it.
        Following,
        // The operator is in the field.
        In,
        // A popup (the field's menu) or the menu bar has the focus: he has not left the field.
        Away,
        // A box of the program or another window took the focus: the entry waits as it stands
        // until he acts in the field again, and ends when the focus lands on another control of
        // the window, however it got there.
        Kept,
    };

    enum class Happening {
        Entered,         // the focus came to the field (a click, Tab, a shortcut, the program)
        BackFromPopup,   // the focus came back from a popup or the menu bar
        BackWithWindow,  // the focus came back with the window
        Key,             // a key that edits, moves the cursor, steps, confirms or escapes
        OtherKey,        // any other key in the field (a modifier alone, say)
        Click,           // a mouse button pressed in the field
        Acted,           // anything else the operator does in the field: a drop, its menu, an input method
        Changed,         // the operator changed the text
        Stepped,         // an arrow or page key, the wheel or the field's menu steps the value
        Confirmed,       // Return or Enter, or work that starts and takes the field's value
        Escaped,
        LeftForControl,  // the operator moved the focus to another control: a click, Tab, a shortcut
        LeftForPopup,    // the field's menu or the menu bar took the focus
        LeftWithWindow,  // a box of the program or another window took the focus
        TakenAway,       // the program moved the focus away, or disabled or hid the field
        Abandoned,       // while the field had not the focus: the focus landed on another control
                         // of the window, or the program disabled or hid the field
        Reported,        // the device reported a value
        SwitchedOff,     // the field no longer drives a device
    };

    enum class Effect {
        None,
        Pass,           // the field's own handling only
        Begin,          // a new entry: the number shown becomes the placeholder, the text empty
        KeepEmpty,      // an unchanged entry stays empty: a number the program put there goes
                        // to the placeholder
        StartChange,    // the first change of the entry
        ResumeByClick,  // the click that takes up a kept entry leaves the cursor after its text
        Take,           // the entry is taken as the field's value
        Refuse,         // the entry stays as typed, refused with a message that says why
        RefuseAndEnd,   // refused, and the field shows the device's value
        End,            // ends without a number: the field shows the device's value
        Show,           // a report is shown
        ShowEmpty,      // a report becomes the placeholder of an unchanged entry
        Hold,           // a report is kept for the end of the entry
        StepFromOwn,    // the step of an unchanged entry starts from a number the operator owns:
                        // the target he set the device on its way to, else the number shown
                        // while the device stands
        Step,
    };

    // What the happening does; acceptable tells whether the field would take the entry as it
    // stands (confirmed: also whether the device takes a number now), and for a step of an
    // unchanged entry whether there is a number of the operator's to start from.
    Effect on(Happening happening, bool acceptable);

    Stage stage() const { return m_stage; }
    bool isFollowing() const { return m_stage == Stage::Following; }
    // The operator has changed the entry since it began.
    bool changed() const { return m_changed; }

private:
    Effect begin();
    Effect end();
    Effect resume(Effect effect);
    Effect startChange(Effect effect);

    Stage m_stage = Stage::Following;
    bool m_changed = false;
};
