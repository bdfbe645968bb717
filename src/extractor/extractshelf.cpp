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

// The run's variables; they live for one run only.
struct TRun {
    QString ShelfFileName;
    QString OutputDir;
    QString UserAnswer;
    StringArray ShelfLines;
    std::vector<StringArray> Books;
    StringArray BookFileNames;
    qsizetype BookCount = 0;
    qsizetype CurrentBook = -1;
};

// The line without the characters up to U+0020 at both ends, without copying it.
QStringView TrimmedView(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.sliced(b, e - b);
}

bool StartsWithIgnoringCase(QStringView s, QStringView prefix) {
    return s.size() >= prefix.size() && SameTextAscii(s.first(prefix.size()), prefix);
}

// The text from the 16th character on; empty for a shorter line.
QString FromSixteenth(QStringView s) {
    return s.size() > 15 ? s.sliced(15).toString() : QString();
}

const QStringView kBookStart = u"@BOOK";
const QStringView kBookEnd = u"@END BOOK";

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
        TextLineReader shelfFile(run.ShelfFileName);
        QString line;
        while (shelfFile.ReadLine(line)) {
            if (StartsWithIgnoringCase(TrimmedView(line), kBookStart))
                ++run.BookCount;
            run.ShelfLines.append(std::move(line));
        }
    }
    console.WriteLine(QStringLiteral("Done"));
    console.WriteLine(QStringLiteral("Number of lines in shelf: ") +
                      QString::number(run.ShelfLines.size()));
    console.WriteLine(QStringLiteral("Number of books in shelf: ") +
                      QString::number(run.BookCount));
}

QString PreliminaryOutputDir(const TRun& run) {
    const QString folder = ExtractFilePath(run.ShelfFileName);
    return DirectoryExists(folder) ? folder : GetCurrentDir();
}

// Splits the shelf into books. Each shelf line is released once it is handled, so that the
// shelf is never held twice.
void ParseShelf(TRun& run, IConsole& console) {
    console.WritePrompt(QStringLiteral("Parsing file... "));
    run.Books.assign(size_t(run.BookCount), StringArray());
    run.BookFileNames = StringArray(run.BookCount);
    const qsizetype count = run.ShelfLines.size();
    for (qsizetype i = 0; i < count; ++i) {
        QString raw = std::move(run.ShelfLines[i]);
        const QStringView line = TrimmedView(raw);
        if (line.isEmpty() || line.startsWith(u"@@"))
            continue;
        if (StartsWithIgnoringCase(line, kBookStart)) {
            ++run.CurrentBook;
            if (run.CurrentBook >= qsizetype(run.Books.size())) { // counted alike; kept safe
                run.Books.resize(size_t(run.CurrentBook) + 1);
                run.BookFileNames.resize(run.CurrentBook + 1);
            }
            run.BookFileNames[run.CurrentBook] = FromSixteenth(line);
            continue;
        }
        if (StartsWithIgnoringCase(line, kBookEnd))
            continue; // also before the first book: there is no book to close then
        if (run.CurrentBook < 0) {
            console.WriteLine(QStringLiteral("Invalid shelf format: Text outside of book. Do you "
                                             "want to ignore the error and continue to parse "
                                             "the file?"));
            if (!AskYesNo(console, run.UserAnswer))
                AbortByUser();
            continue;
        }
        StringArray& book = run.Books[size_t(run.CurrentBook)];
        if (line.size() == raw.size())
            book.append(std::move(raw));
        else
            book.append(line.toString());
        if (i == count - 1)
            console.WriteLine(QStringLiteral(
                "Invalid shelf format: EOF inside book. Adding End of Book manually."));
    }
    run.ShelfLines = StringArray();
    console.WriteLine(QStringLiteral("Done."));
}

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
        SaveStringArrayUTF8(run.Books[i], path);
        run.Books[i] = StringArray();
    }
    console.WriteLine(QStringLiteral("Done."));
}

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

bool IsValidShelf(const StringArray& shelfLines) {
    for (const QString& line : shelfLines) {
        if (line.isEmpty())
            continue;
        if (!TrimmedView(line).startsWith(u"@@"))
            return false;
        return UpperCaseAscii(line).contains(u"FOLIANTO");
    }
    return false;
}

void EnumerateBooks(IConsole& console, const StringArray& shelfLines) {
    qsizetype k = 0;
    for (const QString& line : shelfLines)
        if (StartsWithIgnoringCase(line, u"@BOOK FILENAME"))
            console.WriteLine(QString::number(++k) + QStringLiteral(": ") + FromSixteenth(line));
}

int ExtractShelf(IConsole& console, IDialogs& dialogs, const QStringList& arguments) {
    console.WriteLine(QStringLiteral("Tarvisco Folianto Shelf Extractor Utility"));
    console.WriteLine(QString());
    QString message;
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
