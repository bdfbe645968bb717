// A dialogs service for tests: answers come from queues, and everything shown is recorded,
// so a test can assert the exact texts. An unanswered question cancels (and is recorded).
#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class TScriptedDialogs : public IDialogs {
public:
    struct Shown {
        QString kind; // "message", "task", "input", "open", "save", "folder", "print", "error"
        QString caption;
        QString text; // message text, task main text + content, input prompt, dialog title
        TTaskDialogSpec task;
        TFileDialogSpec file;
        TFolderDialogSpec folder;
        TMsgIcon icon = TMsgIcon::None;
        TMsgButtons buttons = TMsgButtons::Ok;
        QString inputValue; // the value the input box was shown with
    };

    bool taskDialogs = true;
    std::deque<TModalResult> messageAnswers;
    std::deque<int> taskAnswers;
    // An input answer: nullopt-like empty deque entry cancels when ok is false.
    struct InputAnswer {
        bool ok;
        QString value;
    };
    std::deque<InputAnswer> inputAnswers;
    std::deque<QString> fileAnswers;   // open and save dialogs; empty string cancels
    std::deque<QString> folderAnswers; // empty string cancels
    // Print dialogs: each answer sets up the printer and returns true for OK; none cancels.
    std::deque<std::function<bool(QPrinter&)>> printAnswers;
    std::vector<Shown> shown;

    bool UseTaskDialogs() const override { return taskDialogs; }
    TModalResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                            TMsgButtons buttons) override;
    int TaskDialog(const TTaskDialogSpec& spec) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QString OpenFile(const TFileDialogSpec& spec) override;
    QString SaveFile(const TFileDialogSpec& spec) override;
    QString SelectFolder(const TFolderDialogSpec& spec) override;
    bool PrintDialog(QPrinter& printer) override;
    void ShowError(const QString& caption, const QString& message) override;

    // The recorded errors' messages, in order.
    QStringList Errors() const;
};
