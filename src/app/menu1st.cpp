// The main menu, and the guards of its entries.
#include "app/menu1st.h"

#include "app/classifications.h"
#include "catalogue/forms.h"
#include "clients/forms.h"
#include "enrolments/forms.h"
#include "export/forms.h"
#include "import/forms.h"
#include "reports/forms.h"
#include "shell/backup.h"
#include "shell/rebuild.h"
#include "shell/sys_ctl.h"

namespace quendra {
namespace {

using Program = void (*)(Desk&, Database&);

/// Says what an entry lacks, and returns whether it may go ahead.
using Guard = bool (*)(Desk&, const Database&);

// The Trog in force is the collection's systrog. While it is blank, the entry for the training
// organisation stays shut and the user is sent to System Control.
bool has_default_organisation(Desk& desk, const Database& data) {
    if (!data.collection().systrog.blank()) return true;
    desk.tell(error("Must use the System Control screen to define the Trog !",
                    "No Trog defined for the Control file "));
    return false;
}

bool has_location(Desk& desk, const Database& data) {
    // Locations of another Trog do not count: after a change of systrog the guard refuses again
    // until the new Trog has a location of its own.
    if (!data.nat00020.all().within(&Location::trog, data.collection().systrog).empty()) return true;
    desk.tell(error("Must define The Training Location first !", "Missing Training Location for this Trog"));
    return false;
}

bool has_organisation(Desk& desk, const Database& data) {
    // Looks at the table as a whole, so an organisation under any Trog will do, unlike
    // has_location().
    if (!data.nat00010.all().empty()) return true;
    desk.wait_for_key("System Error ! You must define the Training Organisation first !");
    return false;
}

void rebuild_indexes(Desk& desk, Database& data) {
    // The notice comes after the rebuild has returned, so a rebuild that throws is not announced
    // as completed.
    rebuild(desk, data, RebuildMode::all);
    desk.notice("Rebuild completed !", 2);
}

void contact(Desk& desk, Database& data) {
    std::string text = data.nat00000[Setting::contact].detail2.str();
    // The control record keeps the text in one field with "|" between its lines: "Phone|Fax" is
    // shown as two lines. The change is made in a local string, so the record keeps its bars.
    std::ranges::replace(text, '|', '\n');
    desk.tell({text, "Quendra Contact detail"});
}

}  // namespace

// The actions in the returned menu refer to desk and data, so both must outlive it.
std::vector<MenuItem> menu1st(Desk& desk, Database& data) {
    // Wraps a program into the action of an entry. The guard is asked at each click and not when
    // the menu is built, so an entry opens as soon as what it lacked has been defined. The program
    // and the guard are captured by value, because they are parameters that are gone by the time
    // of the click.
    const auto open = [&](Program program, Guard guard = nullptr) -> Action {
        return [&desk, &data, program, guard] {
            if (guard == nullptr || guard(desk, data)) program(desk, data);
            // Runs after a refusal by the guard too, but is not reached when the program throws.
            data.close_work_tables();
        };
    };
    // clang-format off
    return {
        {"&Training organisation", open(catalogue::nat010, has_default_organisation)},
        {"&System control", open(sys_ctl)},
        {"Edit", {
            {"&Paste", MenuItem::Clipboard::paste, "Pastes the contents of the Clipboard"},
            {"&Copy", MenuItem::Clipboard::copy, "Copies the selection onto the Clipboard"},
        }},
        {"&Enrolment", {
            {"&Training Organisation Delivery Location", open(catalogue::nat020)},
            {"C&ourse", open(catalogue::nat030, has_location)},
            {"&Module", open(catalogue::nat060, has_location)},
            {"C&lass", open(catalogue::nat070, has_location)},
            {"&Client", open(clients::nat080, has_location)},
            {"&Enrolment Entry", open(enrolments::nat120, has_location)},
            {"&Issue Qualification", open(enrolments::nat130, has_location)},
        }},
        {"&Reports", {
            {"&Quality reports", open(reports::qareport, has_organisation)},
            {"&Standard reports", open(reports::streport, has_organisation)},
        }},
        {"&Utilities", {
            {"Rebuil&d indexes", open(rebuild_indexes)},
            {"&Purge data", open(enrolments::deletex)},
            {"&Import data", open(importing::import_)},
            {"&Backup data", open(backup)},
            {"&Restore data", open(restore)},
            {"Class c&opy", open(enrolments::classcop)},
            {"&Carry forward records to next year", open(enrolments::carry)},
            {"Global class &enrolment update", open(enrolments::nat071g)},
            {"Current Class Enrolments - Dump", open(reports::mrg120)},
            {"&Alter Course Commencement dates", open(enrolments::edcrscom)},
        }},
        {"Ex&port", open(exporting::export_, has_organisation)},
        {"&Classifications", {
            national_classifications(desk, data),
            {"&Postcode update", open(catalogue::postcode)},
            {"&Local funding update", open(catalogue::l_fund)},
            state_classifications(desk, data),
            {"Recognised &Course", open(catalogue::acc030)},
            {"Recognised &Modules", open(catalogue::acc060)},
        }},
        {"Cont&act", open(contact)},
        {"E&xit", open(exit_program)},
    };
    // clang-format on
}

void exit_program(Desk& desk, Database& data) {
    // Inside attempt() so that a failed rebuild does not keep the program open: quit() follows
    // either way. The main menu gets this function twice, as its Exit entry here and as the
    // callback that qndvet() hands to it.
    desk.attempt([&] { rebuild(desk, data, RebuildMode::nat); });
    desk.quit();
}

}  // namespace quendra
