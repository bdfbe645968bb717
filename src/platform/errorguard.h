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

template <class F> void RunGuarded(IDialogs& dialogs, F&& body) noexcept {
    try {
        std::forward<F>(body)();
    } catch (const Exception& e) {
        dialogs.ShowError(ErrorBoxCaption(), e.Message());
    } catch (const std::exception& e) {
        dialogs.ShowError(ErrorBoxCaption(), QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs.ShowError(ErrorBoxCaption(), QStringLiteral("Unknown error."));
    }
}
