// Fuzzes the strict integer conversion against a plain reference reading.
#include "platform/intconv.h"

#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    int32_t v = 0;
    if (TryStrToInt(text, v)) {
        // A decimal integer reads back to the same value through the standard library.
        const QString t = text.trimmed();
        if (!t.isEmpty() && !t.contains(u'$') && !t.contains(u'x') && !t.contains(u'X')) {
            bool ok = false;
            const int w = t.toInt(&ok, 10);
            if (!ok || w != v)
                std::abort();
        }
    }
    return 0;
}
