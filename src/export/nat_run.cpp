// A run of the NAT file writer: its refusals, the order of its files, and its messages.
#include "export/aqtf.h"
#include "export/nat_files.h"
#include "export/writers.h"
#include "platform/paths.h"

namespace quendra::exporting {
namespace {

class NatRun {
public:
    NatRun(Database& data, Release release) : output_(data), release_(release) {}

    Ending run(std::string title) {
        const auto& [trog, year, group] = output_.settings.collection;
        if (trog.blank() || year.blank() || group.blank()) {
            return {"F", "Export Fail !! No [Trog] or [Statistical Group] or [Collection year] "};
        }
        if (would_replace_tables()) {
            return {"F",
                    "Export Fail ! Files ending in DBF would replace the tables of this folder. "
                    "Choose another extension or directory."};
        }
        try {
            if (!write_organisation()) return {"F", not_one_organisation};
        } catch (const std::exception&) {
            return {"F", "Export Fail ! No such Directory !! please press Enter to terminate !"};
        }
        try {
            write_other_nat_files();
            if (release_ == Release::six) write_aqtf_files();
        } catch (const std::exception&) {
            return {"F", "Export Fail ! Invalid File structure in " + output_.settings.folder_name +
                             writing_ + " !!  please press Enter to terminate !"};
        }
        return {"P", "NAT files created (please check the Validation Error listing)", std::move(title)};
    }

private:
    bool would_replace_tables() const {
        const Settings& settings = output_.settings;
        return equal_ignoring_case(settings.extension, ".DBF") && settings.folder &&
               same_place(*settings.folder, output_.extract.data.folder());
    }

    Path begin(std::string name) {
        writing_ = std::move(name);
        return output_.erased(writing_);
    }
    Path begin(NatFile file) { return begin(file_name(release_, file) + output_.settings.extension); }

    bool write_organisation() {
        const Path path = begin(NatFile::organisation);
        if (output_.own(output_.extract.tmp00010, &Organisation::trog).count() != 1) return false;
        write_nat_file(output_, release_, NatFile::organisation, path);
        return true;
    }

    void write_other_nat_files() {
        using enum NatFile;
        for (const NatFile file : {locations, courses, modules, clients, postal_details, disabilities,
                                   prior_education, enrolments, completions}) {
            write_nat_file(output_, release_, file, begin(file));
        }
    }

    void write_aqtf_files() {
        const Path first = begin("Organisation details.txt");
        const Aqtf aqtf{output_};
        aqtf.write_organisation(first);
        aqtf.write_qualifications(begin("Qualifications Activity.txt"));
        aqtf.write_modules(begin("Units & Modules Activity.txt"));
    }

    Output output_;
    Release release_;
    std::string writing_;
};

}  // namespace

Ending exportr6(Database& data) {
    return NatRun{data, Release::six}.run("Export data to the AVETMISS sucessfully !");
}

Ending exportr5(Database& data) {
    return NatRun{data, Release::five}.run("Export data to the AVETMISS (release 5) sucessfully !");
}

}  // namespace quendra::exporting
