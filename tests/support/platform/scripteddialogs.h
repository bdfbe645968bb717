// A dialogs service for tests: answers come from queues, and everything shown is recorded,
// so a test can assert the exact texts. An unanswered question cancels (and is recorded).
#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <QStringList>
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
        TModalResult defaultButton = TModalResult::None; // a message box's button for Return
        QString inputValue;                              // the value the input box was shown with
        QWidget* parent = nullptr; // the window the box belongs to (null: the main window)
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

    // The main-window forms of the calls stay in view beside the overrides.
    using IDialogs::InputQuery;
    using IDialogs::MessageBox;
    using IDialogs::OpenFile;
    using IDialogs::PrintDialog;
    using IDialogs::SaveFile;
    using IDialogs::SelectFolder;
    using IDialogs::ShowError;
    using IDialogs::TaskDialog;

    bool UseTaskDialogs() const override { return taskDialogs; }
    TModalResult MessageBox(QWidget* parent, const QString& caption, const QString& text,
                            TMsgIcon icon, TMsgButtons buttons,
                            TModalResult defaultButton = TModalResult::None) override;
    int TaskDialog(QWidget* parent, const TTaskDialogSpec& spec) override;
    bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                    QString& value) override;
    QString OpenFile(QWidget* parent, const TFileDialogSpec& spec) override;
    QString SaveFile(QWidget* parent, const TFileDialogSpec& spec) override;
    QString SelectFolder(QWidget* parent, const TFolderDialogSpec& spec) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer) override;
    void ShowError(QWidget* parent, const QString& caption, const QString& message) override;

    // The recorded errors' messages, in order.
    QStringList Errors() const;

private:
    // Records a box as shown and returns the record, for the fields of its kind.
    Shown& Record(QWidget* parent, const char* kind, const QString& caption = QString(),
                  const QString& text = QString());
};
