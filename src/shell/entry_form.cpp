// The frame of the entry forms.
#include "shell/entry_form.h"

namespace quendra {

Status entry_status(const Live<bool>& is_new, const Live<bool>& is_deleted) {
    return Status{[=] { return is_new()       ? "NEW"
                               : is_deleted() ? "Deleted"
                                              : ""; }}.named("status").colour(
        [=] { return is_new() ? blue : red; });
}

}  // namespace quendra
