"""The shell in the real window: the folder picker, the wait for a key, the main window's close box and the version."""
import os

import driver


class Shell(driver.WindowTest):
    def test_a_backup_goes_into_the_picked_folder_and_the_close_box_is_exit(self):
        picked = self.folder.parent / "my backups"
        picked.mkdir()
        user = self.start()
        user.keys("alt+u", "b")
        user.expect("Backup").expect_focus("sel_dir")
        user.type("nowhere")
        user.keys("alt+b")
        user.control("Press any key to continue")
        user.keys("space")
        user.expect("Backup").expect_text("sel_dir", "NOWHERE")

        user.click("Select backup folder")
        user.expect("Select folder").type(f"{picked}\r")
        user.expect("Backup").keys("alt+b", "alt+r")
        user.expect(self.MENU).close_box()

        self.assertEqual(user.process.wait(driver.PATIENCE), 0)
        self.assertTrue((picked / "NAT6c.BCF").exists())
        self.assertEqual(self.table("nat00000")[0]["misc2"], "NAT")

    def test_the_version_stamped_at_the_start_is_the_builds(self):
        user = self.start()
        user.keys("alt+x")
        self.assertEqual(user.process.wait(driver.PATIENCE), 0)
        version = "Quendra Ver " + os.environ["QUENDRA_VERSION"]
        self.assertEqual(self.table("nat00000")[5]["detail2"], version)
        self.assertEqual(self.table("nat00010")[0]["systemname"], version[:20])


if __name__ == "__main__":
    driver.main()
