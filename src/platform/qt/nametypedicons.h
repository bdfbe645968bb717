// The icons and types that the file dialogs show for the files they list, found from each
// file's name alone.
#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QMimeDatabase>
#include <QMimeType>
#include <QMutex>

// The toolkit's own provider finds the type of a file whose extension it does not know
// (".book", ".shelf") by opening the file and reading its start, and it matches every name
// against each pattern of the MIME database. The dialog's model asks it for every file it
// lists, on the GUI thread, so over a folder of many books the program stopped for seconds.
// This one asks the MIME database once for each extension and remembers the answer;
// folders, drives and anything that is not a file keep the toolkit's own icons and types.
class TNameTypedIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    struct TExtensionLook {
        QString type;
        QIcon icon;
    };
    TExtensionLook lookOf(const QString& extension) const;

    QMimeDatabase m_mime;
    mutable QMutex m_mutex;
    mutable QHash<QString, TExtensionLook> m_byExtension;
};

// The type of a file with this extension (the part of its name after the last period, empty
// for none) as the list shows it: what the MIME database calls files named so (`named`, its
// match for a name of that extension alone), else "<extension> File", or "File" for a name
// without one.
QString FileTypeByExtension(const QString& extension, const QMimeType& named);
