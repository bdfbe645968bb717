// Fuzzes the INI reader and writer: any bytes parse, and a save reads back to the same save.
#include "platform/inifile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TMemIniFile ini = TMemIniFile::FromBytes(bytes);
    for (const QString& s : ini.ReadSections())
        (void)ini.ReadBool(s, QStringLiteral("Translation"), false);
    ini.WriteString(QStringLiteral("Cataloguing"), QStringLiteral("Author"), QStringLiteral("x"));
    const QByteArray saved = ini.ToBytes();
    // Saving is stable: what a save writes reads back to the very same bytes.
    if (TMemIniFile::FromBytes(saved).ToBytes() != saved)
        std::abort();
    return 0;
}
