// The postcode form. Its rows have no key: it works on the row loaded last, and packs when it is left.
#include "catalogue/checks.h"
#include "catalogue/forms.h"
#include "catalogue/places.h"
#include "shell/entry_form.h"
#include "shell/lookup.h"

namespace quendra::catalogue {
namespace {

// Lets a user browse, add, change and delete rows of the postcode table. The form edits a buffer
// while record holds the number of the stored row that the buffer came from, and picking from a
// list sets both together. The field handlers test single entries as the user moves about, and
// check_entry tests the whole buffer before a save. store then writes the buffer over an existing,
// revived or appended row. Deleting only marks a row, and marked rows stay in the lists and the
// view until leave packs the table.
bool is_whole(const Text<4>& postcode) {
    return !postcode.contains(" ");
}

// An empty category is valid and stands for an ordinary postcode, so the field may be left
// untouched. A default Verdict means that nothing was found wrong.
Verdict check_category(const Postcode& b) {
    if (b.category.one_of("", "BOX", "LVR")) return {};
    return error("Category must be Blank, LVR or BOX !!", "Error (001) Invalid Category");
}

// The blank test comes first so that an empty postcode is reported as blank and not as an invalid
// entry. The first failure ends the checks, so the user gets one message at a time.
Verdict check_entry(const Postcode& b) {
    if (any_blank(b.postcode, b.detail)) {
        return error("Blank is not allowed !!", "Error (001) !! Post code or Suburb");
    }
    if (!b.postcode.all_digits()) return error("Invalid Entry !!", "Error (002) !! Post code ");
    // Accepts 01 to 08. A state of 09 or 99 is refused here, although places would list a row that
    // has it.
    if (!is_state_or_territory(b.state_id)) return error("Invalid Entry !!", "Error  (002) !! State_Id");
    return {};
}

// Couples the buffer to a row number rather than to a key. Code that changes which row is shown
// must keep the buffer and record in step, or store would write over a different row.
class PostcodeForm : public EntryForm<Postcode> {
public:
    PostcodeForm(Desk& desk, Database& data)
        : EntryForm(desk, data, data.postcode, data.postcode.by_code, "") {}

private:
    // clang-format off
    Form form() override {
        // The handlers capture this, so the description must not outlive the form. The State box
        // shows text that refresh derives from b.state_id; the code itself changes through the
        // State_id button or when a whole row is picked.
        return {
            .caption = "Post code  Entry",
            .buffers = {b},
            .body = {
                Group{"Postcode and suburb", {
                    Line{Label{"Post code"},
                         Box{b.postcode}.digits().read_only(editing())
                             .on_leave([this] { return check_postcode(); }),
                         list_button("Postcode", by_postcode, Scope::australia)
                             .tip("Postcode for selection (sort by Postcode)"),
                         list_button("Victoria Postcode", by_postcode, Scope::victoria)
                             .tip("Victoria Postcode for selection (sort by Postcode)")},
                    Line{Label{"Suburb"},
                         Box{b.detail}.upper().on_leave([this] { return check_suburb(); }),
                         list_button("Suburb", by_suburb, Scope::australia)
                             .tip("Postcode for selection (sort by Suburb)"),
                         list_button("Victoria Suburb", by_suburb, Scope::victoria)
                             .tip("Victoria Postcode for selection (sort by Suburb)")},
                    Line{Label{"State"},
                         Box{state_name}.named("state_name").read_only().on_leave([this] { check_stored(); }),
                         Button{"State_id"}.tip("State Id selection")
                             .on_click(state.chooser("State Id Selection", Pick::with_cancel))},
                    Line{Label{"Category"},
                         Box{b.category}.upper()
                             .on_leave([this] { return hold_on(desk, check_category(b)); }),
                         Label{"BOX (for Post box), LVR or Blank (for none BOX/LVR)"}},
                }},
                Note{"Note : this screen will accept any Valid  Postcode entry"},
                Note{"it's user's responsibility to ensure non duplicate and valid entry"},
            },
            .buttons = buttons({
                Button{[this] { return order == &by_postcode ? "Sort by Postcode" : "Sort by Suburb"; }}
                    .tip("The Postcode navigation - Lclick  by postcode, Rclick by Postcode name")
                    .on_click([this] { order = &by_postcode; })
                    .on_right_click([this] { order = &by_suburb; }),
            }),
            .refresh = [this] { state_name = states.describe(b.state_id); },
        };
    }
    // clang-format on

    Button list_button(const char* caption, const Tag<Postcode>& tag, Scope scope) {
        // The handler keeps a reference to the tag, so the tag must outlive the button. Both tags
        // passed in form belong to the database.
        return Button{caption}.on_click([this, &tag, scope] { list(tag, scope); });
    }

    /// A row that is picked leaves the mode as it is: in new mode it is the pattern for a further suburb.
    void list(const Tag<Postcode>& tag, Scope scope) {
        // Marked rows are included, so a deleted row can be picked as well. places then drops the
        // rows without a state, and the list is positioned by the buffer's own key in the chosen
        // order.
        const auto rows = places(tag.with_marked(), scope).near(tag.key_of(b));
        if (const Postcode* picked = browseyn(desk, rows, "Post Code and Suburb Selection")) {
            b = *picked;
            // Follows the copy so that record names the row now in the buffer. In new mode this
            // does not lead to an overwrite of the picked row, because store asks make_room for a
            // row instead.
            move_to(picked);
        }
    }

