// Printing into a file through the one atomic save.
#include "printtofile.h"

#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/filedescriptor.h"

#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <thread>
#include <unistd.h>

namespace {

// Takes everything written into a pipe, on a thread of its own, so that the printer never
// waits on a full pipe.
class TPipeDrain {
public:
    TPipeDrain() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        m_read = TFileDescriptor(ends[0]);
        m_write = TFileDescriptor(ends[1]);
        m_thread = std::thread([this] { drain(); });
    }
    ~TPipeDrain() { Finish(); }
    TPipeDrain(const TPipeDrain&) = delete;
    TPipeDrain& operator=(const TPipeDrain&) = delete;

    bool IsOpen() const { return m_write.IsOpen(); }
    // The name under which the writing end is opened again, as a file.
    QString WriteName() const {
        return QStringLiteral("/proc/self/fd/") + QString::number(m_write.Get());
    }
    // Ends the writing (every other writer has closed its end) and waits for the last byte.
    void Finish() {
        if (m_write.IsOpen())
            m_write.Close();
        if (m_thread.joinable())
            m_thread.join();
    }
    int Error() const { return m_error; }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    void drain() {
        char block[1 << 16];
        for (;;) {
            const ssize_t n = ::read(m_read.Get(), block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                m_error = errno;
            if (n <= 0)
                return;
            // Out of memory the pipe is still read to its end, so the printer finishes.
            if (!m_error) {
                try {
                    m_bytes.append(block, n);
                } catch (const std::bad_alloc&) {
                    m_error = ENOMEM;
                    m_bytes.clear();
                }
            }
        }
    }

    TFileDescriptor m_read, m_write;
    std::thread m_thread;
    QByteArray m_bytes;
    int m_error = 0;
};

} // namespace

void PrintSavedAtomically(QPrinter& printer, const std::function<void()>& print) {
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        print();
        return;
    }
    TPipeDrain pipe;
    if (!pipe.IsOpen())
        RaiseLastOSError(errno, target);
    struct TRestore {
        QPrinter& printer;
        const QString& target;
        ~TRestore() { printer.setOutputFileName(target); }
    } restore{printer, target};
    printer.setOutputFileName(pipe.WriteName());
    print();
    // The printer has closed its own end when the painting ended.
    pipe.Finish();
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return;
    if (pipe.Error())
        RaiseLastOSError(pipe.Error(), target);
    SaveBytesAtomically(target, pipe.Bytes());
}
