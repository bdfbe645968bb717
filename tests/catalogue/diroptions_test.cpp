// The directory options file: its writer and its two readers.
#include "cataloguetest.h"

#include "catalogue/diroptions.h"
#include "platform/exceptions.h"

#include <QDir>

namespace {

// The options file's name inside a catalogue folder, as DirectoryOptionsPath appends it.
const QString kFile = QStringLiteral("directory.fo-opts");

// Every field except Microdata differs from current(). A read that fell back to the window's value
// would therefore show, and the quotes and the empty AfterReport test that such values survive.
TDirectoryOptions sample() {
    TDirectoryOptions o;
    o.Format = "%Author%: %Title%";
    o.BeforeItem = "<li itemscope itemtype=\"http://schema.org/Book\">";
    o.AfterItem = "</li>";
    o.BeforeReport = "<ul>";
    o.AfterReport = "";
    o.Microdata = true;
    o.UseLangForTitle = false;
    o.DefaultLang = "en";
    return o;
}

// What the window holds before a file is read.
TDirectoryOptions current() {
    TDirectoryOptions o;
    o.Format = "current format";
    o.BeforeItem = "<p>";
    o.AfterItem = "</p>";
    o.BeforeReport = "before";
    o.AfterReport = "after";
    o.Microdata = true;
    o.UseLangForTitle = true;
    o.DefaultLang = "de";
    return o;
}

} // namespace

using DirOptions = CatalogueTest;

TEST_F(DirOptions, FreshWriteGivesExactlyTheTwelveLines) {
    // The file name is joined with exactly one slash, whether or not the folder already ends with
    // its delimiter.
    EXPECT_EQ(DirectoryOptionsPath("/data/books"), "/data/books/directory.fo-opts");
    EXPECT_EQ(DirectoryOptionsPath("/data/books/"), "/data/books/directory.fo-opts");
    // A fresh file gets a byte-order mark, [Formats] before [Report], switches as 1 or 0, and CR
    // LF line ends. A blank line follows each section, giving twelve lines after the mark.
    WriteDirectoryOptions(dir(), sample());
    EXPECT_EQ(get(kFile), bom() +
                              "[Formats]\r\n"
                              "Format=%Author%: %Title%\r\n"
                              "\r\n"
                              "[Report]\r\n"
                              "BeforeItem=<li itemscope itemtype=\"http://schema.org/Book\">\r\n"
                              "AfterItem=</li>\r\n"
                              "BeforeReport=<ul>\r\n"
                              "AfterReport=\r\n"
                              "Microdata=1\r\n"
                              "UseLangForTitle=0\r\n"
                              "DefaultLang=en\r\n"
                              "\r\n");
    // On a complete file both readers return exactly what was written, so their different
    // fallbacks do not show.
    EXPECT_EQ(ReadDirectoryOptionsForCatalogue(dir(), current()), sample());
    EXPECT_EQ(ReadDirectoryOptionsForDialog(dir(), current()), sample());
}

// The file holds a comment line, a foreign [Mine] section, a "[report]" section that differs only
// in case, and a [Report] section with an unknown key.
TEST_F(DirOptions, RewriteUpdatesInPlaceAndKeepsForeignSections) {
    put(kFile, "; hand-written\r\n"
               "[Mine]\r\n"
               "Keep=this\r\n"
               "[report]\r\n"
               "beforeitem=old\r\n"
               "[Report]\r\n"
               "Extra=1\r\n"
               "Microdata=0\r\n");
    // The comment line is dropped, while [Mine] and "[report]" keep their place and contents. The
    // exactly matching [Report] updates Microdata where it stood and keeps Extra; the other keys
    // follow in writer order. [Formats], absent before, is appended last.
    WriteDirectoryOptions(dir(), sample());
    EXPECT_EQ(get(kFile), bom() +
                              "[Mine]\r\n"
                              "Keep=this\r\n"
                              "\r\n"
                              "[report]\r\n"
                              "beforeitem=old\r\n"
                              "\r\n"
                              "[Report]\r\n"
                              "Extra=1\r\n"
                              "Microdata=1\r\n"
                              "BeforeItem=<li itemscope itemtype=\"http://schema.org/Book\">\r\n"
                              "AfterItem=</li>\r\n"
                              "BeforeReport=<ul>\r\n"
                              "AfterReport=\r\n"
                              "UseLangForTitle=0\r\n"
                              "DefaultLang=en\r\n"
                              "\r\n"
                              "[Formats]\r\n"
                              "Format=%Author%: %Title%\r\n"
                              "\r\n");
}

