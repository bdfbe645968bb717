// The dialogs service with real Qt dialogs.
#include "qtdialogs.h"

#include "filedialog.h"
#include "plainbox.h"
#include "platform/errorguard.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "qttaskdialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace {

QMessageBox::Icon qtIcon(TMsgIcon icon) {
    switch (icon) {
    case TMsgIcon::Information:
        return QMessageBox::Information;
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Error:
        return QMessageBox::Critical;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    case TMsgIcon::None:
    case TMsgIcon::Application:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(TMsgButtons b) {
    switch (b) {
    case TMsgButtons::Ok:
        return QMessageBox::Ok;
    case TMsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case TMsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TMsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TMsgButtons::Close:
        return QMessageBox::Close;
    }
    return QMessageBox::Ok;
}

// The answers and the toolkit's buttons that stand for them, both ways.
struct TAnswerButton {
    TModalResult answer;
    QMessageBox::StandardButton button;
};
constexpr TAnswerButton kAnswerButtons[] = {{TModalResult::Ok, QMessageBox::Ok},
                                            {TModalResult::Cancel, QMessageBox::Cancel},
                                            {TModalResult::Yes, QMessageBox::Yes},
                                            {TModalResult::No, QMessageBox::No},
                                            {TModalResult::Close, QMessageBox::Close}};

QMessageBox::StandardButton toQt(TModalResult r) {
    for (const TAnswerButton& ab : kAnswerButtons)
        if (ab.answer == r)
            return ab.button;
    return QMessageBox::NoButton;
}

// A box closed without a button of these (Escape where none is the escape button) is
// cancelled.
TModalResult fromQt(int b) {
    for (const TAnswerButton& ab : kAnswerButtons)
        if (ab.button == b)
            return ab.answer;
    return TModalResult::Cancel;
}

// Fills the name box. A preset name that names a folder only opens that folder, as a
// folder typed into the name box does: the box stays empty, so that the folder's last part
// is never taken for the name of a file in it (saved there at once, or refused as no folder).
void presetName(QFileDialog& d, const QString& fileName) {
    if (fileName.isEmpty())
        return;
    if (fileName.endsWith(u'/') || DirectoryExists(fileName))
        d.setDirectory(fileName);
    else
        d.selectFile(fileName);
}

// What the folder dialog's name box holds for a folder that Select is to take: its path with
// the final delimiter, as the programs hand folders over, and for the list of drives its one
// entry, the root folder. The toolkit reads a box that holds a double quote as a list of
// quoted names, with no way to quote a quote, so a path that holds one leaves the box empty:
// the toolkit then takes the folder shown, or the one selected.
QString nameBoxTextFor(const QString& folder) {
    if (folder.isEmpty())
        return QStringLiteral("/");
    if (folder.contains(u'"'))
        return QString();
    return IncludeTrailingPathDelimiter(folder);
}

// After every move to another folder (Up, Back, Forward, a place, the "Look in" list, a
// double-click into a folder) the folder dialog's name box shows the folder it moved to, so
// that Select takes the folder shown and the box says so; without this it kept the preset,
// and Select went back there. A folder then selected in the list or a name typed is taken
// instead, as the toolkit does. The box is set once the move is over, for the toolkit itself
// empties it after some moves.
void takeTheFolderShownAfterAMove(TFileDialog& d) {
    QFileSystemModel* model = d.Model();
    QLineEdit* nameBox = d.NameBox();
    QAbstractItemView* list = d.FileList();
    if (!model || !nameBox || !list)
        return; // the desktop's own chooser, which shows its folders itself
    QObject::connect(
        model, &QFileSystemModel::rootPathChanged, &d,
        [&d, model, nameBox, list] {
            d.SetFolderOfTheEmptyNameBox(QString()); // an empty box now takes the folder shown
            const QString shown = model->rootPath(); // empty for the list of drives
            // A folder the move left selected (Back selects the one it came from) would be
            // taken before the name box.
            QItemSelectionModel* selection = list->selectionModel();
            selection->clearSelection();
            // The toolkit selects the folder a path names as the path is put in, and would
            // then show only that folder's last part, which names another folder; the
            // selection stays silent and goes again, so that the box keeps the whole path.
            const QSignalBlocker silent(selection);
            nameBox->setText(nameBoxTextFor(shown));
            selection->clearSelection();
        },
        Qt::QueuedConnection);
}

// New Folder makes a folder in the folder shown and selects it, and Select takes it; the
// toolkit leaves the name box as it was while the box has the focus, so that it still named
// the folder shown. The box shows the new folder instead, and follows it when it is named in
// the list. The box only shows it: the selection already takes it, and the box's text, put in
// silently, selects nothing else.
void showTheNewFolder(TFileDialog& d) {
    QFileSystemModel* model = d.Model();
    QLineEdit* nameBox = d.NameBox();
    QAbstractItemView* list = d.FileList();
    auto* button = d.findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
    auto* action = d.findChild<QAction*>(QStringLiteral("qt_new_folder_action"));
    if (!model || !nameBox || !list || !button || !action)
        return; // the desktop's own chooser
    const auto show = [nameBox](const QString& folder) {
        const QSignalBlocker silent(nameBox);
        nameBox->setText(nameBoxTextFor(folder));
    };
    // After the toolkit's own handling, which made and selected the folder.
    const auto made = [list, show] {
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        if (rows.size() == 1)
            show(rows.first().data(QFileSystemModel::FilePathRole).toString());
    };
    QObject::connect(button, &QAbstractButton::clicked, &d, made);
    QObject::connect(action, &QAction::triggered, &d, made);
    QObject::connect(
        model, &QFileSystemModel::fileRenamed, &d,
        [nameBox, show](const QString& folder, const QString& from, const QString& to) {
            const QDir in(folder);
            const QString box = nameBoxTextFor(in.filePath(from));
            if (!box.isEmpty() && nameBox->text() == box)
                show(in.filePath(to));
        });
}

} // namespace

QWidget* TQtDialogs::owner(QWidget* parent) const {
    return parent ? parent : m_parent;
}

bool TQtDialogs::UseTaskDialogs() const {
    // This platform draws its task dialogs itself and always has themed controls; the
    // plain message-box form can be asked for by the environment.
    return qEnvironmentVariableIsEmpty("FOLIANTO_PLAIN_DIALOGS");
}

TModalResult TQtDialogs::MessageBox(QWidget* parent, const QString& caption, const QString& text,
                                    TMsgIcon icon, TMsgButtons buttons,
                                    TModalResult defaultButton) {
    return fromQt(ExecPlainMessageBox(qtIcon(icon), caption, text, qtButtons(buttons),
                                      owner(parent), toQt(defaultButton)));
}

int TQtDialogs::TaskDialog(QWidget* parent, const TTaskDialogSpec& spec) {
    // A link clicked in the dialog is an entry from the event loop of its own.
    TTaskDialogSpec guarded = spec;
    if (spec.onHyperlinkClicked)
        guarded.onHyperlinkClicked = [this, parent,
                                      clicked = spec.onHyperlinkClicked](const QString& url) {
            RunGuarded(*this, parent, [&] { clicked(url); });
        };
    return ExecQtTaskDialog(guarded, owner(parent));
}

bool TQtDialogs::InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                            QString& value) {
    bool ok = false;
    const QString v =
        QInputDialog::getText(owner(parent), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = v;
    return ok;
}

QString TQtDialogs::QtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        if (!name.contains(u'('))
            name += QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
        out.append(name);
    }
    return out.join(QStringLiteral(";;"));
}

