// A disk on which any one step can be made to go wrong.
#include "support/faulty_disk.h"

#include <unistd.h>

#include <algorithm>
#include <array>

namespace quendra {

// Lets each file operation pass through step() before it reaches the real disk. step() counts down
// to the arranged fault and then throws or ends the process, while a full disk is left to create()
// and write(), which ask is_full(). sync() is only counted.
void FaultyDisk::arrange(Fault fault, int step) {
    fault_ = fault;
    steps_to_go_ = step;
}

void FaultyDisk::step(const Path& file, std::span<const Piece> pieces) {
    if (!fault_) return;
    // For step 2 the counter reads 2, 1 and 0, so the third call is due. It then stands at -1,
    // which struck() reports from there on.
    const bool due = steps_to_go_-- == 0;
    if (fault_ == Fault::fills_up || !(due || (fault_ == Fault::breaks && struck()))) return;

    if (fault_ == Fault::tears || fault_ == Fault::kills_amid) write_half(file, pieces);
    // Ends at once, without destructors or flushing, as a killed process would.
    if (fault_ == Fault::kills || fault_ == Fault::kills_amid) ::_exit(killed_status);
    throw FileError(file, "the disk has failed");
}

void FaultyDisk::write_half(const Path& file, std::span<const Piece> pieces) {
    std::size_t left = 0;
    for (const Piece& piece : pieces) left += piece.bytes.size();
    // Half of the whole write, not of each piece: pieces of 6 and 4 bytes store 5 and 0.
    left /= 2;
    for (const auto& [offset, bytes] : pieces) {
        Disk::write(file, std::array{Piece{offset, bytes.substr(0, left)}});
        left -= std::min(left, bytes.size());
    }
}

std::uint64_t FaultyDisk::size(const Path& file) {
    step(file);
    return Disk::size(file);
}

void FaultyDisk::read(const Path& file, std::uint64_t offset, std::span<char> bytes) {
    step(file);
    Disk::read(file, offset, bytes);
}

void FaultyDisk::create(const Path& file) {
    step(file);
    if (is_full()) throw FileError(file, "the disk is full");
    Disk::create(file);
}

void FaultyDisk::write(const Path& file, std::span<const Piece> pieces) {
    step(file, pieces);
    for (const auto& [offset, bytes] : pieces) {
        // A full disk still takes bytes inside the file's present size: with 100 bytes stored, 20
        // bytes at offset 90 have room for 10, and at offset 120 for none.
        const std::size_t room = is_full() ? std::max(Disk::size(file), offset) - offset : bytes.size();
        Disk::write(file, std::array{Piece{offset, bytes.substr(0, room)}});
        if (room < bytes.size()) throw FileError(file, "the disk is full");
        bytes_written += bytes.size();
    }
}

void FaultyDisk::truncate(const Path& file, std::uint64_t size) {
    step(file);
    Disk::truncate(file, size);
}

void FaultyDisk::sync(const Path& file_or_folder) {
    step(file_or_folder);
}

void FaultyDisk::rename(const Path& from, const Path& to) {
    step(to);
    Disk::rename(from, to);
}

void FaultyDisk::remove(const Path& file) {
    step(file);
    Disk::remove(file);
}

}  // namespace quendra
