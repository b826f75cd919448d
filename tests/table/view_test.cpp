// Tags and views, against a model that sorts and scans a plain vector.
#include <random>

#include "students.h"

namespace quendra {
namespace {

using Numbers = std::vector<std::size_t>;

// Holds tags and views to answers worked out without them. The random tests make each write both
// on the table and on a vector of entries, then compare whole and narrowed views of three tags
// with a sorted scan of that vector. A row's number is its position there, so both sides must
// change together. The other tests fill a table with known rows and spell out the result, or count
// the keys that a lookup makes.
struct Views : testing::Test, StudentFolder {
    Views() { students.clear(); }

    Tag<Student> by_name{students, &Student::name};
};

struct RandomWrites : Views {
    struct Entry {
        std::string name;
        bool marked = false;
    };
    /// A tag, and how the model makes its key: at full width, so that std::string orders it.
    struct Order {
        const Tag<Student>& tag;
        std::string (*key)(const std::string& name);
        bool unique;
    };

    // The limit must be above zero, as it divides. write_something and compare pass model.size(),
    // so both need a model with at least one row.
    std::size_t below(std::size_t limit) { return random() % limit; }
    /// Few letters, so that keys repeat; among them one below the blank and two above 127.
    std::string any_text(std::size_t longest) {
        std::string text(below(longest + 1), ' ');
        for (char& letter : text) letter = "aAb \x01\xE9\xC9"[below(7)];
        return text;
    }

    void append(const std::string& name) {
        students.append({name});
        model.push_back({name});
    }
    void write_something() {
        const std::size_t number = below(model.size());
        const std::string name = any_text(4);
        switch (below(4)) {
        case 0: append(name); break;
        case 1: rename(number, name); break;
        case 2: students.mark(students.at(number)), model[number].marked = true; break;
        default: students.recall(students.at(number)), model[number].marked = false;
        }
    }
    void rename(std::size_t number, const std::string& name) {
        students.set(students.at(number), &Student::name, name);
        model[number].name = name;
    }

    void compare(const Order& order) {
        std::vector<std::pair<std::string, std::size_t>> sorted;
        for (const Entry& entry : model) sorted.emplace_back(order.key(entry.name), sorted.size());
        // Pairs are ordered by key and then by number, so rows with equal keys stay in stored
        // order. std::string compares bytes as unsigned, which puts \x01 below the blank and \xE9
        // above the letters.
        std::ranges::sort(sorted);

        const std::string prefix = any_text(2);
        const std::string sought = order.key(below(2) == 0 ? prefix + any_text(2) : any_text(4));
        const std::size_t pivot = below(model.size());
        const std::pair pivot_place{order.key(model[pivot].name), pivot};
        const bool with_marked = below(2) == 0;

        Numbers all, in_range, equal, from_sought, behind, ahead;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const auto& [key, number] = sorted[i];
            // This has to come before the test for marks. If rows 3 and 7 share a key and 3 is
            // marked, a unique tag without marked rows shows neither: 7 is dropped as a repeat and
            // 3 as marked.
            if (order.unique && i > 0 && sorted[i - 1].first == key) continue;
            if (model[number].marked && !with_marked) continue;
            all.push_back(number);
            if (!key.starts_with(prefix)) continue;
            in_range.push_back(number);
            if (key == sought) equal.push_back(number);
            if (key >= sought) from_sought.push_back(number);
            // The pivot may itself be marked, outside the range or a repeated key, yet its place
            // still divides the rows. If rows 3 and 7 share a unique key, pivot 7 has row 3 ahead
            // of it.
            if (sorted[i] > pivot_place) behind.push_back(number);
            if (sorted[i] < pivot_place) ahead.push_back(number);
        }

        const View<Student> whole = with_marked ? order.tag.with_marked() : View<Student>{order.tag};
        const View<Student> range = whole.starting_with(prefix);
        ASSERT_EQ(numbers_in(whole), all);
        ASSERT_TRUE(std::ranges::equal(whole.list().rows, whole.rows(), {}, row_at<Student>));
        ASSERT_EQ(numbers_in(range), in_range);
        ASSERT_EQ(numbers_in(range.equal_to(trim_right(sought))), equal);
        ASSERT_EQ(range.last(), last_of(in_range));
        ASSERT_EQ(range.find(trim_right(sought)), first_of(equal));
        ASSERT_EQ(range.seek(sought), first_of(from_sought));
        ASSERT_EQ(range.after(students.at(pivot)), first_of(behind));
        ASSERT_EQ(range.before(students.at(pivot)), last_of(ahead));
    }
    void compare() {
        for (const Order& order : orders) ASSERT_NO_FATAL_FAILURE(compare(order));
    }

    Numbers numbers_in(const View<Student>& view) const {
        Numbers numbers;
        for (const Student& row : view) numbers.push_back(students.number_of(row));
        return numbers;
    }
    const Student* first_of(const Numbers& rows) const {
        return rows.empty() ? nullptr : &students.at(rows[0]);
    }
    const Student* last_of(const Numbers& rows) const {
        return rows.empty() ? nullptr : &students.at(rows.back());
    }

    std::mt19937 random{2010};
    std::vector<Entry> model;

