// What the course form and the module form share.
#pragma once

#include "catalogue/checks.h"
#include "shell/entry_form.h"

namespace quendra::catalogue {

/// Courses or modules: the organisation's own, and the accredited ones from which a new one may be taken
/// over.
template <RowType Row>
struct Curriculum {
    using Finder = const Row* (*)(Desk&, const Database&, const Row& shown);

    Table<Row>& table;
    const Tag<Row>& by_key;
    const Tag<Row>& by_name;
    const Tag<Row>& accredited;
    Finder find_own;
    Finder find_accredited;
    const char* list_title;
    Message unknown_id;
    Message blank_name;
};

/// `id`, `name` and `key` are the row's fields; the key is the organisation followed by the identifier.
template <RowType Row, auto id, auto name, auto key>
class CurriculumForm : public EntryForm<Row> {
protected:
    using Frame = EntryForm<Row>;
    using Frame::data, Frame::desk, Frame::ff, Frame::newdata;

    // The base is initialised before kind_, so it reads the table and the key order out of kind
    // before the move empties it.
    CurriculumForm(Desk& desk, Database& data, Curriculum<Row> kind)
        : Frame(desk, data, kind.table, kind.by_key, data.collection().systrog), kind_(std::move(kind)) {}

    // The list opens near the typed identifier within the organisation's own rows. A blank
    // identifier makes the choice forced.
    Button id_button(const char* caption) {
        return Button{caption}.enabled(this->editing()).on_click([this] {
            this->pick_own(this->view().near(systrog + ff.*id), kind_.list_title,
                           forced_if((ff.*id).blank()));
        });
    }

    Button name_button(const char* caption) {
        return Button{caption}.enabled(this->editing()).on_click([this] {
            // The name order is first narrowed to the organisation's keys, so near cannot land on
            // another organisation's row.
            this->pick_own(kind_.by_name.within(key, systrog).near(name_key(ff.*name)), kind_.list_title,
                           forced_if(any_blank(ff.*id, ff.*name)));
        });
    }

    Box id_box() {
        return Box{ff.*id}.upper().no_spaces().read_only(this->editing()).on_leave([this] { check_id(); });
    }

    Box name_box() {
        return Box{ff.*name}.upper().on_leave(
            [this] { return require_name(desk, ff.*name, kind_.blank_name, newdata); });
    }

    // One button with two uses: in a new record it copies an accredited row into the boxes,
    // otherwise it opens one of the organisation's own.
    Button find_button(Live<std::string> tip) {
        return Button{Picture::find, std::move(tip)}.on_click([this] {
            if (newdata) {
                take_over(kind_.find_accredited(desk, data, ff));
            } else if (const Row* found = kind_.find_own(desk, data, ff)) {
                this->load(found);
            }
        });
    }

    // The organisation's own rows are searched first, so typing an existing identifier into a new
    // record opens that record. Only then is the accredited table tried, by the bare identifier
    // without the organisation in front. A miss there leaves the boxes as typed, with no message.
    virtual void check_id() {
        if (const Row* own = this->view().find(systrog + ff.*id)) {
            this->load(own);
        } else if (newdata) {
            take_over(kind_.accredited.find(ff.*id));
        } else {
            desk.tell(kind_.unknown_id);
            this->load(browsey(desk, this->view().list_at(nullptr), kind_.list_title));
        }
    }

    // A blank flag is refused like any other value.
    Verdict check_vet_flag() const {
        if (ff.vet_flag.one_of("Y", "N")) return {};
        return error("data must be Y/N only", "Error (003) !!  VET flag ");
    }

    const Text<10> systrog = this->data.collection().systrog;

private:
    // The whole row is replaced, its key and anything already typed included. Null, from a
    // cancelled choice or an unknown identifier, changes nothing.
    void take_over(const Row* accredited) {
        if (accredited != nullptr) ff = *accredited;
    }

    // A row taken over brings the accredited key with it, so the key is built anew from the
    // organisation and the identifier.
    void rebuild_key(Row& row) const override { row.*key = systrog + row.*id; }

    // Held by value, so the form does not depend on the caller's copy. The table and the orders
    // inside are references and must outlive it.
    Curriculum<Row> kind_;
};

}  // namespace quendra::catalogue
