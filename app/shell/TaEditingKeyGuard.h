#pragma once

#include <QObject>

class QWidget;

// Keeps Return and Enter with the field being edited: while a line edit, spin box, editable combo
// box or text editor of the guarded window has the focus, these keys confirm the field instead of
// triggering the window's shortcuts (the main window's Return takes a still). Other keys and
// fields that cannot be edited keep their shortcuts. Installed on the application, owned by the
// window. GUI thread only.
class TaEditingKeyGuard : public QObject
{
    Q_OBJECT

public:
    explicit TaEditingKeyGuard(QWidget* window);

    // A widget whose text the operator can change, or a part of one (the line edit of a spin box).
    static bool isEditableField(const QObject* object);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};
