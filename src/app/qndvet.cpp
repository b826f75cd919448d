// The main program.
#include "app/qndvet.h"

#include "app/menu1st.h"
#include "app/start_up.h"
#include "platform/paths.h"
#include "shell/sys_ctl.h"

namespace quendra {
namespace {

// Runs a session from the start-up steps through the opening screen to the main menu. The order
// counts: fincalchk() may rebuild the tables before popcrscom() reads the enrolments, and
// versionupdate() writes its text before the opening screen appears.
constexpr const char* product = "Quendra Release 6";

void mainform(Desk& desk, const Database& data, const Path& picture) {
    std::vector<Control> names;
    for (const Organisation& row : data.nat00010.all()) names.push_back(Label{row.trog_name.str()});
    desk.show(Form{
        .caption = product,
        .body = {Image{picture}, Heading{version_text(data)}, Group{"", names}},
        .buttons = {Button{"OK"}.primary().on_click([&] { desk.close(); })},
        .fills_screen = true,
    });
}

}  // namespace

void qndvet(Desk& desk, Database& data, std::string_view version) {
    const Path picture = entry_in(data.folder(), "quendraicon6.jpg");

    // A step that fails is reported and the start goes on: Restore must be within reach.
    desk.attempt([&] { fincalchk(desk, data); });
    desk.attempt([&] { popcrscom(data); });
    desk.attempt([&] { versionupdate(data, version); });
    desk.attempt([&] { mainform(desk, data, picture); });

    // Not wrapped in attempt(): without the menu there is nothing to go on with, so an exception
    // from here ends in the handler of main().
    desk.show(Menu{product, picture, menu1st(desk, data), [&] { exit_program(desk, data); }});
}

}  // namespace quendra
