// Moving a book between its file and the editor, and the live views of the editor page.
#include "mainwin.h"

#include "app/fullrichedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>

void TmainFrm::LoadCatalogue() {
    eDir->setText(FCatalogueDir);
    const QSignalBlocker block(lbBooks);
    lbBooks->clear();
    StatusPanel0->setText(QStringLiteral("%1 book(s) in this catalogue.").arg(lbBooks->count()));
}

void TmainFrm::SaveBookFile() {}

void TmainFrm::LoadBookFile(const QString& path) {
    BeginLoadBook();
    FBookFile = path;
    ShowBookEditor(true);
    EndLoadBook();
}

void TmainFrm::BookRecordFromEditor() {
    FRecord = TBookRecord();
    FRecord.Author = eAuthor->text();
}

void TmainFrm::UpdateReferencePreview() {
    BookRecordFromEditor();
}

void TmainFrm::UpdateDatabaseLinks() {
    reDataLinks->clear();
}

void TmainFrm::cbMicrodataClick() {
    ToggleItemMicrodata();
}

void TmainFrm::ToggleItemMicrodata() {}
