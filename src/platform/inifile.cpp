// The in-memory INI file of book files and directory options files.
#include "inifile.h"

#include "exceptions.h"
#include "intconv.h"
#include "strutils.h"
#include "textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

static QByteArray readWholeFile(const QString& fileName, bool& exists) {
    QFile f(fileName);
    exists = f.exists();
    if (!exists)
        return {};
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        RaiseLastOSError(errno ? errno : EIO, fileName);
    // A folder opens on some systems; reading it fails, which is the error to report.
    if (QFileInfo(fileName).isDir())
        RaiseLastOSError(EISDIR, fileName);
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        RaiseLastOSError(errno ? errno : EIO, fileName);
    return bytes;
}

TMemIniFile::TMemIniFile(const QString& fileName) : m_fileName(fileName) {
    bool exists = false;
    const QByteArray bytes = readWholeFile(fileName, exists);
    if (exists)
        *this = FromBytes(bytes), m_fileName = fileName;
}

TMemIniFile TMemIniFile::FromBytes(const QByteArray& bytes) {
    TMemIniFile ini;
    QByteArrayView body(bytes);
    if (StartsWithUtf8Bom(body))
        body = body.sliced(3);
    QString text;
    if (!DecodeUtf8Strict(body, text)) {
        ini.m_invalidText = true;
        return ini;
    }
    ini.parse(text);
    return ini;
}

void TMemIniFile::parse(const QString& text) {
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    Section* current = nullptr;
    qsizetype i = 0;
    while (i < n) {
        qsizetype e = i;
        while (e < n && p[e] != u'\r' && p[e] != u'\n' && p[e] != u'\0')
            ++e;
        const QString line = Trim(QStringView(p + i, e - i));
        if (!line.isEmpty() && !line.startsWith(u';')) {
            if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
                m_sections.push_back({Trim(QStringView(line).sliced(1, line.size() - 2)), {}});
                current = &m_sections.back();
            } else if (current) {
                const qsizetype eq = line.indexOf(u'=');
                if (eq >= 0)
                    current->lines.append(Trim(QStringView(line).first(eq)) + u'=' +
                                          Trim(QStringView(line).sliced(eq + 1)));
                else
                    current->lines.append(line);
            }
        }
        if (e >= n || p[e] == u'\0')
            break;
        // CR LF is one line end; a lone CR or LF is one too.
        i = (p[e] == u'\r' && e + 1 < n && p[e + 1] == u'\n') ? e + 2 : e + 1;
    }
}

const TMemIniFile::Section* TMemIniFile::findSection(const QString& name) const {
    for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it)
        if (SameTextAscii(it->name, name))
            return &*it;
    return nullptr;
}

TMemIniFile::Section* TMemIniFile::findSection(const QString& name) {
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

qsizetype TMemIniFile::findKey(const Section& s, const QString& key) {
    for (qsizetype i = s.lines.size() - 1; i >= 0; --i) {
        const QString& l = s.lines[i];
        const qsizetype eq = l.indexOf(u'=');
        if (eq >= 0 && SameTextAscii(QStringView(l).first(eq), key))
            return i;
    }
    return -1;
}

QString TMemIniFile::ReadString(const QString& section, const QString& key,
                                const QString& def) const {
    const Section* s = findSection(section);
    if (!s)
        return def;
    const qsizetype i = findKey(*s, key);
    if (i < 0)
        return def;
    const QString& l = s->lines[i];
    return l.mid(l.indexOf(u'=') + 1);
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    const QString v = ReadString(section, key, QString());
    int32_t n = 0;
    // The value is already trimmed; a leading blank cannot occur, so the strict conversion
    // reads exactly a sign, decimal digits or a hexadecimal prefix and digits.
    if (v.isEmpty() || !TryStrToInt(v, n))
        return def;
    return n != 0;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    const QString line = key + u'=' + value;
    const qsizetype i = findKey(*s, key);
    if (i >= 0)
        s->lines[i] = line;
    else
        s->lines.append(line);
}

void TMemIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TMemIniFile::SectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    return s && findKey(*s, key) >= 0;
}

QStringList TMemIniFile::ReadSections() const {
    QStringList r;
    for (const Section& s : m_sections)
        r.append(s.name);
    return r;
}

QByteArray TMemIniFile::ToBytes() const {
    QString text;
    for (const Section& s : m_sections) {
        text += u'[' + s.name + QStringLiteral("]\r\n");
        for (const QString& l : s.lines)
            text += l + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    return QByteArray(kUtf8Bom, 3) + text.toUtf8();
}

void TMemIniFile::UpdateFile() const { SaveBytesAtomically(m_fileName, ToBytes()); }

void SaveBytesAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile f(fileName);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        RaiseLastOSError(errno ? errno : EACCES, fileName);
    if (f.write(bytes) != bytes.size()) {
        const int code = errno ? errno : EIO;
        f.cancelWriting();
        RaiseLastOSError(code, fileName);
    }
    errno = 0;
    if (!f.commit())
        RaiseLastOSError(errno ? errno : EIO, fileName);
}
