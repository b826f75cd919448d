// The local funding form. A deleted code stays in the table, marked, until it is saved again.
#include "catalogue/checks.h"
#include "catalogue/forms.h"
#include "shell/entry_form.h"

namespace quendra::catalogue {
namespace {

class LocalFundingForm : public EntryForm<LocalFund> {
public:
    // The form works on the table in code order, and view() supplies the rows for its lists and
    // for Prev and Next.
    LocalFundingForm(Desk& desk, Database& data)
        : EntryForm(desk, data, data.l_fund, data.l_fund.by_code, "") {}

private:
    // clang-format off
    Form form() override {
        // The code is the key, so its box is read-only while a record is being edited and the
        // button beside it is enabled instead. A record is then changed by picking, not by
        // retyping its code.
        return {
            .caption = "Local Funding Source Entry",
            .buffers = {ff},
            .body = {
                Group{"Local funding source", {
                    Line{Button{"Local funding code"}.tip("Listing by course id order").enabled(editing())
                             .on_click([this] { list_codes(); }),
                         Box{ff.local_fund}.upper().read_only(editing()).on_leave([this] { check_code(); })},
                    Line{Label{"Description"},
                         Box{ff.detail}.on_leave([this] { return check_description(); })},
                }},
            },
            .buttons = buttons(),
        };
    }
    // clang-format on

    void list_codes() {
        pick_own(view().near(ff.local_fund), "local funding selection", forced_if(ff.local_fund.blank()));
    }

    // A known code is loaded even during a new entry, which turns the entry into an edit of that
    // record. An unknown one is fine for a new entry and gets the complaint and the list
    // otherwise.
    void check_code() {
        if (ff.local_fund.blank()) return;
        if (const LocalFund* row = view().find(ff.local_fund)) return load(row);
        if (newdata) return;
        desk.tell(error("must be valid local funding code ", "Error (002) !! Invalid Local funding"));
        // Only the code is remembered here. The row is not loaded, and current() finds it through
        // picked_.
        if (const LocalFund* row = browsey(desk, view().list(), "Local funding selection"))
            picked_ = row->local_fund;
    }

    Focus check_description() {
        return require_name(
            desk, ff.detail,
            error("must be a vliad text of Local funding description", "Error (001) !! Blank description"),
            newdata);
    }

    Verdict check_entry() const {
        // Blank fields are reported before duplicates, so the duplicate test has a code to work
        // with.
        if (any_blank(ff.local_fund, ff.detail)) return blank_entry();
        if (is_duplicate())
            return error("L_FUND already defined !", "Error (005) !! Duplicate Local Funding code");
        return {};
    }

    bool check() override { return !desk.refuses(check_entry()); }

    Deletion deletion(const LocalFund& row) const override {
        return {"Confirmation for deleting the Local funding", "Local funding code:", row.local_fund.str(),
                "Name : ", row.detail.str()};
    }

    void open() override { table.size() == 0 ? start_new() : load(view().first()); }
    // Once a row is in the boxes they decide what is current again, so an earlier pick must not
    // linger.
    void loaded(const LocalFund* /*row*/) override { picked_.clear(); }
    // Marked rows are searched as well, so a pick still resolves if its code has been deleted
    // since.
    const LocalFund* current() const override {
        return picked_.blank() ? stored() : view().with_marked().find(picked_);
    }
    bool reads_deleted() const override { return current() && is_deleted(); }
    // With no current row there is no place to step from, so Prev and Next both give null.
    const LocalFund* previous() const override { return current() ? view().before(*current()) : nullptr; }
    const LocalFund* next() const override { return current() ? view().after(*current()) : nullptr; }
    void store() override {
        EntryForm::store();
        // The saved row is now the one to continue from. A pick left standing would keep current()
        // on the other code.
        picked_.clear();
    }
    // Marking keeps the row within reach of with_marked(), through which ClassRules still accepts
    // the code for a class that carries it.
    void remove(const LocalFund& row) override { table.mark(row); }
    void leave() override {}

    /// The code picked in place of a deleted one. Its row is current, though the boxes keep their values.
    Text<3> picked_;
};

}  // namespace

void l_fund(Desk& desk, Database& data) {
    LocalFundingForm{desk, data}.run();
}

}  // namespace quendra::catalogue
