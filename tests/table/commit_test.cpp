// A commit is whole or absent, whatever happens at any of its steps.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "students.h"

namespace quendra {
namespace {

using testing::AnyOf;
using State = std::vector<Names>;

// Stands for a table without a file, so that state() tells it from a table that exists but has no
// rows.
const Names missing{"(no table)"};
// The tables stand in the order of state(): updated, extended, packed, created. A star is a marked
// row.
const State before{{"Ann", "Bob", "Cy"}, {"Di"}, {"Ed", "*Flo", "Gus"}, missing};
const State after{{"Ann", "Bobby", "*Cy"}, {"Dinah", "Hal", "Ivy"}, {"Ed", "Gus"}, {"Jo"}};

struct School : Store {
    using Store::Store;

    // The changes stay in memory until commit(). The row numbers assume the state `before`, so a
    // second call is right only after a failed commit has brought that state back.
    void act() {
        updated.set(updated.at(1), &Student::name, "Bobby");
        updated.mark(updated.at(2));
        extended.set(extended.at(0), &Student::name, "Dinah");
        extended.append({"Hal"});
        extended.append({"Ivy"});
        packed.pack();
        fill(created, {"Jo"});
    }
    State state() const {
        State tables;
        for (const auto* table : {&updated, &extended, &packed, &created}) {
            tables.push_back(table->exists() ? names_of(*table) : missing);
        }
        return tables;
    }

    Table<Student> packed{*this, "packed"};
    Table<Student> updated{*this, "updated"};
    Table<Student> created{*this, "created"};
    Table<Student> extended{*this, "extended"};
};

/// A folder in the state `before`.
struct SchoolFolder : ScratchFolder {
    // The store is closed at the end of the constructor, so a test can open the folder again. Flo
    // is marked before the commit, which leaves something for pack() to remove.
    SchoolFolder() {
        School school{path(), disk};
        fill(school.updated, {"Ann", "Bob", "Cy"});
        fill(school.extended, {"Di"});
        fill(school.packed, {"Ed", "Flo", "Gus"});
        school.packed.mark(school.packed.at(1));
        school.commit();
    }

    /// What the next start finds. It must leave the tables and nothing else.
    State restart() {
        // Lifts any fault that a test has arranged, so that the recovery, which runs as School
        // opens, meets a working disk.
        disk.repair();
        State state = School{path(), disk}.state();
        Names tables{"created.dbf", "extended.dbf", "packed.dbf", "updated.dbf"};
        // The names are sorted, so created.dbf, the one table that may be absent, is the first.
        if (state.back() == missing) tables.erase(tables.begin());
        EXPECT_EQ(names_in(path()), tables);
        return state;
    }

    /// Whether the work, done in a process of its own, was killed by the disk.
    static bool is_killed(const auto& work) {
        // The child works on a copy of the memory but on the same files. A fault arranged in the
        // child leaves the parent's disk object as it was.
        const pid_t child = ::fork();
        if (child == 0) {
            // An exception that escapes the work ends the child by a signal, which fails the check
            // of WIFEXITED. Leaving by _exit keeps the child out of the rest of the test and from
            // removing the folder that the parent still needs.
            [&]() noexcept { work(); }();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status) == FaultyDisk::killed_status;
    }
    bool commit_is_killed(Fault fault, int step) {
        return is_killed([&] {
            School school{path(), disk};
            school.act();
            // Arranged once the store is open and changed, so that the steps count from the start
            // of the commit. For a recovery the fault comes first, because the constructor does
            // the work.
            disk.arrange(fault, step);
            school.commit();
        });
    }
    bool recovery_is_killed(Fault fault, int step) {
        return is_killed([&] {
            disk.arrange(fault, step);
            const School school{path(), disk};
        });
    }

