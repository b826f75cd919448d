// The file operations, on POSIX.
#include "platform/disk.h"

#include <sys/stat.h>

#include "platform/descriptor.h"

namespace quendra {
namespace {

// Carries out each file operation with system calls on a path, or on a descriptor that is closed
// again on return, so no state is kept between operations. A failed call goes to fail(), which
// reads errno and throws. read() and write() go round until every byte has been moved.
constexpr const char* cannot_read = "cannot be read";
constexpr const char* cannot_write = "cannot be written";

}  // namespace

std::uint64_t Disk::size(const Path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) fail(file, cannot_read);
    if (!S_ISREG(status.st_mode)) throw FileError(file, "is not a file");
    return status.st_size;
}

void Disk::read(const Path& file, std::uint64_t offset, std::span<char> bytes) {
    const Descriptor in{file, O_RDONLY, cannot_read};
    while (!bytes.empty()) {
        const ssize_t count = ::pread(in.number(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        // A signal that arrives before any byte has moved is no failure; the same call is made
        // again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail(file, cannot_read);
        // Zero is the end of the file while bytes are still wanted; without the throw the loop
        // would never end.
        if (count == 0) throw FileError(file, "ends too early");
        bytes = bytes.subspan(count);
        offset += count;
    }
}

std::string Disk::read_all(const Path& file) {
    // A file that shrinks after size() makes read() throw; one that grows is cut at the size first
    // seen.
    std::string bytes(size(file), '\0');
    read(file, 0, bytes);
    return bytes;
}

void Disk::create(const Path& file) {
    const Descriptor out{file, O_WRONLY | O_CREAT | O_TRUNC, "cannot be created"};
}

void Disk::write(const Path& file, std::span<const Piece> pieces) {
    const Descriptor out{file, O_WRONLY, cannot_write};
    // Each piece is copied, so advancing `offset` and `bytes` leaves the caller's pieces as they
    // were.
    for (auto [offset, bytes] : pieces) {
        while (!bytes.empty()) {
            const ssize_t count =
                ::pwrite(out.number(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) fail(file, cannot_write);
            bytes.remove_prefix(count);
            offset += count;
        }
    }
}

void Disk::truncate(const Path& file, std::uint64_t size) {
    if (::truncate(file.c_str(), static_cast<off_t>(size)) != 0) fail(file, cannot_write);
}

void Disk::sync(const Path& file_or_folder) {
    // A folder cannot be opened for writing, and fsync() accepts a read-only descriptor.
    const Descriptor open{file_or_folder, O_RDONLY, cannot_write};
    if (::fsync(open.number()) != 0) fail(file_or_folder, cannot_write);
}

void Disk::rename(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) fail(to, cannot_write);
}

void Disk::remove(const Path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) fail(file, "cannot be erased");
}

Disk& real_disk() {
    static Disk disk;
    return disk;
}

}  // namespace quendra
