#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

// Answers for the modal dialogs that tests meet: the action runs once the dialog shows.

// Runs the action once the next modal dialog shows, then lets the test go on.
template <typename Dialog, typename Action>
inline void whenModal(Action action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

// Accepts the program's own file dialog with that file name chosen.
inline void chooseFile(QFileDialog* dialog, const QString& name)
{
    if (QWidget* focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(name);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

inline void answer(QMessageBox* box, QMessageBox::StandardButton button)
{
    QMetaObject::invokeMethod(box->button(button), "click", Qt::QueuedConnection);
}
