"""The three steps of an import in the real window, with cells corrected by keyboard and mouse."""
import driver

FORM = "Import Data"
VIEWER = "Select Error or Data file for inspection"


class Import(driver.WindowTest):
    def test_no_correction_is_lost_however_the_editor_is_left(self):
        user = self.start()
        files = {"010": "0000003456", "080": "1         ONE, ANN\n2         TWO, BEN\n3         THREE, CY"}
        for number in ("010", "020", "030", "060", "080", "085", "090", "100", "120", "130"):
            (self.folder / f"IMPORT/NAT00{number}.TXT").write_text(files.get(number, ""))
        user.keys("alt+u", "i")
        user.expect(FORM).click("Temporary import")
        user.answer("Congratulation", back=FORM)
        user.click("View / Edit Error(s)")
        user.expect(VIEWER).keys("Tab", *["Down"] * 4)

        def edit():
            user.click("Edit data")
            user.expect("IME00080")

        edit()
        user.type("7\rSEVEN\t\t12\rUNDO")
        user.keys("Escape", "Down", "Home", "Right")
        user.type("BY THE CLOSE BOX")
        user.close_box()
        user.expect(VIEWER)
        edit()
        user.keys("Down", "Down", "Right", "F2", "End")
        user.type(" BY THE BUTTON")
        user.click("Close")
        user.expect(VIEWER).click("Return")

        user.expect(FORM).click("Confirm Import")
        user.answer("Import into the existing Databases", back=FORM)
        fields = ("trogclient", "surname", "firstname", "hsl", "hsl_year")
        self.assertEqual(
            ["|".join(row[field] for field in fields) for row in self.table("nat00080")],
            [
                "3456      7|SEVEN|ANN|12|",
                "3456      2|BY THE CLOSE BOX|BEN||",
                "3456      3|THREE BY THE BUTTON|CY||",
            ],
        )


if __name__ == "__main__":
    driver.main()
