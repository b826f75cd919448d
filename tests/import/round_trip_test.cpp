// The export's own files, imported into a fresh folder.
#include "export/clean_collection.h"
#include "export/writers.h"
#include "import/imports.h"

namespace quendra::importing {
namespace {

// Exports from one database and imports into a second one, fresh, whose import directory is the
// export folder itself, so no file has to be copied between them.
struct RoundTrip : exporting::CleanCollection {
    RoundTrip() {
        // Both sides need the same organisation, or the import refuses the files.
        fresh.data.nat00010.update(fresh.data.nat00010.at(0), organisation);
        // The import check looks courses and modules up in these tables and would remark on their
        // absence.
        fresh.data.acc00030.append(course);
        fresh.data.acc00060.append(module);
        fresh.data.nat00000.set(Setting::imports, &ControlRecord::detail2, export_folder.string());
    }

    // A failed ASSERT leaves just this helper, not the test that called it, so the expectations
    // there still run.
    void carry_over(exporting::Ending (*writer)(Database&), void (*reader)(Desk&, Database&),
                    void (*confirmation)(Desk&, Database&)) {
        validate();
        data.commit();
        ASSERT_FALSE(writer(data).failed());
        user.run(reader);
        ASSERT_EQ(user.last_message(), completed);
        user.run(confirmation);
        ASSERT_EQ(user.last_message(), "Update to the existing NAT file successfully !");
    }
    Strings arrived(const std::string& table, const std::vector<std::string_view>& fields) const {
        // Qualified because the base class has a member named stored, which would hide the
        // function.
        return importing::stored(fresh.data, table, fields);
    }

    /// The codes of release 5.
    void use_old_codes() {
        // On arrival organ_type 16 becomes 91, dsi 02 becomes 20, outcome 50 becomes 51, commence
        // 1 becomes 3 and st_reason 10 becomes 12.
        data.nat00010.set(data.nat00010.at(0), &Organisation::organ_type, "16");
        data.nat00070.set(data.nat00070.at(0), &Class::dsi, "02");
        data.nat00120.change(data.nat00120.at(0), [](Enrolment& e) {
            e.dsi = "02";
            e.outcome = "50";
            e.commence = "1";
            e.st_reason = "10";
        });
    }

    // Declared before user, whose initialiser needs its data.
    WorkingFolder fresh;
    ScriptedUser user{fresh.data};
};

TEST_F(RoundTrip, ACleanCollectionGivesTheSameTenFilesAgain) {
    add(Location{"", "NZ", "AUCKLAND", "OSPC", "99", "", "", "OVERSEAS", "1201"});
    add(Module{"POTS", "POTTERY", "M", "010101", "N", "0012", "0000", "F"});
    // K2 has no course, so its enrolment must have commence 8, and its module has VET flag N, so
    // the funding must be S or F. The enrolment also repeats the class hours, 0012.
    add(Class{"K2", "POTTERY", "NZ", "", "POTS", "S", "20", "0012", "01032010", "30042010"});
    add_like(client, [](Client& c) {
        c.client = "0000000008";
        c.surname = "VAN DER MERWE-FITZGERALD";
        c.firstname = "CHRISTOPHER ALEXANDER";
        // This client has no rows for disabilities or prior education, and a Y in either flag
        // would be remarked on.
        c.disab_flag = c.prior_edu = "N";
        c.vsn = "987654321";
    });
    add_like(enrolment, [](Enrolment& e) {
        e.client = "0000000008";
        e.class_ = "K2";
        e.sch_hr = "0012";
        e.commence = "8";
        e.st_fund = "S";
    });
    carry_over(exporting::exportr6, importr6, impupdat);
    // The val tables of the export lie in one folder and the err tables of the import in the
    // other. None may hold a row.
    for (const char* check : {"val", "err"}) {
        for (const Path& file : files_in(*check == 'v' ? folder : fresh.folder, check, ".dbf")) {
            EXPECT_EQ(read_dbf(real_disk(), file).size(), 0) << file;
        }
    }

    make_folder(fresh.folder / "EXPORT");
    exporting::extegrit(fresh.data, today);
    exporting::exportr6(fresh.data);
    const std::vector<Path> files = files_in(export_folder, "NAT", "");
    // Without this count the loop would pass over an empty folder unnoticed.
    ASSERT_EQ(files.size(), 10);
    for (const Path& file : files) {
        const std::string lines = real_disk().read_all(file);
        // Two empty files would be equal as well.
        EXPECT_NE(lines, "");
        EXPECT_EQ(real_disk().read_all(fresh.folder / "EXPORT" / file.filename()), lines) << file;
    }
}

TEST_F(RoundTrip, Release5FilesComeBackRecoded) {
    use_old_codes();
    carry_over(exporting::exportr5, importr5, impupdat);

    EXPECT_THAT(arrived("ime00010", {"trog_sname", "organ_type", "email"}),
                ElementsAre("TC|91|pat@tc.example"));
    EXPECT_THAT(arrived("nat00020", {"suburb", "st_local", "country"}), ElementsAre("CARLTON|4601|1101"));
    EXPECT_THAT(arrived("nat00030", {"asco", "anzsco", "vet_flag"}), ElementsAre("6111-11||Y"));
    EXPECT_THAT(arrived("nat00060", {"unsup_hr", "acfe"}), ElementsAre("0005|E"));
    // K1 comes back under another code, while the tables in the next test keep it.
    EXPECT_THAT(arrived("nat00070", {"class", "dsi"}), ElementsAre("BSBWOR200001|20"));
    // The literal is split after C9, since E is a hexadecimal digit and would be read as part of
    // the escape.
    EXPECT_THAT(arrived("nat00080", {"firstname", "suburbr", "vsn"}), ElementsAre("REN\xC9"
                                                                                  "E|MELBOURNE|"));
    EXPECT_THAT(arrived("nat00120", {"dsi", "outcome", "commence", "st_reason", "vetis", "tution_fee", "pci",
                                     "pcsi", "hourattend", "crscomm"}),
                ElementsAre("20|51|3|12|N|0137||||"));
    EXPECT_EQ(records_in(fresh.data, "ime00120").layout().size(), 24);
}

TEST_F(RoundTrip, PreviousReleaseTablesComeBackRecoded) {
    use_old_codes();
    data.nat00081.append({systrog + "7", "EVENINGS"});
    carry_over(exporting::exporte5, importe6, impupde6);

    EXPECT_THAT(arrived("nat00070", {"class", "dsi"}), ElementsAre("K1|20"));
    // pci and crscomm survive in the tables, whereas the text files of release 5 leave them blank.
    EXPECT_THAT(arrived("nat00120", {"dsi", "outcome", "commence", "st_reason", "pci", "crscomm"}),
                ElementsAre("20|51|3|12|PCI-1|15012010"));
    EXPECT_THAT(arrived("nat00081", {"comment1"}), ElementsAre("EVENINGS"));
    EXPECT_EQ(fresh.on_disk(fresh.data.nat00090), on_disk(data.nat00090));
    EXPECT_EQ(fresh.on_disk(fresh.data.nat00130), on_disk(data.nat00130));
}

}  // namespace
}  // namespace quendra::importing
