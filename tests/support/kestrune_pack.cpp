// Packs a catalogue folder into a shelf with the catalogue's own shelf writer, for the
// extractor's benchmark and its round-trip test.
//
//   kestrune_pack CATALOGUE_DIR SHELF_FILE
#include "catalogue/shelfwriter.h"
#include "platform/exceptions.h"
#include "shared/tarviscocommon.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kestrune_pack CATALOGUE_DIR SHELF_FILE\n");
        return 2;
    }
    try {
        WriteShelfFile(BuildShelfBytes(args[1], ProgramVersionStr()), args[2]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "kestrune_pack: %s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
