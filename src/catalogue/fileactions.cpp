// File operations of the file actions, and their texts.
#include "fileactions.h"

#include "platform/exceptions.h"
#include "platform/fileops.h"
#include "platform/format.h"
#include "platform/strutils.h"
#include "shared/tarviscocommon.h"

#include <cerrno>

bool IsCatalogueEntryName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

void CreateNewBookFile(const QString& catalogueDir, const QString& fileName) {
    if (!IsCatalogueEntryName(fileName))
        RaiseLastOSError(EINVAL, catalogueDir + fileName);
    CreateEmptyFile(catalogueDir + fileName);
}

bool MoveBookFile(const QString& catalogueDir, const QString& fromName, const QString& toName) {
    return IsCatalogueEntryName(fromName) && IsCatalogueEntryName(toName) &&
           MoveFileNoReplace(catalogueDir + fromName, catalogueDir + toName);
}

bool CopyBookFile(const QString& catalogueDir, const QString& fromName, const QString& toName) {
    return IsCatalogueEntryName(fromName) && IsCatalogueEntryName(toName) &&
           CopyFileNoReplace(catalogueDir + fromName, catalogueDir + toName);
}

bool DeleteBookFile(const QString& catalogueDir, const QString& fileName) {
    return IsCatalogueEntryName(fileName) && DeleteFile(catalogueDir + fileName);
}

qsizetype IndexOfListedName(const QStringList& names, const QString& name) {
    const qsizetype exact = names.indexOf(name);
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (SameTextLocale(names[i], name))
            return i;
    return -1;
}

QString NewBookCaption() {
    return QStringLiteral("New Book");
}
QString NewBookPrompt() {
    return QStringLiteral("Please enter a new, unique, file name:");
}
QString RenameCaption() {
    return QStringLiteral("Rename Item");
}
QString RenamePrompt() {
    return QStringLiteral("Please enter the new (unique) name of the catalogue item:");
}
QString DuplicatePrompt() {
    return QStringLiteral(
        "Please enter the new (unique) name of the new, duplicate, catalogue item:");
}

QString RenamedButNotFoundMessage() {
    return QStringLiteral("The file was successfully renamed by the operating system, but could "
                          "not be found afterwards. This was highly unexpected.");
}
QString RenameFailedMessage() {
    return QStringLiteral("The operating system could not rename the file.");
}
QString CopiedButNotFoundMessage() {
    return QStringLiteral("The file was successfully copied by the operating system, but the new "
                          "file could not be found afterwards. This was highly unexpected.");
}
QString CopyFailedMessage() {
    return QStringLiteral("The operating system could not copy the file.");
}

QString DeleteFailedMessage(const QString& listedName) {
    return Format(QStringLiteral("The file %s could not be deleted."),
                  {listedName + QStringLiteral(".book")});
}

TDeleteConfirmationTexts DeleteConfirmationTexts(const QString& listedName,
                                                 const QString& bookFilePath) {
    TDeleteConfirmationTexts t;
    t.caption = QStringLiteral("Tarvisco Folianto");
    t.title = QStringLiteral("Confirm Removal");
    t.text =
        Format(QStringLiteral("Are you sure that you want to remove the book file named \"%s\"?"),
               {listedName});
    t.removeCaption = QStringLiteral("Remove");
    t.removeNote = QStringLiteral("Remove the book from the catalogue.");
    t.keepCaption = QStringLiteral("Keep");
    t.keepNote = QStringLiteral("Keep the book in the catalogue.");
    t.expandCaption = QStringLiteral("Technical Details");
    t.expandedText = QStringLiteral("If you remove the book item from the catalogue, the "
                                    "corresponding *.book file will be removed from the file "
                                    "system. In this case, the file is\r\n\r\n") +
                     bookFilePath;
    return t;
}
