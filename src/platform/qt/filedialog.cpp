// The programs' file dialog.
#include "filedialog.h"

#include "plainbox.h"
#include "platform/fileops.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace {

// The toolkit's own warning, in its own words and translation.
QString folderNotFoundText(const QString& folder) {
    return QCoreApplication::translate("QFileDialog", "%1\nDirectory not found.\nPlease verify the "
                                                      "correct directory name was given.")
        .arg(folder);
}

} // namespace

void TFileDialog::accept() {
    const auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    // The desktop's own chooser checks its folders itself; ".." moves up, as the toolkit has
    // it.
    if (fileMode() != Directory || !nameBox || !list || nameBox->text() == u"..") {
        QFileDialog::accept();
        return;
    }
    QString taken = selectedFiles().value(0);
    if (nameBox->text().isEmpty() && !list->selectionModel()->hasSelection() &&
        !m_folderOfTheEmptyNameBox.isEmpty())
        taken = m_folderOfTheEmptyNameBox;
    if (!taken.isEmpty() && !PathExists(taken)) {
        ExecPlainMessageBox(QMessageBox::Warning, windowTitle(),
                            folderNotFoundText(ExcludeTrailingPathDelimiter(taken)),
                            QMessageBox::Ok, this);
        return;
    }
    QFileDialog::accept();
}
