"""The renderer under real keys and clicks: leaving a box, pick lists, and what a box refuses."""
import subprocess

import driver

FORM = "Course entry"
BLANK_NAME = "Error (001) !! Blank Course name"
BAD_HOURS = "Error (004) !! Invalid Nominal hours"


class KeysAndMouse(driver.WindowTest):
    def setUp(self):
        super().setUp()
        import dbf

        with dbf.Table(str(self.folder / "nat00020.dbf")) as locations:
            locations.append({"trog": "3456", "tpl": "MAIN"})
        self.user = self.start()
        self.user.keys("alt+e", "o")
        self.user.expect(FORM).expect_focus("course")

    def test_a_check_that_opens_a_dialog_runs_once_and_the_click_then_takes_effect(self):
        user = self.user
        for leave, arrival in (
            (lambda: user.keys("Tab"), "curr_hr"),
            (lambda: user.keys("shift+Tab"), "course"),
            (lambda: user.click("recognite"), "recognite"),
        ):
            if user.focus() == "curr_hr":
                user.type("1")
            user.click("coursename")
            user.expect_focus("coursename")
            leave()
            user.answer(BLANK_NAME, back=FORM)
            user.expect_focus(arrival)

        user.click("coursename")
        user.click("Field of education", button=3)
        user.answer(BLANK_NAME, back="Qualification Field of Education")
        user.keys("Escape", "Return")  # The pick is forced; by name, Accounting comes first.
        user.expect(FORM).expect_text("q_foe", "0801")
        user.expect_focus("Field of education")

        user.keys("Return")
        user.answer("Qualification Field of Education", "Home", "Return", back=FORM)
        user.expect_text("q_foe", "0101")
        for key in ("shift+Return", "Menu"):
            user.keys(key)
            user.answer("Qualification Field of Education", "Home", "Return", back=FORM)
            user.expect_text("q_foe", "0801")

    def test_a_check_that_keeps_the_focus_swallows_the_click_but_not_cancel_or_the_close_box(self):
        user = self.user
        user.enter(course="A", coursename="B")
        for leave in (lambda: user.keys("Return"), lambda: user.click("qual"), lambda: user.click("Return")):
            leave()
            user.answer(BAD_HOURS, back=FORM)
            user.expect_focus("curr_hr")

        other = subprocess.Popen(["xmessage", "-title", "Elsewhere", "hello"], stderr=subprocess.DEVNULL)
        driver.wait_for(lambda: user.title() is None, "another window to take the keyboard")
        other.terminate()
        other.wait()
        user.expect(FORM).expect_focus("curr_hr")

        user.click("Cancel")
        user.expect_text("course", "")
        user.click("curr_hr")
        user.expect_focus("curr_hr")
        user.close_box()
        user.expect(self.MENU)

    def test_a_box_selects_its_text_and_refuses_what_it_cannot_store(self):
        user = self.user
        user.type("old\r")
        user.expect_focus("coursename")
        for pasted in ("Café <b>", "中", "\x07"):
            subprocess.run(["xclip", "-selection", "clipboard"], input=pasted.encode(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            before = user.text("coursename")
            user.keys("ctrl+v", "period")
            user.expect_text("coursename", before + ("CAFÉ <B>." if before == "" else "."))
        user.click("course")
        user.expect_focus("course")
        user.type("n e w")
        user.expect_text("course", "NEW")

    def test_a_second_program_is_refused(self):
        second = driver.Program(self.folder)
        self.addCleanup(second.stop)
        second.expect("Quendra cannot start").keys("Return")
        self.assertEqual(second.process.wait(), 1)


if __name__ == "__main__":
    driver.main()
