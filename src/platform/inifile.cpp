// The in-memory INI file of book files and directory options files.
#include "inifile.h"

#include "exceptions.h"
#include "filebytes.h"
#include "intconv.h"
#include "strutils.h"
#include "textcodec.h"

TMemIniFile::TMemIniFile(const QString& fileName) : m_fileName(fileName) {
    bool exists = false;
    const QByteArray bytes = ReadFileBytes(fileName, exists);
    // The assignment replaces every member with the parsed copy, whose file name is empty, so the
    // name has to be set again after it.
    if (exists)
        *this = FromBytes(bytes), m_fileName = fileName;
}

TMemIniFile TMemIniFile::FromBytes(const QByteArray& bytes) {
    TMemIniFile ini;
    QByteArrayView body(bytes);
    if (StartsWithUtf8Bom(body))
        body = body.sliced(3);
    QString text;
    // On invalid UTF-8 the result has no sections and only the flag set, so every read returns its
    // default.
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
        // A line runs to CR, LF or NUL; a NUL also stops the whole parse further down.
        while (e < n && p[e] != u'\r' && p[e] != u'\n' && p[e] != u'\0')
            ++e;
        const QStringView line = TrimmedView(QStringView(p + i, e - i));
        if (!line.isEmpty() && line[0] != u';') {
            // The name between the brackets is trimmed, so "[ Books ]" gives "Books". An equal
            // section is appended again rather than merged; lookups search from the back.
            if (line[0] == u'[' && line.back() == u']' && line.size() >= 2) {
                m_sections.push_back({TrimmedView(line.sliced(1, line.size() - 2)).toString(), {}});
                current = &m_sections.back();
            } else if (current) {
                const qsizetype eq = line.indexOf(u'=');
                if (eq >= 0) {
                    const QStringView key = TrimmedView(line.first(eq));
                    const QStringView value = TrimmedView(line.sliced(eq + 1));
                    QString stored;
                    stored.reserve(key.size() + 1 + value.size());
                    stored.append(key).append(u'=').append(value);
                    // Key and value are stored trimmed, and the key's length marks the "=": "
                    // Name = x " is stored as "Name=x" with eq 4.
                    current->lines.push_back({std::move(stored), key.size()});
                } else {
                    // eq -1 never equals a key's length, so findKey never matches a line without
                    // "=".
                    current->lines.push_back({line.toString(), -1});
                }
            }
        }
        if (e >= n || p[e] == u'\0')
            break;
        // CR LF is one line end; a lone CR or LF is one too.
        i = (p[e] == u'\r' && e + 1 < n && p[e + 1] == u'\n') ? e + 2 : e + 1;
    }
}

const TMemIniFile::Section* TMemIniFile::findSection(const QString& name) const {
    // Searching from the back makes the last of several equal sections the one that is read and
    // written.
    for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it)
        if (SameTextAscii(it->name, name))
            return &*it;
    return nullptr;
}

TMemIniFile::Section* TMemIniFile::findSection(const QString& name) {
    // The non-const overload reuses the const search; the const_cast is sound because it is only
    // reached through a non-const object.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

qsizetype TMemIniFile::findKey(const Section& s, const QString& key) {
    for (qsizetype i = qsizetype(s.lines.size()) - 1; i >= 0; --i) {
        const Line& l = s.lines[size_t(i)];
        // The lengths are compared first, so only the text before "=" is compared, without regard
        // to ASCII case.
        if (l.eq == key.size() && SameTextAscii(QStringView(l.text).first(l.eq), key))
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
    const Line& l = s->lines[size_t(i)];
    // The value is the text after the stored "=": "Name=x" with eq 4 gives "x".
    return l.text.mid(l.eq + 1);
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
        // A missing section is appended, so a save writes it after all existing sections.
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    // Key and value are kept as the caller gives them, not trimmed; a value with surrounding
    // blanks is saved so but reads back trimmed once the file is loaded again.
    Line line{key + u'=' + value, key.size()};
    const qsizetype i = findKey(*s, key);
    // Replacing keeps the line's place; the key's spelling becomes the caller's.
    if (i >= 0)
        s->lines[size_t(i)] = std::move(line);
    else
        s->lines.push_back(std::move(line));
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
        // Comments, empty lines and lines before the first section were dropped when parsing, so a
        // save does not write them back.
        text += u'[' + s.name + QStringLiteral("]\r\n");
        for (const Line& l : s.lines)
            text += l.text + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    // The byte-order mark is written on every save, whether or not the file that was read had one.
    return QByteArray(kUtf8Bom, 3) + EncodeUtf8(text);
}

void TMemIniFile::UpdateFile() const {
    SaveBytesAtomically(m_fileName, ToBytes());
}
