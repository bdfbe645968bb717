// The dialogs service with real Qt dialogs, for the programs themselves.
#pragma once

#include "platform/dialogs.h"

class QWidget;

class TQtDialogs : public IDialogs {
public:
    // Parent for the dialogs (may be null; set once the main window exists).
    void SetParentWidget(QWidget* parent) { m_parent = parent; }

    bool UseTaskDialogs() const override;
    TModalResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                            TMsgButtons buttons) override;
    int TaskDialog(const TTaskDialogSpec& spec) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QString OpenFile(const TFileDialogSpec& spec) override;
    QString SaveFile(const TFileDialogSpec& spec) override;
    QString SelectFolder(const TFolderDialogSpec& spec) override;
    bool PrintDialog(QPrinter& printer) override;
    void ShowError(const QString& caption, const QString& message) override;

    // Turns a "Name (*.a)|*.a|All (*.*)|*.*" filter into Qt's ";;" form.
    static QString QtFilter(const QString& filter);

private:
    QWidget* m_parent = nullptr;
};
