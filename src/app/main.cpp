// Folianto's entry point.
#include "app/application.h"
#include "platform/filesizelimit.h"
#include "shared/tarviscocommon.h"

// Runs two process-wide setup calls first, then hands the command line to RunApplication and
// returns its exit code.
int main(int argc, char** argv) {
    LetWritesFailPastFileSizeLimit();
    InitTarviscoCommon();
    return RunApplication(argc, argv);
}
