// An output file that appears whole or not at all.
#pragma once

#include "platform/disk.h"

namespace quendra {

/// Written under another name until finish(). One that is dropped earlier leaves nothing behind, and the
/// file that it was to replace as it was.
class NewFile {
public:
    NewFile(Disk& disk, Path file);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    void append(std::string_view bytes) {
        if (buffer_.size() + bytes.size() <= buffer_size) {
            buffer_ += bytes;
        } else {
            flush(bytes);
        }
    }
    /// Writes at the end, or over what was written before.
    void write_at(std::uint64_t offset, std::string_view bytes);
    /// Puts the file in its place, durably.
    void finish();

private:
    static constexpr std::size_t buffer_size = 1 << 20;

    void flush(std::string_view more = {});

    Disk& disk_;
    Path file_;
    Path draft_;
    std::string buffer_;
    std::uint64_t written_ = 0;
};

void write_file(Disk& disk, const Path& file, std::string_view bytes);

}  // namespace quendra
