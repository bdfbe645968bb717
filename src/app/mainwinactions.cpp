// The main window's actions and its two menus.
#include "mainwin.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

// Creates every TAction of the window, then sets starting states and wires each action to its
// handler methods. buildMenus and UpdateActions rely on the pointers and the list filled here, so
// this runs before them.
void TmainFrm::buildActions() {
    // Stores the new action in the member passed by reference, registers it with the window and
    // appends it to ActionList. The window and the dialogs service go to the constructor, and an
    // empty QKeySequence gives the action no shortcut.
    auto make = [this](TAction*& slot, const char* name, const QString& caption,
                       const QKeySequence& shortcut, const QString& hint, const char* category) {
        slot = new TAction(QString::fromLatin1(name), caption, shortcut, hint,
                           QString::fromLatin1(category), m_services.dialogs, this);
        addAction(slot); // shortcuts work while the window is active
        // ActionList keeps creation order, and UpdateActions refreshes the actions in that order.
        ActionList.push_back(slot);
        return slot;
    };
    make(aNewItem, "aNewItem", QStringLiteral("New Book"), QKeySequence(Qt::CTRL | Qt::Key_N),
         QStringLiteral("Creates a new book entry."), "Items");
    make(aDelItem, "aDelItem", QStringLiteral("Delete"), QKeySequence(),
         QStringLiteral("Deletes the selected book(s)."), "Items");
    // Exit is the only action given an empty category; its handler closes the window through
    // close().
    make(aExit, "aExit", QStringLiteral("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4),
         QStringLiteral("Exits Folianto."), "");
    make(aStatus, "aStatus", QStringLiteral("Status Bar"), QKeySequence(),
         QStringLiteral("Shows or hides the status bar."), "View");
    make(aAbout, "aAbout", QStringLiteral("About"), QKeySequence(),
         QStringLiteral("Displays program information."), "Help");
    make(aGenClipbrd, "aGenClipbrd", QStringLiteral("Generate to clipboard"), QKeySequence(),
         QStringLiteral("Generates the report and saves it to clipboard."), "Generate");
    make(aGenMemo, "aGenMemo", QStringLiteral("Generate to memo"), QKeySequence(),
         QStringLiteral("Generates the report and displays it in a memo control."), "Generate");
    make(aGenFile, "aGenFile", QStringLiteral("Generate to file..."), QKeySequence(),
         QStringLiteral("Generates the report and saves it to a text file."), "Generate");
    // Alt+Left and Alt+Right step through the list. The execute handlers return at once while the
    // action is disabled, so on row 0 Previous does nothing, and likewise Next on the last row.
    make(aPrev, "aPrev", QStringLiteral("Previous"), QKeySequence(Qt::ALT | Qt::Key_Left),
         QStringLiteral("Selects the previous book in the catalogue."), "Items");
    make(aNext, "aNext", QStringLiteral("Next"), QKeySequence(Qt::ALT | Qt::Key_Right),
         QStringLiteral("Selects the next book in the catalogue."), "Items");
    make(aSettings, "aSettings", QStringLiteral("Settings..."), QKeySequence(Qt::CTRL | Qt::Key_G),
         QStringLiteral("Displays the program settings."), "Settings");
    make(aManage, "aManage", QStringLiteral("Manage"), QKeySequence(Qt::CTRL | Qt::Key_E),
         QStringLiteral("Opens the catalogue directory in Windows Explorer."), "Items");
    make(aRename, "aRename", QStringLiteral("Rename..."), QKeySequence(),
         QStringLiteral("Renames the selected catalogue file."), "Items");
    make(aDuplicate, "aDuplicate", QStringLiteral("Duplicate..."), QKeySequence(),
         QStringLiteral("Duplicates the selected book, that is, creates a new book file with "
                        "identical content."),
         "Items");
    make(aFormatMgr, "aFormatMgr", QStringLiteral("Formats..."), QKeySequence(Qt::CTRL | Qt::Key_F),
         QStringLiteral("Displays the reference format manager."), "Settings");
    make(aDirOptions, "aDirOptions", QStringLiteral("Directory-specific Options..."),
         QKeySequence(Qt::CTRL | Qt::Key_D),
         QStringLiteral("Displays and edits options specific to the current directory."),
         "Settings");
    make(aCreateShelf, "aCreateShelf", QStringLiteral("Create Shelf..."), QKeySequence(),
         QStringLiteral("Creates a bookshelf file containing the books in the current "
                        "directory."),
         "Items");
    make(aHints, "aHints", QStringLiteral("Popup Hints"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
         QStringLiteral("Shows or hides popup hints (tooltips)."), "View");
    make(aUpgrade, "aUpgrade", QStringLiteral("Upgrade Book Files"), QKeySequence(),
         QStringLiteral("Upgrades all book files in the current catalogue (directory) from "
                        "version 1.0 ANSI to version 1.1 UTF-8 files."),
         "Items");

    // Delete starts disabled; its update handler enables it only once SelectedRow() is 0 or more.
    aDelItem->setEnabled(false);
    // Both must be checkable before their update handlers call setChecked, which has no effect on
    // a non-checkable QAction. aStatusUpdate mirrors whether the status bar is shown, and
    // aHintsUpdate mirrors ShowHints.
    aStatus->setCheckable(true);
    aHints->setCheckable(true);

    // Every action gets an execute handler and nine also get an update handler. Each lambda
    // captures this, so the actions must not outlive the window.
    aPrev->OnExecute = [this] { aPrevExecute(); };
    aPrev->OnUpdate = [this] { aPrevUpdate(); };
    aNext->OnExecute = [this] { aNextExecute(); };
    aNext->OnUpdate = [this] { aNextUpdate(); };
    aManage->OnExecute = [this] { aManageExecute(); };
    aExit->OnExecute = [this] { aExitExecute(); };
    aStatus->OnExecute = [this] { aStatusExecute(); };
    aStatus->OnUpdate = [this] { aStatusUpdate(); };
    aHints->OnExecute = [this] { aHintsExecute(); };
    aHints->OnUpdate = [this] { aHintsUpdate(); };
    aAbout->OnExecute = [this] { aAboutExecute(); };
    aNewItem->OnExecute = [this] { aNewItemExecute(); };
    aDelItem->OnExecute = [this] { aDelItemExecute(); };
    aRename->OnExecute = [this] { aRenameExecute(); };
    aDuplicate->OnExecute = [this] { aDuplicateExecute(); };
    aCreateShelf->OnExecute = [this] { aCreateShelfExecute(); };
    aUpgrade->OnExecute = [this] { aUpgradeExecute(); };
    aGenMemo->OnExecute = [this] { aGenMemoExecute(); };
    aGenClipbrd->OnExecute = [this] { aGenClipbrdExecute(); };
    aGenFile->OnExecute = [this] { aGenFileExecute(); };
    aDelItem->OnUpdate = [this] { aDelItemUpdate(); };
    aRename->OnUpdate = [this] { aRenameUpdate(); };
    aDuplicate->OnUpdate = [this] { aDuplicateUpdate(); };
    aCreateShelf->OnUpdate = [this] { aCreateShelfUpdate(); };
    aDirOptions->OnUpdate = [this] { aDirOptionsUpdate(); };
    aFormatMgr->OnExecute = [this] { aFormatMgrExecute(); };
    aSettings->OnExecute = [this] { aSettingsExecute(); };
    aDirOptions->OnExecute = [this] { aDirOptionsExecute(); };
}

// Fills the menu bar with four menus and builds the two popups from the same actions, so an
// action's enabled and checked state shows alike everywhere. It needs the pointers from
// buildActions, and lbBooks and btnGenerate from buildLayout.
void TmainFrm::buildMenus() {
    // menuBar() creates the window's bar on its first call and returns the same one afterwards.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* books = MainMenu1->addMenu(QStringLiteral("Books"));
    books->setObjectName(QStringLiteral("Books1"));
    books->addAction(aNewItem);
    books->addAction(aDelItem);
    books->addAction(aRename);
    books->addAction(aDuplicate);
    books->addSeparator();
    books->addAction(aManage);
    books->addAction(aCreateShelf);
    books->addAction(aUpgrade);
    books->addSeparator();
    books->addAction(aPrev);
    books->addAction(aNext);
    books->addSeparator();
    books->addAction(aExit);
    QMenu* view = MainMenu1->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("View1"));
    view->addAction(aStatus);
    view->addAction(aHints);
    QMenu* options = MainMenu1->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("Options1"));
    options->addAction(aFormatMgr);
    options->addAction(aSettings);
    options->addSeparator();
    options->addAction(aDirOptions);
    QMenu* help = MainMenu1->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help1"));
    help->addAction(aAbout);

    // The list popup repeats the book file commands of the Books menu but leaves out Manage,
    // Create Shelf, Previous, Next and Exit.
    ListPopup = new QMenu(this);
    ListPopup->setObjectName(QStringLiteral("ListPopup"));
    ListPopup->addAction(aNewItem);
    ListPopup->addAction(aDelItem);
    ListPopup->addAction(aRename);
    ListPopup->addAction(aDuplicate);
    ListPopup->addSeparator();
    ListPopup->addAction(aUpgrade);
    // The signal fires only because buildLayout set Qt::CustomContextMenu on lbBooks. For a scroll
    // area the point comes in viewport coordinates, so it is mapped from the viewport, not from
    // the list itself.
    connect(lbBooks, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ListPopup->popup(lbBooks->viewport()->mapToGlobal(p)); });

    btnGeneratePopup = new QMenu(this);
    btnGeneratePopup->setObjectName(QStringLiteral("btnGeneratePopup"));
    btnGeneratePopup->addAction(aGenMemo);
    btnGeneratePopup->addAction(aGenClipbrd);
    btnGeneratePopup->addAction(aGenFile);
    // With MenuButtonPopup set in buildReportPage, the button's main part runs its default action,
    // Generate to memo, and its arrow opens all three generate actions.
    btnGenerate->setMenu(btnGeneratePopup);
    btnGenerate->setDefaultAction(aGenMemo);
}

// Refreshes each action in ActionList, so an action created outside make would be skipped.
// Previous and Next check their enabled state when executed, so a refresh after a selection change
// keeps those commands in step.
void TmainFrm::UpdateActions() {
    for (TAction* a : ActionList)
        a->Update();
}