std::unique_ptr<TFileDialog> TQtDialogs::fileDialog(QWidget* parent, const QString& title,
                                                    const QString& folder, const QString& filter) {
    auto d = std::make_unique<TFileDialog>(owner(parent), title, folder, filter);
    // The model asks for the icons and types only as the listing comes in, after this.
    d->setIconProvider(&m_fileIcons);
    return d;
}

QString TQtDialogs::OpenFile(QWidget* parent, const TFileDialogSpec& spec) {
    const auto dialog = fileDialog(parent, spec.title, spec.initialDir, QtFilter(spec.filter));
    QFileDialog& d = *dialog;
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(spec.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!spec.defaultExt.isEmpty())
        d.setDefaultSuffix(spec.defaultExt);
    presetName(d, spec.fileName);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                         : QString();
}

QString TQtDialogs::SaveFile(QWidget* parent, const TFileDialogSpec& spec) {
    const auto dialog = fileDialog(parent, spec.title, spec.initialDir, QtFilter(spec.filter));
    QFileDialog& d = *dialog;
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    if (!spec.overwritePrompt)
        d.setOption(QFileDialog::DontConfirmOverwrite);
    if (!spec.defaultExt.isEmpty())
        d.setDefaultSuffix(spec.defaultExt);
    presetName(d, spec.fileName);
    for (;;) {
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        const QString file = d.selectedFiles().first();
        const QString folder = ExcludeTrailingPathDelimiter(ExtractFilePath(ExpandFileName(file)));
        if (!spec.pathMustExist || DirectoryExists(folder))
            return file;
        // Like the open dialog's own check: a name in a folder that is not there is refused
        // here, and the dialog comes back.
        WarnFolderMissing(&d, folder);
    }
}

