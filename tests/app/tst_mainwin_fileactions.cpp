// The file actions, Create Shelf and the two report deliveries, through the real window with
// scripted answers.
#include "mainwinfixture.h"
#include "testutil.h"

#include "app/registrysettings.h"
#include "platform/filenames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two books, "Locked" (title "Kept") without write permission, and "Other" (title "Opened").
struct TLockedBookFixture : TWindowFixture {
    // Full path of the locked book; tests compare it verbatim with FBookFile and with the
    // "Permission denied: " error texts, so it is built from the same catalogue path the window
    // uses.
    QString locked = path(QStringLiteral("Locked.book"));
    // Bytes of Locked.book as first written; tests compare the file against them to show that a
    // failed write-back left it untouched.
    QByteArray before;
    TLockedBookFixture() {
        writeBook(QStringLiteral("Locked"), "l", "Kept");
        writeBook(QStringLiteral("Other"), "o", "Opened");
        // Read before any window exists, so the snapshot cannot include anything the window
        // writes.
        before = readFile(QStringLiteral("Locked.book"));
        // Leaves only owner and group read bits. If this fails, qFatal ends the whole run, because
        // every test built on this fixture relies on the write-back being refused.
        if (!QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup))
            qFatal("cannot take the write permission");
    }
};

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies rows, and the test of
// the same name runs once per row.
class TestMainWinFileActions : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test locations, so whatever the window stores there stays
    // out of the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void newBook();
    void newBookOnAFolderOfThatName();
    void renameBook();
    void duplicateBook();
    void renameOrDuplicateFailure_data();
    void renameOrDuplicateFailure();
    void newBookAsksTheUpgradeQuestionAgain();
    void deleteBook_data();
    void deleteBook();
    void deleteFailure_data();
    void deleteFailure();
    void writeBackOfAReadOnlyBook();
    void unchangedBookThatCannotBeWrittenHoldsNothing_data();
    void unchangedBookThatCannotBeWrittenHoldsNothing();
    void changedBookThatCannotBeWrittenIsKept();
    void failedSwitchMarksTheOpenBook_data();
    void failedSwitchMarksTheOpenBook();
    void deletingAnotherBookKeepsTheOpenOne();
    void createShelf();
    void createShelfAsksAboutTheTargetName();
    void createShelfOnAFullDiskKeepsTheOldShelf();
    void reportToClipboard();
    void reportToFile();
    void namesThatAreNotUtf8ReachTheirFiles();
};

// Traces name prompting for New. The first free "Book" plus number is offered, and a refused
// answer reopens the box with ".book" appended to what was typed.
void TestMainWinFileActions::newBook() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Book"), "a", "a");
    fx.writeBook(QStringLiteral("Book1"), "b", "b");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("Book"));
    // Answers are consumed in order: a taken name, a second refused name, and then a name with
    // dots that must survive whole in the file name.
    fx.dialogs.inputAnswers = {{true, QStringLiteral("Book1")},
                               {true, QStringLiteral("?")},
                               {true, QStringLiteral("A.B.C. Writer")}};
    // Execute returns true here and also when the box is cancelled further down, so it reports
    // that the action ran, not that a book was made.
    QVERIFY(w->aNewItem->Execute());
    QCOMPARE(fx.dialogs.shown.size(), size_t(3));
    QCOMPARE(fx.dialogs.shown[0].caption, QStringLiteral("New Book"));
    QCOMPARE(fx.dialogs.shown[0].text, QStringLiteral("Please enter a new, unique, file name:"));
    // Book and Book1 exist, so the first free suffix is 2 and the proposal is Book2.
    QCOMPARE(fx.dialogs.shown[0].inputValue, QStringLiteral("Book2"));
    QCOMPARE(fx.dialogs.shown[1].inputValue, QStringLiteral("Book1.book")); // asked again
    QCOMPARE(fx.dialogs.shown[2].inputValue, QStringLiteral("?.book"));
    // The new file is empty. The exists check is needed because an empty read alone cannot tell an
    // empty file from a missing one.
    QCOMPARE(fx.readFile(QStringLiteral("A.B.C. Writer.book")), QByteArray());
    QVERIFY(QFile::exists(fx.path(QStringLiteral("A.B.C. Writer.book"))));
    QCOMPARE(w->lbBooks->count(), 3);
    // The new book is listed but not selected, and the book that was open stays open.
    QCOMPARE(w->lbBooks->currentRow(), -1);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("Book.book"))); // neither closed nor written

    // inputAnswers is used up, so the scripted box answers as cancelled and nothing new is listed.
    QVERIFY(w->aNewItem->Execute()); // no answer: cancelled
    QCOMPARE(w->lbBooks->count(), 3);
}

void TestMainWinFileActions::newBookOnAFolderOfThatName() {
    TWindowFixture fx;
    // A directory named Taken.book takes the target name, so creating the file must fail.
    QDir().mkpath(fx.path(QStringLiteral("Taken.book")));
    auto w = fx.make();
    fx.dialogs.inputAnswers = {{true, QStringLiteral("Taken")}};
    // Unlike the Execute calls elsewhere, this path reports the failure through fx.errors(), and
    // exactly one error is expected.
    w->aNewItem->trigger(); // the menu's way, inside the error guard
    QCOMPARE(fx.errors().size(), 1);
}

