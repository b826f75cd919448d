// Preloaded into the real program. Once its folder holds the file "armed", it kills the program in the middle
// of the next commit: at the third rename or sync after the journal has appeared.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>

namespace {

void step() {
    static int steps = 0;
    const bool committing = ::access("armed", F_OK) == 0 && ::access("quendra.journal", F_OK) == 0;
    if (committing && ++steps == 3) ::raise(SIGKILL);
}

template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int file) {
    step();
    return real<int(int)>("fsync")(file);
}

extern "C" int rename(const char* from, const char* to) {
    step();
    return real<int(const char*, const char*)>("rename")(from, to);
}
