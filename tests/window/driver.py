"""Drives the real program on a private X display, with real key and mouse events.

Controls are found, and their state is read, through the accessibility bus. Every step waits for what it
expects; nothing waits for a fixed time.
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import dbfread

BUILD = Path(os.environ["QUENDRA_BUILD"])
PATIENCE = 60


def wait_for(condition, what):
    """Returns the condition's first true result."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what() if callable(what) else what}")
        time.sleep(0.01)
    return result


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def descendants(node):
    """Without the cells of grids and the entries of lists."""
    for child in filter(None, node):
        yield child
        if child.getRoleName() not in ("table", "combo box"):
            yield from descendants(child)


class Program:
    def __init__(self, folder, **environment):
        self.process = subprocess.Popen([BUILD / "quendra6"], cwd=folder, env={**os.environ, **environment})

    def stop(self):
        self.process.kill()
        self.process.wait()

    def active_window(self):
        import pyatspi

        for application in filter(None, pyatspi.Registry.getDesktop(0)):
            if application.get_process_id() == self.process.pid:
                application.clear_cache()
                for window in filter(None, application):
                    if window.getState().contains(pyatspi.STATE_ACTIVE):
                        return window
        return None

    def look(self, question):
        """Asks something of the active window. A window that goes away meanwhile gives no answer."""
        from gi.repository import GLib

        try:
            window = self.active_window()
            return question(window) if window is not None else None
        except (GLib.Error, IndexError, LookupError):
            return None

    def title(self):
        return self.look(lambda window: window.name.strip())

    def expect(self, title):
        """Waits until a window whose title begins like this has the keyboard."""
        wait_for(lambda: (self.title() or "").startswith(title), lambda: f"{title!r}; {self.title()!r} is active")
        return self

    def control(self, name):
        """A box by its field's name, anything else by what it reads."""

        def search(window):
            nodes = list(descendants(window))
            return [node for node in nodes if node.description == name] or [
                node for node in nodes if node.name.strip() == name and node.getRoleName() != "text"
            ]

        return wait_for(lambda: self.look(search), lambda: f"{name!r} in {self.title()!r}")[0]

    def focus(self):
        import pyatspi

        def focused(window):
            node = next((n for n in descendants(window) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)
            if node is None:
                return None
            return node.name.strip() if node.getRoleName() == "push button" else node.description

        return self.look(focused)

    def expect_focus(self, name):
        wait_for(lambda: self.focus() == name, lambda: f"the focus on {name!r}; it is on {self.focus()!r} in {self.title()!r}")

    def cell(self, text):
        """Where on the screen the grid's first cell that reads this lies, whether it is scrolled into view or not."""
        import pyatspi

        def search(window):
            grid = next((node for node in descendants(window) if node.getRoleName() == "table"), None)
            if grid is None:
                return None
            table = grid.queryTable()
            for row in range(table.nRows):
                for column in range(table.nColumns):
                    cell = table.getAccessibleAt(row, column)
                    if cell is not None and cell.name.strip() == text:
                        return cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return None

        return wait_for(lambda: self.look(search), lambda: f"a cell {text!r} in {self.title()!r}")

    def text(self, box):
        return self.control(box).queryText().getText(0, -1)

    def expect_text(self, box, text):
        wait_for(lambda: self.text(box) == text, lambda: f"{text!r} in {box}; it holds {self.text(box)!r}")

    def keys(self, *keys):
        xdotool("key", *keys)

    def type(self, text):
        xdotool("type", "--delay", 0, "--", text)

    def enter(self, **values):
        """Types each value when its box has the focus, and leaves it by Enter."""
        for box, text in values.items():
            self.expect_focus(box.removesuffix("_"))
            self.type(text + "\r")

    def click(self, name, button=1):
        import pyatspi

        place = self.control(name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", place.x + place.width // 2, place.y + place.height // 2, "click", button)

    def answer(self, title, *keys, back):
        """Waits for a dialog, presses keys in it, and waits to be back in its form."""
        self.expect(title).keys(*(keys or ["Return"]))
        self.expect(back)

    def close_box(self):
        self.keys("alt+F4")


class WindowTest(unittest.TestCase):
    """Each test has a freshly delivered folder."""

    MENU = "Quendra Release 6"

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name) / "quendra6"
        deliver = [BUILD / "quendra-deliver", self.folder, "--organisation", "3456", "--name", "Yarra College"]
        subprocess.run(deliver, check=True)
        (self.folder / "EXCEL.BAT").write_text("#!/bin/sh\n")  # No spreadsheet program is to open.

    def start(self, **environment):
        """Starts the program and goes on to its menu."""
        program = Program(self.folder, **environment)
        self.addCleanup(program.stop)
        program.expect_focus("OK")
        program.keys("Return")
        program.control("Exit")
        return program

    def table(self, name):
        """As an outside reader finds it."""
        return list(dbfread.DBF(self.folder / f"{name}.dbf", lowernames=True))


def main():
    """Runs the calling file's tests inside a display, a window manager and a session bus of their own."""
    if "QUENDRA_SESSION" not in os.environ:
        with tempfile.TemporaryDirectory() as home:
            ready, announce = os.pipe()
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(announce), "-noreset", "-screen", "0", "1366x768x24"], pass_fds=[announce]
            )
            try:
                os.close(announce)
                display = ":" + os.fdopen(ready).readline().strip()
                session = dict(QUENDRA_SESSION="1", DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home, LANG="C.UTF-8")
                session.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
                command = ["dbus-run-session", "--", sys.executable, *sys.argv]
                sys.exit(subprocess.run(command, env={**os.environ, **session}).returncode)
            finally:
                server.terminate()
                server.wait()

    import pyatspi

    pyatspi.Registry.getDesktop(0).childCount  # Starts the bus, which the program looks for only once.
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(lambda: xdotool("get_num_desktops"), "the window manager")
        unittest.main(module="__main__", verbosity=2, warnings="ignore")
    finally:
        manager.terminate()
