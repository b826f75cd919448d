// An open file, for the use of this folder alone.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/error.h"

namespace quendra {

/// Throws the error that the last system call left in errno.
[[noreturn]] inline void fail(const Path& file, const char* what_failed) {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(file, std::string{what_failed} + " (" + reason + ")");
}

class Descriptor {
public:
    Descriptor(const Path& file, int flags, const char* what_failed)
        : number_(::open(file.c_str(), flags | O_CLOEXEC, 0666)) {
        if (number_ < 0) fail(file, what_failed);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(number_); }

    int number() const { return number_; }

private:
    int number_;
};

}  // namespace quendra
