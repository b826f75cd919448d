// The rules that keep a course consistent.
#include "catalogue/course_rules.h"

namespace quendra::catalogue {
namespace {

bool is_non_award(const Text<3>& qual) {
    return qual.one_of("912", "991", "992", "999");
}

}  // namespace

bool admits(const Text<2>& recognite, const Text<3>& qual) {
    const bool in_package =
        qual.one_of("211", "213", "221", "222", "311", "312", "411", "421", "511", "514", "521", "524");
    if (recognite == "11") return in_package;
    // Status 12 takes all that 11 takes and adds 413, 611 and the non-award categories. Status 14
    // shares only the non-award ones with it.
    if (recognite == "12") return in_package || qual.one_of("413", "611") || is_non_award(qual);
    if (recognite == "14") return qual.one_of("613", "621") || is_non_award(qual);
    return true;
}

bool is_accredited(const Course& course) {
    return course.recognite.one_of("11", "12");
}

bool must_be_vet(const Course& course) {
    return is_accredited(course) || (course.recognite == "14" && course.qual < "900");
}

void make_vet(Course& course) {
    if (course.anzsco == nonvet) course.anzsco.clear();
    course.vet_flag = "Y";
}

void clear_category_unless_admitted(Course& course) {
    if (!admits(course.recognite, course.qual)) course.qual.clear();
}

// The flag outweighs an occupation: N beside some other code replaces that code with NONVET.
void pair_nonvet_with_flag(Course& course) {
    if (course.anzsco == nonvet) course.vet_flag = "N";
    if (course.vet_flag == "N") course.anzsco = nonvet;
}

// must_be_vet reads the category, so it is asked before the category may be cleared. Status 11
// with 999, NONVET and N ends with no occupation, flag Y and no category, and the pairing then
// finds nothing to do.
void make_consistent(Course& course) {
    if (must_be_vet(course)) make_vet(course);
    clear_category_unless_admitted(course);
    pair_nonvet_with_flag(course);
}

void follow_category(Course& course) {
    // Tested first because 12 admits these categories too and would otherwise win below.
    if (is_non_award(course.qual)) {
        course.recognite = "14";
        course.vet_flag = course.anzsco == nonvet ? "N" : "Y";
    } else if (admits("12", course.qual) || admits("14", course.qual)) {
        // 12 is preferred: 211 and 611 give 12, while 613, which only 14 admits, gives 14.
        course.recognite = admits("12", course.qual) ? "12" : "14";
        make_vet(course);
    } else if (course.anzsco == nonvet && (is_accredited(course) || course.qual < "900")) {
        course.anzsco.clear();
    }
}

}  // namespace quendra::catalogue
