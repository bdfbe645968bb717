// File icons and types by name.
#include "nametypedicons.h"

#include <QFileDialog>
#include <QMimeType>

namespace {

// What the database matches for a file named with this extension and nothing else, so that
// one answer serves every file of the folder that shares it.
QMimeType typeOfExtension(const QMimeDatabase& mime, const QString& extension) {
    return mime.mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
}

} // namespace

QString FileTypeByExtension(const QString& extension, const QMimeType& named) {
    if (extension.isEmpty())
        return QFileDialog::tr("File");
    if (!named.isValid() || named.isDefault())
        return QFileDialog::tr("%1 File").arg(extension);
    return named.comment().isEmpty() ? named.name() : named.comment();
}

TNameTypedIconProvider::TExtensionLook
TNameTypedIconProvider::lookOf(const QString& extension) const {
    const QMutexLocker lock(&m_mutex);
    auto it = m_byExtension.constFind(extension);
    if (it == m_byExtension.constEnd()) {
        const QMimeType named =
            extension.isEmpty() ? QMimeType() : typeOfExtension(m_mime, extension);
        TExtensionLook look;
        look.type = FileTypeByExtension(extension, named);
        if (named.isValid() && !named.isDefault())
            look.icon =
                QIcon::fromTheme(named.iconName(), QIcon::fromTheme(named.genericIconName()));
        if (look.icon.isNull())
            look.icon = QFileIconProvider::icon(QAbstractFileIconProvider::File);
        it = m_byExtension.insert(extension, look);
    }
    return *it;
}

QIcon TNameTypedIconProvider::icon(const QFileInfo& info) const {
    return info.isFile() ? lookOf(info.suffix()).icon : QFileIconProvider::icon(info);
}

QString TNameTypedIconProvider::type(const QFileInfo& info) const {
    return info.isFile() ? lookOf(info.suffix()).type : QFileIconProvider::type(info);
}