void TestMainWinFileActions::renameBook() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Old"), "o", "Old title");
    auto w = fx.make();
    // With no book open, UpdateActions disables Rename.
    w->UpdateActions();
    QVERIFY(!w->aRename->isEnabled());
    TWindowFixture::select(*w, QStringLiteral("Old"));
    // An unsaved edit, so the next step can show whether Rename writes it back before prompting.
    w->eTitle->setText(QStringLiteral("edited"));

    // Cancel: written back, still open.
    QVERIFY(w->aRename->Execute());
    QCOMPARE(fx.dialogs.shown.back().caption, QStringLiteral("Rename Item"));
    QCOMPARE(fx.dialogs.shown.back().text,
             QStringLiteral("Please enter the new (unique) name of the catalogue item:"));
    QCOMPARE(fx.dialogs.shown.back().inputValue, QStringLiteral("Old"));
    QVERIFY(fx.readFile(QStringLiteral("Old.book")).contains("Title=edited"));
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("Old.book")));

    // The offered name exists: the box comes back with ".book"; then a new name.
    fx.dialogs.inputAnswers = {{true, QStringLiteral("Old")}, {true, QStringLiteral("New")}};
    QVERIFY(w->aRename->Execute());
    QCOMPARE(fx.dialogs.shown.back().inputValue, QStringLiteral("Old.book"));
    // The file has moved. The list shows New, and the editor follows it with the edit intact.
    QVERIFY(!QFile::exists(fx.path(QStringLiteral("Old.book"))));
    QCOMPARE(w->lbBooks->currentItem()->text(), QStringLiteral("New"));
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("New.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("edited"));
    QVERIFY(fx.errors().isEmpty());
}

void TestMainWinFileActions::duplicateBook() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Orig"), "o", "Title");
    auto w = fx.make();
    // Selected but not open: nothing, no box.
    {
        // Blocking signals moves the current row without running the click handler, so the book is
        // selected but not opened.
        const QSignalBlocker block(w->lbBooks);
        w->lbBooks->setCurrentRow(0);
    }
    // With no open book, Duplicate shows no box, yet Execute still returns true.
    QVERIFY(w->aDuplicate->Execute());
    QVERIFY(fx.dialogs.shown.empty());

    // Opens the selected book, as a real click on the list would.
    w->lbBooksClick();
    w->eAuthor->setText(QStringLiteral("edited"));
    fx.dialogs.inputAnswers = {{true, QStringLiteral("Copy")}};
    QVERIFY(w->aDuplicate->Execute());
    QCOMPARE(fx.dialogs.shown.back().text,
             QStringLiteral("Please enter the new (unique) name of the new, duplicate, catalogue "
                            "item:"));
    // The copy matches Orig.book byte for byte and holds the unsaved author, so the edit was
    // written back before copying.
    QCOMPARE(fx.readFile(QStringLiteral("Copy.book")), fx.readFile(QStringLiteral("Orig.book")));
    QVERIFY(fx.readFile(QStringLiteral("Copy.book")).contains("Author=edited"));
    // The editor moves to the copy, and the list marks it.
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("Copy.book")));
    QCOMPARE(w->lbBooks->currentItem()->text(), QStringLiteral("Copy"));
}

void TestMainWinFileActions::renameOrDuplicateFailure_data() {
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("message");
    // Each row pairs an action with the exact message shown when the file system refuses it.
    QTest::newRow("Rename...") << true
                               << QStringLiteral("The operating system could not rename the file.");
    QTest::newRow("Duplicate...") << false
                                  << QStringLiteral(
                                         "The operating system could not copy the file.");
}

void TestMainWinFileActions::renameOrDuplicateFailure() {
    QFETCH(bool, rename);
    QFETCH(QString, message);
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Open"), "o", "o");
    fx.writeBook(QStringLiteral("Vanished"), "v", "v");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("Open"));
    // The open book gets an edit, so the test can show it is written before the failing file
    // operation.
    w->eTitle->setText(QStringLiteral("kept"));
    {
        const QSignalBlocker block(w->lbBooks);
        w->lbBooks->setCurrentRow(1); // "Vanished", selected but not opened
    }
    // The selected book's file is removed after the list was filled. The list is now stale, and
    // the rename or copy fails on a missing source.
    QVERIFY(QFile::remove(fx.path(QStringLiteral("Vanished.book"))));
    fx.dialogs.inputAnswers = {{true, QStringLiteral("Target")}};
    // One scenario drives either action, chosen by the row.
    QVERIFY((rename ? w->aRename : w->aDuplicate)->Execute());
    QVERIFY(fx.readFile(QStringLiteral("Open.book")).contains("Title=kept")); // written first
    // Exactly two boxes: the name prompt, which offers the selected "Vanished", and then the error
    // message.
    QCOMPARE(fx.dialogs.shown.size(), size_t(2));
    QCOMPARE(fx.dialogs.shown[0].inputValue, QStringLiteral("Vanished"));
    const auto& s = fx.dialogs.shown[1];
    QCOMPARE(s.kind, QStringLiteral("message"));
    QCOMPARE(s.caption, QStringLiteral("Tarvisco Folianto"));
    QCOMPARE(s.text, message);
    QCOMPARE(s.icon, TMsgIcon::Error);
    QCOMPARE(s.buttons, TMsgButtons::Ok);
    // After the failure the editor is emptied: no open book, the cataloguing group hidden and the
    // background image shown.
    QVERIFY(w->FBookFile.isEmpty());
    QVERIFY(w->gpCataloguingData->isHidden() && !w->bkImg->isHidden());
    QCOMPARE(w->lbBooks->count(), 1); // listed again from the disk
    QCOMPARE(w->lbBooks->currentRow(), -1);
    // The typed target name was never created.
    QVERIFY(!QFile::exists(fx.path(QStringLiteral("Target.book"))));
}

