// Changes to several files of one folder, made all together or not at all.
#pragma once

#include <vector>

#include "platform/disk.h"

namespace quendra {

struct FileChange {
    std::string name;  ///< Of a file in the folder.
    bool whole;        ///< The pieces are the whole of a new file, rather than patches to the one there.
    std::vector<Piece> pieces;
};

/// An undo journal. Before any file is touched the journal records how to put each one back; erasing the
/// journal is the moment of the commit. Undoing needs no free space, so a full disk cannot stop it.
class Journal {
public:
    Journal(Disk& disk, Path folder) : disk_(disk), folder_(std::move(folder)) {}

    /// Durable when it returns. When it throws, recover() must run before the files are used again.
    void commit(const std::vector<FileChange>& changes);

    /// Undoes a commit that did not end, and clears away what any commit left. It may itself be cut short
    /// and run again.
    void recover();

private:
    std::string undo_record(const FileChange& change);
    void undo(std::string_view journal);

    Disk& disk_;
    Path folder_;
};

}  // namespace quendra
