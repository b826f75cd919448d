// What brings the data into a usable state at every start.
#include "app/start_up.h"

#include <unordered_map>

#include "platform/paths.h"
#include "records/dates.h"
#include "shell/rebuild.h"

namespace quendra {
namespace {

// Prepares the data in three steps that qndvet() calls in turn. fincalchk() works while the last
// control record carries the flag "0", and popcrscom() while no enrolment has a commencement date;
// otherwise they return at once. versionupdate() writes its text at each start. EarliestStarts
// serves popcrscom(), which fills it in a first pass and reads it in a second.
bool awaits_commencement_dates(const Database& data) {
    constexpr std::size_t crscomm_position = 24;
    const Layout stored = data.nat00120.stored_layout();
    // The position counts from 0, so the table needs at least 25 columns. A table that has another
    // column there is left alone.
    if (stored.size() <= crscomm_position || stored[crscomm_position].name != "crscomm") return false;
    const auto is_dated = [](const Enrolment& row) { return !row.crscomm.blank(); };
    return data.nat00120.all().with_marked().where(is_dated).empty();
}

/// The earliest start of each client in each course, or in each module.
class EarliestStarts {
public:
    void note(const Enrolment& enrolment, std::string_view code) {
        const DateValue start = date_value(enrolment.enrl_start);
        // try_emplace() stores the start of a new pair and leaves a known one as it is, so the
        // minimum is right in both cases.
        DateValue& earliest = starts_.try_emplace(enrolment.client + code, start).first->second;
        earliest = std::min(earliest, start);
    }
    Date of(const Enrolment& enrolment, std::string_view code) const {
        // at() throws for a pair that was never noted, so ask just for enrolments that went
        // through note() with the same code.
        return date_from(starts_.at(enrolment.client + code));
    }

private:
    std::unordered_map<Text<22>, DateValue> starts_;
};

}  // namespace

void fincalchk(Desk& desk, Database& data) {
    if (data.nat00000.last().stat_group != "0") return;
    for (const Setting setting : {Setting::exports, Setting::imports, Setting::reports, Setting::backup}) {
        const auto folder = resolve_folder(data.folder(), data.nat00000[setting].detail2);
        if (folder) desk.attempt([&] { make_folder(*folder); });
    }
    // The flag is cleared before the rebuild, and a folder that cannot be made does not prevent
    // it.
    data.nat00000.set(data.nat00000.last(), &ControlRecord::stat_group, "");
    rebuild(desk, data, RebuildMode::all);
}

void popcrscom(Database& data) {
    if (!awaits_commencement_dates(data)) return;

    // Two passes are needed, since the earliest start is known only after the last enrolment has
    // been noted. With starts in March and February in one course, both enrolments of the client
    // get the February date.
    std::vector<std::pair<const Enrolment*, const Class*>> started;
    EarliestStarts by_course;
    EarliestStarts by_module;
    const auto classes = data.nat00070.by_class_key.with_marked();
    for (const Enrolment& enrolment : data.nat00120.all().with_marked()) {
        const Class* its_class = classes.find(enrolment.class_key);
        // An enrolment without a class or without a numeric start keeps its blank date and does
        // not count towards the earliest one.
        if (its_class == nullptr || !enrolment.enrl_start.all_digits()) continue;
        started.emplace_back(&enrolment, its_class);
        by_course.note(enrolment, its_class->course);
        by_module.note(enrolment, its_class->module);
    }
    for (const auto& [enrolment, its_class] : started) {
        data.nat00120.set(*enrolment, &Enrolment::crscomm,
                          its_class->course.blank() ? by_module.of(*enrolment, its_class->module)
                                                    : by_course.of(*enrolment, its_class->course));
    }
}

void versionupdate(Database& data, std::string_view version) {
    const std::string text = std::string{"Quendra Ver "}.append(version);
    for (const ControlRecord& record : data.nat00000.all()) {
        if (name_key(record.title) == "WORK_AREA") data.nat00000.set(record, &ControlRecord::detail2, text);
    }
    for (const Organisation& row : data.nat00010.all())
        data.nat00010.set(row, &Organisation::systemname, text);
}

}  // namespace quendra
