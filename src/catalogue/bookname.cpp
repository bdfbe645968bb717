// The naming rule of the file actions.
#include "bookname.h"

#include "platform/fileops.h"
#include "platform/strutils.h"
#include "shared/tarviscocommon.h"

static const QString kBookExt = QStringLiteral(".book");

bool BookFileExists(const QString& catalogueDir, const QString& fileName) {
    return FileExists(catalogueDir + fileName);
}

TBookNameResult ApplyBookNamingRule(const QString& typed, const QString& catalogueDir) {
    TBookNameResult r;
    const bool hasExt = typed.size() >= kBookExt.size() &&
                        SameTextAscii(QStringView(typed).last(kBookExt.size()), kBookExt);
    r.fileName = hasExt ? typed.left(typed.size() - kBookExt.size()) + kBookExt : typed + kBookExt;
    // A name that is not valid is asked again below anyway; it is not even looked up, so a
    // path in it never reaches the file system.
    const bool valid = IsValidFileName(r.fileName);
    if (valid && BookFileExists(catalogueDir, r.fileName))
        return r;
    if (r.fileName.size() <= kBookExt.size())
        return r;
    if (!valid)
        return r;
    r.accepted = true;
    return r;
}

QString NewBookProposal(const QString& catalogueDir) {
    const QString base = QStringLiteral("Book");
    if (!BookFileExists(catalogueDir, base + kBookExt))
        return base;
    for (long long i = 1;; ++i) {
        const QString name = base + QString::number(i);
        if (!BookFileExists(catalogueDir, name + kBookExt))
            return name;
    }
}
