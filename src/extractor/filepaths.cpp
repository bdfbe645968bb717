// The path routines of the extractor's run.
#include "filepaths.h"

#include "shared/tarviscocommon.h"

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

QString GetCurrentDir() {
    return CurrentDirectory();
}

bool IsPlainFileName(const QString& name) {
    return name != u"." && name != u".." && IsValidFileName(name);
}
