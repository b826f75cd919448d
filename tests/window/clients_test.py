"""A client keyed without the mouse, and enrolled through the grid of marks and drop-down cells."""
import driver

FORM = "Client Entry"
CLASSES = "Available classes for client enrolment"
POSTCODES = "Client's Postcode selection"


class Clients(driver.WindowTest):
    def test_a_client_is_keyed_and_enrolled_into_two_classes(self):
        import dbf

        with dbf.Table(str(self.folder / "nat00020.dbf")) as locations:
            locations.append({"trog": "3456", "tpl": "MAIN"})
        with dbf.Table(str(self.folder / "nat00070.dbf")) as classes:
            for code in "ABC":
                classes.append({"class": code, "class_key": "3456      20101" + code})
        user = self.start()
        user.keys("alt+e", "c")
        user.expect(FORM).enter(surname="nguyen", firstname="mai", sex="f", dd="5", mm="3", yy="85", postcode="3121")
        user.answer("Client's Postcode selection", back=FORM)
        user.enter(hsl="12", hsl_year="3", vsn="", atsi="4", language="1201", labour_fs="2", country="1101")
        user.enter(disab_flag="y")
        user.answer("Disability for", "space", "shift+Tab", "Return", back=FORM)
        user.enter(prior_edu="n", atschool="n", eng_spoken="")
        user.answer("Client's contact details", "alt+r", back=FORM)
        user.expect_focus("Save")
        user.keys("Return", "alt+e")

        user.expect(CLASSES).keys("space", "Right", "Right")
        user.type("52\r4")
        user.keys("Down", "Down", "space", "8", "Delete", "Left", "3", "0")
        user.answer(CLASSES, *["Tab"] * 8, "Return", back=FORM)
        driver.wait_for(lambda: len(self.table("nat00120")) == 2, "two enrolments")
        self.assertEqual(
            [(row["class"], row["outcome"], row["commence"]) for row in self.table("nat00120")],
            [("A", "52", "4"), ("C", "30", "")],
        )

    def test_a_postcode_retyped_after_its_list_opens_the_list_again(self):
        import dbf

        with dbf.Table(str(self.folder / "nat00020.dbf")) as locations:
            locations.append({"trog": "3456", "tpl": "MAIN"})
        user = self.start()
        user.keys("alt+e", "c")
        user.expect(FORM).enter(surname="nguyen", firstname="mai", sex="f", dd="5", mm="3", yy="85", postcode="3220")
        user.answer(POSTCODES, "Down", "Return", back=FORM)  # GEELONG, after BAREENA
        user.expect_text("suburbr", "GEELONG")
        user.enter(hsl="12", hsl_year="3")

        user.click("postcode")
        user.expect_focus("postcode")
        user.type("3550\t")
        user.answer(POSTCODES, back=FORM)
        user.expect_text("suburbr", "BENDIGO")
        user.expect_focus("hsl")


if __name__ == "__main__":
    driver.main()
