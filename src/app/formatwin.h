// The format manager: the list of reference formats that the main window's format box
// offers, one per line, with a way back to the built-in list.
#pragma once

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class TmainFrm;

class TformatFrm : public QDialog {
    Q_OBJECT
public:
    // Owned by the main window, whose format box fills the list.
    explicit TformatFrm(TmainFrm& mainFrm);

    // The client size at 96 dots per inch.
    static constexpr int ClientWidth = 445;
    static constexpr int ClientHeight = 207;

    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPlainTextEdit* mFormats = nullptr;
    QPushButton* btnRestore = nullptr;

    void FormCreate();
    void btnRestoreClick();

private:
    void guarded(const std::function<void()>& body);

    TmainFrm& m_main;
};

// The question before the built-in formats come back.
QString RestoreFormatsCaption(); // "Format Manager"
QString RestoreFormatsTitle();   // "Restore to Defaults"
QString RestoreFormatsText();
