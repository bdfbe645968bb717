// Kestrune's run.
#include "extractshelf.h"

#include "filepaths.h"
#include "platform/exceptions.h"
#include "platform/linereader.h"
#include "platform/strutils.h"
#include "prompts.h"

#include <new>
#include <vector>

namespace {

// A book's lines: the shelf lines after its start line, up to and including its last content
// line. Only its content lines belong to it; blank, comment and end lines in between do not.
struct TBookLines {
    // Indexes into the run's ShelfLines, as a half-open range [first, end). A book with no content
    // lines yet has first equal to end.
    qsizetype first = 0, end = 0;
};

// The run's variables; they live for one run only.
struct TRun {
    // Set by ObtainShelf and used by every later step of the run.
    QString ShelfFileName;
    QString OutputDir;
    // The one buffer that every AskYesNo call of the run reads into.
    QString UserAnswer;
    TShelfLines ShelfLines;
    std::vector<TBookLines> Books;
    StringArray BookFileNames;
    // Counted by ReadShelf before parsing, so that ParseShelf can size Books and BookFileNames in
    // advance.
    qsizetype BookCount = 0;
    // Stays -1 until ParseShelf meets the first start line; content seen before then lies outside
    // any book.
    qsizetype CurrentBook = -1;
};

// The size test comes first, so first(prefix.size()) never reaches past the end of a shorter s.
bool StartsWithIgnoringCase(QStringView s, QStringView prefix) {
    return s.size() >= prefix.size() && SameTextAscii(s.first(prefix.size()), prefix);
}

// The text from the 16th character on; empty for a shorter line.
QString FromSixteenth(QStringView s) {
    // "@BOOK FILENAME " is exactly 15 characters, so "@BOOK FILENAME notes.txt" yields
    // "notes.txt". A start line written in any other form gives whatever lies past its 15th
    // character.
    return s.size() > 15 ? s.sliced(15).toString() : QString();
}

const QStringView kBookStart = u"@BOOK";
const QStringView kBookEnd = u"@END BOOK";

// Only the first argument is used. A missing argument, or one naming no existing file, leads to
// the file dialog, which ends the run if it is cancelled.
void ObtainShelf(TRun& run, IConsole& console, IDialogs& dialogs, const QStringList& arguments) {
    if (arguments.isEmpty()) {
        console.WriteLine(QStringLiteral("No param string. Displaying file selector GUI..."));
        run.ShelfFileName = SelectShelfFile(console, dialogs);
        return;
    }
    console.WriteLine(QStringLiteral("Param str: ") + arguments.first());
    run.ShelfFileName = arguments.first();
    if (!FileExists(run.ShelfFileName)) {
        console.WriteLine(QStringLiteral("File does not exist. Displaying file selector GUI..."));
        run.ShelfFileName = SelectShelfFile(console, dialogs);
    }
}

// Only the name part's last extension counts, compared without regard to case: "a.tar.SHELF"
// passes. "shelf" with no period gives an empty extension and is asked about. A no, or the end of
// input, throws, and ExtractShelf reports the message.
void CheckExtension(TRun& run, IConsole& console) {
    if (SameTextAscii(ExtractFileExt(run.ShelfFileName), u".shelf"))
        return;
    console.WriteLine(QStringLiteral("The input file \"") + ExtractFileName(run.ShelfFileName) +
                      QStringLiteral("\" has an unusual file extension (not \".shelf\"). Are you "
                                     "sure it is a bookshelf file?"));
    if (!AskYesNo(console, run.UserAnswer))
        throw Exception(QStringLiteral("Aborted: A bookshelf file is required as input."));
}

void ReadShelf(TRun& run, IConsole& console) {
    console.WritePrompt(QStringLiteral("Reading file... "));
    {
        // Kept inside its own block, so the reader's lifetime ends before the counts are printed.
        TextLineReader shelfFile(run.ShelfFileName);
        QString line;
        while (shelfFile.ReadLine(line)) {
            // The same trimmed, case-blind prefix test that KindOf uses for BookStart. A blank or
            // "@@" line can never match it, so this count equals the number of start lines
            // ParseShelf finds.
            if (StartsWithIgnoringCase(TrimmedView(line), kBookStart))
                ++run.BookCount;
            run.ShelfLines.Append(std::move(line));
        }
    }
    console.WriteLine(QStringLiteral("Done"));
    console.WriteLine(QStringLiteral("Number of lines in shelf: ") +
                      QString::number(run.ShelfLines.Count()));
    console.WriteLine(QStringLiteral("Number of books in shelf: ") +
                      QString::number(run.BookCount));
}

// Used only as the folder dialog's starting point. The current directory is the fallback when the
// shelf's own folder does not exist.
QString PreliminaryOutputDir(const TRun& run) {
    const QString folder = ExtractFilePath(run.ShelfFileName);
    return DirectoryExists(folder) ? folder : GetCurrentDir();
}

enum class TLineKind { Blank, Comment, BookStart, BookEnd, Content };

// Expects a trimmed line. "@@" is tested first, so a comment is never taken for a start or end
// line.
TLineKind KindOf(QStringView trimmed) {
    if (trimmed.isEmpty())
        return TLineKind::Blank;
    if (trimmed.startsWith(u"@@"))
        return TLineKind::Comment;
    if (StartsWithIgnoringCase(trimmed, kBookStart))
        return TLineKind::BookStart;
    if (StartsWithIgnoringCase(trimmed, kBookEnd))
        return TLineKind::BookEnd;
    return TLineKind::Content;
}

// Splits the shelf into books: their names and where their lines are.
void ParseShelf(TRun& run, IConsole& console) {
    console.WritePrompt(QStringLiteral("Parsing file... "));
    // The vectors are sized from BookCount before the pass; the branch at the start case only runs
    // if the two counts ever disagree.
    run.Books.assign(size_t(run.BookCount), TBookLines());
    run.BookFileNames = StringArray(run.BookCount);
    const qsizetype count = run.ShelfLines.Count();
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView line = TrimmedView(run.ShelfLines.Line(i));
        switch (KindOf(line)) {
        case TLineKind::Blank:
        case TLineKind::Comment:
            break;
        case TLineKind::BookStart:
            ++run.CurrentBook;
            if (run.CurrentBook >= qsizetype(run.Books.size())) { // counted alike; kept safe
                run.Books.resize(size_t(run.CurrentBook) + 1);
                run.BookFileNames.resize(run.CurrentBook + 1);
            }
            // The book's range opens just past its start line and stays empty until content
            // arrives. For example, a start line at index 4 with content at 5 and 7 and a blank
            // line at 6 ends as {5, 8}.
            run.Books[size_t(run.CurrentBook)] = {i + 1, i + 1};
            run.BookFileNames[run.CurrentBook] = FromSixteenth(line);
            break;
        case TLineKind::BookEnd:
            // An end line closes nothing. Content after it and before the next start line still
            // extends the current book's end.
            break; // also before the first book: there is no book to close then
        case TLineKind::Content:
            // A yes drops the stray line and parsing goes on. A no, or the end of input, ends the
            // run through AbortByUser.
            if (run.CurrentBook < 0) {
                console.WriteLine(QStringLiteral("Invalid shelf format: Text outside of book. Do "
                                                 "you want to ignore the error and continue to "
                                                 "parse the file?"));
                if (!AskYesNo(console, run.UserAnswer))
                    AbortByUser();
                break;
            }
            // Moving end past each content line means trailing blank, comment and end lines stay
            // outside the range.
            run.Books[size_t(run.CurrentBook)].end = i + 1;
            // Only a warning: end already covers this line, so the book is complete as it stands.
            if (i == count - 1)
                console.WriteLine(QStringLiteral(
                    "Invalid shelf format: EOF inside book. Adding End of Book manually."));
            break;
        }
    }
    console.WriteLine(QStringLiteral("Done."));
}