void TestMainWinFileActions::newBookAsksTheUpgradeQuestionAgain() {
    TWindowFixture fx;
    // A book with only a file-information section and an early program version; the window asks
    // the Old File Format question about it.
    fx.writeFile(QStringLiteral("old.book"), "[File information]\r\nProgram version=1.0.0.0\r\n");
    // Queued before make(), because the question comes up while the window is being built.
    fx.dialogs.taskAnswers = {int(TModalResult::No)};
    auto w = fx.make();
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    QCOMPARE(fx.dialogs.shown[0].task.title, QStringLiteral("Old File Format"));
    fx.dialogs.inputAnswers = {{true, QStringLiteral("Fresh")}};
    // A fresh No for the second question, since the first answer was consumed at startup.
    fx.dialogs.taskAnswers = {int(TModalResult::No)};
    QVERIFY(w->aNewItem->Execute());
    QCOMPARE(fx.dialogs.shown.size(), size_t(3)); // question, input box, question again
    QCOMPARE(fx.dialogs.shown[2].task.title, QStringLiteral("Old File Format"));
    // Both old.book and the new Fresh book are listed.
    QCOMPARE(w->lbBooks->count(), 2);
}

void TestMainWinFileActions::deleteBook_data() {
    QTest::addColumn<bool>("taskDialogs");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // Task-dialog rows answer through Remove/Keep command links or Esc, and message-box rows
    // through Yes/No. Only a Yes result deletes.
    QTest::newRow("Remove") << true << int(TModalResult::Yes) << true;
    QTest::newRow("Keep") << true << int(TModalResult::No) << false;
    QTest::newRow("Esc") << true << int(TModalResult::Cancel) << false;
    QTest::newRow("Yes") << false << int(TModalResult::Yes) << true;
    QTest::newRow("No") << false << int(TModalResult::No) << false;
}

void TestMainWinFileActions::deleteBook() {
    QFETCH(bool, taskDialogs);
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    TWindowFixture fx;
    // Chooses which dialog style the scripted dialogs report, and so which answer queue is read.
    fx.dialogs.taskDialogs = taskDialogs;
    fx.writeBook(QStringLiteral("Gone"), "g", "g");
    fx.writeBook(QStringLiteral("Stays"), "s", "s");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("Gone"));
    // The answer goes to the queue that the chosen style consumes. Task answers are ints, message
    // answers TModalResult values.
    if (taskDialogs)
        fx.dialogs.taskAnswers.push_back(answer);
    else
        fx.dialogs.messageAnswers.push_back(TModalResult(answer));
    // Removal starts from the Delete key on the list.
    QTest::keyClick(w->lbBooks, Qt::Key_Delete);
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    const auto& s = fx.dialogs.shown[0];
    const QString question =
        QStringLiteral("Are you sure that you want to remove the book file named \"Gone\"?");
    if (taskDialogs) {
        QCOMPARE(s.task.caption, QStringLiteral("Tarvisco Folianto"));
        QCOMPARE(s.task.title, QStringLiteral("Confirm Removal"));
        QCOMPARE(s.task.text, question);
        // Command links replace the common buttons, so exactly two choices appear, each mapped to
        // a modal result.
        QVERIFY(s.task.useCommandLinks && !s.task.useCommonButtons);
        QCOMPARE(s.task.buttons.size(), size_t(2));
        QCOMPARE(s.task.buttons[0].caption, QStringLiteral("Remove"));
        QCOMPARE(s.task.buttons[0].hint, QStringLiteral("Remove the book from the catalogue."));
        QCOMPARE(s.task.buttons[0].modalResult, int(TModalResult::Yes));
        QCOMPARE(s.task.buttons[1].caption, QStringLiteral("Keep"));
        QCOMPARE(s.task.buttons[1].hint, QStringLiteral("Keep the book in the catalogue."));
        QCOMPARE(s.task.expandButtonCaption, QStringLiteral("Technical Details"));
        // The expanded details end with a blank line and the book's full path, e.g.
        // "...\r\n\r\n<catalogue>Gone.book".
        QVERIFY(s.task.expandedText.endsWith(QStringLiteral("\r\n\r\n") +
                                             fx.path(QStringLiteral("Gone.book"))));
    } else {
        QCOMPARE(s.caption, QStringLiteral("Confirm Removal"));
        QCOMPARE(s.text, question);
        QCOMPARE(s.icon, TMsgIcon::Question);
        QCOMPARE(s.buttons, TMsgButtons::YesNo);
    }
    QCOMPARE(QFile::exists(fx.path(QStringLiteral("Gone.book"))), !deleted);
    // Deleting the open book empties the editor and leaves one listed book with no selection.
    // Keeping it leaves it open and selected.
    if (deleted) {
        QVERIFY(w->FBookFile.isEmpty());
        QVERIFY(w->gpCataloguingData->isHidden());
        QCOMPARE(w->lbBooks->count(), 1);
        QCOMPARE(w->lbBooks->currentRow(), -1);
    } else {
        QCOMPARE(w->FBookFile, fx.path(QStringLiteral("Gone.book")));
        QCOMPARE(w->lbBooks->currentItem()->text(), QStringLiteral("Gone"));
    }
}

void TestMainWinFileActions::deleteFailure_data() {
    QTest::addColumn<bool>("folder");
    // Two ways deletion fails: a directory carries the book's name, or the book file has lost its
    // write permission.
    QTest::newRow("a folder of that name") << true;
    QTest::newRow("a read-only book") << false;
}

