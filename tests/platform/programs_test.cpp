// Outside programs.
#include "platform/programs.h"

#include "support/files.h"

namespace quendra {
namespace {

TEST(Programs, ArgumentsArriveAsTheyAreAndFailureIsTold) {
    const ScratchFolder folder;
    // A shell would have split this text at the semicolon. One file bearing the whole text as its
    // name shows that it arrived as a single argument.
    EXPECT_TRUE(run_program({"touch", "a b; touch $(c) *"}, folder.path()));
    EXPECT_THAT(names_in(folder.path()), testing::ElementsAre("a b; touch $(c) *"));

    // An exit with failure gives false, while a program that cannot be started throws.
    EXPECT_FALSE(run_program({"false"}, folder.path()));
    EXPECT_THAT([&] { run_program({"no-such-program"}, folder.path()); },
                IsRefused("no-such-program", "cannot be started"));
}

}  // namespace
}  // namespace quendra
