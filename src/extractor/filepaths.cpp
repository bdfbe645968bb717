// The path routines of the extractor's run.
#include "filepaths.h"

#include "shared/tarviscocommon.h"

// Only the name part is searched: "v1.2/shelf" gives an empty extension, and "dir/a.tar.shelf"
// gives ".shelf".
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
