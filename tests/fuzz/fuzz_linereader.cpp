// Fuzzes the line reader over memory: any bytes split, and no line holds a line end.
#include "platform/linereader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : SplitTextLines(bytes))
        if (line.contains(u'\n') || line.contains(u'\r') || line.contains(QChar(0x1A)))
            std::abort();
    return 0;
}
