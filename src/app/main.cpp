// Folianto's entry point.
#include "shared/tarviscocommon.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    InitTarviscoCommon();
    QCoreApplication app(argc, argv);
    std::printf("Folianto %s is built; its main window is not part of this build yet.\n",
                qPrintable(ProgramVersionStr()));
    return 0;
}
