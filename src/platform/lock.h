// The lock that keeps a second program out of a working folder.
#pragma once

#include <memory>

#include "platform/error.h"

namespace quendra {

class Descriptor;

/// Held by the kernel on the folder itself, so that it ends with the process however that ends.
class FolderLock {
public:
    /// Throws a FileError when another program holds the folder.
    explicit FolderLock(const Path& folder);
    ~FolderLock();

private:
    std::unique_ptr<Descriptor> folder_;
};

}  // namespace quendra
