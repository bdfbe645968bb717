// Paths and entries of the file system.
#include "platform/filenames.h"
#include "platform/fileops.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(Paths, GetTheirFinalDelimiterOnlyWhenMissing) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/books"), "/data/books/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/books/"), "/data/books/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("books"), "books/");
    // Taken off again, but for the root folder, which is its own delimiter.
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/data/books/"), "/data/books");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/data/books"), "/data/books");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(Paths, ExpandFromTheCurrentFolderByTheirText) {
    const QString cwd = CurrentDirectory();
    struct Case {
        QString path, expanded; // %C: the current folder
    };
    const QList<Case> cases = {
        {"/a/./b/../c", "/a/c"}, {"/a//b/", "/a/b/"}, {"/..", "/"},
        {"x/y", "%C/x/y"},       {"./x/../", "%C/"},  {"/", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandFileName(c.path), QString(c.expanded).replace("%C", cwd))
            << c.path.toStdString();
}

// A path typed as names are shown ("café" for the bytes caf E9) reaches the entries whose
// names are not UTF-8; a part that names nothing stays as typed.
TEST(Paths, TypedAsShownLeadToTheirEntries) {
    QTemporaryDir tmp;
    const QByteArray root = tmp.path().toUtf8();
    for (const char* folder : {"/caf\xE9", "/caf\xE9/Pi\xE9ter", "/na\xC3\xAFve", "/cafe"})
        ASSERT_EQ(::mkdir(root + folder, 0755), 0);
    struct Case {
        QString typed; // %R: the temporary folder
        QByteArray native;
    };
    const QList<Case> cases = {
        {"%R/caf\u00E9/Pi\u00E9ter", "/caf\xE9/Pi\xE9ter"},
        {"%R/caf\u00E9/./Pi\u00E9ter/", "/caf\xE9/./Pi\xE9ter/"},
        {"%R/na\u00EFve", "/na\xC3\xAFve"},
        {"%R/cafe", "/cafe"},
        {"%R/caf\u00E9/nobody", "/caf\xE9/nobody"},
        {"%R/nowhere/caf\u00E9", "/nowhere/caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        const QString typed = QString(c.typed).replace("%R", tmp.path());
        EXPECT_EQ(NativeFileName(PathFromDisplay(typed)), root + c.native) << typed.toStdString();
    }
}

} // namespace