    Tag<Student> unique_names{students, &Student::name, Keys::unique};
    /// Keys of different lengths, which agree in more than their first eight bytes or in fewer.
    Tag<Student> by_capitals{students,
                             [](const Student& row) { return "aaaaaa" + upper(trim_right(row.name)); }};
    // The model pads to the full key width: 8 is the width of name, and 14 adds the six letters in
    // front. The name "a" becomes "aaaaaaA" and seven blanks in the last order.
    const std::vector<Order> orders{
        {by_name, [](const std::string& name) { return padded(name, 8); }, false},
        {unique_names, [](const std::string& name) { return padded(name, 8); }, true},
        {by_capitals, [](const std::string& name) { return padded("aaaaaa" + upper(name), 14); }, false},
    };
};

TEST_F(RandomWrites, TagsFollowAppendsChangesMarksPacksAndRollbacks) {
    for (int row = 0; row < 2'500; ++row) append(any_text(4));
    store.commit();
    std::vector<Entry> committed = model;

    for (int round = 0; round < 60; ++round) {
        for (std::size_t writes = below(300); writes > 0; --writes) write_something();
        // Four of the eight draws match no case, so uncommitted writes pile up over several
        // rounds. A rollback returns to the last commit and so also brings back rows that a pack
        // has removed since.
        switch (below(8)) {
        case 0: students.pack(), std::erase_if(model, std::mem_fn(&Entry::marked)); break;
        case 1: store.roll_back(), model = committed; break;
        case 2:
        case 3: store.commit(), committed = model; break;
        }
        ASSERT_NO_FATAL_FAILURE(compare()) << "round " << round;
    }
}

TEST_F(RandomWrites, TagsSurviveThousandsOfRowsMovingToOneEndAndThenToTheOther) {
    for (int row = 0; row < 5'000; ++row) append(any_text(4));
    // The first pass moves the rows one by one behind all names that start with a lower byte, the
    // second moves them to the front. Comparing at every thousandth row catches the tags while the
    // move is half done.
    for (const std::string start : {"\xE9", "\x01"}) {
        for (std::size_t number = 0; number < model.size(); ++number) {
            if (number % 1'000 == 0) {
                ASSERT_NO_FATAL_FAILURE(compare());
            }
            rename(number, start + any_text(3));
        }
    }
    compare();
}

Names names_in(const View<Student>& view) {
    Names names;
    for (const Student& row : view) names.push_back(row.name.str());
    return names;
}

TEST_F(Views, ARangeWithinARangeIsWhatBothHold) {
    fill(students, {"AB", "AB C", "ABC", "ABCD", "B", ""});
    EXPECT_EQ(names_in(by_name.starting_with("A").starting_with("ABC")), (Names{"ABC", "ABCD"}));
    EXPECT_EQ(names_in(by_name.starting_with("ABC").starting_with("A")), (Names{"ABC", "ABCD"}));
    // Keys count as padded to 8 bytes, so "AB" itself starts with "AB " and belongs to the range,
    // while "ABC" does not.
    EXPECT_EQ(names_in(by_name.starting_with("AB ").starting_with("AB")), (Names{"AB", "AB C"}));
    EXPECT_EQ(names_in(by_name.equal_to("ABC").starting_with("ABC")), Names{"ABC"});
    EXPECT_EQ(names_in(by_name.equal_to("").starting_with("B")), Names{});
    EXPECT_EQ(names_in(by_name.starting_with("ABC").starting_with("B")), Names{});
}

TEST_F(Views, AWalkMeetsEachRowOnceWhileOthersComeMoveAndGo) {
    fill(students, {"B", "D", "F", "H", "J"});
    Names met;
    for (const Student& row : by_name) {
        met.push_back(row.name.str());
        // The walk stands on "B": "A" lands behind it and is not met, "C" lands ahead and comes
        // next. The row is read again below, so its reference must survive the appends.
        if (row.name == "B") students.append({"A"}), students.append({"C"});
        // Marks the row under the walk and "F", which is number 2. The walk must still go on from
        // "D", and it passes over "F" to "H".
        if (row.name == "D") students.mark(row), students.mark(students.at(2));
        // Number 4 is "J", not yet met. As "E" it sorts behind "H", so the walk ends here.
        if (row.name == "H") students.set(students.at(4), &Student::name, "E");
    }
    EXPECT_EQ(met, (Names{"B", "C", "D", "H"}));
}

TEST_F(Views, TheStoredOrderSkipsMarkedAndUnwantedRowsInBothDirections) {
    EXPECT_EQ(students.all().last(), nullptr);
    fill(students, {"A", "B", "C", "D", "E"});
    students.mark(students.at(0));
    const auto view = students.all().where([](const Student& row) { return !row.name.one_of("C", "E"); });

    EXPECT_EQ(names_in(view), (Names{"B", "D"}));
    EXPECT_EQ(view.last(), &students.at(3));
    EXPECT_EQ(view.before(students.at(3)), &students.at(1));
    EXPECT_EQ(view.before(students.at(1)), nullptr);
    // Number 2 is "C", which the view leaves out, but its place still serves as a starting point.
    EXPECT_EQ(view.after(students.at(2)), &students.at(3));
}

TEST_F(Views, AKeyIsFoundWithoutAScan) {
    for (int number = 0; number < 50'000; ++number) students.append({zero_filled(number, 5)});
    int keys_made = 0;
    const Tag<Student> counted{students, [&](const Student& row) { return ++keys_made, row.name; }};
    counted.prepare();
    keys_made = 0;

    students.append({"41234x"});
    EXPECT_TRUE(counted.contains("41234x"));
    // Ten keys run from 41230 to 41239, and the appended "41234x" is the eleventh. Making the keys
    // of all rows again would push the count past 50,000, far over the limit below.
    EXPECT_EQ(counted.starting_with("4123").count(), 11);
    EXPECT_LT(keys_made, 100);
}

}  // namespace
}  // namespace quendra