void TestMainWinFileActions::deleteFailure() {
    QFETCH(bool, folder);
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Open"), "o", "o");
    const QString target = fx.path(QStringLiteral("Gone.book"));
    if (folder) {
        QDir().mkpath(target); // listed, but no file to delete
    } else {
        fx.writeBook(QStringLiteral("Gone"), "g", "g");
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
    }
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("Open"));
    {
        const QSignalBlocker block(w->lbBooks);
        // Gone is listed before Open, so row 0 marks Gone without opening it.
        w->lbBooks->setCurrentRow(0); // "Gone"
    }
    // Confirms the removal, so the delete is actually attempted.
    fx.dialogs.taskAnswers.push_back(int(TModalResult::Yes));
    QVERIFY(w->aDelItem->Execute());
    // The error names the file by its base name only.
    QCOMPARE(fx.dialogs.shown.back().text,
             QStringLiteral("The file Gone.book could not be deleted."));
    QCOMPARE(fx.dialogs.shown.back().icon, TMsgIcon::Error);
    // QFileInfo::exists is used because the target may be a directory.
    QVERIFY(QFileInfo::exists(target));
    // The failure leaves Open in the editor, clears the selection and keeps both entries listed.
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("Open.book")));
    QCOMPARE(w->lbBooks->currentRow(), -1);
    QCOMPARE(w->lbBooks->count(), 2);
}

void TestMainWinFileActions::writeBackOfAReadOnlyBook() {
    TLockedBookFixture fx;
    const QString& locked = fx.locked;
    // Recorded to show that the failed write-back does not change the file's mode.
    const QFile::Permissions permissions = QFileInfo(locked).permissions();
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("Locked"));
    w->eTitle->setText(QStringLiteral("edited"));
    // Switching away from the edited locked book triggers the write-back that must be refused.
    TWindowFixture::select(*w, QStringLiteral("Other"));
    // Exactly one error, naming the locked file's full path.
    QCOMPARE(fx.errors(), QStringList{QStringLiteral("Permission denied: ") + locked});
    QCOMPARE(fx.readFile(QStringLiteral("Locked.book")), fx.before);
    QCOMPARE(QFileInfo(locked).permissions(), permissions);
}

// A book the user has not changed (nothing typed, or typed and typed back) loses nothing when
// its file cannot be written: the failure is passed over, and every command goes on.
void TestMainWinFileActions::unchangedBookThatCannotBeWrittenHoldsNothing_data() {
    // folderGone removes the whole catalogue folder, so the write fails for another reason.
    // typedBack edits the title and restores it, which must still count as unchanged.
    QTest::addColumn<bool>("folderGone");
    QTest::addColumn<bool>("typedBack");
    QTest::newRow("read-only") << false << false;
    QTest::newRow("read-only, typed and typed back") << false << true;
    QTest::newRow("folder gone") << true << false;
}

void TestMainWinFileActions::unchangedBookThatCannotBeWrittenHoldsNothing() {
    QFETCH(bool, folderGone);
    QFETCH(bool, typedBack);
    TLockedBookFixture fx;
    const QString& locked = fx.locked;
    auto w = fx.make();
    TWindowFixture::show(*w);
    TWindowFixture::select(*w, QStringLiteral("Locked"));
    if (typedBack) {
        w->eTitle->setText(QStringLiteral("Kept, then not"));
        w->eTitle->setText(QStringLiteral("Kept"));
    }
    if (folderGone) {
        // Write permission is given back before the catalogue folder, book included, is removed
        // while the book stays open.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QDir(fx.catalogue).removeRecursively());
    }

    // A minimal report with "%T" per book and empty item texts, so each line is just a title
    // between the report's opening and closing lines.
    w->eFormat->setEditText(QStringLiteral("%T"));
    w->eBeforeItem->clear();
    w->eAfterItem->clear();
    // The open book's write-back fails here too, and no error is recorded.
    QVERIFY(w->aGenClipbrd->Execute()); // the report goes on
    QCOMPARE(fx.errors(), QStringList());
    if (!folderGone) {
        // Both titles appear: Kept unchanged, and Opened from the other book.
        QCOMPARE(fx.clipboard.text, QStringLiteral("<ul>\r\nKept\r\nOpened\r\n</ul>\r\n"));

        TWindowFixture::select(*w, QStringLiteral("Other")); // the other book opens
        QCOMPARE(fx.errors(), QStringList());
        QCOMPARE(w->FBookFile, fx.path(QStringLiteral("Other.book")));
        QCOMPARE(w->eTitle->text(), QStringLiteral("Opened"));
        TWindowFixture::select(*w, QStringLiteral("Locked"));
    }

    // No book holds changes, so close() needs no question and the settings key is still written.
    QVERIFY(w->close()); // closing closes, with the settings written as always
    QCOMPARE(fx.dialogs.shown.size(), std::size_t(0)); // no box at any step
    QVERIFY(fx.store->KeyExists(RegistryKeys::Settings));
    if (!folderGone)
        QCOMPARE(fx.readFile(QStringLiteral("Locked.book")), fx.before);
}

// A changed book keeps its protection: the error is shown and the editor keeps the edits;
// closing then asks whether to close without them.
void TestMainWinFileActions::changedBookThatCannotBeWrittenIsKept() {
    TLockedBookFixture fx;
    const QString& locked = fx.locked;
    const QStringList denied{QStringLiteral("Permission denied: ") + locked};
    auto w = fx.make();
    TWindowFixture::show(*w);
    TWindowFixture::select(*w, QStringLiteral("Locked"));
    // A real change this time, so the refused write-back counts.
    w->eTitle->setText(QStringLiteral("typed"));

    // The switch is refused: the error is shown once, and the editor still holds Locked with the
    // typed title.
    TWindowFixture::select(*w, QStringLiteral("Other"));
    QCOMPARE(fx.errors(), denied);
    QCOMPARE(w->FBookFile, locked);
    QCOMPARE(w->eTitle->text(), QStringLiteral("typed"));

    // Cleared so that shown.back() below is the close question itself.
    fx.dialogs.shown.clear();
    fx.dialogs.messageAnswers.push_back(TModalResult::No);
    // Answering No keeps the window open, and close() returns false.
    QVERIFY(!w->close());
    QCOMPARE(fx.errors(), denied);
    const auto& question = fx.dialogs.shown.back();
    QCOMPARE(question.kind, QStringLiteral("message"));
    QCOMPARE(question.caption, QStringLiteral("Tarvisco Folianto"));
    QCOMPARE(question.text, QStringLiteral("The changes to \"Locked\" could not be written.\r\n"
                                           "Close anyway and lose them?"));
    QCOMPARE(question.icon, TMsgIcon::Warning);
    QCOMPARE(question.buttons, TMsgButtons::YesNo);
    QCOMPARE(question.defaultButton, TModalResult::No); // Return keeps the edits
    QVERIFY(w->isVisible());
    QCOMPARE(w->eTitle->text(), QStringLiteral("typed"));
    QVERIFY(!fx.store->KeyExists(RegistryKeys::Settings)); // nothing stored while it stays open

    // Yes drops the edits: the window closes, the settings are written, and the locked file keeps
    // the bytes it started with.
    fx.dialogs.messageAnswers.push_back(TModalResult::Yes);
    QVERIFY(w->close());
    QVERIFY(fx.store->KeyExists(RegistryKeys::Settings));
    QCOMPARE(fx.readFile(QStringLiteral("Locked.book")), fx.before);
}

