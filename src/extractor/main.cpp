// Kestrune's entry point.
#include "shared/tarviscocommon.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    InitTarviscoCommon();
    QCoreApplication app(argc, argv);
    std::printf("Kestrune is built; the extraction run is not part of this build yet.\n");
    return 0;
}
