// The toolkit's file dialog as the programs make it, with the folder dialog's refusal of a
// folder that is not there naming that folder.
#pragma once

#include <QFileDialog>

class QAbstractItemView;
class QFileSystemModel;
class QLineEdit;

class TFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The toolkit's own parts of the dialog: its name box, its list and the model behind it;
    // null where the desktop's own chooser stands in for it.
    QLineEdit* NameBox() const;
    QAbstractItemView* FileList() const;
    QFileSystemModel* Model() const;

    // The folder Select takes while the name box is empty and nothing is selected: a preset
    // that the box cannot hold. None once the dialog has moved, when that is the folder shown.
    void SetFolderOfTheEmptyNameBox(const QString& folder) { m_folderOfTheEmptyNameBox = folder; }

    // Select. A folder dialog refuses a folder that is not there with the toolkit's warning,
    // naming the whole folder: the toolkit names only the part after the final delimiter,
    // which for the folder shown (or a preset, with its final delimiter) is nothing.
    void accept() override;

private:
    QString m_folderOfTheEmptyNameBox;
};
