// The referential tidy.
#include "shell/tidy.h"

#include <unordered_set>

namespace quendra {
namespace {

// Marked rows count as parents too, so a row whose parent is marked but not yet packed away is
// kept.
template <class Key, RowType Row>
std::unordered_set<Key> keys_of(const View<Row>& parents, Key Row::*key) {
    std::unordered_set<Key> keys;
    for (const Row& row : parents.with_marked()) keys.insert(row.*key);
    return keys;
}

// Removes rows whose parent is gone, following the links downwards: locations, courses and modules
// lead to classes, and classes to enrolments. Clients lead to enrolments, comments and the two
// detail tables. The next level is visited only when a sweep removed something, and only rows of
// the current organisation are swept.
class Tidy {
public:
    explicit Tidy(Database& data) : data_(data), systrog_(data.collection().systrog) {}

    void after_locations() {
        const auto locations = data_.nat00020.by_trogtpl.with_marked();
        sweep_classes([&](const Class& row) { return locations.contains(systrog_ + row.tpl); });
    }

    void after_courses() {
        const auto courses = keys_of(data_.nat00030.all(), &Course::trogcourse);
        // A class may have no course, so a blank one is no reason to remove it; a module, in
        // contrast, is required of each class.
        sweep_classes(
            [&](const Class& row) { return row.course.blank() || courses.contains(systrog_ + row.course); });
        if (sweep_by_key(data_.nat00130, &Completion::trogcourse, courses)) after_classes();
    }

    void after_modules() {
        const auto modules = keys_of(data_.nat00060.all(), &Module::trogmodule);
        sweep_classes([&](const Class& row) { return modules.contains(systrog_ + row.module); });
    }

    // Enrolments are limited to the organisation by their client key but judged by their class
    // key.
    void after_classes() {
        const auto classes = keys_of(data_.nat00070.all(), &Class::class_key);
        sweep(data_.nat00120, &Enrolment::trogclient,
              [&](const Enrolment& row) { return classes.contains(row.class_key); });
    }

    void after_clients() {
        const auto clients = keys_of(data_.nat00080.all(), &Client::trogclient);
        sweep_by_key(data_.nat00120, &Enrolment::trogclient, clients);
        sweep_by_key(data_.nat00081, &ClientComments::trogclient, clients);
        // The detail rows need more than an existing client: the client's flag must also be "Y".
        sweep_details(data_.nat00090, &Client::disab_flag);
        sweep_details(data_.nat00100, &Client::prior_edu);
    }

private:
    /// Removes those of the organisation's rows that are not kept, and returns whether there were any.
    template <RowType Row, class Key>
    bool sweep(Table<Row>& table, Key Row::*key, auto kept) {
        bool any = false;
        // Marked rows are visited as well, so one that is not kept also leads to the pack and to
        // the next level.
        for (const Row& row : table.all().with_marked().within(key, systrog_)) {
            if (kept(row)) continue;
            table.mark(row);
            any = true;
        }
        // The pack waits until the loop has finished, because it removes rows from the table that
        // the loop walks through.
        if (any) table.pack();
        return any;
    }

    template <RowType Row, class Key>
    bool sweep_by_key(Table<Row>& table, Key Row::*key, const std::unordered_set<Key>& parents) {
        return sweep(table, key, [&](const Row& row) { return parents.contains(row.*key); });
    }

    void sweep_classes(auto kept) {
        if (sweep(data_.nat00070, &Class::class_key, kept)) after_classes();
    }

    template <RowType Row>
    void sweep_details(Table<Row>& table, Text<1> Client::*flag) {
        // The client row itself is needed for its flag, so this looks it up by tag instead of
        // gathering a set of keys.
        const auto clients = data_.nat00080.by_trogclient.with_marked();
        sweep(table, &Row::trogclient, [&](const Row& row) {
            const Client* client = clients.find(row.trogclient);
            return client != nullptr && client->*flag == "Y";
        });
    }

    Database& data_;
    Text<10> systrog_;
};

}  // namespace

void maintfrm(Desk& desk, Database& data) {
    // The table to follow up is named in the work area record, not passed in. A name that matches
    // none of the tests below does nothing.
    const std::string table = name_key(data.nat00000[Setting::work_area].trog);
    desk.progress("Please Wait ! System Integrity validation from " + table);

    Tidy tidy{data};
    if (table == "NAT00020") tidy.after_locations();
    if (table == "NAT00030") tidy.after_courses();
    if (table == "NAT00060") tidy.after_modules();
    if (table == "NAT00070") tidy.after_classes();
    if (table == "NAT00080") tidy.after_clients();
    // Nothing here depends on enrolments or completions, so these tables are only packed.
    if (table == "NAT00120") data.nat00120.pack();
    if (table == "NAT00130") data.nat00130.pack();
}

void tidy_after(Desk& desk, Database& data, const TableFile& table) {
    // The name must be stored before the call, since maintfrm() reads it back: a table named
    // nat00020 is stored as NAT00020 and leads to after_locations(). The record keeps the name
    // afterwards.
    data.nat00000.set(Setting::work_area, &ControlRecord::trog, upper(table.name()));
    maintfrm(desk, data);
}

}  // namespace quendra
