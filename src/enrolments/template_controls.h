// What the enrolment template and the award template have in common.
#pragma once

#include "shell/buttons.h"

namespace quendra::enrolments {

inline TickBox template_switch(Logical& on) {
    return TickBox{"Template_on ", on}.tip(
        "Click for a Tick to turn it on, click again to turn it off before saving");
}

inline std::vector<Control> template_buttons(Desk& desk, Action save) {
    return {Button{"Save"}.tip("Save the existing template setting").primary().on_click(std::move(save)),
            return_button(desk).tip("Return to the previous screen")};
}

}  // namespace quendra::enrolments
