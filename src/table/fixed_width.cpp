// Text files of fixed-width lines.
#include "table/fixed_width.h"

#include <algorithm>

#include "table/text.h"

namespace quendra {

void LineWriter::field(std::string_view text, std::size_t width) {
    text = text.substr(0, width);
    line_.append(text).append(width - text.size(), ' ');
}

void LineWriter::end_line() {
    for (char& character : line_) character = static_cast<unsigned char>(character) < ' ' ? ' ' : character;
    file_.append(line_.append("\r\n"));
    line_.clear();
}

namespace {

bool ends_line(char character) {
    return character == '\r' || character == '\n';
}

/// Printable ASCII, or a line's end: what most files hold alone.
bool is_plain(char character) {
    return (character >= ' ' && character < '\x7F') || ends_line(character);
}

/// The characters of a file in Windows-1252, UTF-8 or, behind its byte-order mark, UTF-16.
std::string characters_of(std::string bytes) {
    constexpr std::string_view little_endian_mark = "\xFF\xFE", big_endian_mark = "\xFE\xFF";
    if (bytes.starts_with(little_endian_mark)) {
        return from_utf16(std::string_view{bytes}.substr(little_endian_mark.size()), std::endian::little);
    }
    if (bytes.starts_with(big_endian_mark)) {
        return from_utf16(std::string_view{bytes}.substr(big_endian_mark.size()), std::endian::big);
    }
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byte_order_mark)) bytes.erase(0, byte_order_mark.size());
    return is_utf8(bytes) ? from_utf8(bytes) : bytes;
}

}  // namespace

LineReader::LineReader(Disk& disk, const Path& file) : text_(disk.read_all(file)) {
    // A file of plain characters alone, as most are, needs nothing more.
    if (!std::ranges::all_of(text_, is_plain)) {
        text_ = characters_of(std::move(text_));
        while (text_.ends_with('\x1A')) text_.pop_back();
        // A NUL that fills a field, or a tab between two, is one blank: it reaches no table and shifts no
        // column.
        for (char& character : text_) {
            if (!ends_line(character) && is_control(character)) character = ' ';
        }
    }
    next_lf_ = text_.find('\n');
    next_cr_ = text_.find('\r');
}

bool LineReader::next(std::string_view& line) {
    if (position_ >= text_.size()) return false;
    if (next_lf_ < position_) next_lf_ = text_.find('\n', position_);
    if (next_cr_ < position_) next_cr_ = text_.find('\r', position_);
    const std::size_t end = std::min({next_lf_, next_cr_, text_.size()});
    line = std::string_view{text_}.substr(position_, end - position_);
    // CR LF is one ending; a CR or an LF on its own is another.
    position_ = end + (end == next_cr_ && next_lf_ == end + 1 ? 2 : 1);
    return true;
}

}  // namespace quendra
