// A dialogs service for tests.
#include "scripteddialogs.h"

// Pops the front answer, or returns the fallback when the queue is empty, so an unscripted dialog
// still gets a reply.
template <class T> static T take(std::deque<T>& q, T fallback) {
    if (q.empty())
        return fallback;
    T v = std::move(q.front());
    q.pop_front();
    return v;
}

TModalResult TScriptedDialogs::MessageBox(QWidget* parent, const QString& caption,
                                          const QString& text, TMsgIcon icon, TMsgButtons buttons,
                                          TModalResult defaultButton) {
    Shown& s = Record(parent, "message", caption, text);
    s.icon = icon;
    s.buttons = buttons;
    s.defaultButton = defaultButton;
    // With no scripted answer the box backs out: Ok for Ok, Close for Close, No for YesNo, and
    // Cancel for any other button set.
    const TModalResult fallback = buttons == TMsgButtons::Ok      ? TModalResult::Ok
                                  : buttons == TMsgButtons::Close ? TModalResult::Close
                                  : buttons == TMsgButtons::YesNo ? TModalResult::No
                                                                  : TModalResult::Cancel;
    return take(messageAnswers, fallback);
}

int TScriptedDialogs::TaskDialog(QWidget* parent, const TTaskDialogSpec& spec) {
    Shown& s = Record(parent, "task", spec.caption, spec.title);
    s.task = spec;
    s.icon = spec.icon;
    // An unscripted task dialog returns Cancel's value as an int.
    return take(taskAnswers, int(TModalResult::Cancel));
}

bool TScriptedDialogs::InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                                  QString& value) {
    Shown& s = Record(parent, "input", caption, prompt);
    s.inputValue = value;
    // An unscripted input box counts as cancelled, and value keeps what it was shown with unless
    // the answer is ok.
    const InputAnswer a = take(inputAnswers, InputAnswer{false, QString()});
    if (a.ok)
        value = a.value;
    return a.ok;
}

QString TScriptedDialogs::OpenFile(QWidget* parent, const TFileDialogSpec& spec) {
    // Open and save both draw from fileAnswers, so queued paths are used in call order across the
    // two kinds.
    Shown& s = Record(parent, "open", spec.title, spec.title);
    s.file = spec;
    return take(fileAnswers, QString());
}

QString TScriptedDialogs::SaveFile(QWidget* parent, const TFileDialogSpec& spec) {
    Shown& s = Record(parent, "save", spec.title, spec.title);
    s.file = spec;
    return take(fileAnswers, QString());
}

QString TScriptedDialogs::SelectFolder(QWidget* parent, const TFolderDialogSpec& spec) {
    Shown& s = Record(parent, "folder", spec.title, spec.title);
    s.folder = spec;
    return take(folderAnswers, QString());
}

bool TScriptedDialogs::PrintDialog(QWidget* parent, QPrinter& printer) {
    Record(parent, "print");
    // With no answer queued the function is empty, so the dialog cancels without touching the
    // printer.
    const auto answer = take(printAnswers, std::function<bool(QPrinter&)>());
    return answer && answer(printer);
}

void TScriptedDialogs::ShowError(QWidget* parent, const QString& caption, const QString& message) {
    Shown& s = Record(parent, "error", caption, message);
    s.icon = TMsgIcon::Error;
}

TScriptedDialogs::Shown& TScriptedDialogs::Record(QWidget* parent, const char* kind,
                                                  const QString& caption, const QString& text) {
    // The reference points into the shown vector and holds only until the next record is added, so
    // callers fill it in at once.
    Shown& s = shown.emplace_back();
    s.parent = parent;
    s.kind = QLatin1String(kind);
    s.caption = caption;
    s.text = text;
    return s;
}

// Only ShowError records count here; message boxes with an error icon are left out.
QStringList TScriptedDialogs::Errors() const {
    QStringList r;
    for (const Shown& s : shown)
        if (s.kind == QLatin1String("error"))
            r.append(s.text);
    return r;
}
