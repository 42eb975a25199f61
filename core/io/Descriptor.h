// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

// Closes a file descriptor when the scope ends, whatever path it takes.
class UniqueDescriptor {
public:
    explicit UniqueDescriptor(int fd = -1) : m_fd(fd) {}
    ~UniqueDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    UniqueDescriptor(const UniqueDescriptor&) = delete;
    UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;
    UniqueDescriptor(UniqueDescriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
        if (this != &other) {
            if (m_fd >= 0) ::close(m_fd);
            m_fd = other.m_fd;
            other.m_fd = -1;
        }
        return *this;
    }
    int get() const { return m_fd; }
    // Closes now and reports the result: a close can report a failed write.
    int Close() {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

// Writes all of bytes at the descriptor's offset, or at offset when one is
// given; false with the system's reason.
inline bool WriteAllTo(int fd, std::string_view bytes, std::string& reason, off_t offset = -1) {
    while (!bytes.empty()) {
        const ssize_t n =
            offset < 0 ? ::write(fd, bytes.data(), bytes.size()) : ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        if (offset >= 0) offset += n;
    }
    return true;
}
