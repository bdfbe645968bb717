// The small commands of the main window: Previous, Next, Manage, Exit, Status Bar and
// Popup Hints, and the update handlers that enable the book commands.
#include "mainwin.h"

#include "platform/fileops.h"
#include "platform/shell.h"

#include <QListWidget>
#include <QStatusBar>
#include <QToolTip>

void TmainFrm::aPrevUpdate() {
    aPrev->setEnabled(SelectedRow() > 0);
}

void TmainFrm::aNextUpdate() {
    const int row = SelectedRow();
    aNext->setEnabled(row >= 0 && row < lbBooks->count() - 1);
}

void TmainFrm::aPrevExecute() {
    if (!aPrev->isEnabled())
        return;
    SelectBook(lbBooks->currentRow() - 1);
    lbBooksClick();
}

void TmainFrm::aNextExecute() {
    if (!aNext->isEnabled())
        return;
    SelectBook(lbBooks->currentRow() + 1);
    lbBooksClick();
}

void TmainFrm::aManageExecute() {
    m_services.shell.Open(FCatalogueDir);
}

void TmainFrm::aExitExecute() {
    close();
}

void TmainFrm::aStatusExecute() {
    // The window grows and shrinks by the bar's height where the screen has room for the
    // designed size; else it keeps the room it has, and the content above the bar gives up or
    // gets the bar's height.
    StatusBar->setHidden(!StatusBar->isHidden());
    PlaceOnScreen();
    ApplyPlacement();
}

void TmainFrm::aStatusUpdate() {
    aStatus->setChecked(!StatusBar->isHidden());
}

void TmainFrm::aHintsExecute() {
    ShowHints = !ShowHints;
    if (!ShowHints)
        QToolTip::hideText(); // a popup hint that is up goes at once
}

void TmainFrm::aHintsUpdate() {
    aHints->setChecked(ShowHints);
}

void TmainFrm::aDelItemUpdate() {
    aDelItem->setEnabled(SelectedRow() >= 0);
}

void TmainFrm::aRenameUpdate() {
    aRename->setEnabled(SelectedRow() >= 0);
}

void TmainFrm::aDuplicateUpdate() {
    aDuplicate->setEnabled(SelectedRow() >= 0);
}

void TmainFrm::aCreateShelfUpdate() {
    aCreateShelf->setEnabled(DirectoryExists(FCatalogueDir));
}

void TmainFrm::aDirOptionsUpdate() {
    aDirOptions->setEnabled(!FCatalogueDir.isEmpty() && DirectoryExists(FCatalogueDir));
}
