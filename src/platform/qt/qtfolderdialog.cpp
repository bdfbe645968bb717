// The folder dialog over the platform's listing.
#include "qtfolderdialog.h"

#include "plainbox.h"
#include "platform/collation.h"
#include "platform/filenames.h"
#include "platform/fileops.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The real name of a listed folder, beside the shown one.
constexpr int kNameRole = Qt::UserRole;
} // namespace

// The widgets are built and wired before the closing call to go, which fills the list and the
// edit; an initialDir that does not exist opens the current folder instead.
TQtFolderDialog::TQtFolderDialog(QWidget* parent, const QString& title, const QString& okLabel,
                                 const QString& initialDir)
    : QDialog(parent), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)),
      m_list(new QListWidget(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(title);
    m_edit->setObjectName(QStringLiteral("folderEdit"));
    m_up->setObjectName(QStringLiteral("upButton"));
    m_up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    m_up->setToolTip(QStringLiteral("Parent folder"));
    m_list->setObjectName(QStringLiteral("folderList"));
    if (!okLabel.isEmpty())
        m_buttons->button(QDialogButtonBox::Ok)->setText(okLabel);

    auto* top = new QHBoxLayout;
    top->addWidget(m_edit);
    top->addWidget(m_up);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list);
    layout->addWidget(m_buttons);
    resize(520, 400);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Up lists the listed folder plus "..", which go passes through ExpandFileName before listing;
    // go disables Up at "/".
    connect(m_up, &QToolButton::clicked, this, [this] { go(m_folder + QStringLiteral("..")); });
    // Activation goes down by the real name kept under kNameRole, not by the shown text, so a
    // folder whose name is not UTF-8 is still reached.
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { go(m_folder + item->data(kNameRole).toString()); });
    // The edit always names the folder OK takes: the selected one, else the listed one.
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_edit->setText(FileNameForDisplay(selectedFolder())); });

    go(DirectoryExists(initialDir) ? initialDir : CurrentDirectory());
}

void TQtFolderDialog::go(const QString& folder) {
    m_folder = IncludeTrailingPathDelimiter(ExpandFileName(folder));
    std::vector<QString> names = ListSubfolders(m_folder);
    const QCollator& collator = UserCollator();
    // Sorted by the shown names with the user's collation, while each item keeps its real name for
    // the paths built from it.
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return collator.compare(FileNameForDisplay(a), FileNameForDisplay(b)) < 0;
    });
    // Silent while refilling, so itemSelectionChanged does not rewrite the edit as the old items
    // go; the edit is set once, to the new folder, afterwards.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(FileNameForDisplay(name), m_list);
        item->setData(kNameRole, name);
    }
    m_edit->setText(FileNameForDisplay(m_folder));
    m_up->setEnabled(m_folder != u"/");
}

// For example, listed "/home/" with "docs" selected gives "/home/docs"; with nothing selected it
// gives "/home/".
QString TQtFolderDialog::selectedFolder() const {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? m_folder : m_folder + selected.first()->data(kNameRole).toString();
}

QString TQtFolderDialog::folderOfEdit() const {
    const QString typed = m_edit->text();
    const QString chosen = selectedFolder();
    // What the edit shows stands for that folder's very bytes; anything typed is looked up
    // by its shown names.
    return typed == FileNameForDisplay(chosen) ? chosen : PathFromDisplay(typed);
}

void TQtFolderDialog::accept() {
    const QString folder = folderOfEdit();
    // An empty or missing folder shows the warning and returns without accepting, so the dialog
    // stays open for another choice.
    if (folder.isEmpty() || !DirectoryExists(folder)) {
        WarnFolderMissing(this, m_edit->text());
        return;
    }
    // Stored expanded and without the final delimiter, which is the form ChosenFolder hands out.
    m_chosen = ExcludeTrailingPathDelimiter(ExpandFileName(folder));
    QDialog::accept();
}
