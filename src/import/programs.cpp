// The steps of an import as the user meets them.
#include "import/programs.h"

#include "import/confirmation.h"
#include "import/conversion.h"
#include "import/previous_release.h"
#include "import/reader.h"
#include "import/validation.h"
#include "shell/rebuild.h"

namespace quendra::importing {
namespace {

// Puts the steps of an import in order and stops at the first one that is refused, after the desk
// has told the user why. Text files are read, converted and checked; a previous release's tables
// are staged and checked; a confirmation is followed by a rebuild. The public functions only
// choose the release, the variant of the check or the origin, and leave the work to the helpers.
void check(Desk& desk, Database& data, Variant variant) {
    desk.progress("Processing System Integrity check !");
    validate(data, variant);
    desk.tell({"The IMPORT process is completed, please check the Error log", "Congratulation  !",
               Icon::information});
}

void import_files(Desk& desk, Database& data, Release release) {
    // The number shown is the enumerator's own value, so the message depends on Release being
    // numbered like the releases.
    desk.progress("Step 1A : processing Release " + std::to_string(static_cast<int>(release)) + " import !");
    if (desk.refuses(read_nat_files(data, release))) return;
    desk.progress("Step 1C : processing Quendra conversion !");
    convert(data, release);
    integrit(desk, data);
}

/// False when it has failed, and has said why.
bool import_tables(Desk& desk, Database& data, Release release) {
    desk.progress("Step 1A : Quendra import !");
    return !desk.refuses(stage_tables(data, release));
}

void update(Desk& desk, Database& data, Origin origin) {
    desk.busy();
    if (desk.refuses(confirm(data, origin))) return;
    // Reached only when the confirmation was accepted, so a refused one neither rebuilds nor
    // reports success.
    rebuild(desk, data);
    desk.tell({"Update to the existing NAT file successfully !", "Import into the existing Databases",
               Icon::information});
}

}  // namespace

void importr6(Desk& desk, Database& data) {
    import_files(desk, data, Release::six);
}

void importr5(Desk& desk, Database& data) {
    import_files(desk, data, Release::five);
}

void importr4(Desk& desk, Database& data) {
    import_files(desk, data, Release::four);
}

void importe6(Desk& desk, Database& data) {
    // Copying comes first because the staging step reads the QND files that it writes.
    if (desk.refuses(copy6(data))) return;
    if (import_tables(desk, data, Release::five)) intgrit6(desk, data);
}

void importe4(Desk& desk, Database& data) {
    // There is no copying step here: the QND tables must already be in the import folder.
    if (import_tables(desk, data, Release::four)) integrit(desk, data);
}

void integrit(Desk& desk, Database& data) {
    check(desk, data, Variant::integrit);
}

void intgrit6(Desk& desk, Database& data) {
    check(desk, data, Variant::intgrit6);
}

void impupdat(Desk& desk, Database& data) {
    update(desk, data, Origin::text_files);
}

void impupde6(Desk& desk, Database& data) {
    update(desk, data, Origin::previous_release);
}

}  // namespace quendra::importing
