"""An export in the real window, from the menu to the list of errors."""
import driver

VIEWER = "Select Error file for inspection"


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


if __name__ == "__main__":
    driver.main()
