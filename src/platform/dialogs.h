// The dialogs service: every modal box the programs show goes through it, so that the
// programs use real Qt dialogs and the tests answer from a script and read what was shown.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Application: the program's own icon (task dialogs only).
enum class TMsgIcon { None, Information, Warning, Error, Question, Application };

// Results and buttons, after the platform's message-box and task-dialog results.
enum class TModalResult { None, Ok, Cancel, Yes, No, Close, Retry, Abort, Ignore, Custom };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel, Close };

struct TTaskDialogButton {
    QString caption;
    int modalResult = 0; // the value the dialog returns when this button is chosen
    bool isDefault = false;
    QString hint; // the note under a command link's caption
};

struct TTaskDialogSpec {
    QString caption;      // window title
    QString title;        // main instruction
    QString text;         // content (may hold <a href="...">...</a> links)
    QString expandedText; // the "Technical Details" part, when not empty
    QString expandButtonCaption;
    QString footerText;
    TMsgIcon icon = TMsgIcon::None;
    TMsgButtons commonButtons = TMsgButtons::Ok;
    bool useCommonButtons = true;
    bool useCommandLinks = false;
    std::vector<TTaskDialogButton> buttons; // custom buttons or command links
    bool enableHyperlinks = false;          // content links are live and reported below
    std::function<void(const QString& url)> onHyperlinkClicked; // the dialog stays open
};

struct TFileDialogSpec {
    QString title;
    QString filter;     // "Shelf files (*.shelf)|*.shelf|All files (*.*)|*.*" style
    QString defaultExt; // without the period
    QString initialDir;
    QString fileName;
    bool mustExist = false;
    bool pathMustExist = true; // the chosen file's folder must exist (every dialog here asks it)
    bool overwritePrompt = false;
};

struct TFolderDialogSpec {
    QString title;
    QString okButtonLabel;
    QString initialDir;
};

class QPrinter;
class QWidget;

// Every box takes the window it belongs to: it is centred over that window and blocks it. A
// null parent stands for the program's main window (the service's own default).
class IDialogs {
public:
    virtual ~IDialogs() = default;

    // Whether notices appear as task dialogs (true) or plain message boxes (false).
    virtual bool UseTaskDialogs() const = 0;

    // `defaultButton` is the button that Return presses (one of `buttons`); None leaves it to
    // the platform, which takes the affirmative one (Yes, OK). Every implementation repeats
    // this default.
    virtual TModalResult MessageBox(QWidget* parent, const QString& caption, const QString& text,
                                    TMsgIcon icon, TMsgButtons buttons,
                                    TModalResult defaultButton = TModalResult::None) = 0;
    // Returns the chosen button's modal result (common buttons give their TModalResult as int).
    virtual int TaskDialog(QWidget* parent, const TTaskDialogSpec& spec) = 0;
    // The input box: true when OK was chosen; value holds the edited text.
    virtual bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                            QString& value) = 0;
    // Empty when cancelled.
    virtual QString OpenFile(QWidget* parent, const TFileDialogSpec& spec) = 0;
    virtual QString SaveFile(QWidget* parent, const TFileDialogSpec& spec) = 0;
    virtual QString SelectFolder(QWidget* parent, const TFolderDialogSpec& spec) = 0;
    // The print dialog with its default options: true when OK was chosen; the printer then
    // carries the user's choice.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer) = 0;

    // The default error box for an exception that reached the event loop.
    virtual void ShowError(QWidget* parent, const QString& caption, const QString& message) = 0;

    // The same boxes over the main window.
    TModalResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                            TMsgButtons buttons, TModalResult defaultButton = TModalResult::None) {
        return MessageBox(nullptr, caption, text, icon, buttons, defaultButton);
    }
    int TaskDialog(const TTaskDialogSpec& spec) { return TaskDialog(nullptr, spec); }
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
        return InputQuery(nullptr, caption, prompt, value);
    }
    QString OpenFile(const TFileDialogSpec& spec) { return OpenFile(nullptr, spec); }
    QString SaveFile(const TFileDialogSpec& spec) { return SaveFile(nullptr, spec); }
    QString SelectFolder(const TFolderDialogSpec& spec) { return SelectFolder(nullptr, spec); }
    bool PrintDialog(QPrinter& printer) { return PrintDialog(nullptr, printer); }
    void ShowError(const QString& caption, const QString& message) {
        ShowError(nullptr, caption, message);
    }
};
