// A run of the NAT file writer: its refusals, the order of its files, and its messages.
#include <future>

#include "export/aqtf.h"
#include "export/nat_files.h"
#include "export/writers.h"

namespace quendra::exporting {
namespace {

// Writes one set of NAT files from the work tables as the last Extract::build() left them; it does
// not fill them itself. run() starts with its refusals, writes the organisation file alone, and
// only then drafts the rest, side by side if the tables could be read beforehand. The tasks hold a
// pointer to the run, and the futures of those on other threads wait for them, so none outlives
// it. A failure leaves in place the files that were finished before it.
class NatRun {
public:
    NatRun(Database& data, Release release) : output_(data), release_(release) {}

    Ending run(std::string title) {
        // Binds by position, so Collection has to keep these three members in this order.
        const auto& [trog, year, group] = output_.settings.collection;
        if (trog.blank() || year.blank() || group.blank()) {
            return {"F", "Export Fail !! No [Trog] or [Statistical Group] or [Collection year] "};
        }
        // Has to come before the first erase, which could already remove one of those tables.
        if (would_replace_tables()) {
            return {"F",
                    "Export Fail ! Files ending in DBF would replace the tables of this folder. "
                    "Choose another extension or directory."};
        }
        try {
            // Also shows whether the folder exists: folder() throws here, before any other file is
            // touched.
            if (!write_organisation()) return {"F", not_one_organisation};
        } catch (const std::exception&) {
            return {"F", "Export Fail ! No such Directory !! please press Enter to terminate !"};
        }
        for (Draft& draft : draft_other_files()) {
            try {
                // The old file goes before get(), which rethrows whatever its task threw, so a
                // draft that failed leaves no earlier run's file under its name.
                output_.erase(draft.name);
                draft.file.get()->finish();
            } catch (const std::exception&) {
                return {"F", "Export Fail ! Invalid File structure in " + output_.settings.folder_name +
                                 draft.name + " !!  please press Enter to terminate !"};
            }
        }
        return {"P", "NAT files created (please check the Validation Error listing)", std::move(title)};
    }

private:
    /// The files are drafted side by side, and then take their places one by one until one fails.
    struct Draft {
        std::string name;
        std::future<std::unique_ptr<LineWriter>> file;
    };

    bool would_replace_tables() const {
        const Settings& settings = output_.settings;
        // A folder that does not exist passes here and fails in write_organisation().
        return equal_ignoring_case(settings.extension, ".DBF") && settings.folder &&
               same_place(*settings.folder, output_.extract.data.folder());
    }

    std::string name_of(NatFile file) const { return file_name(release_, file) + output_.settings.extension; }

    bool write_organisation() const {
        const std::string name = name_of(NatFile::organisation);
        output_.erase(name);
        if (output_.own(output_.extract.tmp00010, &Organisation::trog).count() != 1) return false;
        LineWriter writer{output_.disk, output_.path_of(name)};
        write_nat_file(output_, release_, NatFile::organisation, writer);
        writer.finish();
        return true;
    }

    /// Threads may share only tables that are read already. One that cannot be read is left to fail in the
    /// step that needs it.
    std::launch read_tables() const {
        // A table that the tasks read has to be listed. tmp00010 is not, because
        // write_organisation() has read it on this thread already.
        const Extract& from = output_.extract;
        try {
            for (const TableFile* table : std::initializer_list<const TableFile*>{
                     &from.tmp00020, &from.tmp00030, &from.tmp00060, &from.tmp00070, &from.tmp00080,
                     &from.tmp00090, &from.tmp00100, &from.tmp00120, &from.tmp00130, &from.data.st_fund,
                     &from.data.acc00030}) {
                table->records();
            }
        } catch (const FileError&) {
            // Deferred tasks run one after another on the thread that calls get(), so nothing is
            // shared between threads, and the files ahead of the one that needs the unreadable
            // table can still be written.
            return std::launch::deferred;
        }
        return std::launch::async;
    }

    std::vector<Draft> draft_other_files() const {
        const std::launch policy = read_tables();
        std::vector<Draft> drafts;
        const auto draft = [&](const std::string& name, auto write) {
            // Holds its own copies of the name and the writer, since the arguments of this call
            // are gone when a deferred task runs. Finishing the file is left to run().
            const auto task = [this, name, write] {
                auto writer = std::make_unique<LineWriter>(output_.disk, output_.path_of(name));
                write(*writer);
                return writer;
            };
            drafts.push_back({name, std::async(policy, task)});
        };

        using enum NatFile;
        for (const NatFile file : {locations, courses, modules, clients, postal_details, disabilities,
                                   prior_education, enrolments, completions}) {
            draft(name_of(file),
                  [this, file](LineWriter& to) { write_nat_file(output_, release_, file, to); });
        }
        if (release_ == Release::six) {
            // The three files share one Aqtf, worked out once; each task waits for it in get().
            // Their names are fixed and ignore the extension in the settings.
            const std::shared_future<Aqtf> aqtf = std::async(policy, [this] { return Aqtf{output_}; });
            draft("Organisation details.txt", [aqtf](LineWriter& to) { aqtf.get().write_organisation(to); });
            draft("Qualifications Activity.txt",
                  [aqtf](LineWriter& to) { aqtf.get().write_qualifications(to); });
            draft("Units & Modules Activity.txt", [aqtf](LineWriter& to) { aqtf.get().write_modules(to); });
        }
        return drafts;
    }

    Output output_;
    Release release_;
};

}  // namespace

Ending exportr6(Database& data) {
    return NatRun{data, Release::six}.run("Export data to the AVETMISS sucessfully !");
}

Ending exportr5(Database& data) {
    return NatRun{data, Release::five}.run("Export data to the AVETMISS (release 5) sucessfully !");
}

}  // namespace quendra::exporting
