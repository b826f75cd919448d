// A user who makes seeded random moves through every form of the menu.
#include <random>
#include <set>

#include "app/menu1st.h"
#include "forms/screen.h"
#include "platform/new_file.h"
#include "support/outside_readers.h"
#include "support/working_folder.h"

namespace quendra {
namespace {

/// What is worth typing: the codes, keys and dates of the collection below, and some nonsense.
constexpr std::array words{"",     "1",    "2",    "3",    "8",      "02",     "10",       "12",
                           "20",   "40",   "51",   "70",   "@",      "Y",      "N",        "M",
                           "C",    "P",    "S",    "L",    "514",    "999",    "2009",     "2010",
                           "2011", "1975", "3000", "1101", "1201",   "OSPC",   "MAIN",     "BAKE",
                           "OVEN", "K1",   "K2",   "K3",   "351111", "NONVET", "01012010", "0000000001",
                           "A B",  " 7",   "\xC9", "<b>",  "a@b.c",  "SMITH",  "EXPORT",   "."};

// Plays the user by answering what the forms present. A move in one screen can open another, which
// comes back into present() before the first call has ended, so depth_ counts the screens now
// nested. Clicks, choices, words and answers all draw on the one dice_, so an extra draw anywhere
// changes every later move of that seed.
class RandomUser : public Desk {
public:
    RandomUser(Store& store, unsigned seed) : Desk(store), dice_(seed) {}

    // Goes through a popup's own items before looking at the item itself. An item without an
    // action is passed over, and so is Exit, which would end the session before the remaining
    // entries had their turn.
    void use(const std::vector<MenuItem>& items, const Action& afterwards) {
        for (const MenuItem& item : items) {
            use(item.popup, afterwards);
            if (!item.action || item.caption == "E&xit") continue;
            SCOPED_TRACE(item.caption);
            attempt(item.action);
            afterwards();
        }
    }

private:
    // The limit must not be 0, since a remainder by zero is undefined. That is why use_grid()
    // turns back on an empty listing and act() puts 2 for a choice without entries.
    std::size_t below(std::size_t limit) { return dice_() % limit; }

    void present(Screen& screen) override {
        screen.opened();
        // The outermost screen gets 150 moves, the second and third level 8 each, and deeper ones
        // none. Without this falling budget, screens that open screens could nest without end.
        const int moves = ++depth_ == 1 ? 150 : depth_ < 4 ? 8 : 0;
        for (int move = 0; move < moves && !screen.closed(); ++move) act(screen);
        // Grids are still picked from at levels 4 and 5, where no moves are made; level 6 stops
        // that too. Whether the screen is closed is asked again for each element, because a pick
        // may close it.
        for (const Element& element : screen.elements()) {
            if (!screen.closed() && element.as<parts::Grid>() && depth_ < 6) screen.pick(element);
        }
        --depth_;
    }

    void act(Screen& screen) {
        const Element& element = screen.elements()[below(screen.elements().size())];
        // An element that cannot take the focus still uses up one of the moves.
        if (!element.can_take_focus()) return;
        if (element.as<parts::Button>()) {
            // Return is pressed only one time in eight that it is drawn, which leaves more moves
            // for the rest of the form. Three clicks in four are left clicks, as below(4) is 0
            // only once in four.
            if (element.text != "Return" || below(8) == 0)
                screen.click(element, below(4) ? Click::left : Click::right);
        } else if (const auto* choice = element.as<parts::Choice>()) {
            screen.choose(element,
                          static_cast<int>(below(choice->entries.empty() ? 2 : choice->entries.size())));
        } else if (!screen.go_to(element)) {
            // The focus did not reach the element drawn, so the typing goes to whatever holds it
            // now, provided that is a box.
            if (screen.focus()->as<parts::Box>()) type(*screen.focus());
        } else if (const auto* grid = element.as<parts::Grid>()) {
            use_grid(screen, element, *grid);
        } else {
            type(element);
        }
    }

    // The word CONFIRM is not among the words, so chance alone would never get past a box that
    // asks for it. Any other box is left as it is half of the time.
    void type(const Element& box) {
        if (box.name == "confirmx") {
            Screen::type(box, "CONFIRM");
        } else if (below(2) == 0) {
            Screen::type(box, words.at(below(words.size())));
        }
    }

    void use_grid(Screen& screen, const Element& element, const parts::Grid& grid) {
        const Listing& listing = grid.state->rows();
        if (listing.empty()) return;
        const std::size_t row = below(listing.size());
        grid.state->current = row;
        if (grid.marks) grid.state->marks[row].flip();
        // A copy, so that it stays valid should the edit change the listing it came from.
        const Column column = listing.columns[below(listing.columns.size())];
        if (column.type == ColumnType::text) screen.edit(element, row, column, words.at(below(words.size())));
    }

    // A message titled as a failure fails the test, but the run goes on, so one seed can report
    // several. The answer is yes or no at even odds.
    bool present(const Message& message, bool /*yes_or_no*/) override {
        EXPECT_NE(message.title, failure_title) << message.text;
        return below(2) == 0;
    }
    void present(const Menu& /*menu*/) override {}
    // Takes the folder offered, so the random moves never choose a place of their own.
    std::optional<Path> present_folder_picker(const Path& start) override { return start; }
    void present_notice(std::string_view /*text*/, int /*seconds*/) override {}
    void present_until_key(std::string_view /*text*/) override {}
    void show_busy(bool /*busy*/) override {}

