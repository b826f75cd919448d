// quendra6: its working folder is the current directory.
#include <iostream>

#include "app/qndvet.h"
#include "desktop/desktop.h"
#include "platform/paths.h"

// Opens the database in the current folder, runs the program on it, and turns a standard exception
// that gets this far into a message and exit code 1.
int main(int argc, char** argv) {
    using namespace quendra;
    // Stands outside the try block so that the handler can still show its message through it.
    const desktop::Desktop desktop{argc, argv};
    try {
        Database data{current_folder()};
        qndvet(*desktop.open_desk(data), data, QUENDRA_VERSION);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quendra6: " << error.what() << '\n';
        desktop.tell({from_utf8(error.what()), "Quendra cannot start", Icon::stop});
        return 1;
    }
}
