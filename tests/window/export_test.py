"""An export in the real window, from the menu to the list of errors."""
import driver

VIEWER = "Select Error file for inspection"
SCREEN_WIDTH = 1366


class Export(driver.WindowTest):
    def test_the_export_runs_by_keyboard_and_ends_in_the_error_viewer(self):
        import dbf

        with dbf.Table(str(self.folder / "nat00120.dbf")) as enrolments:
            enrolments.append({"client": "7", "class_key": "3456      20101K1", "trogclient": "3456      7"})
        user = self.start()
        user.keys("alt+p")
        user.expect("Export Data").enter(sel_dir="export", sel_ext="dat", sel_semes="1")
        user.expect_focus("AVETMISS Export and Error Log")
        user.keys("Return")
        user.answer("Export data to the AVETMISS sucessfully !", back=VIEWER)
        user.control("ERROR / WARNING :  / Trog / Enrolment")
        user.click("Enrolment file")
        user.click("View error")
        user.answer("VAL00120", "Escape", back=VIEWER)

        self.assertEqual((self.folder / "EXPORT/NAT00120.DAT").read_bytes()[10:20], b"7         ")

    def test_the_remarks_of_each_finding_are_on_the_screen(self):
        import dbf

        client = "3456      1007"
        with dbf.Table(str(self.folder / "nat00080.dbf")) as clients:
            clients.append({"client": "1007", "surname": "PAPADOPOULOS", "firstname": "ALEXANDRA", "hsl": "99",
                            "birthdate": "15031980", "postcode": "3054", "street": "12 LYGON STREET",
                            "trogclient": client})
        with dbf.Table(str(self.folder / "nat00070.dbf")) as classes:
            classes.append({"class": "BSB202-MON", "class_key": "3456      20101BSB202-MON"})
        with dbf.Table(str(self.folder / "nat00120.dbf")) as enrolments:
            enrolments.append({"surname": "PAPADOPOULOS", "firstname": "ALEXANDRA", "client": "1007", "dsi": "10",
                               "outcome": "20", "sch_hr": "0020", "commence": "3", "st_fund": "ZZZ",
                               "fee_type": "Z", "enrl_start": "01022010", "enrl_end": "30062010",
                               "pr_outcome": "A01", "local_fund": "LOC", "contractid": "C123456",
                               "class": "BSB202-MON", "class_key": "3456      20101BSB202-MON",
                               "trogclient": client, "client_app": "A12345", "st_reason": "01"})
        user = self.start()
        user.keys("alt+p")
        user.expect("Export Data").click("AVETMISS Export and Error Log")
        user.answer("Export data to the AVETMISS sucessfully !", back=VIEWER)
        for option, table, remark in (
            ("Enrolment file", "VAL00120", "With DELTA ContractID/ClientID for Non Apprentice/Traineeship"),
            ("Client file", "VAL00080", "Invalid PRIOR EDUCATION ACHIEVEMENT FLAG (PRIOR_EDU)"),
        ):
            user.click(option)
            user.click("View error")
            cell = user.expect(table).cell(remark)
            on_screen = 0 <= cell.x and cell.x + cell.width <= SCREEN_WIDTH
            self.assertTrue(on_screen, f"{table}: {remark!r} lies off the screen")
            user.answer(table, "Escape", back=VIEWER)


if __name__ == "__main__":
    driver.main()
