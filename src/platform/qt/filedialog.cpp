// The programs' file dialog.
#include "filedialog.h"

#include "plainbox.h"
#include "platform/fileops.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace {

// The toolkit's own warning, in its own words and translation.
QString folderNotFoundText(const QString& folder) {
    // The translation context is the toolkit dialog's, so the message shows in the toolkit's own
    // translation.
    return QCoreApplication::translate("QFileDialog", "%1\nDirectory not found.\nPlease verify the "
                                                      "correct directory name was given.")
        .arg(folder);
}

} // namespace

QLineEdit* TFileDialog::NameBox() const {
    // These object names are those of the toolkit's own dialog widgets; findChild gives null when
    // they are not there.
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QAbstractItemView* TFileDialog::FileList() const {
    return findChild<QAbstractItemView*>(QStringLiteral("listView"));
}

QFileSystemModel* TFileDialog::Model() const {
    return findChild<QFileSystemModel*>();
}

void TFileDialog::accept() {
    const QLineEdit* nameBox = NameBox();
    const QAbstractItemView* list = FileList();
    // The desktop's own chooser checks its folders itself; ".." moves up, as the toolkit has
    // it.
    if (fileMode() != Directory || !nameBox || !list || nameBox->text() == u"..") {
        QFileDialog::accept();
        return;
    }
    // The first selected path, or empty when there is none.
    QString taken = selectedFiles().value(0);
    // The preset is taken only when the user has neither typed a name nor selected an entry.
    if (nameBox->text().isEmpty() && !list->selectionModel()->hasSelection() &&
        !m_folderOfTheEmptyNameBox.isEmpty())
        taken = m_folderOfTheEmptyNameBox;
    // An empty path is passed on to the toolkit's accept unchecked. Returning without accepting
    // keeps the dialog open.
    if (!taken.isEmpty() && !PathExists(taken)) {
        ExecPlainMessageBox(QMessageBox::Warning, windowTitle(),
                            folderNotFoundText(ExcludeTrailingPathDelimiter(taken)),
                            QMessageBox::Ok, this);
        return;
    }
    QFileDialog::accept();
}