TEST_F(DirOptions, ReadersFallBackKeyByKeyTheirOwnWay) {
    const TDirectoryOptions cur = current();
    TDirectoryOptions switchesOff = cur;
    // What the catalogue reader gives when the file has no usable switch: the window's texts with
    // both switches off.
    switchesOff.Microdata = switchesOff.UseLangForTitle = false;
    TDirectoryOptions microdataOnly = cur;
    microdataOnly.UseLangForTitle = false;
    TDirectoryOptions beforeItemOnly = switchesOff;
    beforeItemOnly.BeforeItem = "<div>";
    // Blanks around keys and values are dropped and only the first '=' splits a line, so "<li
    // class=a=b>" stays whole.
    TDirectoryOptions trimmed = switchesOff;
    trimmed.BeforeItem = "<li class=a=b>";
    trimmed.Format = "x";
    // The catalogue reader turns each missing or non-integer switch off but keeps the window's
    // texts. The dialog reader keeps the window's value for every missing or unreadable key.
    // Section and key names match in any case, and a file that is not valid UTF-8 is treated by
    // both as if empty, so its Microdata=1 is lost.
    const struct {
        const char* what;
        QByteArray text;
        TDirectoryOptions forCatalogue, forDialog;
    } cases[] = {
        {"empty file", {}, switchesOff, cur},
        {"only Report/Microdata=1", "[Report]\r\nMicrodata=1\r\n", microdataOnly, cur},
        {"names in small letters", "[report]\r\nmicrodata=1\r\n", microdataOnly, cur},
        {"only BeforeItem", "[Report]\r\nBeforeItem=<div>\r\n", beforeItemOnly,
         [&] {
             TDirectoryOptions d = cur;
             d.BeforeItem = "<div>";
             return d;
         }()},
        {"not integers", "[Report]\r\nMicrodata=yes\r\nUseLangForTitle=\r\n", switchesOff, cur},
        {"not UTF-8", "[Report]\r\nMicrodata=1\r\nDefaultLang=\xE9\r\n", switchesOff, cur},
        {"blanks and equals signs",
         "[Formats]\r\n  Format  =  x  \r\n[Report]\r\n BeforeItem = <li class=a=b> \r\n", trimmed,
         [&] {
             // The file sets no switch, so the dialog reader keeps the window's switches, both on.
             TDirectoryOptions d = trimmed;
             d.Microdata = d.UseLangForTitle = true;
             return d;
         }()},
        {"two Report sections: the last counts",
         "[Report]\r\nMicrodata=1\r\n[Report]\r\nUseLangForTitle=1\r\n",
         [&] {
             // Only the last [Report] counts for the catalogue reader, so the Microdata=1 of the
             // first section is lost.
             TDirectoryOptions d = switchesOff;
             d.UseLangForTitle = true;
             return d;
         }(),
         cur},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so no case sees keys left by another.
        put(kFile, c.text);
        EXPECT_EQ(ReadDirectoryOptionsForCatalogue(dir(), cur), c.forCatalogue);
        EXPECT_EQ(ReadDirectoryOptionsForDialog(dir(), cur), c.forDialog);
    }
}

// With no file the reader returns nullopt rather than defaults. A folder with the file's name is
// skipped the same way by both readers, but the writer throws EInOutError.
TEST_F(DirOptions, NoFileOrAFolderOfThatNameIsSkipped) {
    EXPECT_EQ(ReadDirectoryOptionsForCatalogue(dir(), current()), std::nullopt);
    ASSERT_TRUE(QDir(dir()).mkdir(kFile));
    EXPECT_EQ(ReadDirectoryOptionsForCatalogue(dir(), current()), std::nullopt);
    EXPECT_EQ(ReadDirectoryOptionsForDialog(dir(), current()), std::nullopt);
    EXPECT_THROW(WriteDirectoryOptions(dir(), sample()), EInOutError);
}

// The 3000-character BeforeReport makes the new file larger than the 1024-byte limit, so the write
// fails. The old file must still be there byte for byte afterwards.
TEST_F(DirOptions, FailedWriteKeepsTheOldFileWhole) {
    WriteDirectoryOptions(dir(), sample());
    const QByteArray before = get(kFile);
    TDirectoryOptions bigger = sample();
    bigger.BeforeReport = QString(3000, u'x');
    {
        // The limit is scoped, so the later read of the file is not capped.
        const FileSizeLimit limit(1024);
        EXPECT_THROW(WriteDirectoryOptions(dir(), bigger), EInOutError);
    }
    EXPECT_EQ(get(kFile), before);
}

TEST_F(DirOptions, ValuesStayOneLineEach) {
    TDirectoryOptions o = sample();
    // Each CR LF inside a value becomes one space when written. The embedded "[Formats]" never
    // becomes a section, and Format keeps the sample's value.
    o.AfterReport = "</ul>\r\n[Formats]\r\nFormat=injected";
    WriteDirectoryOptions(dir(), o);
    const auto back = ReadDirectoryOptionsForDialog(dir(), current());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Format, sample().Format);
    EXPECT_EQ(back->AfterReport, "</ul> [Formats] Format=injected");
}
