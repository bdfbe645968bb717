// The shelf-file and folder choice on the console, for a session without a display: the
// same presets as the dialogs, answered by typing a path.
#pragma once

#include "platform/console.h"
#include "platform/dialogs.h"

// Only the open-file and folder choices ask anything; the other boxes just print their
// texts, since the extractor shows none of them.
class TConsoleChooser : public IDialogs {
public:
    explicit TConsoleChooser(IConsole& console) : m_console(console) {}

    // The main-window forms of the calls stay in view beside the overrides.
    using IDialogs::InputQuery;
    using IDialogs::MessageBox;
    using IDialogs::OpenFile;
    using IDialogs::PrintDialog;
    using IDialogs::SaveFile;
    using IDialogs::SelectFolder;
    using IDialogs::ShowError;
    using IDialogs::TaskDialog;

    bool UseTaskDialogs() const override { return false; }
    TModalResult MessageBox(QWidget* parent, const QString& caption, const QString& text,
                            TMsgIcon icon, TMsgButtons buttons,
                            TModalResult defaultButton = TModalResult::None) override;
    int TaskDialog(QWidget* parent, const TTaskDialogSpec& spec) override;
    bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                    QString& value) override;
    // Asks for a path until it names an existing file (when the dialog must refuse others);
    // returns its full path, or empty at the end of input.
    QString OpenFile(QWidget* parent, const TFileDialogSpec& spec) override;
    QString SaveFile(QWidget* parent, const TFileDialogSpec& spec) override;
    // Asks for a folder until it names an existing one; an empty answer takes the preset
    // folder. Returns its full path, or empty at the end of input.
    QString SelectFolder(QWidget* parent, const TFolderDialogSpec& spec) override;
    // The extractor prints nothing; a print dialog is always cancelled.
    bool PrintDialog(QWidget*, QPrinter&) override { return false; }
    void ShowError(QWidget* parent, const QString& caption, const QString& message) override;

private:
    // The next answer, or false at the end of input (the prompt's line is ended then).
    bool Ask(const QString& prompt, QString& answer);

    IConsole& m_console;
};