// The content lines of a book, trimmed.
StringArray BookLines(const TRun& run, const TBookLines& book) {
    StringArray lines;
    // The range may still hold blank, comment and end lines between content lines, so the kind is
    // tested again and only content is kept.
    for (qsizetype i = book.first; i < book.end; ++i) {
        const QStringView line = TrimmedView(run.ShelfLines.Line(i));
        if (KindOf(line) == TLineKind::Content)
            lines.append(line.toString());
    }
    return lines;
}

// Each book is handled on its own. A name that is not plain, or an existing file the user declines
// to overwrite, skips only that book. A book with no content lines is still written, as an empty
// list of lines.
void SaveBooks(TRun& run, IConsole& console) {
    console.WritePrompt(QStringLiteral("Saving book files... "));
    for (size_t i = 0; i < run.Books.size(); ++i) {
        const QString& name = run.BookFileNames[qsizetype(i)];
        if (!IsPlainFileName(name)) {
            console.WriteLine(QStringLiteral("Book file name \"") + name +
                              QStringLiteral("\" is not a plain file name; the book is not "
                                             "written."));
            continue;
        }
        // OutputDir already ends with a delimiter (SelectOutputDir adds it), so plain
        // concatenation is enough.
        const QString path = run.OutputDir + name;
        if (FileExists(path)) {
            console.WriteLine(QStringLiteral("File \"") + path +
                              QStringLiteral("\" already exists. Do you want to overwrite the "
                                             "file?"));
            if (!AskYesNo(console, run.UserAnswer)) {
                console.WriteLine(name + QStringLiteral(" skipped."));
                continue;
            }
        }
        SaveStringArrayUTF8(BookLines(run, run.Books[i]), path);
    }
    console.WriteLine(QStringLiteral("Done."));
}

