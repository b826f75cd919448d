// The seam through which every file is read and written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace quendra {

/// Bytes, and where in a file they belong.
struct Piece {
    std::uint64_t offset;
    std::string_view bytes;
};

/// Every operation does all that it says or throws a FileError. Nothing is durable before sync(). A test
/// derives from this class to make any one step fail.
class Disk {
public:
    virtual ~Disk() = default;

    virtual std::uint64_t size(const Path& file);
    /// Fills the whole of `bytes`.
    virtual void read(const Path& file, std::uint64_t offset, std::span<char> bytes);
    std::string read_all(const Path& file);

    /// Makes an empty file, or empties the one that is there.
    virtual void create(const Path& file);
    /// Writes into a file that exists.
    virtual void write(const Path& file, std::span<const Piece> pieces);
    virtual void truncate(const Path& file, std::uint64_t size);
    /// Makes a file's content durable, or the names in a folder.
    virtual void sync(const Path& file_or_folder);
    /// Replaces `to` in one step.
    virtual void rename(const Path& from, const Path& to);
    /// A file that is not there is no error.
    virtual void remove(const Path& file);
};

/// The machine's own disk.
Disk& real_disk();

}  // namespace quendra
