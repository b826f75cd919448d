// Text files of fixed-width lines, in Windows-1252.
#pragma once

#include "platform/new_file.h"

namespace quendra {

/// Lines end in CRLF, and the file in no end-of-file byte. It appears whole, at finish(), or not at all.
class LineWriter {
public:
    LineWriter(Disk& disk, Path file) : file_(disk, std::move(file)) {}

    /// Cuts the text to the width or fills it with blanks. A control character, which could break the line
    /// in two, is written as a blank.
    void field(std::string_view text, std::size_t width);
    void end_line();
    void finish() { file_.finish(); }

private:
    NewFile file_;
    std::string line_;
};

/// Reads what other programs write: lines that end in CR LF, LF or CR, the last one also in nothing or in an
/// end-of-file byte. A byte-order mark is skipped, and a file that is valid UTF-8, or UTF-16 behind its mark,
/// is read by characters, so that its columns do not shift. Any other control character is read as a blank.
class LineReader {
public:
    LineReader(Disk& disk, const Path& file);

    /// Gives the next line without its ending; false after the last. Lines live as long as the reader.
    bool next(std::string_view& line);

private:
    std::string text_;
    std::size_t position_ = 0;
    // Where the next of each ending stands, found afresh only once the lines have passed it.
    std::size_t next_lf_ = std::string::npos;
    std::size_t next_cr_ = std::string::npos;
};

}  // namespace quendra