    // The standard fixes the numbers this engine yields for a seed, and below() reduces them by a
    // plain remainder, so the draws do not depend on the library's distributions.
    std::mt19937 dice_;
    int depth_ = 0;
};

struct RandomMoves : testing::TestWithParam<unsigned>, WorkingFolder {
    RandomMoves() {
        // A script without commands, so running it does nothing and ends at once.
        write_file(real_disk(), folder / "EXCEL.BAT", "#!/bin/sh\n");
        make_executable(folder / "EXCEL.BAT");
        for (const char* name : {"EXPORT", "IMPORT", "REPORTS", "BACKUP"}) make_folder(folder / name);
        // Imports are pointed at EXPORT instead of IMPORT, so they can meet the files that earlier
        // exports left there.
        data.nat00000.set(Setting::imports, &ControlRecord::detail2, "EXPORT");

        add(Location{"", "MAIN", "CAMPUS", "3000", "02", "1 HIGH ST", "", "MELBOURNE", "1101"});
        add(Course{"BAKE", "BAKING", "0100", "12", "514", "1101", "", "Y", "", "351111"});
        add(Module{"OVEN", "OVENS", "C", "110107", "Y", "0040", "0000", "E"});
        data.l_fund.append({"GR", "Grant"});
        for (const char* id : {"K1", "K2"}) {
            // K1 belongs to the course BAKE, while K2 has a module but no course, so the forms
            // meet both kinds of class.
            add(Class{id, "CLASS", "MAIN", id[1] == '1' ? "BAKE" : "", "OVEN", "P", "10", "0040", "01022010",
                      "30062011"});
        }
        for (const char* id : {"0000000001", "0000000002", "0000000003"}) {
            add(Client{id, "SMITH", id, "12", "1993", "F", "01021975", "3000", "4", "1201", "01", "1101", "N",
                       "N", "N"});
            add(Enrolment{"SMITH", id, id, "10", "70", "0040", "3", "P", "Z", "01022010", "30062011", "", "",
                          "", "K1"});
        }
        // The first client already has a completion for BAKE, so issuing it once more would show
        // up as a repeated key at the end.
        add(Completion{"BAKE", "0000000001", "SMITH", "", "2010", "Y", "2010"});
    }

    /// An import rightly adds a completion again, to record that it has been issued. No form may.
    void withhold_exported_completions() const {
        for (const Path& place : {folder, folder / "EXPORT"}) {
            for (const Path& file : files_in(place, "NAT00130", "")) {
                // The program's own table can lie among the files found and must keep its rows;
                // the others are emptied, not deleted.
                if (file != data.nat00130.path()) real_disk().truncate(file, 0);
            }
        }
    }

    template <RowType Row>
    static void expect_one_row_per_key(const Table<Row>& table, auto key) {
        std::set<std::string> seen;
        for (const Row& row : table.all()) {
            // A key may be a member or a function that returns a temporary. The view of it is good
            // only until this declaration ends, so the text is copied here.
            const std::string text{std::string_view{std::invoke(key, row)}};
            EXPECT_TRUE(seen.insert(text).second) << table.name() << " has twice: " << text;
        }
    }
};

TEST_P(RandomMoves, LeaveSoundTables) {
    data.commit();
    RandomUser user{data, GetParam()};
    std::vector<MenuItem> menu = menu1st(user, data);
    for (unsigned round = 0; round < 3; ++round) {
        // Three seeds are set aside for each parameter, so no two rounds share one: parameter 1
        // uses 3, 4 and 5, parameter 2 uses 6, 7 and 8. Only the top level is shuffled; popups
        // keep their order.
        std::ranges::shuffle(menu, std::mt19937{GetParam() * 3 + round});
        user.use(menu, [this] { withhold_exported_completions(); });
    }

    expect_one_row_per_key(data.nat00020, [](const Location& row) { return row.trog + row.tpl; });
    expect_one_row_per_key(data.nat00030, &Course::trogcourse);
    expect_one_row_per_key(data.nat00060, &Module::trogmodule);
    expect_one_row_per_key(data.nat00070, &Class::class_key);
    expect_one_row_per_key(data.nat00080, &Client::trogclient);
    expect_one_row_per_key(data.nat00081, &ClientComments::trogclient);
    expect_one_row_per_key(data.nat00090, &Disabilities::trogclient);
    expect_one_row_per_key(data.nat00100, &PriorEducation::trogclient);
    expect_one_row_per_key(data.nat00120,
                           [](const Enrolment& row) { return row.class_key + row.trogclient; });
    expect_one_row_per_key(data.nat00130,
                           [](const Completion& row) { return row.trogcourse + row.trogclient; });
    expect_one_row_per_key(data.l_fund, &LocalFund::local_fund);
    for (const TableFile* table : data.nat_tables()) {
        // Reads each file by other means than the program's own and expects one entry more than
        // the rows that the selection lists.
        EXPECT_EQ(read_dbf_outside(table->path()).size(), 1 + Selection(*table, nullptr).listing().size());
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomMoves, testing::Values(1U, 2U, 3U, 4U, 5U, 15U, 16U, 34U));

}  // namespace
}  // namespace quendra
