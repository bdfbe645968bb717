// The shelf-file and folder choice on the console.
#include "consolechooser.h"

#include "platform/fileops.h"

namespace {

// "Bookshelf Files (*.shelf)" from "Bookshelf Files (*.shelf)|*.shelf|...".
QString FilterDescriptions(const QString& filter) {
    // The filter alternates descriptions and patterns, so the even indexes are the descriptions:
    // "A (*.a)|*.a|B (*.b)|*.b" gives "A (*.a), B (*.b)", and a filter without '|' is returned
    // whole.
    const QStringList parts = filter.split(u'|');
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        names << parts[i];
    return names.join(QStringLiteral(", "));
}

// A typed path relative to `base` (the current directory when empty), made absolute. A path
// typed as names are shown (FileNameForDisplay) leads to the entries it shows.
QString AbsolutePath(const QString& typed, const QString& base) {
    // An absolute typed path ignores the base; with base "/data", "x.shelf" becomes
    // "/data/x.shelf", while an empty base leaves ExpandFileName to resolve against the current
    // directory.
    const QString path = base.isEmpty() || typed.startsWith(u'/')
                             ? typed
                             : IncludeTrailingPathDelimiter(base) + typed;
    // The trailing delimiter is dropped, so "/data/books/" and "/data/books" give the same path.
    return ExcludeTrailingPathDelimiter(ExpandFileName(PathFromDisplay(path)));
}

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

} // namespace

bool TConsoleChooser::Ask(const QString& prompt, QString& answer) {
    m_console.WritePrompt(prompt);
    if (m_console.ReadLine(answer))
        return true;
    // At the end of input the prompt's line is ended, so later output does not continue it.
    m_console.WriteLine(QString());
    return false;
}

QString TConsoleChooser::OpenFile(QWidget*, const TFileDialogSpec& spec) {
    m_console.WriteLine(spec.filter.isEmpty() ? spec.title
                                              : spec.title + QStringLiteral(" [") +
                                                    FilterDescriptions(spec.filter) + u']');
    m_console.WriteLine(spec.fileName.isEmpty()
                            ? QStringLiteral("Type the path of the file; the end of input cancels.")
                            : QStringLiteral("Type the path of the file, or nothing for ") +
                                  Quoted(spec.fileName) +
                                  QStringLiteral("; the end of input cancels."));
    QString answer;
    // An empty answer takes the preset file name; if that is empty too, the prompt repeats. Only
    // the end of input leaves the loop without a path.
    while (Ask(QStringLiteral("File> "), answer)) {
        if (answer.isEmpty())
            answer = spec.fileName;
        if (answer.isEmpty())
            continue;
        const QString path = AbsolutePath(answer, spec.initialDir);
        // When the spec does not require an existing file, the resolved path is returned without
        // any check.
        if (!spec.mustExist || FileExists(path))
            return path;
        m_console.WriteLine(QStringLiteral("There is no file ") + Quoted(path) + u'.');
    }
    return QString();
}

QString TConsoleChooser::SelectFolder(QWidget*, const TFolderDialogSpec& spec) {
    m_console.WriteLine(spec.title);
    m_console.WriteLine(
        spec.initialDir.isEmpty()
            ? QStringLiteral("Type the path of the folder; the end of input cancels.")
            : QStringLiteral("Type the path of the folder, or nothing for ") +
                  Quoted(spec.initialDir) + QStringLiteral("; the end of input cancels."));
    QString answer;
    while (Ask(QStringLiteral("Folder> "), answer)) {
        if (answer.isEmpty())
            answer = spec.initialDir;
        if (answer.isEmpty())
            continue;
        // Relative folder paths resolve against the current directory; the preset folder serves
        // only as the default answer.
        const QString path = AbsolutePath(answer, QString());
        if (DirectoryExists(path))
            return path;
        m_console.WriteLine(QStringLiteral("There is no folder ") + Quoted(path) + u'.');
    }
    return QString();
}

TModalResult TConsoleChooser::MessageBox(QWidget*, const QString& caption, const QString& text,
                                         TMsgIcon, TMsgButtons buttons, TModalResult) {
    m_console.WriteLine(caption + QStringLiteral(": ") + text);
    // Only a box with the single OK button is answered OK; every other button set, Yes and No
    // included, answers Cancel, so no question is ever answered Yes.
    return buttons == TMsgButtons::Ok ? TModalResult::Ok : TModalResult::Cancel;
}

int TConsoleChooser::TaskDialog(QWidget*, const TTaskDialogSpec& spec) {
    m_console.WriteLine(spec.title);
    if (!spec.text.isEmpty())
        m_console.WriteLine(spec.text);
    // Footer and expanded texts are not printed, and the answer is always Cancel.
    return int(TModalResult::Cancel);
}

// No input box exists on the console; false leaves the value unchanged, as a cancelled query
// would.
bool TConsoleChooser::InputQuery(QWidget*, const QString&, const QString&, QString&) {
    return false;
}

// An empty name means the save was cancelled.
QString TConsoleChooser::SaveFile(QWidget*, const TFileDialogSpec&) {
    return QString();
}

void TConsoleChooser::ShowError(QWidget*, const QString& caption, const QString& message) {
    // Same form as a printed message box: caption, colon, text.
    m_console.WriteLine(caption + QStringLiteral(": ") + message);
}
