// File operations of the file actions and their texts.
#include "cataloguetest.h"

#include "catalogue/fileactions.h"
#include "platform/exceptions.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

using FileActions = CatalogueTest;

// CreateNewBookFile makes an empty file. It throws EInOutError when the name already exists as a
// file, whose content stays unchanged, or as a folder.
TEST_F(FileActions, NewBookIsCreatedEmptyAndNeverEmptiesAnExistingFile) {
    CreateNewBookFile(dir(), "New.book");
    EXPECT_TRUE(QFileInfo(path("New.book")).isFile());
    EXPECT_EQ(QFileInfo(path("New.book")).size(), 0);
    put("Other.book", "[Cataloguing]\r\nTitle=kept\r\n");
    EXPECT_THROW(CreateNewBookFile(dir(), "Other.book"), EInOutError);
    EXPECT_EQ(get("Other.book"), "[Cataloguing]\r\nTitle=kept\r\n");
    ASSERT_TRUE(QDir(dir()).mkdir("Folder.book"));
    EXPECT_THROW(CreateNewBookFile(dir(), "Folder.book"), EInOutError);
}

// Move and copy report failure by returning false, not by throwing. They refuse an existing
// target, a missing source and a folder as source, and leave both files as they were.
TEST_F(FileActions, MoveAndCopyNeverReplaceAnExistingTarget) {
    put("A.book", "a");
    put("B.book", "b");
    EXPECT_FALSE(MoveBookFile(dir(), "A.book", "B.book"));
    EXPECT_FALSE(CopyBookFile(dir(), "A.book", "B.book"));
    EXPECT_EQ(get("A.book"), "a");
    EXPECT_EQ(get("B.book"), "b");

    // A copy keeps its source; a move removes it and the target holds the source's bytes.
    EXPECT_TRUE(CopyBookFile(dir(), "A.book", "C.book"));
    EXPECT_EQ(get("C.book"), "a");
    EXPECT_EQ(get("A.book"), "a");
    EXPECT_TRUE(MoveBookFile(dir(), "A.book", "D.book"));
    EXPECT_FALSE(QFileInfo::exists(path("A.book")));
    EXPECT_EQ(get("D.book"), "a");

    EXPECT_FALSE(MoveBookFile(dir(), "Missing.book", "E.book"));
    EXPECT_FALSE(CopyBookFile(dir(), "Missing.book", "E.book"));
    // Copying a folder fails, and the check below requires that no partial E.book is left behind.
    ASSERT_TRUE(QDir(dir()).mkdir("Folder.book"));
    EXPECT_FALSE(CopyBookFile(dir(), "Folder.book", "E.book"));
    EXPECT_FALSE(QFileInfo::exists(path("E.book"))) << "a failed copy leaves nothing behind";
}

// Deleting a name that is already gone returns false. A folder is refused and stays in place.
TEST_F(FileActions, DeleteRemovesFilesButNotFolders) {
    put("A.book", "a");
    EXPECT_TRUE(DeleteBookFile(dir(), "A.book"));
    EXPECT_FALSE(QFileInfo::exists(path("A.book")));
    EXPECT_FALSE(DeleteBookFile(dir(), "A.book"));
    ASSERT_TRUE(QDir(dir()).mkdir("Folder.book"));
    EXPECT_FALSE(DeleteBookFile(dir(), "Folder.book"));
    EXPECT_TRUE(QFileInfo(path("Folder.book")).isDir());
}

// A book whose file has no write permission for its owner is read-only, and a read-only file
// is not deleted, also when root asks.
TEST_F(FileActions, ReadOnlyBooksAreNotDeleted) {
    // All three modes lack the owner's write bit; 0464 shows that a group write bit does not make
    // the file deletable.
    for (const mode_t mode : {0444, 0400, 0464}) {
        SCOPED_TRACE(mode);
        put("RO.book", "kept");
        ASSERT_EQ(::chmod(QFile::encodeName(path("RO.book")).constData(), mode), 0);
        EXPECT_FALSE(DeleteBookFile(dir(), "RO.book"));
        EXPECT_EQ(get("RO.book"), "kept");
        // Giving the owner write permission back makes the same file deletable, so the refusal
        // came from the mode alone. The name is then free for the next round.
        ASSERT_EQ(::chmod(QFile::encodeName(path("RO.book")).constData(), 0644), 0);
        EXPECT_TRUE(DeleteBookFile(dir(), "RO.book"));
    }
}