// The order matters. The header check runs before any question, and parsing waits until the folder
// is chosen. Every abort is an exception that ExtractShelf catches, so nothing is written after a
// refusal.
void Run(IConsole& console, IDialogs& dialogs, const QStringList& arguments) {
    TRun run;
    ObtainShelf(run, console, dialogs, arguments);
    CheckExtension(run, console);
    ReadShelf(run, console);

    if (!IsValidShelf(run.ShelfLines))
        throw Exception(QStringLiteral("Error: The input file is not a valid bookshelf file."));
    console.WriteLine(QStringLiteral("The input file appears to be a valid bookshelf file. OK."));

    console.WriteLine(QStringLiteral("Would you like to enumerate the books in the shelf?"));
    if (AskYesNo(console, run.UserAnswer))
        EnumerateBooks(console, run.ShelfLines);

    const QString preliminary = PreliminaryOutputDir(run);
    console.WriteLine(QStringLiteral("Preliminary output directory: ") + preliminary);
    console.WriteLine(QStringLiteral("Displaying output directory selection GUI..."));
    run.OutputDir = SelectOutputDir(dialogs, preliminary);
    console.WriteLine(QStringLiteral("User chose \"") + run.OutputDir +
                      QStringLiteral("\" as output directory."));
    console.WriteLine(QString());

    ParseShelf(run, console);
    SaveBooks(run, console);
    Pause(console);
}

} // namespace

// Only the first non-empty line decides. The emptiness test is on the untrimmed line, so a line of
// spaces counts as the first line and fails the "@@" test. "@@ Folianto shelf" passes. An empty
// shelf fails.
bool IsValidShelf(const TShelfLines& shelfLines) {
    for (qsizetype i = 0; i < shelfLines.Count(); ++i) {
        const QStringView line = shelfLines.Line(i);
        if (line.isEmpty())
            continue;
        if (!TrimmedView(line).startsWith(u"@@"))
            return false;
        return UpperCaseAscii(line).contains(u"FOLIANTO");
    }
    return false;
}

void EnumerateBooks(IConsole& console, const TShelfLines& shelfLines) {
    qsizetype k = 0;
    for (qsizetype i = 0; i < shelfLines.Count(); ++i) {
        // Tested untrimmed, unlike ReadShelf and ParseShelf, so an indented start line is counted
        // there but not listed here. k numbers only the listed lines.
        const QStringView line = shelfLines.Line(i);
        if (StartsWithIgnoringCase(line, u"@BOOK FILENAME"))
            console.WriteLine(QString::number(++k) + QStringLiteral(": ") + FromSixteenth(line));
    }
}

int ExtractShelf(IConsole& console, IDialogs& dialogs, const QStringList& arguments) {
    console.WriteLine(QStringLiteral("Tarvisco Folianto Shelf Extractor Utility"));
    console.WriteLine(QString());
    QString message;
    // Every failure, including the user's aborts, ends up in message and is followed by the same
    // pause.
    try {
        Run(console, dialogs, arguments);
        return 0;
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Out of memory.");
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error.");
    }
    // The run's data is gone by now, so even after running out of memory there is room
    // to report it.
    console.WriteLine(message);
    Pause(console);
    return 0;
}
