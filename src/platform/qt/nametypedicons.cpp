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

QString FileTypeByExtension(const QMimeDatabase& mime, const QString& extension) {
    if (extension.isEmpty())
        return QFileDialog::tr("File");
    const QMimeType type = typeOfExtension(mime, extension);
    if (type.isDefault())
        return QFileDialog::tr("%1 File").arg(extension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

TNameTypedIconProvider::TExtensionLook
TNameTypedIconProvider::lookOf(const QString& extension) const {
    const QMutexLocker lock(&m_mutex);
    auto it = m_byExtension.constFind(extension);
    if (it == m_byExtension.constEnd()) {
        TExtensionLook look;
        look.type = FileTypeByExtension(m_mime, extension);
        const QMimeType type =
            extension.isEmpty() ? QMimeType() : typeOfExtension(m_mime, extension);
        if (type.isValid() && !type.isDefault())
            look.icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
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
