// Reading a whole file with as few system calls as possible: a report or a catalogue's
// version check reads thousands of small files, and every call per file shows in its time.
#pragma once

#include <QByteArray>
#include <QString>

// On this system a file without write permission for its owner is a read-only file: it is
// neither written over nor deleted, whoever asks (root, whom the permissions alone would not
// stop, included).
bool IsReadOnlyFileMode(unsigned mode);

// The file's bytes. A missing file, or a folder, sets exists to false and gives no bytes;
// any other failure raises EInOutError with the operating system's code.
QByteArray ReadFileBytes(const QString& fileName, bool& exists);

// Reads files of one folder by name, relative to the folder opened once: a scan over a
// catalogue then looks up only each file's own name. A folder that cannot be opened gives a
// reader whose every file is missing.
class TFolderReader {
public:
    explicit TFolderReader(const QString& folder);
    ~TFolderReader();
    TFolderReader(const TFolderReader&) = delete;
    TFolderReader& operator=(const TFolderReader&) = delete;

    // The bytes of the file of that name in the folder, into `bytes` (its allocation is
    // reused from call to call); false when there is no such file. Raises EInOutError.
    bool ReadFile(const QString& name, QByteArray& bytes) const;

private:
    int m_fd;
    QString m_folder;
};
