// A file descriptor owned by one scope: closed on every way out, or closed early where the
// close itself can fail and that failure must be told.
#pragma once

#include <utility>

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) noexcept : m_fd(fd) {}
    ~TFileDescriptor();
    TFileDescriptor(TFileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const noexcept { return m_fd; }
    bool IsOpen() const noexcept { return m_fd >= 0; }
    // Closes it now; false, with errno set, when the close fails (for a file just written,
    // a sign that its bytes may not all have reached it). It is closed either way.
    bool Close() noexcept;

private:
    int m_fd;
};
