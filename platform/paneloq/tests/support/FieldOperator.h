#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// What an operator does to a panel's field, step by step, as the keyboard, the clipboard and the
// mouse wheel give it to the field:
//   "type:KEYS"   types over the whole entry, character by character (any script's digits);
//   "keys:KEYS"   types where the cursor stands, over what is selected;
//   "select"      selects the whole entry with Ctrl+A;
//   "paste:TEXT"  pastes over the whole entry with Ctrl+V ("pastehere:TEXT" where the cursor stands);
//   "key:NAME"    Return, Tab, Escape, Backspace, Up, Down, PageUp or PageDown to the widget that
//                 has the focus;
//   "wheel:up"    one notch of the wheel over the field ("wheel:down" the other way);
//   "popup"       a popup (the field's context menu) opens and closes unused;
//   "menu:up"     the field's context menu, its "Step up" chosen ("menu:down": "Step down");
//   "enter"       puts the focus into the field again;
//   "click"       a press and release of the left button into the middle of the field's text,
//                 whether or not it has the focus;
//   "box"         a message box of the program comes up over the field's window and takes the
//                 focus ("back" closes it, and the window is active again with the focus where
//                 the window left it; "closed" only closes it, the window still inactive);
//   "clickback"   the inactive window comes back by the operator's click into the middle of the
//                 field: the window is activated, then the button pressed and released
//                 ("pressback": the press comes before the window's activation, as a window
//                 manager may deliver it); "active" activates the window, wherever its focus is.
// A step it does not know is the caller's (a report of the device, say): run() answers false.
class FieldOperator
{
public:
    explicit FieldOperator(QAbstractSpinBox* field) : m_field(field) {}

    // Enters the field and waits until entering it has prepared the entry: a plain field selects
    // its text, a field that drives a device empties it, the number shown becoming the
    // placeholder.
    bool focus()
    {
        // The window's activation may have given the field the focus before: he had not entered it.
        m_field->clearFocus();
        m_field->setFocus();
        const QLineEdit* edit = m_field->findChild<QLineEdit*>();
        return QTest::qWaitFor(
            [this, edit] {
                return m_field->hasFocus() && edit
                    && (edit->hasSelectedText() || (edit->text().isEmpty() && !edit->placeholderText().isEmpty()));
            },
            60000);
    }

    void type(const QString& keys)
    {
        // An entry of a field that drives a device is empty until typed into.
        if (!m_field->text().isEmpty())
            m_field->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(m_field, Qt::Key_Delete);
        typeHere(keys);
    }

