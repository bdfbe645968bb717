// The folder dialog of the programs: it lists folders through the platform's own file calls,
// so that a folder whose name is not UTF-8 is listed (by its shown name) and chosen by its
// bytes, which the toolkit's file dialog can neither list nor return.
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QToolButton;

class TQtFolderDialog : public QDialog {
    Q_OBJECT
public:
    // Opens in initialDir (the current folder when it does not exist); the OK button carries
    // okLabel when it is not empty.
    TQtFolderDialog(QWidget* parent, const QString& title, const QString& okLabel,
                    const QString& initialDir);

    // The chosen folder, without a final delimiter (but "/"); empty until OK.
    QString ChosenFolder() const { return m_chosen; }

    void accept() override;

private:
    // Shows the folder (a path that exists) and lists its folders.
    void go(const QString& folder);
    // The selected folder of the list, else the listed one.
    QString selectedFolder() const;
    // The folder OK takes: the one the edit names, by its bytes.
    QString folderOfEdit() const;

    QLineEdit* m_edit;
    QToolButton* m_up;
    QListWidget* m_list;
    QDialogButtonBox* m_buttons;
    QString m_folder; // the listed folder, with a final delimiter
    QString m_chosen;
};
