"""The real program, killed while its files are half changed, starts again on whole data."""
import signal

import driver


class Killed(driver.WindowTest):
    def setUp(self):
        super().setUp()
        import dbf

        with dbf.Table(str(self.folder / "nat00070.dbf")) as classes:
            classes.append({"class": "K1", "class_key": "3456      20101K1"})
        with dbf.Table(str(self.folder / "nat00120.dbf")) as enrolments:
            enrolments.append({"client": "7", "crscomm": "01022010", "class_key": "3456      20101K1"})
        self.user = self.start(
            LD_PRELOAD=driver.BUILD / "tests/libkill_amid_commit.so", ASAN_OPTIONS="verify_asan_link_order=0"
        )

    def files(self):
        return {file.name: file.read_bytes() for file in self.folder.glob("nat*.dbf")}

    def kill_during(self, button):
        before = self.files()
        (self.folder / "armed").touch()
        self.user.click(button)
        self.assertEqual(self.user.process.wait(driver.PATIENCE), -signal.SIGKILL)
        self.assertTrue((self.folder / "quendra.journal").exists())
        self.assertNotEqual(self.files(), before)

        self.start()
        self.assertEqual(self.files(), before)
        self.assertEqual([*self.folder.glob("*.journal"), *self.folder.glob("*.commit-*")], [])

    def open_purge(self):
        self.user.keys("alt+u", "p")
        self.user.expect("Data Deletion").enter(confirmx="confirm")

    def purge(self):
        self.open_purge()
        self.user.keys("Return", "alt+r")
        self.user.expect(self.MENU)
        self.assertEqual(self.table("nat00120"), [])

    def test_during_a_purge(self):
        self.open_purge()
        self.kill_during("Delete it")

    def test_during_a_confirmation(self):
        self.purge()
        files = {"010": "0000003456", "020": "0000003456MAIN", "080": "1         ONE, ANN"}
        for number in ("010", "020", "030", "060", "080", "085", "090", "100", "120", "130"):
            (self.folder / f"IMPORT/NAT00{number}.TXT").write_text(files.get(number, ""))
        self.user.keys("alt+u", "i")
        self.user.expect("Import Data").click("Temporary import")
        self.user.answer("Congratulation", back="Import Data")
        self.kill_during("Confirm Import")

    def test_during_a_restore(self):
        self.user.keys("alt+u", "b")
        self.user.answer("Backup", "alt+b", "alt+r", back=self.MENU)
        self.purge()
        self.user.keys("alt+u", "r")
        self.user.expect("Restore").enter(sel_dir="backup", confirmx="confirm")
        self.kill_during("Restore backup file")


if __name__ == "__main__":
    driver.main()