void TestMainWinFileActions::failedSwitchMarksTheOpenBook_data() {
    // otherFolder shows a second folder before clicking. unreadable makes the clicked book's load
    // fail instead of the locked book's write-back.
    QTest::addColumn<bool>("otherFolder");
    QTest::addColumn<bool>("unreadable"); // the load fails, not the write-back
    QTest::newRow("a book of the same folder") << false << false;
    QTest::newRow("a book of the folder shown since") << true << false;
    QTest::newRow("an unreadable book of the same folder") << false << true;
    QTest::newRow("an unreadable book of the folder shown since") << true << true;
}

// A changed book that cannot be written stays in the editor when another book is clicked, and
// so does any book when the clicked one cannot be read; the list then marks the book the
// editor holds (none, where the folder shown does not list it), so that Delete never removes
// a book that was not open and empties the editor of the edits.
void TestMainWinFileActions::failedSwitchMarksTheOpenBook() {
    QFETCH(bool, otherFolder);
    QFETCH(bool, unreadable);
    TLockedBookFixture fx;
    // A second folder beside the catalogue inside the temporary directory.
    const QString second = fx.tmp.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(second));
    // otherFolder is tested first, so with both flags set the FIFO is created as Elsewhere.book in
    // the second folder.
    const QString clicked = otherFolder  ? QStringLiteral("Elsewhere")
                            : unreadable ? QStringLiteral("Unreadable")
                                         : QStringLiteral("Other");
    // Full path of the clicked book, e.g. <tmp>/second/Elsewhere.book. fx.catalogue is used
    // directly as a prefix because it ends in a separator.
    const QString clickedFile =
        (otherFolder ? second + u'/' : fx.catalogue) + clicked + QStringLiteral(".book");
    if (unreadable) // a FIFO: no regular file, refused as one that cannot be read, also by root
        QCOMPARE(::mkfifo(QFile::encodeName(clickedFile).constData(), 0644), 0);
    else if (otherFolder)
        QVERIFY(QFile::copy(fx.path(QStringLiteral("Other.book")), clickedFile));
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("Locked"));
    // Left unchanged, the open book's failed write-back is passed over and the load goes on.
    const QString title = unreadable ? QStringLiteral("Kept") : QStringLiteral("typed");
    if (!unreadable)
        w->eTitle->setText(title);
    if (otherFolder) {
        // Return in the folder box lists the second folder; the locked book stays open though it
        // is no longer listed.
        w->eDir->setText(second);
        QTest::keyClick(w->eDir, Qt::Key_Return);
    }
    TWindowFixture::select(*w, clicked);
    // One error: the FIFO's path when the load fails, and otherwise the locked book's path.
    QCOMPARE(fx.errors(), QStringList{QStringLiteral("Permission denied: ") +
                                      (unreadable ? clickedFile : fx.locked)});
    // In every row the editor keeps the locked book.
    QCOMPARE(w->FBookFile, fx.locked);
    // SelectedRow gives a negative value when nothing is marked. Locked must be marked in the
    // catalogue, and nothing in the second folder.
    const int row = w->SelectedRow();
    QCOMPARE(row < 0 ? QString() : w->lbBooks->item(row)->text(),
             otherFolder ? QString() : QStringLiteral("Locked"));

    fx.dialogs.shown.clear();
    fx.dialogs.taskAnswers.push_back(int(TModalResult::Yes));
    // Execute returns false for a disabled action.
    QCOMPARE(w->aDelItem->Execute(), !otherFolder); // with nothing marked it is disabled
    if (otherFolder) {
        QVERIFY(fx.dialogs.shown.empty());
    } else {
        // The question names Locked, the open book, never the clicked one. Its deletion then fails
        // as it does for any read-only book.
        QCOMPARE(
            fx.dialogs.shown.front().task.text,
            QStringLiteral("Are you sure that you want to remove the book file named \"Locked\"?"));
        QCOMPARE(fx.dialogs.shown.back().text,
                 QStringLiteral("The file Locked.book could not be deleted."));
    }
    // The clicked file survives, and the editor still holds Locked with the title this row
    // expects.
    QVERIFY(QFile::exists(clickedFile));
    QCOMPARE(w->FBookFile, fx.locked);
    QCOMPARE(w->eTitle->text(), title);
}

