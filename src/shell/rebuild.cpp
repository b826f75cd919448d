// The index rebuild.
#include "shell/rebuild.h"

#include <unordered_set>

namespace quendra {
namespace {

// Each table is read in full before its tags are recreated.
void reindex(const std::vector<TableFile*>& tables) {
    for (TableFile* table : tables) {
        table->records();  // A table that cannot be read is reported now, not when a tag is next used.
        table->reindex();
    }
}

void pack_nat_tables(Database& data) {
    // Comment rows with all three comments blank are only marked here; the pack at the end removes
    // them.
    for (const ClientComments& row : data.nat00081.all()) {
        if (row.comment1.blank() && row.comment2.blank() && row.comment3.blank()) data.nat00081.mark(row);
    }
    // The whole group is read and reindexed before the first pack, so an unreadable table is
    // reported before any table has been packed.
    reindex(data.nat_tables());
    for (TableFile* table : data.nat_tables()) table->pack();
}

/// A hobby program is not VET.
void correct_hobby_programs(Database& data) {
    // Only the current organisation's modules are corrected.
    for (const Module& row : data.nat00060.all().within(&Module::trogmodule, data.collection().systrog)) {
        if (row.acfe == "F") data.nat00060.set(row, &Module::vet_flag, "N");
    }
}

/// An enrolment in a class without a course commences no course.
void correct_module_only_enrolments(Database& data) {
    // The class keys are gathered first, so that one pass over the enrolments is enough.
    std::unordered_set<Text<27>> module_only;
    for (const Class& row : data.nat00070.all().within(&Class::class_key, data.collection().sysclass())) {
        if (row.course.blank()) module_only.insert(row.class_key);
    }
    // This pass covers every enrolment, but the set holds only classes of the current collection,
    // so enrolments of other collections stay as they are.
    for (const Enrolment& row : data.nat00120.all()) {
        if (module_only.contains(row.class_key)) data.nat00120.set(row, &Enrolment::commence, "8");
    }
}

}  // namespace

void rebuild(Desk& desk, Database& data) {
    desk.progress("Please Wait, processing house keeping ");
    const Text<3> mode = data.nat00000[Setting::collection].misc2;
    if (mode == "ALL") {
        desk.progress("Please Wait, House keeping for the Parameter files ");
        reindex(data.national_tables());
        desk.progress("Please Wait, House keeping for the Victoria State Parameter files ");
        reindex(data.state_tables());
    }
    // "ALL" passes through this step as well as its own; "NAT" runs this one only.
    if (mode.one_of("ALL", "NAT")) {
        desk.progress("Please Wait, House keeping for the Nat files ");
        pack_nat_tables(data);
    }
    // The corrections come after the pack, so they work on tables that have just been read,
    // reindexed and packed.
    if (mode == "ALL") {
        desk.progress("Please Wait, Tidy up the Hobby courses ");
        correct_hobby_programs(data);
        desk.progress("Please Wait, Tidy up the Commencing Enrolments ");
        correct_module_only_enrolments(data);
    }
}

void rebuild(Desk& desk, Database& data, RebuildMode mode) {
    // The mode has to be stored before the call, because the other overload takes it from the
    // control record and not from an argument.
    data.nat00000.set(Setting::collection, &ControlRecord::misc2, mode == RebuildMode::all ? "ALL" : "NAT");
    rebuild(desk, data);
}

}  // namespace quendra
