// Paths and entries of the file system.
#include "platform/filenames.h"
#include "platform/fileops.h"

#include <QFile>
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

// A folder that is gone is stood in for by the nearest folder above it that is there; a file
// on the way is no folder.
TEST(Paths, NearestExistingFolderIsTheFirstThereUpwards) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_EQ(::mkdir((root + "/cat").toUtf8(), 0755), 0);
    QFile file(root + "/cat/notes");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    struct Case {
        QString path, nearest; // %R: the temporary folder
    };
    const QList<Case> cases = {
        {"%R/cat/", "%R/cat"},         {"%R/cat", "%R/cat"},
        {"%R/cat/gone/", "%R/cat"},    {"%R/cat/gone/deeper", "%R/cat"},
        {"%R/cat/notes/", "%R/cat"},   {"%R/cat/notes/x/", "%R/cat"},
        {"%R/q\"b/gone/", "%R"},       {"/", "/"},
        {"/nowhere-at-all/gone", "/"}, {"nowhere-at-all/gone", ""},
    };
    for (const Case& c : cases) {
        const QString path = QString(c.path).replace("%R", root);
        EXPECT_EQ(NearestExistingFolder(path), QString(c.nearest).replace("%R", root))
            << path.toStdString();
    }
}

} // namespace
