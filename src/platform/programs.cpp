// Outside programs, on POSIX.
#include "platform/programs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/descriptor.h"

namespace quendra {
namespace {

// Starts a child process in a given folder and turns its end into a yes or no. Both public
// functions pair spawn() with succeeds(): run_program() waits in the caller's thread,
// start_program() in a detached one, so that the child does not remain as a zombie.
pid_t spawn(Command& command, const Path& folder) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    // The array must end in a null pointer; the others point into `command`, which must stay
    // unchanged until the spawn.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // posix_spawnp() returns its error, but fail() looks in errno.
        errno = error;
        fail(command.front(), "cannot be started");
    }
    return child;
}

bool succeeds(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A child that a signal ended has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool run_program(Command command, const Path& folder) {
    return succeeds(spawn(command, folder));
}

void start_program(Command command, const Path& folder) {
    std::thread{succeeds, spawn(command, folder)}.detach();  // The thread only reaps the child.
}

}  // namespace quendra
