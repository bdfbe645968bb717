// The path routines of the extractor's run.
#include "filepaths.h"

#include "shared/tarviscocommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {
constexpr QChar kDelimiter = u'/';
}

QString ExtractFilePath(const QString& path) {
    return path.left(path.lastIndexOf(kDelimiter) + 1);
}

QString ExtractFileName(const QString& path) {
    return path.mid(path.lastIndexOf(kDelimiter) + 1);
}

QString ExtractFileExt(const QString& path) {
    const QString name = ExtractFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString IncludeTrailingPathDelimiter(const QString& path) {
    return path.endsWith(kDelimiter) ? path : path + kDelimiter;
}

bool FileExists(const QString& path) {
    // One stat per book: the save pass asks this for every book of the shelf.
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
           !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString GetCurrentDir() {
    return QDir::currentPath();
}

bool IsPlainFileName(const QString& name) {
    return name != u"." && name != u".." && IsValidFileName(name);
}
