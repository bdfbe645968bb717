// Prints how the MIME database types each file named on the command line, for the install
// tests: one line per file with its name, its type and the type's comment, and the type the
// file dialogs list it with.
//
//   mimetypeof FILE...
#include "platform/qt/nametypedicons.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QMimeDatabase db;
    const TNameTypedIconProvider dialogs;
    for (const QString& file : app.arguments().mid(1)) {
        const QFileInfo info(file);
        // Name and content together, as a file manager types a file it is asked to open.
        const QMimeType type = db.mimeTypeForFile(info);
        std::printf("%s\t%s\t%s\t%s\n", qPrintable(info.fileName()), qPrintable(type.name()),
                    qPrintable(type.comment()), qPrintable(dialogs.type(info)));
    }
    return 0;
}
