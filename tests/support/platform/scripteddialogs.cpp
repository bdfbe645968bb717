// A dialogs service for tests.
#include "scripteddialogs.h"

template <class T> static T take(std::deque<T>& q, T fallback) {
    if (q.empty())
        return fallback;
    T v = std::move(q.front());
    q.pop_front();
    return v;
}

TModalResult TScriptedDialogs::MessageBox(QWidget* parent, const QString& caption,
                                          const QString& text, TMsgIcon icon, TMsgButtons buttons) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("message");
    s.caption = caption;
    s.text = text;
    s.icon = icon;
    s.buttons = buttons;
    shown.push_back(s);
    const TModalResult fallback = buttons == TMsgButtons::Ok      ? TModalResult::Ok
                                  : buttons == TMsgButtons::Close ? TModalResult::Close
                                  : buttons == TMsgButtons::YesNo ? TModalResult::No
                                                                  : TModalResult::Cancel;
    return take(messageAnswers, fallback);
}

int TScriptedDialogs::TaskDialog(QWidget* parent, const TTaskDialogSpec& spec) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("task");
    s.caption = spec.caption;
    s.text = spec.title;
    s.task = spec;
    s.icon = spec.icon;
    shown.push_back(s);
    return take(taskAnswers, int(TModalResult::Cancel));
}

bool TScriptedDialogs::InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                                  QString& value) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("input");
    s.caption = caption;
    s.text = prompt;
    s.inputValue = value;
    shown.push_back(s);
    const InputAnswer a = take(inputAnswers, InputAnswer{false, QString()});
    if (a.ok)
        value = a.value;
    return a.ok;
}

QString TScriptedDialogs::OpenFile(QWidget* parent, const TFileDialogSpec& spec) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("open");
    s.caption = spec.title;
    s.text = spec.title;
    s.file = spec;
    shown.push_back(s);
    return take(fileAnswers, QString());
}

QString TScriptedDialogs::SaveFile(QWidget* parent, const TFileDialogSpec& spec) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("save");
    s.caption = spec.title;
    s.text = spec.title;
    s.file = spec;
    shown.push_back(s);
    return take(fileAnswers, QString());
}

QString TScriptedDialogs::SelectFolder(QWidget* parent, const TFolderDialogSpec& spec) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("folder");
    s.caption = spec.title;
    s.text = spec.title;
    s.folder = spec;
    shown.push_back(s);
    return take(folderAnswers, QString());
}

bool TScriptedDialogs::PrintDialog(QWidget* parent, QPrinter& printer) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("print");
    shown.push_back(s);
    const auto answer = take(printAnswers, std::function<bool(QPrinter&)>());
    return answer && answer(printer);
}

void TScriptedDialogs::ShowError(QWidget* parent, const QString& caption, const QString& message) {
    Shown s;
    s.parent = parent;
    s.kind = QStringLiteral("error");
    s.caption = caption;
    s.text = message;
    s.icon = TMsgIcon::Error;
    shown.push_back(s);
}

QStringList TScriptedDialogs::Errors() const {
    QStringList r;
    for (const Shown& s : shown)
        if (s.kind == QLatin1String("error"))
            r.append(s.text);
    return r;
}
