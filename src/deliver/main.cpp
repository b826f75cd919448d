// quendra-deliver: makes a working folder, or delivers one of its code tables again.
#include <iostream>
#include <optional>
#include <span>

#include "deliver/deliver.h"
#include "platform/encoding.h"

namespace {

using namespace quendra;

// Turns the command line into one call of the delivery functions. parse() starts from the defaults
// of Provider, overwrites what the options name, and returns nothing for words it cannot accept,
// which main() answers with the usage text. A table name leads to deliver_again(), where the
// provider plays no part; without one, deliver() runs. The exit status is 0 for success, 1 for an
// exception and 2 for wrong usage.
struct Arguments {
    Path folder;
    Provider provider;
    std::string table;
};

std::optional<Arguments> parse(std::span<char*> words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view option = *word;
        std::string* value = option == "--organisation" ? &arguments.provider.id
                             : option == "--name"       ? &arguments.provider.name
                             : option == "--table"      ? &arguments.table
                                                        : nullptr;
        if (value != nullptr) {
            // The end is tested before the word is read, so a last option without its value gives
            // the usage text.
            if (++word == words.end() || **word == '\0' || !fits_windows_1252(*word)) return std::nullopt;
            *value = from_utf8(*word);
        } else if (arguments.folder.empty() && !option.starts_with('-')) {
            // The first free word is the folder; a second one is refused below.
            arguments.folder = option;
        } else {
            return std::nullopt;
        }
    }
    return arguments.folder.empty() ? std::nullopt : std::optional{arguments};
}

}  // namespace

int main(int count, char** words) try {
    const auto arguments = parse({words + 1, words + count});
    if (!arguments) {
        std::cerr << "usage: quendra-deliver FOLDER [--organisation ID] [--name NAME] [--table NAME]\n";
        return 2;
    }
    if (arguments->table.empty()) {
        deliver(arguments->folder, arguments->provider);
    } else {
        deliver_again(arguments->folder, arguments->table);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quendra-deliver: " << error.what() << '\n';
    return 1;
}
