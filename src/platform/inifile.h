// The in-memory INI file that book files and directory options files are read and written
// through. It keeps the format's rules exactly:
//  - a missing file reads as no sections; a UTF-8 byte-order mark is skipped; text that is
//    not valid UTF-8 reads as empty; lines end at CR LF, LF or CR; a NUL ends the text;
//  - lines are trimmed; empty lines and ";" comments are dropped, and so is anything before
//    the first "[section]";
//  - "key=value" is cut at the first "=", both trimmed; a line without "=" is kept as it is;
//  - names compare without regard to case (ASCII); the last of equal sections or keys is
//    the one read and written;
//  - saving writes "[name]", the section's lines and an empty line for each section, CR LF
//    after every line, UTF-8 behind a byte-order mark.
#pragma once

#include "filebytes.h" // SaveBytesAtomically, which every INI file is saved through

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class TMemIniFile {
public:
    TMemIniFile() = default;
    // Reads the file whole; a file that does not exist (or a folder) gives an empty INI.
    // Raises EInOutError when the file exists but cannot be read.
    explicit TMemIniFile(const QString& fileName);

    static TMemIniFile FromBytes(const QByteArray& bytes);

    const QString& FileName() const { return m_fileName; }
    // True when the file held bytes that were not valid UTF-8 and were therefore read as empty.
    bool WasInvalidText() const { return m_invalidText; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;

    // The bytes a save writes.
    QByteArray ToBytes() const;
    // Saves to FileName() atomically: a failed save keeps the old file whole. Raises EInOutError.
    void UpdateFile() const;

private:
    struct Line {
        QString text; // "key=value", or a line without "=", as stored
        qsizetype eq; // position of the first "=", or -1
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };
    void parse(const QString& text);
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    static qsizetype findKey(const Section& s, const QString& key);

    QString m_fileName;
    std::vector<Section> m_sections;
    bool m_invalidText = false;
};
