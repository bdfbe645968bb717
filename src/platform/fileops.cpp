// Entries of the file system.
#include "fileops.h"

#include "filenames.h"

#include <sys/stat.h>

namespace {

bool statOf(const QString& path, struct stat& st) {
    return !path.isEmpty() && ::stat(NativeFileName(path).constData(), &st) == 0;
}

} // namespace

bool IsDirectory(const QString& path) {
    struct stat st;
    return statOf(path, st) && S_ISDIR(st.st_mode);
}

bool FileExists(const QString& path) {
    struct stat st;
    return statOf(path, st) && !S_ISDIR(st.st_mode);
}
