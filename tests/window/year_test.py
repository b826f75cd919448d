"""A training year in the real window, from a freshly delivered folder to Exit."""
import xlrd

import driver

NAT_TABLES = [f"nat00{number:03}" for number in (10, 20, 30, 60, 70, 80, 81, 90, 100, 120, 130)]


class Year(driver.WindowTest):
    def test_a_year_of_work(self):
        self.user = self.start()
        self.set_up_the_catalogue()
        self.key_a_client()
        self.enrol_amend_and_award()
        self.export()
        self.report()
        self.open_the_other_forms()
        self.browse_the_code_lists()
        self.back_up_purge_and_restore()

        self.user.keys("alt+x")
        self.assertEqual(self.user.process.wait(driver.PATIENCE), 0)
        self.assertEqual([len(self.table(name)) for name in NAT_TABLES], [1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1])
        [enrolment] = self.table("nat00120")
        self.assertEqual(
            [enrolment[field] for field in ("class_key", "trogclient", "outcome", "crscomm")],
            ["3456      20092MON", "3456      0000000001", "20", "02022009"],
        )

    def open(self, keys, title):
        self.user.expect(self.MENU).keys(*keys.split())
        return self.user.expect(title)

    def save_and_return(self):
        self.user.expect_focus("Save")
        self.user.keys("Return", "alt+r")

    def set_up_the_catalogue(self):
        user = self.open("alt+s", "System Control Setup")
        user.enter(sel_year="9", sel_semes="2", confirmx="confirm")
        user.keys("Return")

        self.open("alt+t", "Training Organisation Entry")
        user.enter(trog_name="yarra college", trog_sname="", organ_type="61", address_12="1 High St")
        user.enter(address_3="fitzroy north", postcode="3068", contact="Pat Lee", phone="9000 0001", fax="", email="")
        self.save_and_return()

        self.open("alt+e t", "Training Provider Location")
        user.enter(tpl="main", tpl_name="main campus", address="1 high st", postcode="3053", st_local="", country="1101")
        self.save_and_return()

        self.open("alt+e o", "Course entry")
        user.enter(course="bake", coursename="baking", curr_hr="100", recognite="14", qual="613")
        user.enter(q_foe="1101", anzsco="351111")
        self.save_and_return()

        self.open("alt+e m", "Module entry")
        user.enter(module="bread", modulename="bread", m_u_flag="m", m_foe="110107", vet_flag="y", curr_hr="40")
        self.save_and_return()

        self.open("alt+e l", "Class Entry")
        user.enter(class_="mon", classname="mondays", tpl="main", course="bake", module="bread", st_fund="p")
        user.enter(dsi="10", sch_hr="40", dd="2", mm="2", yy="9", d1="29", m1="6", y1="9")
        self.save_and_return()

    def key_a_client(self):
        user = self.open("alt+e c", "Client Entry")
        user.enter(surname="nguyen", firstname="mai", sex="f", dd="5", mm="3", yy="1975", postcode="3053")
        user.answer("Client's Postcode selection", back="Client Entry")
        user.enter(hsl="12", hsl_year="1993", vsn="", atsi="4", language="1201", labour_fs="2", country="1101")
        user.enter(disab_flag="n", prior_edu="n", atschool="n", eng_spoken="")
        user.expect("Client's contact details").enter(title="Ms", street="2 Low St")
        user.answer("Client's contact details", "alt+r", back="Client Entry")
        self.save_and_return()

    def enrol_amend_and_award(self):
        user = self.open("alt+e e", "Enrolment Entry")
        user.click("Enrolment Entry")
        user.answer("Select students for MON", "space", "Return", back="Enrolment Entry")
        user.click("Edit")
        user.expect("Class Enrolment Amendment")
        user.enter(dsi="10", outcome="20", sch_hr="40", hourattend="40", commence="3", st_reason="01")
        for box, text in dict(fee_type="z", vetis="n", eligexem="n", vetfeeh="N").items():
            user.click(box)
            user.enter(**{box: text})
        self.save_and_return()
        user.expect("Enrolment Entry").keys("alt+r")

        self.open("alt+e i", "Qualification Entry").click("Award")
        user.answer("Select", "space", "Return", back="Qualification Entry")
        user.click("Edit")
        user.expect("Qualification Completed Amendment").enter(compl_year="2009", issue_flag="y")
        self.save_and_return()
        user.expect("Qualification Entry").keys("alt+r")

    def export(self):
        viewer = "Select Error file for inspection"
        user = self.open("alt+p", "Export Data")
        user.click("AVETMISS Export and Error Log")
        user.answer("Export data to the AVETMISS sucessfully !", back=viewer)
        self.assertEqual([row["remarks"] for file in self.folder.glob("val*.dbf") for row in self.table(file.stem)], [])
        user.control("The System Integrity check was completed sucessful !!")
        user.answer(viewer, "alt+r", back="Export Data")
        user.keys("alt+r")

        files = {file.name: file.read_bytes().decode("cp1252") for file in (self.folder / "EXPORT").iterdir()}
        self.assertEqual(len(files), 13)
        self.assertEqual(files["NAT00030.TXT"], f"{'BAKE':10}{'BAKING':100}0100" "14" "613" "1101" "351111" "Y\r\n")
        self.assertEqual(files["NAT00080.TXT"][:87], f"0000000001{'NGUYEN, MAI':60}" "12" "1993" "F" "05031975" "30")
        self.assertEqual(
            files["NAT00120.TXT"][:69],
            f"{'MAIN':10}0000000001{'BREAD':12}{'BAKE':10}" "02022009" "29062009" "10" "20" "0040" "11" "3",
        )
        self.assertEqual(files["NAT00130.TXT"], f"0000003456{'BAKE':10}0000000001" "2009" "Y\r\n")

    def report(self):
        user = self.open("alt+r s", "Standard Reports")
        user.click("Activity by Age groups")
        user.click("View Report")
        user.answer("Quendra- Activity by age groups", "Escape", back="Standard Reports")
        user.keys("alt+r")

        self.open("alt+r q", "Quality Reports").click("Class nominal hours vs schedule hours")
        user.click("View Report")
        user.answer("Quality - Class hours", "Escape", back="Quality Reports")
        user.keys("alt+r")

        self.open("alt+u Up Up Return", "Quendra- ENROLMENT DUMP").keys("Escape")
        driver.wait_for(lambda: len([*self.folder.glob("REPORTS/*.XLS")]) == 3, "three spreadsheets")
        [ages] = self.folder.glob("REPORTS/*age groups*.XLS")
        sheet = xlrd.open_workbook(ages).sheet_by_index(0)
        self.assertEqual([sheet.row_values(row) for row in (1, 2)], [["30-34", 1, 1, 40], ["TOTAL", 1, 1, 40]])

    def open_the_other_forms(self):
        for keys, title in {
            "alt+u i": "Import Data",
            "alt+u o": "Class Copy",
            "alt+u c": "Carry forward",
            "alt+u e": "Global Class enrolment update",
            "alt+u a": "Alter Client Course Commencement Dates",
            "alt+c p": "Post code  Entry",
            "alt+c l": "Local Funding Source Entry",
            "alt+c c": "Accrediated course listing",
            "alt+c m": "Accrediated Module",
        }.items():
            self.open(keys, title).close_box()
        for key in "pc":  # Paste and Copy, which find no box to work on.
            self.user.expect(self.MENU).keys("alt+e", "Left", key)
        self.open("alt+a", "Quendra Contact detail").keys("Return")

    def browse_the_code_lists(self):
        national = dict(
            ANZSCO=["a a", "a d"], COUNTRY=["c c", "c d"], DGI_FOE=["d d", "d m"], FOS_FOE=["f f", "f Down Return"],
            LANGUAGE=["l l", "l d"], M_FOE=["m m", "m d"], POSTCODE=["p p", "p s"], Q_FOE=["o q", "o d"],
            CLASSIF8=["Up Up Up Return"], CLASSIF2=["Up Up Return"], CLASSIF3=["Up Return"],
        )
        state = dict(
            ACFE=["a"], ACC00030=["c i", "c n"], ACC00060=["m i", "m n"], CLASSIF8=["f"], ST_FUND=["s"],
            SLA_REGN=["l"], CONCORDA=["o"], L_FUND=["u"],
        )
        for popup, tables in (("n", national), ("s", state)):
            for table, entries in tables.items():
                for keys in entries:
                    self.open(f"alt+c {popup} {keys}", table).keys("Escape")

    def back_up_purge_and_restore(self):
        user = self.open("alt+u b", "Backup")
        user.keys("alt+b", "alt+r")

        self.open("alt+u p", "Data Deletion").enter(confirmx="confirm")
        user.answer("Data Deletion", "Return", "alt+r", back=self.MENU)
        self.assertEqual(self.table("nat00070") + self.table("nat00120"), [])

        self.open("alt+u r", "Restore").enter(sel_dir="backup", confirmx="confirm")
        user.answer("Restore", "Return", "alt+r", back=self.MENU)
        self.assertEqual(self.table("nat00000")[0]["misc2"], "NAT")

        user.keys("alt+u", "d")
        driver.wait_for(lambda: self.table("nat00000")[0]["misc2"] == "ALL", "the rebuild")


if __name__ == "__main__":
    driver.main()
