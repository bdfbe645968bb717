// Acting inside a modal dialog that a command opens: the body runs once the dialog's loop is
// up, and whatever is still open afterwards is cancelled, so a failing check never hangs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

template <class D> void InDialog(std::function<void(D&)> body, bool* found = nullptr) {
    QTimer::singleShot(0, [body, found] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (found)
            *found = d != nullptr;
        if (d)
            body(*d);
        if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            open->reject();
    });
}

// Runs the command that opens the dialog as the menu does (inside the error guard) and acts
// inside it; false when no dialog of that class came up.
template <class D, class A> bool InDialogRan(A& action, std::function<void(D&)> body) {
    bool found = false;
    InDialog<D>(std::move(body), &found);
    action.trigger();
    return found;
}
