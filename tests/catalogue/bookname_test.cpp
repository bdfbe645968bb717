// The naming rule of New Book, Rename... and Duplicate..., and New Book's proposal.
#include "cataloguetest.h"

#include "catalogue/bookname.h"

#include <QDir>

using BookName = CatalogueTest;

TEST_F(BookName, TypedTextBecomesAFileNameOrTheBoxComesBack) {
    put("Taken.book", {});
    ASSERT_TRUE(QDir(dir()).mkdir("Folder.book"));
    // Something outside the catalogue that a path in a name would reach.
    ASSERT_TRUE(QDir(dir()).mkdir("inner"));
    const QString inner = path("inner/");
    const struct {
        QString typed;
        bool accepted;
        QString fileName;
    } cases[] = {
        {"Writer", true, "Writer.book"},
        {"Writer.book", true, "Writer.book"},
        {"Writer.BOOK", true, "Writer.book"},
        {"A.B.C. Writer", true, "A.B.C. Writer.book"},
        {" blanks ", true, " blanks .book"},
        {"", false, ".book"},
        {".book", false, ".book"},
        {".BoOk", false, ".book"},
        {"What?", false, "What?.book"},
        {"a/b", false, "a/b.book"},
        {"..\\up", false, "..\\up.book"},
        {"../Taken", false, "../Taken.book"},
        {"Taken", false, "Taken.book"},
        {"Taken.Book", false, "Taken.book"},
        // A folder is no file: the name passes, and creating the file fails later.
        {"Folder", true, "Folder.book"},
        // Only the ASCII letters of ".book" are folded (U+212A KELVIN SIGN is no k).
        {QStringLiteral("x.boo\u212A"), true, QStringLiteral("x.boo\u212A.book")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const TBookNameResult r = ApplyBookNamingRule(c.typed, inner + "../");
        EXPECT_EQ(r.accepted, c.accepted);
        EXPECT_EQ(r.fileName, c.fileName);
    }
}

TEST_F(BookName, NewBookProposesTheFirstFreeBookName) {
    EXPECT_EQ(NewBookProposal(dir()), "Book");
    ASSERT_TRUE(QDir(dir()).mkdir("Book.book"));
    EXPECT_EQ(NewBookProposal(dir()), "Book") << "a folder is no file";
    QDir(dir()).rmdir("Book.book");
    put("Book.book", {});
    put("Book1.book", {});
    put("Book3.book", {});
    EXPECT_EQ(NewBookProposal(dir()), "Book2");
}