    FaultyDisk disk;
};

TEST(Commit, AFailureAtAnyStepLeavesMemoryAndDiskAsBeforeOrAsAfter) {
    for (const Fault fault : {Fault::fails, Fault::tears, Fault::fills_up, Fault::breaks}) {
        int undone = 0;
        int reported_but_saved = 0;
        // Each round takes a fresh folder and strikes one step later. The loop ends with the first
        // step that the commit does not reach.
        for (int step = 0, struck = true; struck; ++step) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", step " << step);
            SchoolFolder folder;
            State in_memory;
            {
                School school{folder.path(), folder.disk};
                school.act();
                folder.disk.arrange(fault, step);
                bool reported = false;
                try {
                    school.commit();
                } catch (const FileError& error) {
                    EXPECT_THAT(error.what(), testing::StartsWith(folder.path()));
                    reported = true;
                }
                struck = folder.disk.struck();
                // Fault::fills_up stays in force while the state is read and the store is closed;
                // restart() lifts it later.
                if (fault != Fault::fills_up) folder.disk.repair();

                in_memory = school.state();
                // A commit that reports no error must have saved everything. One that reports an
                // error may have saved all or nothing, but not a part.
                ASSERT_THAT(in_memory, AnyOf(after, reported ? before : after));
                undone += in_memory == before;
                reported_but_saved += reported && in_memory == after;
            }
            // Compared once the store is closed: the next start must find what the program last
            // held in memory, even after a failed commit.
            ASSERT_EQ(folder.restart(), in_memory);
        }
        // Keeps the test from passing when the faults hardly ever strike.
        EXPECT_GT(undone, 10);
        EXPECT_LE(reported_but_saved, 1) << "only the last sync comes after the moment of the commit";
    }
}

TEST(Commit, TheActionCanBeRepeatedAfterAFailureAtAnyStep) {
    for (int step = 0;; ++step) {
        SchoolFolder folder;
        {
            School school{folder.path(), folder.disk};
            school.act();
            folder.disk.arrange(Fault::breaks, step);
            EXPECT_THROW(school.commit(), FileError);
            folder.disk.repair();
            // The failure came after the moment of the commit, so the changes are saved. Another
            // act() would append Hal and Ivy twice.
            if (school.state() == after) break;
            school.act();
            school.commit();
        }
        ASSERT_EQ(folder.restart(), after) << "step " << step;
    }
}

TEST(Commit, AKillAtAnyStepLeavesTheTablesAsBeforeUpToOneMomentAndAsAfterFromThenOn) {
    for (const Fault fault : {Fault::kills, Fault::kills_amid}) {
        std::vector<State> found;
        for (int step = 0, killed = true; killed; ++step) {
            SchoolFolder folder;
            killed = folder.commit_is_killed(fault, step);
            found.push_back(folder.restart());
        }
        // Removes only neighbouring repeats, so a later step that fell back from `after` to
        // `before` would leave a third entry and fail the comparison.
        found.erase(std::unique(found.begin(), found.end()), found.end());
        EXPECT_EQ(found, (std::vector{before, after}));
    }
}

TEST(Commit, RecoveryMayItselfFailOrBeKilledAtAnyStep) {
    for (int step = 0;; ++step) {
        SchoolFolder crashed;
        if (!crashed.commit_is_killed(Fault::kills_amid, step)) break;
        // Copied before restart() recovers the folder, so that each recovery step can start from
        // the same remains.
        const ScratchFolder remains;
        std::filesystem::copy(crashed.path(), remains.path());
        const State expected = crashed.restart();
        const auto crash_again = [&] {
            std::filesystem::remove_all(crashed.path());
            std::filesystem::copy(remains.path(), crashed.path());
        };

        for (int again = 0, killed = true; killed; ++again) {
            SCOPED_TRACE(testing::Message() << "commit step " << step << ", recovery step " << again);
            crash_again();
            killed = crashed.recovery_is_killed(Fault::kills_amid, again);
            ASSERT_EQ(crashed.restart(), expected);
            // The recovery has no such step, so the failing one below would have nothing to throw.
            if (!killed) break;

            crash_again();
            crashed.disk.arrange(Fault::tears, again);
            EXPECT_THROW(School(crashed.path(), crashed.disk), FileError);
            ASSERT_EQ(crashed.restart(), expected);
        }
    }
}

/// Knows what a power cut would lose: the files and folders that have changed since their last sync.
struct CachingDisk : Disk {
    void write(const Path& file, std::span<const Piece> pieces) override {
        change(file);
        Disk::write(file, pieces);
        unsynced.insert(file);
    }
    void rename(const Path& from, const Path& to) override {
        change(from);
        // A file must be synced before it takes its final name, or a power cut could leave that
        // name with incomplete contents.
        EXPECT_FALSE(unsynced.contains(from)) << from;
        Disk::rename(from, to);
        unsynced.insert(to.parent_path());
    }
    void remove(const Path& file) override {
        if (file.extension() == ".journal") {
            // The journal may go only when nothing else waits for a sync. Its own removal then
            // leaves the folder to be synced.
            EXPECT_THAT(unsynced, testing::IsEmpty());
            unsynced.insert(file.parent_path());
        }
        Disk::remove(file);
    }
    void sync(const Path& path) override {
        unsynced.erase(path);
        // The journal counts as safe once its folder has been synced with the journal in it. The
        // sync that follows its removal sets this back to false.
        if (folder_exists(path)) journal_is_safe = file_exists(path / "quendra.journal");
    }
    void change(const Path& file) const {
        EXPECT_TRUE(file.extension() != ".dbf" || journal_is_safe) << file;
    }