// However the list comes to mark another book, deleting it leaves the open book in the editor
// with its edits, to be written back as ever; deleting the open book empties the editor.
void TestMainWinFileActions::deletingAnotherBookKeepsTheOpenOne() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Gone"), "g", "g");
    fx.writeBook(QStringLiteral("Open"), "o", "o");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("Open"));
    w->eTitle->setText(QStringLiteral("typed"));
    // SelectBook marks a row without opening it, so the list points at a book other than the open
    // one.
    w->SelectBook(0); // "Gone", without opening it
    fx.dialogs.taskAnswers.push_back(int(TModalResult::Yes));
    // Gone is removed, yet Open stays in the editor with its typed title and the cataloguing group
    // visible.
    QVERIFY(w->aDelItem->Execute());
    QVERIFY(!QFile::exists(fx.path(QStringLiteral("Gone.book"))));
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("Open.book")));
    QVERIFY(!w->gpCataloguingData->isHidden());
    QCOMPARE(w->eTitle->text(), QStringLiteral("typed"));
    // FormClose writes the open book back, so the typed title reaches its file.
    QVERIFY(w->FormClose());
    QVERIFY(fx.readFile(QStringLiteral("Open.book")).contains("Title=typed\r\n"));
}

void TestMainWinFileActions::createShelf() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("One"), "o", "o");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("One"));
    w->eTitle->setText(QStringLiteral("packed"));
    // With an open book and an existing catalogue folder, Create Shelf is enabled.
    w->UpdateActions();
    QVERIFY(w->aCreateShelf->isEnabled());

    // Removes the trailing separator. The comparison with fx.catalogue, which ends in one, proves
    // the command puts it back.
    w->FCatalogueDir.chop(1);            // the command gives it its final delimiter back, for good
    QVERIFY(w->aCreateShelf->Execute()); // cancelled: nothing written, the book is
    QCOMPARE(w->FCatalogueDir, fx.catalogue);
    // The edit reached One.book before the save box appeared.
    QVERIFY(fx.readFile(QStringLiteral("One.book")).contains("Title=packed"));
    QCOMPARE(fx.dialogs.shown.back().kind, QStringLiteral("save"));
    // The filter is written in "description|pattern" form.
    QCOMPARE(fx.dialogs.shown.back().file.filter,
             QStringLiteral("Bookshelf files (*.shelf)|*.shelf"));

    // The user types books.txt. The command writes books.shelf instead, so the typed extension is
    // replaced.
    const QString typed = fx.tmp.filePath(QStringLiteral("books.txt"));
    fx.dialogs.fileAnswers.push_back(typed);
    QVERIFY(w->aCreateShelf->Execute());
    QVERIFY(!QFile::exists(typed));
    QFile f(fx.tmp.filePath(QStringLiteral("books.shelf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray shelf = f.readAll();
    // Layout: a header line, then for each book an "@BOOK FILENAME <name>" line followed by the
    // book's own bytes, leading marker bytes included, then "@END BOOK" and a final "@@ EOF" line.
    QVERIFY(shelf.startsWith("@@ File created by Tarvisco Folianto.\r\n"));
    QVERIFY(shelf.contains("@BOOK FILENAME One.book\r\n\xEF\xBB\xBF[File information]\r\n"));
    QVERIFY(shelf.endsWith("@END BOOK\r\n@@ EOF\r\n"));
    // Both the status text and the busy cursor are restored after the command.
    QVERIFY(w->StatusBar->currentMessage().isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    // A catalogue folder that does not exist disables Create Shelf.
    w->FCatalogueDir = fx.tmp.filePath(QStringLiteral("gone/"));
    w->UpdateActions();
    QVERIFY(!w->aCreateShelf->isEnabled());
}

void TestMainWinFileActions::createShelfAsksAboutTheTargetName() {
    TWindowFixture fx;
    auto w = fx.make();
    const QString target = fx.tmp.filePath(QStringLiteral("books.shelf"));
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("old");
    t.close();
    // The same extensionless answer twice. The command appends .shelf, so both answers hit the
    // existing file. No brings the save box back, and Yes replaces the file.
    fx.dialogs.fileAnswers = {fx.tmp.filePath(QStringLiteral("books")),
                              fx.tmp.filePath(QStringLiteral("books"))};
    fx.dialogs.messageAnswers = {TModalResult::No, TModalResult::Yes};
    QVERIFY(w->aCreateShelf->Execute());
    QCOMPARE(fx.dialogs.shown.size(), size_t(4)); // save, replace? no, save, replace? yes
    QVERIFY(fx.dialogs.shown[1].text.startsWith(QStringLiteral("books.shelf already exists.")));
    // Reopening the same QFile reads the replaced content, which no longer holds "old".
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll().count("\r\n"), 4); // the shelf of an empty catalogue
}

void TestMainWinFileActions::reportToClipboard() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("b"), "B", "Second");
    // Written in reverse order, yet the report lists a before b.
    fx.writeBook(QStringLiteral("a"), "A", "First");
    auto w = fx.make();
    w->eFormat->setEditText(QStringLiteral("%T"));
    // %ID becomes the book's name, while lower-case %id stays literal, as the expected output
    // shows.
    w->eBeforeItem->setText(QStringLiteral("<li id=\"%ID\" x=\"%id\">"));
    QVERIFY(w->aGenClipbrd->Execute());
    // Each item gets a closing </li> after its title, and the report is wrapped in <ul> lines,
    // each line ending in CRLF.
    QCOMPARE(fx.clipboard.text, QStringLiteral("<ul>\r\n<li id=\"a\" x=\"%id\">First</li>\r\n"
                                               "<li id=\"b\" x=\"%id\">Second</li>\r\n</ul>\r\n"));
    // Running an action makes it the split button's default. The button takes its caption and
    // keeps the popup menu.
    QCOMPARE(w->btnGenerate->defaultAction(), w->aGenClipbrd);
    QCOMPARE(w->btnGenerate->text(), QStringLiteral("Generate to clipboard"));
    QCOMPARE(w->btnGenerate->menu(), w->btnGeneratePopup);
    // The buffer of report lines is emptied after delivery.
    QVERIFY(w->FReportLines.isEmpty());

    // The selected item with unsaved edits; nothing selected with empty report texts.
    TWindowFixture::select(*w, QStringLiteral("b"));
    w->eTitle->setText(QStringLiteral("Edited"));
    // Only the selected item is reported, with its unsaved title instead of the one on disk.
    w->rbSelectedItem->setChecked(true);
    w->eBeforeItem->setText(QString());
    w->eAfterItem->setText(QString());
    w->btnGenerate->click();
    QCOMPARE(fx.clipboard.text, QStringLiteral("<ul>\r\nEdited\r\n</ul>\r\n"));
    // Reloading the catalogue leaves nothing selected, so with empty report texts the
    // selected-item report is empty.
    w->LoadCatalogue();
    w->eBeforeReport->setText(QString());
    w->eAfterReport->setText(QString());
    QVERIFY(w->aGenClipbrd->Execute());
    QCOMPARE(fx.clipboard.text, QString());

    // A faulty format: an error, nothing delivered, the button already switched.
    w->rbAllItems->setChecked(true);
    // "%Z" is a format the report refuses, and it must produce an error.
    w->eFormat->setEditText(QStringLiteral("%Z"));
    fx.clipboard.text = QStringLiteral("unchanged");
    // This path reports the failure through fx.errors() and an error box.
    w->aGenFile->trigger();
    QCOMPARE(fx.errors().size(), 1);
    // The button switched to file delivery before the format failed.
    QCOMPARE(w->btnGenerate->defaultAction(), w->aGenFile);
    QVERIFY(fx.dialogs.shown.back().kind == QStringLiteral("error"));
    QVERIFY(!QApplication::overrideCursor());
}

