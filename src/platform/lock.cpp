// The lock on a working folder.
#include "platform/lock.h"

#include <sys/file.h>

#include "platform/descriptor.h"

namespace quendra {

// Takes an exclusive lock without waiting for it; the lock lasts while folder_ keeps the
// descriptor open.
FolderLock::FolderLock(const Path& folder)
    : folder_(std::make_unique<Descriptor>(folder, O_RDONLY | O_DIRECTORY, "cannot be opened")) {
    if (::flock(folder_->number(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw FileError(folder, "is in use by another Quendra program");
    fail(folder, "cannot be locked");
}

// Defaulted here, where Descriptor is complete, as unique_ptr needs to delete it.
FolderLock::~FolderLock() = default;

}  // namespace quendra
