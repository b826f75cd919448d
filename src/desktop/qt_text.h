// Texts on their way between the program and Qt.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/encoding.h"

namespace quendra::desktop {

inline QString to_qt(std::string_view text) {
    return QString::fromStdString(to_utf8(text));
}

/// For buttons and frames, where Qt would take an ampersand for an access key.
inline QString literal(std::string_view text) {
    return to_qt(text).replace('&', "&&");
}

/// Nothing when a character has no place in Windows-1252.
inline std::optional<std::string> from_qt(const QString& text) {
    const std::string utf8 = text.toStdString();
    return fits_windows_1252(utf8) ? std::optional{from_utf8(utf8)} : std::nullopt;
}

}  // namespace quendra::desktop
