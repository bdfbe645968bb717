// The one guard around every entry point from the event loop: an exception that gets this
// far is shown in the default error box and the program goes on.
#pragma once

#include "dialogs.h"
#include "exceptions.h"

#include <exception>
#include <utility>

// The caption of the default error box (the application's title).
QString ErrorBoxCaption();
void SetErrorBoxCaption(const QString& caption);

// The error box belongs to parent (null: the main window), the window whose event it was.
// True when the body ran to its end, false when an error was shown.
template <class F> bool RunGuarded(IDialogs& dialogs, QWidget* parent, F&& body) noexcept {
    try {
        std::forward<F>(body)();
        return true;
    } catch (const Exception& e) {
        dialogs.ShowError(parent, ErrorBoxCaption(), e.Message());
    } catch (const std::exception& e) {
        dialogs.ShowError(parent, ErrorBoxCaption(), QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs.ShowError(parent, ErrorBoxCaption(), QStringLiteral("Unknown error."));
    }
    return false;
}

template <class F> bool RunGuarded(IDialogs& dialogs, F&& body) noexcept {
    return RunGuarded(dialogs, nullptr, std::forward<F>(body));
}