    std::set<Path> unsynced;
    bool journal_is_safe = false;
};

TEST(Commit, TheJournalIsDurableBeforeTheTablesChangeAndTheyAreBeforeItGoes) {
    const SchoolFolder folder;
    CachingDisk disk;
    School school{folder.path(), disk};
    school.act();
    school.commit();
    EXPECT_THAT(disk.unsynced, testing::IsEmpty());
}

TEST(Commit, ADamagedJournalIsAnErrorAndStaysWhereItIs) {
    const SchoolFolder folder;
    write_file(real_disk(), folder.path() / "quendra.journal", "11\nupdated.dbf7\npatched12");
    EXPECT_THAT([&] { School{folder.path()}; }, IsRefused("quendra.journal", "damaged"));
    EXPECT_TRUE(file_exists(folder.path() / "quendra.journal"));
}

TEST(Lock, ASecondProgramIsRefusedUntilTheFirstIsKilled) {
    const ScratchFolder folder;
    const pid_t first = ::fork();
    if (first == 0) {
        // The child stops itself with the store open, and WUNTRACED wakes the parent at that
        // moment, so the test needs no delay.
        const Store store{folder.path()};
        ::raise(SIGSTOP);
    }
    ::waitpid(first, nullptr, WUNTRACED);
    EXPECT_THAT([&] { Store{folder.path()}; }, IsRefused("is in use by another Quendra program"));

    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    // SIGKILL runs no destructors, so the lock has to end with the process itself.
    EXPECT_NO_THROW(Store{folder.path()});
}

struct Saving : testing::Test, StudentFolder {
    Saving() {
        fill(students, Names(10'000, "Ann"));
        store.commit();
        disk.bytes_written = 0;
    }
};

TEST_F(Saving, OneRowWritesThatRowAndNotTheTable) {
    students.set(students.at(5'000), &Student::name, "Bob");
    store.commit();
    students.append({"Cy"});
    store.commit();

    // A row takes 16 bytes: 1 for the mark, 8 for the name, 6 for the fee and 1 for active.
    EXPECT_LT(disk.bytes_written, 1'000) << "of a table of 160,000";
    Names expected(10'000, "Ann");
    expected[5'000] = "Bob";
    expected.push_back("Cy");
    EXPECT_EQ(stored(), expected);
}

TEST_F(Saving, PackingWithoutMarksAndSavingTheSameValuesWriteNothing) {
    students.pack();
    students.update(students.at(7), {"Ann"});
    students.recall(students.at(8));
    store.commit();
    EXPECT_EQ(disk.bytes_written, 0);
}

TEST_F(Saving, AFileThatAnotherProgramHasChangedIsNotPatched) {
    const std::string changed = disk.read_all(file) + "more";
    write_file(disk, file, changed);
    students.append({"Bob"});
    EXPECT_THAT([&] { store.commit(); }, IsRefused("students.dbf", "another program"));
    EXPECT_TRUE(disk.read_all(file) == changed);
}

TEST_F(Saving, AClosedWorkTableKeepsItsRowsAndCanReplaceAnotherTable) {
    Table<Student>& extract = store.work_table<Student>("extract");
    fill(extract, {"Bob", "Cy"});
    extract.mark(extract.at(0));
    store.close_work_tables();
    store.commit();
    store.close_work_tables();
    EXPECT_EQ(names_of(extract), (Names{"*Bob", "Cy"}));

    students.replace_with(extract.path());
    store.commit();
    EXPECT_EQ(stored(), (Names{"*Bob", "Cy"}));
}

TEST_F(Saving, ACopyOfARowIsNoRowOfTheTable) {
    const Student copy = students.at(0);
    // Equal values are not enough: the table accepts only a reference to its own row.
    EXPECT_THROW(students.mark(copy), std::logic_error);
}

}  // namespace
}  // namespace quendra
