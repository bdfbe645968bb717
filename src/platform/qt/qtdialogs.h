// The dialogs service with real Qt dialogs, for the programs themselves.
#pragma once

#include "nametypedicons.h"
#include "platform/dialogs.h"

#include <memory>

class QWidget;
class TFileDialog;

class TQtDialogs : public IDialogs {
public:
    // The main window, parent of the boxes whose call names none (set once it exists).
    void SetParentWidget(QWidget* parent) { m_parent = parent; }

    // The main-window forms of the calls stay in view beside the overrides.
    using IDialogs::InputQuery;
    using IDialogs::MessageBox;
    using IDialogs::OpenFile;
    using IDialogs::PrintDialog;
    using IDialogs::SaveFile;
    using IDialogs::SelectFolder;
    using IDialogs::ShowError;
    using IDialogs::TaskDialog;

    bool UseTaskDialogs() const override;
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

    // Turns a "Name (*.a)|*.a|All (*.*)|*.*" filter into Qt's ";;" form.
    static QString QtFilter(const QString& filter);

private:
    // Every file dialog of the programs, opening, saving or choosing a folder, is made here,
    // so that each lists its folder with the icons and types found from the names alone.
    std::unique_ptr<TFileDialog> fileDialog(QWidget* parent, const QString& title,
                                            const QString& folder = QString(),
                                            const QString& filter = QString());

    // The window a box belongs to: the one named by the call, else the main window.
    QWidget* owner(QWidget* parent) const;

    QWidget* m_parent = nullptr;
    TNameTypedIconProvider m_fileIcons; // outlives every dialog it serves
};
