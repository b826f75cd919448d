// The undo journal.
//
// A patched file is recorded with its old size and the bytes that the patches cover. A replaced file is
// written beside its place as a draft, and the old one steps aside until the commit is over.
#include "table/journal.h"

#include <algorithm>
#include <charconv>

#include "platform/new_file.h"
#include "platform/paths.h"

namespace quendra {
namespace {

// recover() finds leftovers by these names, so after a change here it would miss the files that an
// interrupted commit had left under the former ones.
constexpr std::string_view journal_name = "quendra.journal";
constexpr std::string_view draft_ending = ".commit-new";
constexpr std::string_view aside_ending = ".commit-old";

// These words are stored in the journal and compared when it is undone. undo() refuses any other
// kind as damage, so a journal written before a change of wording could no longer be undone.
constexpr std::string_view patched = "patched", replaced = "replaced", created = "created";

// Appends to the name itself without a separator: "a.dbf" becomes "a.dbf.commit-new", in the same
// folder, so that a rename puts it in place.
Path with_ending(Path file, std::string_view ending) {
    return file += ending;
}

// The journal is a sequence of items: a number is its digits and a line feed, a text its length and its
// bytes.

std::string item(std::uint64_t number) {
    return std::to_string(number) + '\n';
}

// "patched" becomes "7", a line feed and the seven letters. Since the length comes first, the
// bytes may themselves hold line feeds or zeros.
std::string item(std::string_view text) {
    return item(text.size()).append(text);
}

class ItemReader {
public:
    ItemReader(const Path& file, std::string_view items) : file_(file), rest_(items) {}

    bool done() const { return rest_.empty(); }

    std::uint64_t number() {
        // Without a line feed find() returns npos, which take() refuses because it exceeds what is
        // left.
        const std::string_view digits = take(rest_.find('\n'));
        std::uint64_t value = 0;
        expect(std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end());
        take(1);
        return value;
    }
    std::string_view text() { return take(number()); }

    void expect(bool sound) const {
        if (!sound) throw FileError(file_, "the journal is damaged; restore the folder from a backup");
    }

private:
    // Hands out views into the journal's own bytes, so names and old contents are good only while
    // that string lives. The length is checked first because remove_prefix() must not go beyond
    // the end.
    std::string_view take(std::size_t count) {
        expect(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    const Path& file_;
    std::string_view rest_;
};

}  // namespace

// Works in two passes. The first collects the undo records and writes the drafts while every file
// in place is still as it was; the second, once the journal is written, patches and renames.
void Journal::commit(const std::vector<FileChange>& changes) {
    std::string journal;
    for (const FileChange& change : changes) {
        journal += undo_record(change);
        if (!change.whole) continue;
        const Path file = folder_ / change.name;
        const Path draft = with_ending(file, draft_ending);
        disk_.remove(with_ending(file, aside_ending));  // An older one must never be taken for ours.
        disk_.create(draft);
        disk_.write(draft, change.pieces);
        // The contents must be on disk before the draft takes the file's name, or a crash after
        // the commit could leave the new name with incomplete data.
        disk_.sync(draft);
    }
    write_file(disk_, folder_ / journal_name, journal);

    for (const FileChange& change : changes) {
        const Path file = folder_ / change.name;
        if (change.whole) {
            // A file that is being created has no predecessor to step aside; its record says so,
            // and undoing removes it.
            if (file_exists(file)) disk_.rename(file, with_ending(file, aside_ending));
            disk_.rename(with_ending(file, draft_ending), file);
        } else {
            disk_.write(file, change.pieces);
            disk_.sync(file);
        }
    }
    // Renames live in the folder, not in the files. They must be durable before the journal goes,
    // or a crash could lose both the new names and the means to restore the old ones.
    if (std::ranges::any_of(changes, &FileChange::whole)) disk_.sync(folder_);

    disk_.remove(folder_ / journal_name);
    disk_.sync(folder_);

    // An exception from here would tell the caller that the commit had failed, although the
    // journal is already gone and nothing can be undone.
    try {
        for (const FileChange& change : changes) {
            if (change.whole) disk_.remove(with_ending(folder_ / change.name, aside_ending));
        }
    } catch (const FileError&) {
        // The commit stands; the next recovery clears these away.
    }
}

// Must run before the change is made: it looks at whether the file exists, how long it is and
// which bytes the patches will cover.
std::string Journal::undo_record(const FileChange& change) {
    const Path file = folder_ / change.name;
    if (change.whole) return item(change.name) + item(file_exists(file) ? replaced : created);

    const std::uint64_t size = disk_.size(file);
    std::string record = item(change.name) + item(patched) + item(size) + item(change.pieces.size());
    for (const auto& [offset, bytes] : change.pieces) {
        // Only bytes within the old size can be saved. In a file of 100 bytes, a patch of 20 at
        // offset 90 saves 10, and one at offset 120 saves none; the inner min() keeps that
        // subtraction from wrapping round. What a patch adds beyond the end is undone by the size.
        std::string old(std::min<std::uint64_t>(bytes.size(), size - std::min(size, offset)), '\0');
        disk_.read(file, offset, old);
        record += item(offset) + item(old);
    }
    return record;
}

void Journal::recover() {
    if (const Path journal = folder_ / journal_name; file_exists(journal)) {
        undo(disk_.read_all(journal));
        // The restored names must be durable before the journal is erased. If recovery is cut
        // short earlier, the journal is still there and the undoing runs again.
        disk_.sync(folder_);
        disk_.remove(journal);
        disk_.sync(folder_);
    }
    for (const Path& unfinished : files_in(folder_, journal_name, "")) disk_.remove(unfinished);
    // These can go only after the undoing, which needs the files that stepped aside.
    for (const std::string_view ending : {draft_ending, aside_ending}) {
        for (const Path& file : files_in(folder_, "", ending)) disk_.remove(file);
    }
}

void Journal::undo(std::string_view journal) {
    const Path journal_file = folder_ / journal_name;
    for (ItemReader items{journal_file, journal}; !items.done();) {
        const std::string_view name = items.text();
        const std::string_view kind = items.text();
        // Records name files directly in the folder, so a slash counts as damage.
        items.expect(name.find('/') == std::string_view::npos);
        const Path file = folder_ / name;

        if (kind == created) {
            disk_.remove(file);
        } else if (kind == replaced) {
            // No file stands aside if the commit never got this far, or if an earlier recovery has
            // already moved it back. In both cases the old file is in its place.
            if (const Path aside = with_ending(file, aside_ending); file_exists(aside))
                disk_.rename(aside, file);
        } else {
            items.expect(kind == patched);
            const std::uint64_t size = items.number();
            std::vector<Piece> pieces;
            for (std::uint64_t count = items.number(); count > 0; --count) {
                // Braces evaluate from left to right, so the offset is read before the bytes, in
                // the order in which undo_record() wrote them.
                pieces.push_back({items.number(), items.text()});
            }
            // A file that refused the patches would refuse their undoing too, and needs none.
            const auto is_untouched = [&](const Piece& piece) {
                std::string present(piece.bytes.size(), '\0');
                disk_.read(file, piece.offset, present);
                return present == piece.bytes;
            };
            // The size comes first: the saved pieces all lie within the old size, so the reads
            // below then find their whole range in the file.
            if (disk_.size(file) != size) disk_.truncate(file, size);
            if (!std::ranges::all_of(pieces, is_untouched)) disk_.write(file, pieces);
            disk_.sync(file);
        }
    }
}

}  // namespace quendra
