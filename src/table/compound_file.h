// The OLE compound file, the container in which a workbook travels.
#pragma once

#include <memory>

#include "platform/disk.h"

namespace quendra {

/// A container with one stream. Like a NewFile it appears at finish(), whole, or not at all.
class CompoundFile {
public:
    CompoundFile(Disk& disk, const Path& file, const char* stream_name);
    ~CompoundFile();

    /// Writes at the stream's end, or over what was written before.
    void write_at(std::uint64_t offset, std::string_view bytes);
    void finish();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace quendra
