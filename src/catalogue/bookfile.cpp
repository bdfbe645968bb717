// Book files between disk and editor.
#include "bookfile.h"

#include "bookversion.h"
#include "inivalue.h"
#include "platform/exceptions.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "platform/format.h"
#include "platform/inifile.h"
#include "strings.h"

namespace {

// Qt's long time formats end in the zone ("t"); the stored text carries none. Quoted
// literal text is left alone.
QString withoutTimeZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        // Inside quotes every character is copied, 't' included, and the apostrophes themselves
        // are copied too, so literal text such as 'at' survives.
        if (quoted || c != u't') {
            out += c;
            continue;
        }
        // A run of t's (tt, ttt) is one zone field and is dropped whole.
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        // The blank before the zone goes with it: "HH:mm:ss t" copies "HH:mm:ss ", then the blank
        // is chopped, giving "HH:mm:ss".
        while (out.endsWith(u' '))
            out.chop(1);
        // When the zone leads the format, nothing is before it, so the blanks after it are skipped
        // instead: "t HH:mm" gives "HH:mm".
        if (out.isEmpty())
            while (i + 1 < format.size() && format[i + 1] == u' ')
                ++i;
    }
    return out;
}

constexpr QChar kCommentBreak = QChar(0x2028);

QString invalidTextMessage(const char* format, const QString& path) {
    return Format(QString::fromUtf8(format), {path});
}

} // namespace

TLastWrittenFormat TLastWrittenFormat::FromLocale(const QLocale& locale) {
    return {locale, locale.dateFormat(QLocale::ShortFormat),
            withoutTimeZone(locale.timeFormat(QLocale::LongFormat))};
}

QString LastWrittenText(const QDateTime& now, const TLastWrittenFormat& format) {
    QString text = format.locale.toString(now.date(), format.shortDate);
    const QTime t = now.time();
    // Only hour, minute and second are tested, so 00:00:00.500 counts as midnight and gives the
    // date alone.
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0)
        text += u' ' + format.locale.toString(t, format.longTime);
    return text;
}

QString BookIdOfPath(const QString& path) {
    const QString name = FileNameForDisplay(ExtractFileName(path));
    // Only the last dot cuts: "a.b.book" gives "a.b"; a name with no dot is kept whole, and
    // ".book" gives an empty ID.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString CommentsForFile(const QString& comments) {
    QString stored = comments;
    // CR LF is replaced first so it becomes one separator; replacing lone CR and LF first would
    // make it two. Example: "a" CR LF "b" LF "c" gives a, separator, b, separator, c.
    stored.replace(QLatin1String("\r\n"), QString(kCommentBreak));
    return stored.replace(u'\n', kCommentBreak).replace(u'\r', kCommentBreak);
}

QString CommentsFromFile(const QString& stored) {
    QString comments = stored;
    // Every separator comes back as CR LF, so comments typed with a lone LF read back with CR LF.
    return comments.replace(kCommentBreak, QLatin1String("\r\n"));
}

TMemIniFile ReadBookIni(const QString& path) {
    // A folder whose name ends in ".book" is listed like a book; the INI reads it as no file.
    return TMemIniFile(path);
}

TBookEditorValues BookEditorValuesFromIni(const TMemIniFile& ini) {
    TBookEditorValues v;
    for (const TBookKey& k : BookEditorKeys()) {
        // Only the translation row has a null value pointer; it is read as a Boolean into
        // IsTranslation.
        if (k.value)
            v.*k.value = ini.ReadString(k.section, k.key, QString());
        else
            v.IsTranslation = ini.ReadBool(k.section, k.key, false);
    }
    // The loop stores the comments as the file holds them; their separators become line breaks
    // only here.
    v.Comments = CommentsFromFile(v.Comments);
    return v;
}

TBookEditorValues ReadBookFileValues(const QString& path) {
    const TMemIniFile ini = ReadBookIni(path);
    if (ini.WasInvalidText())
        throw Exception(invalidTextMessage(
            "The book file %s cannot be opened: its text is not valid UTF-8. The file has been "
            "left unchanged.",
            path));
    return BookEditorValuesFromIni(ini);
}

TBookEditorValues LoadBookFileValues(const QString& path, const QString& programVersion) {
    // The upgrade runs before the read because a 1.0 file holds ANSI text, which the UTF-8 check
    // in ReadBookFileValues could refuse.
    if (IsVersion10BookFile(path))
        UpgradeBookFile(path, programVersion);
    return ReadBookFileValues(path);
}

void SaveBookFile(const QString& path, const TBookEditorValues& values, const QDateTime& now,
                  const TLastWrittenFormat& format, const QString& programVersion) {
    TMemIniFile ini = ReadBookIni(path);
    // The file was valid when it was opened (ReadBookFileValues refuses it otherwise), so
    // it has changed on disk since; its bytes are kept rather than replaced by the editor's.
    if (ini.WasInvalidText())
        throw Exception(invalidTextMessage(
            "The book file %s was not written: its text is no longer valid UTF-8, and writing "
            "it would lose what it holds.",
            path));
    // Written on every save, ahead of the editor keys; they are never read back into the editor.
    ini.WriteString(kSectionFileInformation, kKeyCreatedBy, kCreatedByValue);
    ini.WriteString(kSectionFileInformation, kKeyProgramVersion, programVersion);
    ini.WriteString(kSectionFileInformation, kKeyLastWritten, LastWrittenText(now, format));
    // A copy, so the caller's comments keep their line breaks; encoding them first keeps
    // OneLineIniValue from turning each break into a blank.
    TBookEditorValues stored = values;
    stored.Comments = CommentsForFile(values.Comments);
    for (const TBookKey& k : BookEditorKeys()) {
        if (k.value)
            ini.WriteString(k.section, k.key, OneLineIniValue(stored.*k.value));
        else
            ini.WriteBool(k.section, k.key, values.IsTranslation);
    }
    // The whole text goes out in one save, after every key has been set.
    SaveBytesAtomically(path, ini.ToBytes());
}

TBookRecord BookRecordFromFile(const QString& path) {
    const TMemIniFile ini = ReadBookIni(path);
    TBookRecord r;
    // The value pointer only tells text rows from the translation row; the text itself is stored
    // through the record's field pointer.
    for (const TBookKey& k : BookEditorKeys()) {
        if (k.value)
            r.*k.field = ini.ReadString(k.section, k.key, QString());
        else
            r.TranslationMark =
                ini.ReadBool(k.section, k.key, false) ? SResTranslation() : QString();
    }
    r.Comments = CommentsFromFile(r.Comments);
    // ID comes from the path, not the file's contents, so it is set even when every other field
    // reads empty.
    r.ID = BookIdOfPath(path);
    return r;
}
