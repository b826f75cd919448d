// A disk on which any one step can be made to go wrong.
#pragma once

#include <optional>

#include "platform/disk.h"

namespace quendra {

enum class Fault {
    fails,       ///< The step does nothing, and throws.
    tears,       ///< The same, but a write has stored half of its bytes.
    fills_up,    ///< From this step on no file can be made or grow.
    breaks,      ///< This step and every later one fail.
    kills,       ///< The process ends before the step.
    kills_amid,  ///< The same, but a write has stored half of its bytes.
};

/// Works on real files, but skips the waiting in sync().
class FaultyDisk : public Disk {
public:
    static constexpr int killed_status = 86;

    /// Steps count from now, from 0; reading is a step too.
    void arrange(Fault fault, int step);
    void repair() { fault_.reset(); }
    /// Whether the arranged step was reached.
    bool struck() const { return steps_to_go_ < 0; }

    std::uint64_t bytes_written = 0;

    std::uint64_t size(const Path& file) override;
    void read(const Path& file, std::uint64_t offset, std::span<char> bytes) override;
    void create(const Path& file) override;
    void write(const Path& file, std::span<const Piece> pieces) override;
    void truncate(const Path& file, std::uint64_t size) override;
    void sync(const Path& file_or_folder) override;
    void rename(const Path& from, const Path& to) override;
    void remove(const Path& file) override;

private:
    void step(const Path& file, std::span<const Piece> pieces = {});
    void write_half(const Path& file, std::span<const Piece> pieces);
    bool is_full() const { return fault_ == Fault::fills_up && struck(); }

    std::optional<Fault> fault_;
    int steps_to_go_ = 0;
};

}  // namespace quendra
