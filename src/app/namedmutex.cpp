// The named object as an abstract Unix socket: the kernel drops it when the process ends.
#include "namedmutex.h"

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

void CreateNamedMutex(const QString& name) {
    const QByteArray n = name.toUtf8();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (size_t(n.size()) + 1 > sizeof(addr.sun_path))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    std::memcpy(addr.sun_path + 1, n.constData(), size_t(n.size())); // leading NUL: abstract
    const auto len = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(n.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), len) != 0)
        ::close(fd);
    // On success the descriptor is deliberately kept open for the life of the process.
}
