// New Book, Rename..., Duplicate... and Delete on the book files of the catalogue.
#include "mainwin.h"

#include "catalogue/bookname.h"
#include "catalogue/fileactions.h"
#include "platform/dialogs.h"
#include "platform/filenames.h"

#include <QListWidget>

// Asks for a book name until ApplyBookNamingRule accepts it or the user cancels. On cancel it
// returns false and leaves fileName untouched; otherwise it stores the accepted name and returns
// true.
bool TmainFrm::askBookName(const QString& caption, const QString& prompt, QString value,
                           QString& fileName) {
    for (;;) {
        if (!m_services.dialogs.InputQuery(caption, prompt, value))
            return false;
        const TBookNameResult r = ApplyBookNamingRule(value, FCatalogueDir);
        value = r.fileName; // the box comes back showing the name with ".book"
        if (r.accepted) {
            fileName = r.fileName;
            return true;
        }
    }
}

// Drops the last five characters, the length of ".book", so "Faust.book" gives "Faust". The names
// passed here come from askBookName.
static QString listedNameOf(const QString& fileName) {
    return fileName.left(fileName.size() - 5); // without ".book"
}

void TmainFrm::aNewItemExecute() {
    QString f;
    if (!askBookName(NewBookCaption(), NewBookPrompt(), NewBookProposal(FCatalogueDir), f))
        return;
    // The catalogue is read again so the new file shows in the list; nothing is selected after the
    // reload.
    CreateNewBookFile(FCatalogueDir, f);
    LoadCatalogue();
}

void TmainFrm::aRenameExecute() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const TCatalogueEntry entry = FEntries[size_t(row)];
    // Writes the open book back before the file is moved. If that fails while the editor holds
    // unsaved edits, the exception leaves here and no name is asked for.
    WriteBackOpenBook();
    QString f;
    if (!askBookName(RenameCaption(), RenamePrompt(), entry.listedName, f))
        return;
    // From here WriteBackOpenBook returns at once, so nothing is written to the old path once the
    // file has moved.
    FBookFile.clear();
    OpenRenamedOrCopiedBook(MoveBookFile(FCatalogueDir, entry.fileName, f), f,
                            RenamedButNotFoundMessage(), RenameFailedMessage());
}

void TmainFrm::aDuplicateExecute() {
    const int row = SelectedRow();
    // Duplicate runs only with a book open in the editor as well as a row selected.
    if (row < 0 || FBookFile.isEmpty())
        return;
    const TCatalogueEntry entry = FEntries[size_t(row)];
    WriteBackOpenBook();
    QString f;
    if (!askBookName(RenameCaption(), DuplicatePrompt(), entry.listedName, f))
        return;
    FBookFile.clear();
    OpenRenamedOrCopiedBook(CopyBookFile(FCatalogueDir, entry.fileName, f), f,
                            CopiedButNotFoundMessage(), CopyFailedMessage());
}

void TmainFrm::OpenRenamedOrCopiedBook(bool done, const QString& f, const QString& notFound,
                                       const QString& failed) {
    // Reloads first in either outcome, so the list matches the folder. For f = "Faust 2.book" the
    // lookup then searches the listed names for "Faust 2" and selects that row, or reports
    // notFound and hides the editor when the reload does not list it.
    LoadCatalogue();
    if (!done) {
        ShowBookEditor(false);
        m_services.dialogs.MessageBox(windowTitle(), failed, TMsgIcon::Error, TMsgButtons::Ok);
        return;
    }
    const qsizetype i = IndexOfListedName(ListedNames(FEntries), listedNameOf(f));
    if (i >= 0) {
        SelectBook(int(i));
        lbBooksClick();
    } else {
        m_services.dialogs.MessageBox(windowTitle(), notFound, TMsgIcon::Error, TMsgButtons::Ok);
        ShowBookEditor(false);
    }
}

void TmainFrm::aDelItemExecute() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    // This reference into FEntries stays valid while the dialog runs; DeleteSelectedBookFile reads
    // the selected row again itself.
    const TCatalogueEntry& entry = FEntries[size_t(row)];
    const TDeleteConfirmationTexts t =
        DeleteConfirmationTexts(entry.listedName, FileNameForDisplay(BookFileOfRow(row)));
    IDialogs& d = m_services.dialogs;
    bool confirmed = false;
    if (d.UseTaskDialogs()) {
        TTaskDialogSpec spec;
        spec.caption = t.caption;
        spec.title = t.title;
        spec.text = t.text;
        spec.icon = TMsgIcon::None;
        spec.useCommonButtons = false;
        spec.useCommandLinks = true;
        spec.buttons = {{t.removeCaption, int(TModalResult::Yes), false, t.removeNote},
                        {t.keepCaption, int(TModalResult::No), false, t.keepNote}};
        spec.expandButtonCaption = t.expandCaption;
        spec.expandedText = t.expandedText;
        // Only the remove command link returns Yes; any other result counts as no.
        confirmed = d.TaskDialog(spec) == int(TModalResult::Yes);
    } else {
        confirmed = d.MessageBox(t.title, t.text, TMsgIcon::Question, TMsgButtons::YesNo) ==
                    TModalResult::Yes;
    }
    if (!confirmed)
        return;
    DeleteSelectedBookFile();
}

void TmainFrm::DeleteSelectedBookFile() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const TCatalogueEntry entry = FEntries[size_t(row)];
    // Only the open book's own removal empties the editor: another book's leaves the edits in
    // it, which are not written back here.
    const bool open = SameFileName(BookFileOfRow(row), FBookFile);
    if (DeleteBookFile(FCatalogueDir, entry.fileName)) {
        if (open) {
            FBookFile.clear();
            ShowBookEditor(false);
        }
    } else {
        m_services.dialogs.MessageBox(windowTitle(), DeleteFailedMessage(entry.listedName),
                                      TMsgIcon::Error, TMsgButtons::Ok);
    }
    // Reloads after success or failure, which also clears the selection.
    LoadCatalogue();
}
