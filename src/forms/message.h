// Message boxes, and the verdicts of rules.
#pragma once

#include <optional>
#include <string>

namespace quendra {

enum class Icon { none, question, exclamation, information, stop };

struct Message {
    std::string text;
    std::string title = {};  ///< Blank for the program's name.
    Icon icon = Icon::none;
};

inline Message error(std::string text, std::string title) {
    return {std::move(text), std::move(title), Icon::question};
}

inline Message warning(std::string text, std::string title) {
    return {std::move(text), std::move(title), Icon::exclamation};
}

/// What a rule has to say against a row; nothing when the row passes.
using Verdict = std::optional<Message>;

}  // namespace quendra