QString TQtDialogs::SelectFolder(QWidget* parent, const TFolderDialogSpec& spec) {
    // The toolkit's folder chooser (the desktop's own where it offers one), for folders that
    // exist. It shows the preset folder with the preset's path in its name box, so that Select
    // at once takes it; a preset that is gone is shown from the nearest folder above it that
    // is there, and refused then, like any path that is not there. The toolkit reaches names
    // by UTF-8 alone: a preset whose name is not UTF-8 stands there as it is shown. A relative
    // preset is taken from the current folder, as the programs take it, not from the folder
    // the dialog lists.
    const QString shown = FileNameForDisplay(spec.initialDir);
    const QString preset = shown.isEmpty() || shown.startsWith(u'/')
                               ? shown
                               : IncludeTrailingPathDelimiter(CurrentDirectory()) + shown;
    // Made in the preset folder, or the nearest folder above it that is there: made without
    // one, the toolkit starts in the folder it was last in, or in the working folder, and lists
    // that one as well, however large.
    const QString start = preset.isEmpty() ? preset : NearestExistingFolder(preset);
    const auto dialog = fileDialog(parent, spec.title, start);
    TFileDialog& d = *dialog;
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    if (!spec.okButtonLabel.isEmpty())
        d.setLabelText(QFileDialog::Accept, spec.okButtonLabel);
    if (!preset.isEmpty()) {
        // The toolkit's own dialog (where the desktop has no chooser) would show only the
        // folder's last part, relative to the folder it lists, which names a folder inside
        // it, and keep that folder selected: its name box gets the whole path instead.
        QLineEdit* nameBox = d.NameBox();
        if (!nameBox)
            d.selectFile(preset);
        d.setDirectory(start);
        if (nameBox) {
            nameBox->setText(nameBoxTextFor(preset));
            d.SetFolderOfTheEmptyNameBox(preset);
        }
    }
    takeTheFolderShownAfterAMove(d);
    showTheNewFolder(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    // The folder the dialog found is the one the path leads to: its ".." parts are resolved by
    // the system, which the program's own handling of the path by its text could not do.
    QString chosen = ResolveDotParts(d.selectedFiles().first());
    while (chosen.size() > 1 && chosen.endsWith(u'/'))
        chosen.chop(1); // the callers append the one final delimiter
    // The preset taken as it is shown is the preset itself, by its bytes, also when a folder
    // named alike in UTF-8 stands beside it.
    if (!preset.isEmpty() && chosen == ExcludeTrailingPathDelimiter(preset))
        return ExcludeTrailingPathDelimiter(spec.initialDir);
    return chosen;
}

void TQtDialogs::ShowError(QWidget* parent, const QString& caption, const QString& message) {
    ExecPlainMessageBox(QMessageBox::Critical, caption, message, QMessageBox::Ok, owner(parent));
}

bool TQtDialogs::PrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner(parent));
    return dialog.exec() == QDialog::Accepted;
}
