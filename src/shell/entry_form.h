// The frame of the forms that keep one table, one row at a time.
#pragma once

#include "records/database.h"
#include "shell/browse.h"
#include "shell/confirm.h"
#include "shell/tidy.h"

namespace quendra {

inline Message blank_entry() {
    return error("All fields must be filled !", "Error (001) !! Blank Entry ");
}

/// The status word of an entry form: "NEW", "Deleted" or nothing.
Status entry_status(const Live<bool>& is_new, const Live<bool>& is_deleted);

/// A form supplies its screen, its key, its checks and its texts; the rest has the usual behaviour unless it
/// is overridden. In edit mode the buffer holds a stored row or one that was deleted, in new mode a row that
/// is not stored yet.
template <RowType Row>
class EntryForm {
public:
    EntryForm(const EntryForm&) = delete;
    EntryForm& operator=(const EntryForm&) = delete;
    virtual ~EntryForm() = default;

    void run() {
        open();
        desk.show(form());
    }

protected:
    /// The form sees the rows whose key, in that tag, begins with `prefix`.
    EntryForm(Desk& desk, Database& data, Table<Row>& table, const Tag<Row>& by_key, std::string_view prefix)
        : desk(desk), data(data), table(table), by_key_(by_key), prefix_(prefix) {}

    virtual Form form() = 0;
    /// Makes the row's key from its identifier.
    virtual void rebuild_key(Row& /*row*/) const {}
    /// Save's checks. Tells the user what is wrong, and returns whether the buffer may be stored.
    virtual bool check() = 0;
    virtual Deletion deletion(const Row& row) const = 0;

    /// The rows that the navigation goes through.
    virtual View<Row> view() const { return by_key_.starting_with(prefix_); }
    /// The stored row that the buffer stands for, marked or not; null when there is none.
    virtual const Row* current() const { return stored(); }
    /// Whether the status reads "Deleted" in edit mode.
    virtual bool reads_deleted() const { return is_deleted(); }
    /// What New puts into the buffer.
    virtual Row new_row() { return {}; }
    /// The buffer has been replaced: by this stored row or, when that is null, by a new or a blank one.
    virtual void loaded(const Row* /*row*/) {}

    virtual void open() { view().empty() ? start_new() : load(view().first()); }
    virtual void start_new() {
        ff = new_row();
        newdata = true;
        loaded(nullptr);
    }
    virtual void cancel() { load(view().first()); }
    /// Where Prev and Next go; null for the first and the last row.
    virtual const Row* previous() const { return is_deleted() ? nullptr : view().before(*current()); }
    virtual const Row* next() const { return is_deleted() ? nullptr : view().after(*current()); }
    /// Writes the buffer, which has passed its checks.
    virtual void store() { store_by_key("Data is being updated "); }
    virtual void remove(const Row& row) {
        table.mark(row);
        table.pack();
    }
    /// What Return does before the form closes.
    virtual void leave() { tidy_after(desk, data, table); }

    /// Goes to edit mode on that row; null gives a blank buffer.
    void load(const Row* row) {
        ff = row ? *row : Row{};
        newdata = false;
        loaded(row);
    }

    /// The row with the buffer's key: the live one, else a marked one, else null.
    const Row* stored() const {
        Row keyed = ff;
        rebuild_key(keyed);
        const std::string key = by_key_.key_of(keyed);
        const Row* live = by_key_.find(key);
        return live ? live : by_key_.with_marked().find(key);
    }
    bool is_deleted() const { return !is_live(current()); }
    bool is_duplicate() const { return newdata && is_live(stored()); }

    /// A marked row with the same key comes back with the buffer's values.
    void store_by_key(std::string_view updated) {
        const Row* row = stored();
        desk.notice(is_live(row) ? updated : "Data is being Added ");
        if (row == nullptr) row = &table.append(ff);
        table.recall(*row);
        table.update(*row, ff);
    }

    /// The whole of a Save, with `write` in place of store().
    void save(const Action& write) {
        rebuild_key(ff);
        if (!check()) return;
        // An action of its own, so that a row that did not reach the disk is still new.
        if (desk.attempt(write)) newdata = false;
    }

    /// What a button that lists the form's own rows does.
    void pick_own(const List<Row>& rows, std::string_view title, Pick pick) {
        if (table.size() == 0) {
            desk.notice("No data in the file ");
        } else if (const Row* picked = pick_row(desk, rows, title, pick)) {
            load(picked);
        }
    }

    Live<bool> adding() const {
        return [this] { return newdata; };
    }
    Live<bool> editing() const {
        return [this] { return !newdata; };
    }

    Button save_button() {
        return Button{"Save"}.primary().on_click([this] { save([this] { store(); }); });
    }

    /// The foot of the form. `others` stand in its middle.
    std::vector<Control> buttons(const std::vector<Control>& others = {}) {
        return buttons(others, save_button());
    }
    std::vector<Control> buttons(const std::vector<Control>& others, const Button& save) {
        const auto in_edit_mode = [this](const char* caption, Action action) -> Control {
            return Button{caption}.visible(editing()).on_click(std::move(action));
        };
        std::vector<Control> foot{
            in_edit_mode("Top", [this] { load(view().first()); }),
            in_edit_mode("Prev", [this] { load(previous() ? previous() : view().first()); }),
            in_edit_mode("Next", [this] { load(next() ? next() : view().last()); }),
            in_edit_mode("End", [this] { load(view().last()); }),
        };
        foot.insert(foot.end(), others.begin(), others.end());
        foot.insert(foot.end(), {
                                    Gap{},
                                    entry_status(adding(), [this] { return reads_deleted(); }),
                                    in_edit_mode("New", [this] { start_new(); }),
                                    save,
                                    Button{[this] { return newdata ? "Cancel" : "Delete"; }}.on_click(
                                        [this] { newdata ? cancel() : erase(); }),
                                    Button{"Return"}.on_click([this] {
                                        leave();
                                        desk.close();
                                    }),
                                });
        return foot;
    }

    Desk& desk;
    Database& data;
    Table<Row>& table;
    Row ff;
    bool newdata = false;

private:
    bool is_live(const Row* row) const { return row != nullptr && !table.is_marked(*row); }

    void erase() {
        if (is_deleted()) {
            desk.notice("Already deleted !");
        } else if (confirm1(desk, deletion(*current()))) {
            remove(*current());
        }
    }

    const Tag<Row>& by_key_;
    std::string prefix_;
};

}  // namespace quendra