void TestMainWinFileActions::reportToFile() {
    TWindowFixture fx;
    // A title with letters outside ASCII, to check how the file is encoded.
    fx.writeBook(QStringLiteral("a"), "A", "\u00c5ngstr\u00f6m");
    auto w = fx.make();
    w->eFormat->setEditText(QStringLiteral("%T"));
    const QString out = fx.tmp.filePath(QStringLiteral("report")); // no extension added
    fx.dialogs.fileAnswers.push_back(out);
    QVERIFY(w->aGenFile->Execute());
    const auto& s = fx.dialogs.shown.back();
    QCOMPARE(s.file.title, QStringLiteral("Save Report to File"));
    QCOMPARE(s.file.filter, QStringLiteral("Text file (*.txt)|*.txt"));
    // The save box starts in the catalogue folder, with the file name preset to that folder path.
    QCOMPARE(s.file.initialDir, fx.catalogue);
    QCOMPARE(s.file.fileName, fx.catalogue);
    // The box handles overwrite prompts, and no default extension is set.
    QVERIFY(s.file.overwritePrompt && s.file.defaultExt.isEmpty());
    // The split button shows the caption as it stands, its three dots included.
    QCOMPARE(w->btnGenerate->text(), QStringLiteral("Generate to file..."));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file starts with three marker bytes, then the report in CRLF lines with the title
    // written as UTF-8.
    QCOMPARE(f.readAll(),
             QByteArray("\xEF\xBB\xBF<ul>\r\n<li>\xC3\x85ngstr\xC3\xB6m</li>\r\n</ul>\r\n"));
    QVERIFY(w->aGenFile->Execute()); // cancelled: nothing written, lines emptied
    QVERIFY(w->FReportLines.isEmpty());
}

