// The disability and prior education dialogs.
#include "clients/details.h"
#include "records/standard.h"

namespace quendra::clients {
namespace {

auto ticked_in(const auto& row, const auto& flags) {
    return std::ranges::count_if(flags, [&](const auto& flag) -> bool { return row.*flag.field; });
}

// Ticks are edited in a copy of the stored row and reach the table through finish alone. The flags
// and names arrays are paired by index, so both must keep the same order and length; count fixes
// the length for both.
template <RowType Row, std::size_t count>
struct FlagDialog {
    const char* caption;
    const char* heading;
    std::array<CodedFlag<Row>, count> flags;
    std::array<const char*, count> names;  ///< What follows each flag's code.
    Message nothing_ticked;
    Verdict (*check)(const Row&) = [](const Row&) { return Verdict{}; };

    void run(Desk& desk, ClientDetails<Row>& table, const Client& ff, Text<1>& flag) const {
        // The key holds the systrog in its first ten characters and the client number after them,
        // hence the split at 10.
        const Text<10> systrog = ff.trogclient, client = ff.trogclient.substr(10);
        const Row* stored = details_of(table, ff);
        Row gg = stored ? *stored : Row{.client = client};

        std::vector<Control> boxes;
        for (std::size_t i = 0; i < count; ++i) {
            boxes.push_back(TickBox{std::string{flags[i].code} + names[i], gg.*flags[i].field});
        }
        const auto finish = [&] {
            // A refused check returns before anything is written or closed, so the user can
            // correct the ticks.
            if (desk.refuses(check(gg))) return;
            if (ticked_in(gg, flags) > 0) {
                store_details(table, ff, gg);
            } else {
                desk.tell(nothing_ticked);
                // With no tick left the table is not touched: a row stored earlier keeps its old
                // ticks. The client form marks that row when it saves a flag of N.
                flag = "N";
            }
            desk.close();
        };
        desk.show(Form{
            .caption = caption + client + " in Trog " + systrog,
            .buffers = {gg},
            .body = {Group{heading, std::move(boxes)}},
            .buttons = {Button{Picture::tick, "Save and return to previous screen"}.primary().on_click(
                finish)},
            .close_box = false,
        });
    }
};

Verdict check_disabilities(const Disabilities& row) {
    // The count includes the unspecified flag itself. Unspecified alone gives 1 and passes, while
    // unspecified with Vision gives 2 and is refused.
    if (!row.unspecify || ticked_in(row, disability_codes) == 1) return {};
    return error("Can not mix with other Disability !", "Error (001) !! Unspecified disability ");
}

}  // namespace

// clang-format off
void nat090(Desk& desk, Database& data, Client& ff) {
    FlagDialog<Disabilities, disability_codes.size()>{
        "Disability for ", "Disability", disability_codes,
        {" - Hearing/Deaf", " - Physical", " - Intellectual", " -  Learning", " - Mental Illness",
         " - Acquired Brain Impairment", " - Vision", " - Medical Condition", " - Others", " - Unspecified"},
        error("Disability Code didn't select,  default to N", "Disability Flag"),
        check_disabilities,
    }.run(desk, data.nat00090, ff, ff.disab_flag);
}

void nat100(Desk& desk, Database& data, Client& ff) {
    // No check is passed, so the default one applies and levels may be ticked in any mix.
    FlagDialog<PriorEducation, prior_education_codes.size()>{
        "Prior education achieve for ", "Prior Education Achievement", prior_education_codes,
        {" Bachelor Degree or Higher Degree level (AVETMISS only)", " Advanced Diploma or Associate Degree level",
         " Diploma level", " Certificate IV", " Certificate III", " Certificate II", " Certificate I",
         " Miscellaneous  Education (certificates other than above)"},
        error("Prior Education Code didn't select,  default to N", "Prior Education Achieve Flag"),
    }.run(desk, data.nat00100, ff, ff.prior_edu);
}
// clang-format on

}  // namespace quendra::clients
