// Text files of fixed-width lines.
#include "table/fixed_width.h"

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
    const bool ascii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
    return !ascii && is_utf8(bytes) ? from_utf8(bytes) : bytes;
}

}  // namespace

LineReader::LineReader(Disk& disk, const Path& file) : text_(characters_of(disk.read_all(file))) {
    while (text_.ends_with('\x1A')) text_.pop_back();

    // A NUL that fills a field, or a tab between two, is one blank: it reaches no table and shifts no column.
    const auto inside_a_line = [](char character) {
        return character != '\r' && character != '\n' && is_control(character);
    };
    std::ranges::replace_if(text_, inside_a_line, ' ');
}

bool LineReader::next(std::string_view& line) {
    if (position_ >= text_.size()) return false;
    const std::string_view rest = std::string_view{text_}.substr(position_);
    line = rest.substr(0, rest.find_first_of("\r\n"));
    // CR LF is one ending; a CR or an LF on its own is another.
    position_ += line.size() + (rest.substr(line.size()).starts_with("\r\n") ? 2 : 1);
    return true;
}

}  // namespace quendra
