// Folianto's entry point.
#include "app/application.h"
#include "shared/tarviscocommon.h"

int main(int argc, char** argv) {
    InitTarviscoCommon();
    return RunApplication(argc, argv);
}
