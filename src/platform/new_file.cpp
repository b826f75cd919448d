// An output file that appears whole or not at all.
#include "platform/new_file.h"

#include <algorithm>
#include <array>

namespace quendra {

// Gathers output in a buffer, flushes it to a draft beside the target and renames that over the
// target in finish(). The end of the output is written_ plus the size of the buffer.
NewFile::NewFile(Disk& disk, Path file)
    : disk_(disk), file_(std::move(file)), draft_(file_.string() + ".part") {
    disk_.create(draft_);
}

NewFile::~NewFile() {
    try {
        disk_.remove(draft_);
    } catch (const FileError&) {
        // The next attempt writes over it.
    }
}

void NewFile::flush(std::string_view more) {
    disk_.write(draft_, std::array{Piece{written_, buffer_}, Piece{written_ + buffer_.size(), more}});
    written_ += buffer_.size() + more.size();
    buffer_.clear();
}

void NewFile::write_at(std::uint64_t offset, std::string_view bytes) {
    if (offset == written_ + buffer_.size()) return append(bytes);
    // The buffer goes first, so that bytes that overlap it land on top.
    flush();
    disk_.write(draft_, std::array{Piece{offset, bytes}});
    written_ = std::max(written_, offset + bytes.size());
}

void NewFile::finish() {
    flush();
    // The content must be durable before the rename, or a crash could leave the target incomplete.
    disk_.sync(draft_);
    disk_.rename(draft_, file_);
    // Makes the rename durable; absolute() gives a bare file name a parent.
    disk_.sync(std::filesystem::absolute(file_).parent_path());
}

void write_file(Disk& disk, const Path& file, std::string_view bytes) {
    NewFile out{disk, file};
    out.append(bytes);
    out.finish();
}

}  // namespace quendra
