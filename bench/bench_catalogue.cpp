// Timed work of the catalogue benchmarks, one run per process so that bench/run-catalogue.sh
// times it against its baselines the same way:
//   bench_catalogue list DIR       list and sort the catalogue, then the version check
//   bench_catalogue read256 DIR    baseline: list the folder, open each book, read 256 bytes
//   bench_catalogue pack DIR OUT   gather the shelf and write it to OUT
#include "catalogue/cataloguelisting.h"
#include "catalogue/shelfwriter.h"
#include "platform/exceptions.h"

#include <QFile>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

int read256(const char* dir) {
    DIR* d = opendir(dir);
    if (!d)
        return 1;
    long long files = 0, bytes = 0;
    char buf[256];
    const int dfd = dirfd(d);
    while (const dirent* e = readdir(d)) {
        const size_t len = strlen(e->d_name);
        if (len < 5 || strcasecmp(e->d_name + len - 5, ".book") != 0)
            continue;
        const int fd = openat(dfd, e->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const ssize_t n = read(fd, buf, sizeof buf);
        close(fd);
        bytes += n > 0 ? n : 0;
        ++files;
    }
    closedir(d);
    std::printf("%lld files, %lld bytes\n", files, bytes);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return std::fprintf(stderr, "usage: bench_catalogue list|read256|pack DIR [OUT]\n"), 2;
    const QString dir = CatalogueDirWithDelimiter(QFile::decodeName(argv[2]));
    try {
        if (!strcmp(argv[1], "read256"))
            return read256(argv[2]);
        if (!strcmp(argv[1], "list")) {
            const auto entries = ListCatalogue(dir);
            const bool old = CatalogueHasVersion10Books(dir, entries);
            std::printf("%s; version 1.0 books: %s\n",
                        qPrintable(BookCountText(qsizetype(entries.size()))), old ? "yes" : "no");
            return 0;
        }
        if (!strcmp(argv[1], "pack") && argc >= 4) {
            const QByteArray shelf = BuildShelfBytes(dir, QStringLiteral("1.2.0.0"));
            WriteShelfFile(shelf, QFile::decodeName(argv[3]));
            std::printf("%lld shelf bytes\n", (long long)shelf.size());
            return 0;
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "bench_catalogue: %s\n", e.what());
        return 1;
    }
    return std::fprintf(stderr, "bench_catalogue: unknown mode\n"), 2;
}