    void typeHere(const QString& keys)
    {
        for (const QChar key : keys)
            QTest::sendKeyEvent(QTest::Click, m_field, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }

    void paste(const QString& text, bool overAll = true)
    {
        QApplication::clipboard()->setText(text);
        if (overAll)
            m_field->selectAll();
        QTest::keyClick(m_field, Qt::Key_V, Qt::ControlModifier);
    }

    void wheel(int notches)
    {
        const QPoint middle = m_field->rect().center();
        QWheelEvent event(middle, m_field->mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_field, &event);
    }

    // A popup (the field's context menu) opens over the field and closes: the focus goes to it
    // and back, as the application moves it for a popup.
    void popup()
    {
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(m_field, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(m_field, &in);
        // What the focus coming back leaves to be done.
        QCoreApplication::processEvents();
    }

    // The field's own context menu opens over it, and the operator chooses "Step up" or "Step down"
    // with the keyboard. False when the entry is not there or disabled (the menu closes unused).
    bool chooseFromMenu(bool up)
    {
        bool chosen = false;
        QTimer::singleShot(0, m_field, [&chosen, up] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* step = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text().remove(QLatin1Char('&')) == QLatin1String(up ? "Step up" : "Step down"))
                    step = action;
            }
            if (!step || !step->isEnabled()) {
                menu->close();
                return;
            }
            menu->setActiveAction(step);
            QTest::keyClick(menu, Qt::Key_Return);
            chosen = true;
        });
        QLineEdit* edit = m_field->findChild<QLineEdit*>();
        const QPoint middle = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, edit->mapToGlobal(middle));
        QApplication::sendEvent(m_field, &event);
        // The window is active again once its menu has gone, the focus back in the field.
        return chosen && activateWindow() && QTest::qWaitFor([this] { return m_field->hasFocus(); }, 60000);
    }

    // Where the operator clicks: into the text, between its digits.
    void click()
    {
        QLineEdit* edit = m_field->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    }

    // As the program's warnings come: modal over the field's window, which loses the focus to it.
    bool raiseBox()
    {
        m_box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Warning"),
                                              QStringLiteral("Something happened."), QMessageBox::Ok, m_field->window());
        m_box->setWindowModality(Qt::WindowModal);
        m_box->show();
        QApplication::setActiveWindow(m_box.get());
        return QTest::qWaitFor([this] { return m_box->isActiveWindow() && !m_field->hasFocus(); }, 60000);
    }

    bool closeBox()
    {
        if (!m_box)
            return false;
        m_box->accept();
        m_box.reset();
        return true;
    }

    // The window active again, wherever its focus is.
    bool activateWindow()
    {
        QApplication::setActiveWindow(m_field->window());
        return QTest::qWaitFor([this] { return m_field->window()->isActiveWindow(); }, 60000);
    }

    bool comeBack()
    {
        return closeBox() && activateWindow() && QTest::qWaitFor([this] { return m_field->hasFocus(); }, 60000);
    }

    // The window comes back by a click into the field; the press before or after its activation.
    bool comeBackByClick(bool pressFirst)
    {
        if (m_box || QApplication::activeWindow() == m_field->window())
            return false;
        QLineEdit* edit = m_field->findChild<QLineEdit*>();
        const QPoint middle = edit->rect().center();
        if (pressFirst) {
            QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, middle);
            if (!activateWindow())
                return false;
            QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, middle);
        } else {
            if (!activateWindow())
                return false;
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, middle);
        }
        return m_field->hasFocus();
    }

    // Runs one step; false for a step that is not the operator's.
    bool run(const QString& step)
    {
        static const QMap<QString, Qt::Key> keys{
            {"Return", Qt::Key_Return}, {"Tab", Qt::Key_Tab},   {"Escape", Qt::Key_Escape},     {"Backspace", Qt::Key_Backspace},
            {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (what == QLatin1String("type"))
            type(argument);
        else if (what == QLatin1String("keys"))
            typeHere(argument);
        else if (what == QLatin1String("select"))
            QTest::keyClick(m_field, Qt::Key_A, Qt::ControlModifier);
        else if (what == QLatin1String("paste") || what == QLatin1String("pastehere"))
            paste(argument, what == QLatin1String("paste"));
        else if (what == QLatin1String("key") && keys.contains(argument))
            QTest::keyClick(QApplication::focusWidget(), keys.value(argument));
        else if (what == QLatin1String("wheel"))
            wheel(argument == QLatin1String("up") ? 1 : -1);
        else if (what == QLatin1String("popup"))
            popup();
        else if (what == QLatin1String("menu"))
            return chooseFromMenu(argument == QLatin1String("up"));
        else if (what == QLatin1String("enter"))
            return focus();
        else if (what == QLatin1String("click"))
            click();
        else if (what == QLatin1String("box"))
            return raiseBox();
        else if (what == QLatin1String("back"))
            return comeBack();
        else if (what == QLatin1String("closed"))
            return closeBox();
        else if (what == QLatin1String("active"))
            return activateWindow();
        else if (what == QLatin1String("clickback") || what == QLatin1String("pressback"))
            return comeBackByClick(what == QLatin1String("pressback"));
        else
            return false;
        return true;
    }

private:
    QAbstractSpinBox* m_field;
    std::unique_ptr<QMessageBox> m_box;
};
