// Whole files in and out. Reading takes as few system calls as possible: a report or a
// catalogue's version check reads thousands of small files, and every call per file shows in
// its time. Saving is atomic: a file is always either the old one or the complete new one.
#pragma once

#include "filedescriptor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <sys/stat.h>

// On this system a file without write permission for its owner is a read-only file: it is
// neither written over nor deleted, whoever asks (root, whom the permissions alone would not
// stop, included).
bool IsReadOnlyFileMode(unsigned mode);

// The one way a file from outside is opened to be read: only a regular file is read. The
// open does not wait (a FIFO that no one writes to would hold it for ever), and what is not a
// regular file is refused before a byte is read (a device such as /dev/zero never ends): a
// folder with EISDIR, anything else with EACCES, as the system itself refuses to map or run
// such a file. `path` is relative to `dirFd` (AT_FDCWD: the current folder); `st` receives
// the file's status. A descriptor that is not open, with errno set, when there is no file
// to read.
TFileDescriptor OpenRegularFile(int dirFd, const char* path, struct stat& st);

// The file's bytes. A missing file, or a folder, sets exists to false and gives no bytes;
// any other failure, a file that is not a regular one included, raises EInOutError with the
// operating system's code.
QByteArray ReadFileBytes(const QString& fileName, bool& exists);

// Reads files of one folder by name, relative to the folder opened once: a scan over a
// catalogue then looks up only each file's own name. A name with a delimiter in it names no
// file of the folder.
class TFolderReader {
public:
    explicit TFolderReader(const QString& folder);
    TFolderReader(const TFolderReader&) = delete;
    TFolderReader& operator=(const TFolderReader&) = delete;

    // The bytes of the file of that name in the folder, into `bytes` (its allocation is
    // reused from call to call); false when there is no such file, or the folder could not
    // be opened. Raises EInOutError for any other failure.
    bool ReadFile(const QString& name, QByteArray& bytes) const;
    // The same for a file that must be there: no such file (ENOENT), a folder (EISDIR) and a
    // folder that could not be opened raise EInOutError too.
    void ReadExistingFile(const QString& name, QByteArray& bytes) const;

private:
    int m_openError = 0; // why the folder could not be opened
    TFileDescriptor m_folderFd;
    QString m_folder;
};

// Writes all the bytes to the descriptor, going on after short writes and interruptions;
// false, with errno set, when a write fails.
bool WriteAll(int fd, QByteArrayView bytes);

// The name a new file has beside the file `name` (its name alone, no folder) until it takes
// that file's place: the name, "." and `unique`, which keeps it apart from every other. The
// name's part is shortened, by bytes, as far as the whole has to be to stay within `nameMax`,
// the longest name the folder takes, so that a file whose own name is already near that limit
// can still be written over. A UTF-8 character is kept whole or left out.
QByteArray TemporaryFileName(QByteArrayView name, QByteArrayView unique, qsizetype nameMax);

// Whether a save waits until its bytes are on the disk before the new file takes the old
// one's place. Either way the save is whole or nothing for every program that reads the file
// (a full disk or a killed process never leave a cut file); the wait makes it survive a
// power failure too, at the price of a disk round trip for every file.
enum class TSaveSync { UntilOnDisk, NoWait };

// Writes bytes to a file atomically (through a new file that takes its place): the file is
// the old one or the complete new one, and a new file that fails is not there at all. A link
// is written through, to the end of its chain of links (a loop is refused with ELOOP). A file
// written over keeps its mode; a read-only one (IsReadOnlyFileMode), and anything that is not
// a regular file (a pipe, a device), is refused with EACCES. Raises EInOutError with the
// operating system's code when the file cannot be written.
void SaveBytesAtomically(const QString& fileName, const QByteArray& bytes,
                         TSaveSync sync = TSaveSync::UntilOnDisk);
