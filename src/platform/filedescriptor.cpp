// A file descriptor owned by one scope.
#include "filedescriptor.h"

#include <unistd.h>

TFileDescriptor::~TFileDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TFileDescriptor::Close() noexcept {
    return ::close(std::exchange(m_fd, -1)) == 0;
}