    // Lets a blank postcode pass in new mode, where check_entry still stops it on saving.
    // Otherwise a blank in any position holds the user on the field, and a whole postcode opens
    // the list. Focus moves on whether or not a row is picked.
    Focus check_postcode() {
        if (newdata && b.postcode.blank()) return Focus::moves;
        if (!is_whole(b.postcode)) return hold_on(desk, error("Invalid code !!", "Error (001)!! Post code"));
        list(by_postcode, Scope::australia);
        return Focus::moves;
    }

    // In new mode a blank suburb may be passed over for now, since check_entry refuses it on
    // saving.
    Focus check_suburb() {
        if (newdata || !b.detail.blank()) return Focus::moves;
        return hold_on(desk, error("Suburb can not be Blank !!", "Error (001) !! Suburb"));
    }

    // Looks at the stored row, not at the buffer. It returns nothing, so it gives its message
    // without holding the user on the field. Testing current() first keeps a missing row from
    // being read.
    void check_stored() {
        if (!current() || !is_whole(current()->postcode)) desk.tell(error("Invalid code !!", "Post code"));
    }

    // Turns the answer round: the desk says whether it refuses the entry, while this method says
    // whether the entry may be stored.
    bool check() override { return !desk.refuses(check_entry(b)); }

    void store() override {
        // In edit mode there is no current row when the Save that added it could not be committed.
        const bool is_new = newdata || current() == nullptr;
        desk.notice(is_new ? "New Post code and Suburb is being added "
                           : "Existing Post code and Suburb is being updated ");
        // Must come before the update, which writes to whatever current() finds. is_new was
        // settled earlier because this step changes current().
        if (is_new) move_to(&make_room());
        table.update(*current(), b);
    }

    /// A new suburb takes the place of its postcode's first row if that was deleted.
    const Postcode& make_room() {
        // Looks among marked rows too, or a deleted row could not be found for reuse. Only the
        // first row of the postcode counts: if that one is live and a second is marked, the entry
        // is still appended as a new row.
        const Postcode* first = places(by_postcode.with_marked()).find(b.postcode);
        if (first == nullptr || !table.is_marked(*first)) return table.append(b);
        // Takes the mark off but leaves the old contents, which store then overwrites with the
        // buffer.
        table.recall(*first);
        return *first;
    }

    Deletion deletion(const Postcode& /*row*/) const override {
        return {"Confirmation for deleting the Postcode", "Postcode :", b.postcode.str(),
                "Suburb : ", b.detail.str()};
    }
    // Marks the row and leaves it in place, so that the number in record stays good while the form
    // is open. any_deleted is not reset, even if the row is later recalled.
    void remove(const Postcode& row) override {
        table.mark(row);
        any_deleted = true;
    }
    void leave() override {
        if (any_deleted) table.pack();
    }

    // Starts from the whole table in stored order, not from view(), so the first row may be a
    // marked one or one without a state.
    void open() override { load(table.all().with_marked().first()); }
    // In new mode record keeps its place.
    void loaded(const Postcode* row) override {
        if (!newdata) move_to(row);
    }
    // A null row gives a number one past the last, which current() reads as no row. With five rows
    // the numbers run from 0 to 4, and null sets 5.
    void move_to(const Postcode* row) { record = row ? table.number_of(*row) : table.size(); }
    const Postcode* current() const override { return record < table.size() ? &table.at(record) : nullptr; }
    bool reads_deleted() const override { return current() && is_deleted(); }

    // Built anew at each call, so a change of order by the sort button takes effect at the next
    // step.
    View<Postcode> view() const override { return places(order->with_marked()); }
    // Steps back only while the buffer's key sorts after that of the first row; otherwise it stays
    // on the current row. When the view is empty or there is no current row, against says equal,
    // so before() is not given a null row.
    const Postcode* previous() const override {
        return against(view().first()) > 0 ? view().before(*current()) : current();
    }
    const Postcode* next() const override {
        return against(view().last()) < 0 ? view().after(*current()) : current();
    }
    /// How the buffer sorts against one end of the view; equal when there is nowhere to go.
    std::strong_ordering against(const Postcode* bound) const {
        if (bound == nullptr || current() == nullptr) return std::strong_ordering::equal;
        return compare_padded(order->key_of(b), order->key_of(*bound));
    }

    // Another name for the base's ff, so a change to either is a change to both. It stands ahead
    // of state, whose initialiser binds to b.state_id; by_postcode likewise has to precede order.
    Postcode& b = ff;
    const Tag<Postcode>& by_postcode = data.postcode.by_code;
    const Tag<Postcode>& by_suburb = data.postcode.by_detail;
    const Tag<Postcode>* order = &by_postcode;
    std::size_t record = 0;
    bool any_deleted = false;
    Text<50> state_name;
    const CodeList states = family(data.classif2, "STATE_ID");
    // Codes from 09 upward are not offered, which agrees with the upper limit in check_entry.
    const Lookup state{desk, b.state_id, states.where([](std::string_view code) { return code < "09"; })};
};

}  // namespace

// The form lives for this one call, so record, order and any_deleted start afresh each time.
void postcode(Desk& desk, Database& data) {
    PostcodeForm{desk, data}.run();
}

}  // namespace quendra::catalogue