// The user agreed to replace the shelf, and the disk fills up (a file-size limit stands in
// for it) while the new one is written: the error is shown and the old shelf stays whole.
void TestMainWinFileActions::createShelfOnAFullDiskKeepsTheOldShelf() {
    TWindowFixture fx;
    // A 20000-byte book, far past the 4096-byte limit set below, so writing the shelf must fail.
    fx.writeFile(QStringLiteral("Big.book"), QByteArray(20000, 'b'));
    auto w = fx.make();
    const QString target = fx.tmp.filePath(QStringLiteral("books.shelf"));
    // A minimal existing shelf whose bytes must survive intact.
    const QByteArray old = "@@ File created by Tarvisco Folianto.\r\n@@ EOF\r\n";
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write(old);
    t.close();
    // The save box returns the existing shelf, and the replace question is answered Yes.
    fx.dialogs.fileAnswers = {target};
    fx.dialogs.messageAnswers = {TModalResult::Yes};
    {
        // The limit lasts only for this scope, so file operations after it run without it.
        const testutil::FileSizeLimit limit(4096);
        w->aCreateShelf->trigger();
    }
    // The error reads "File too large: " followed by the target path.
    QCOMPARE(fx.errors(), QStringList{QStringLiteral("File too large: ") + target});
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), old);
    // Only books.shelf remains in the temporary folder, hidden files included, so the failed write
    // left no other file behind.
    QCOMPARE(QDir(fx.tmp.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("books.shelf")});
    QVERIFY(w->StatusBar->currentMessage().isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

namespace {

// The catalogue's entries as the file system holds them, sorted.
QList<QByteArray> nativeEntries(const QString& dir) {
    QList<QByteArray> names;
    // Reads entries as raw bytes from readdir without Qt's name decoding, so names that are not
    // UTF-8 come back unchanged. A folder that cannot be opened gives an empty list.
    if (DIR* d = opendir(dir.toUtf8().constData())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.append(e->d_name);
        closedir(d);
    }
    // Sorted bytewise, so comparisons do not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray readNative(const QString& dir, const QByteArray& name) {
    QByteArray bytes;
    // The name is appended as raw bytes to the UTF-8 folder path; a file that cannot be opened
    // reads as empty.
    const int fd = ::open((dir.toUtf8() + name).constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buf[4096];
    // Reads until read returns 0 at the end or -1 on error, appending each chunk.
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        bytes.append(buf, n);
    ::close(fd);
    return bytes;
}

void writeNative(const QString& dir, const QByteArray& name, const QByteArray& bytes) {
    // Creates or truncates the file with mode 0644 under a raw byte name. A failing QVERIFY or
    // QCOMPARE here returns only from this helper; the test is marked failed and its caller goes
    // on.
    const int fd = ::open((dir.toUtf8() + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    // The whole buffer must be written in one call.
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

} // namespace

// A catalogue copied from an older system: names in Latin-1. Each listed name reaches the
// file of its own bytes, and is shown decoded in the ANSI code page.
void TestMainWinFileActions::namesThatAreNotUtf8ReachTheirFiles() {
    TWindowFixture fx;
    // The book's content is UTF-8; only the file names below use the older single-byte encoding.
    const QByteArray book = "\xEF\xBB\xBF[Cataloguing]\r\nTitle=Caf\xC3\xA9 life\r\n\r\n";
    writeNative(fx.catalogue, "caf\xE9.book", book);
    writeNative(fx.catalogue, "na\xEFve.book", book);
    auto w = fx.make();
    // Both files are listed, each name decoded so that every byte shows as one character.
    QCOMPARE(w->lbBooks->count(), 2);
    QCOMPARE(w->lbBooks->item(0)->text(), QStringLiteral("caf\u00E9"));
    QCOMPARE(w->lbBooks->item(1)->text(), QStringLiteral("na\u00EFve"));

    // Open and write back into that very file.
    TWindowFixture::select(*w, QStringLiteral("caf\u00E9"));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Caf\u00E9 life"));
    // NativeFileName turns the open path back into the exact bytes on disk.
    QCOMPARE(NativeFileName(w->FBookFile), fx.catalogue.toUtf8() + "caf\xE9.book");
    w->eTitle->setText(QStringLiteral("edited"));
    // Switching books writes the edit back into the same single-byte-named file. The listing below
    // shows that no second, UTF-8-named file appeared.
    TWindowFixture::select(*w, QStringLiteral("na\u00EFve"));
    QVERIFY(readNative(fx.catalogue, "caf\xE9.book").contains("\r\nTitle=edited\r\n"));
    QCOMPARE(nativeEntries(fx.catalogue), (QList<QByteArray>{"caf\xE9.book", "na\xEFve.book"}));

    // A report reads it, under the name the list shows.
    w->eFormat->setEditText(QStringLiteral("%T"));
    // %ID prints each name as the list shows it.
    w->eBeforeItem->setText(QStringLiteral("%ID: "));
    QVERIFY(w->aGenClipbrd->Execute());
    QCOMPARE(fx.clipboard.Text(), QStringLiteral("<ul>\r\ncaf\u00E9: edited</li>\r\n"
                                                 "na\u00EFve: Caf\u00E9 life</li>\r\n</ul>\r\n"));

    // A shelf is UTF-8 text: it holds the names as shown, and every book.
    const QString shelf = fx.tmp.filePath(QStringLiteral("books.shelf"));
    fx.dialogs.fileAnswers = {shelf};
    QVERIFY(w->aCreateShelf->Execute());
    QVERIFY(fx.errors().isEmpty());
    // An empty folder makes readNative take the shelf's full path as the name.
    const QByteArray packed = readNative(QString(), shelf.toUtf8());
    // Inside the shelf the names are UTF-8, unlike the names on disk.
    QVERIFY(packed.contains("@BOOK FILENAME caf\xC3\xA9.book\r\n"));
    QVERIFY(packed.contains("@BOOK FILENAME na\xC3\xAFve.book\r\n"));
    QVERIFY(packed.contains("\r\nTitle=edited\r\n"));

    // Delete: the question names the book as shown; the file goes.
    fx.dialogs.taskAnswers = {int(TModalResult::Yes)};
    QVERIFY(w->aDelItem->Execute());
    QVERIFY(fx.dialogs.shown.back().task.text.contains(QStringLiteral("\"na\u00EFve\"")));
    // The question shows the decoded path, yet the file removed is the one with single-byte name
    // bytes.
    QVERIFY(fx.dialogs.shown.back().task.expandedText.endsWith(
        fx.path(QStringLiteral("na\u00EFve.book"))));
    QCOMPARE(nativeEntries(fx.catalogue), QList<QByteArray>{"caf\xE9.book"});

    // Duplicate and rename start from the file itself; the new names are the typed ones.
    TWindowFixture::select(*w, QStringLiteral("caf\u00E9"));
    fx.dialogs.inputAnswers = {{true, QStringLiteral("copy")}};
    QVERIFY(w->aDuplicate->Execute());
    // The duplicate takes the typed name in UTF-8 and carries the edited title.
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("copy.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("edited"));
    TWindowFixture::select(*w, QStringLiteral("caf\u00E9"));
    fx.dialogs.inputAnswers = {{true, QStringLiteral("renamed")}};
    // Renaming moves café's file to the typed name, leaving only the two typed names on disk.
    QVERIFY(w->aRename->Execute());
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("renamed.book")));
    QCOMPARE(nativeEntries(fx.catalogue), (QList<QByteArray>{"copy.book", "renamed.book"}));
    QVERIFY(fx.readFile(QStringLiteral("renamed.book")).contains("\r\nTitle=edited\r\n"));
    QVERIFY(fx.errors().isEmpty());
}

// QTEST_MAIN creates the application object the window needs and runs every test slot.
QTEST_MAIN(TestMainWinFileActions)
#include "tst_mainwin_fileactions.moc"
