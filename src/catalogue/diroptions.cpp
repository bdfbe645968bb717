// The directory options file.
#include "diroptions.h"

#include "cataloguelisting.h"
#include "inivalue.h"
#include "platform/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Section names: "Format" is the only key kept under Formats; every other key is under Report.
const QString kFormats = QStringLiteral("Formats");
const QString kReport = QStringLiteral("Report");

// True for any existing entry that is not a folder; QFileInfo follows symbolic links, so a link to
// a folder counts as a folder and a dangling link as nothing.
bool isFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

QString DirectoryOptionsPath(const QString& catalogueDir) {
    return CatalogueDirWithDelimiter(catalogueDir) + QStringLiteral("directory.fo-opts");
}

std::optional<TDirectoryOptions> ReadDirectoryOptions(const QString& catalogueDir,
                                                      const TDirectoryOptions& fallback) {
    const QString path = DirectoryOptionsPath(catalogueDir);
    // The missing case returns before the INI object is built, so a catalogue without the file
    // gets no options at all rather than the fallbacks.
    if (!isFile(path))
        return std::nullopt;
    const TMemIniFile ini(path);
    TDirectoryOptions o;
    o.Format = ini.ReadString(kFormats, QStringLiteral("Format"), fallback.Format);
    o.BeforeItem = ini.ReadString(kReport, QStringLiteral("BeforeItem"), fallback.BeforeItem);
    o.AfterItem = ini.ReadString(kReport, QStringLiteral("AfterItem"), fallback.AfterItem);
    o.BeforeReport = ini.ReadString(kReport, QStringLiteral("BeforeReport"), fallback.BeforeReport);
    o.AfterReport = ini.ReadString(kReport, QStringLiteral("AfterReport"), fallback.AfterReport);
    o.Microdata = ini.ReadBool(kReport, QStringLiteral("Microdata"), fallback.Microdata);
    o.UseLangForTitle =
        ini.ReadBool(kReport, QStringLiteral("UseLangForTitle"), fallback.UseLangForTitle);
    o.DefaultLang = ini.ReadString(kReport, QStringLiteral("DefaultLang"), fallback.DefaultLang);
    return o;
}

std::optional<TDirectoryOptions>
ReadDirectoryOptionsForCatalogue(const QString& catalogueDir, const TDirectoryOptions& current) {
    TDirectoryOptions fallback = current;
    // Only the switches are cleared, so a file lacking the Microdata key gives false even when the
    // previous catalogue had it on, while a missing text key keeps the previous text.
    fallback.Microdata = false;
    fallback.UseLangForTitle = false;
    return ReadDirectoryOptions(catalogueDir, fallback);
}

std::optional<TDirectoryOptions> ReadDirectoryOptionsForDialog(const QString& catalogueDir,
                                                               const TDirectoryOptions& current) {
    return ReadDirectoryOptions(catalogueDir, current);
}

void WriteDirectoryOptions(const QString& catalogueDir, const TDirectoryOptions& options) {
    const QString path = DirectoryOptionsPath(catalogueDir);
    // A folder of that name holds no options; the save below then fails on it.
    TMemIniFile ini = isFile(path) ? TMemIniFile(path) : TMemIniFile();
    // Every text goes through OneLineIniValue so that a line break in a value cannot start a new
    // key; the two booleans need no such treatment.
    ini.WriteString(kFormats, QStringLiteral("Format"), OneLineIniValue(options.Format));
    ini.WriteString(kReport, QStringLiteral("BeforeItem"), OneLineIniValue(options.BeforeItem));
    ini.WriteString(kReport, QStringLiteral("AfterItem"), OneLineIniValue(options.AfterItem));
    ini.WriteString(kReport, QStringLiteral("BeforeReport"), OneLineIniValue(options.BeforeReport));
    ini.WriteString(kReport, QStringLiteral("AfterReport"), OneLineIniValue(options.AfterReport));
    ini.WriteBool(kReport, QStringLiteral("Microdata"), options.Microdata);
    ini.WriteBool(kReport, QStringLiteral("UseLangForTitle"), options.UseLangForTitle);
    ini.WriteString(kReport, QStringLiteral("DefaultLang"), OneLineIniValue(options.DefaultLang));
    SaveBytesAtomically(path, ini.ToBytes());
}

int DeleteDirectoryOptions(const QString& catalogueDir) {
    // stat and unlink are used directly so that the caller gets the system's own error code, for
    // example ENOENT when the file is not there.
    const QByteArray path = QFile::encodeName(DirectoryOptionsPath(catalogueDir));
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (::unlink(path.constData()) != 0)
        return errno;
    return 0;
}