// Each bad name climbs out, names the folder itself, holds a slash, is empty or holds a NUL
// character. Every operation must refuse it in either position, and creating must throw.
TEST_F(FileActions, NamesNeverReachOutsideTheCatalogue) {
    ASSERT_TRUE(QDir(dir()).mkdir("cat"));
    const QString cat = path("cat/");
    put("outside.book", "x");
    put("cat/in.book", "y");
    for (const QString& name : {QString("../outside.book"), QString(".."), QString("."),
                                QString("a/b.book"), QString(), QString::fromLatin1("x\0y", 3)}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(IsCatalogueEntryName(name));
        EXPECT_FALSE(DeleteBookFile(cat, name));
        EXPECT_FALSE(MoveBookFile(cat, "in.book", name));
        EXPECT_FALSE(MoveBookFile(cat, name, "moved.book"));
        EXPECT_FALSE(CopyBookFile(cat, "in.book", name));
        EXPECT_FALSE(CopyBookFile(cat, name, "copied.book"));
        EXPECT_THROW(CreateNewBookFile(cat, name), EInOutError);
    }
    // After all the refusals, the outside file is unchanged and the catalogue holds only in.book,
    // so no move or copy created anything.
    EXPECT_EQ(get("outside.book"), "x");
    EXPECT_EQ(QDir(cat).entryList(QDir::Files), QStringList{"in.book"});
    // A name that merely starts with dots is accepted; only "." and ".." themselves are refused.
    EXPECT_TRUE(IsCatalogueEntryName("...book"));
}

// An exact match wins: "beta" gives 2 although "Beta" at 1 comes first. Only then is the first
// match ignoring case taken ("BETA" gives 1), and no match gives -1.
TEST(FileActionLookup, FindsTheNewNameExactlyOrElseWithoutRegardToCase) {
    const QStringList names = {"alpha", "Beta", "beta", "Gamma"};
    EXPECT_EQ(IndexOfListedName(names, "beta"), 2);
    EXPECT_EQ(IndexOfListedName(names, "BETA"), 1);
    EXPECT_EQ(IndexOfListedName(names, "gamma"), 3);
    EXPECT_EQ(IndexOfListedName(names, "delta"), -1);
}

// DeleteFailedMessage appends ".book" to the listed name. DeleteConfirmationTexts quotes the
// listed name and puts the full path after two CR LF pairs.
TEST(FileActionTexts, BoxesAndMessages) {
    EXPECT_EQ(NewBookCaption(), "New Book");
    EXPECT_EQ(NewBookPrompt(), "Please enter a new, unique, file name:");
    EXPECT_EQ(RenameCaption(), "Rename Item");
    EXPECT_EQ(RenamePrompt(), "Please enter the new (unique) name of the catalogue item:");
    EXPECT_EQ(DuplicatePrompt(),
              "Please enter the new (unique) name of the new, duplicate, catalogue item:");
    EXPECT_EQ(RenamedButNotFoundMessage(),
              "The file was successfully renamed by the operating system, but could not be "
              "found afterwards. This was highly unexpected.");
    EXPECT_EQ(RenameFailedMessage(), "The operating system could not rename the file.");
    EXPECT_EQ(CopiedButNotFoundMessage(),
              "The file was successfully copied by the operating system, but the new file could "
              "not be found afterwards. This was highly unexpected.");
    EXPECT_EQ(CopyFailedMessage(), "The operating system could not copy the file.");
    EXPECT_EQ(DeleteFailedMessage("A.B.C. Writer"),
              "The file A.B.C. Writer.book could not be deleted.");

    const TDeleteConfirmationTexts t = DeleteConfirmationTexts("Vol. 1", "/data/books/Vol. 1.book");
    EXPECT_EQ(t.caption, "Tarvisco Folianto");
    EXPECT_EQ(t.title, "Confirm Removal");
    EXPECT_EQ(t.text, "Are you sure that you want to remove the book file named \"Vol. 1\"?");
    EXPECT_EQ(t.removeCaption, "Remove");
    EXPECT_EQ(t.removeNote, "Remove the book from the catalogue.");
    EXPECT_EQ(t.keepCaption, "Keep");
    EXPECT_EQ(t.keepNote, "Keep the book in the catalogue.");
    EXPECT_EQ(t.expandCaption, "Technical Details");
    EXPECT_EQ(t.expandedText,
              "If you remove the book item from the catalogue, the corresponding *.book file "
              "will be removed from the file system. In this case, the file "
              "is\r\n\r\n/data/books/Vol. 1.book");
}
