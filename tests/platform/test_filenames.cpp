// File names: the bytes of every name come back whole, and are shown decoded.
#include "platform/filenames.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(FileNames, EveryNameKeepsItsBytesAndIsShownDecoded) {
    struct Case {
        QByteArray native;
        QString shown;
    };
    const Case cases[] = {
        {"plain.book", QStringLiteral("plain.book")},
        {"caf\xC3\xA9.book", QStringLiteral("caf\u00E9.book")}, // UTF-8
        {"caf\xE9.book", QStringLiteral("caf\u00E9.book")},     // Latin-1
        {"\x80\x9F\xFF", QStringLiteral("\u20AC\u0178\u00FF")}, // Windows-1252 for display
        {"\xC3\x28 \xED\xA0\x80", QStringLiteral("\u00C3( \u00ED\u00A0\u20AC")}, // ill-formed
        {"\xF0\x90\x82\x80", QStringLiteral("\U00010080")}, // a pair ending in U+DC80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native.toHex().toStdString());
        const QString name = FileNameFromNative(c.native);
        EXPECT_EQ(NativeFileName(name), c.native);
        EXPECT_EQ(FileNameForDisplay(name), c.shown);
    }
    // Text typed by the user is UTF-8 on disk.
    EXPECT_EQ(NativeFileName(QStringLiteral("na\u00EFve")), QByteArray("na\xC3\xAFve"));
}

// The command line reaches a file by the bytes it was given, the program's name left out.
TEST(FileNames, CommandLineArgumentsKeepTheirBytes) {
    const char* argv[] = {"folianto", "/t/caf\xE9/Olga.book", "Pi\xE9ter.book", "plain"};
    const QStringList args = CommandLineFromNative(4, argv);
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(NativeFileName(args[0]), QByteArray("/t/caf\xE9/Olga.book"));
    EXPECT_EQ(NativeFileName(args[1]), QByteArray("Pi\xE9ter.book"));
    EXPECT_EQ(args[2], QStringLiteral("plain"));
}

// A file URL carries the path's bytes: the folder link of a catalogue whose name is not UTF-8
// leads to it, and any other path gives the URL the toolkit itself makes of it.
TEST(FileNames, FileUrlsCarryThePathsBytes) {
    EXPECT_EQ(FileUrlOfPath(FileNameFromNative("/t/caf\xE9/")), "file:///t/caf%E9/");
    for (const QString& path :
         {QStringLiteral("/tmp/my books/"), QStringLiteral("/t/(x)!$'*+,;=:@~[]/f"),
          QStringLiteral("/t/\u00E9#%?<a href=\"x\">&amp;/")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(FileUrlOfPath(path), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    }
}

TEST(FileNames, LetterCaseMatters) {
    EXPECT_TRUE(SameFileName(QStringLiteral("/c/Eco.book"), QStringLiteral("/c/Eco.book")));
    EXPECT_FALSE(SameFileName(QStringLiteral("/c/Eco.book"), QStringLiteral("/c/eco.book")));
}

} // namespace
