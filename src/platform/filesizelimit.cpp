// Writes past the file-size limit fail as a full disk does.
#include "filesizelimit.h"

#include <csignal>

void LetWritesFailPastFileSizeLimit() {
    // The signal that ends the process is ignored: the write then returns EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}
