#!/usr/bin/python3
"""Usage: play_test.py PROGRAM

Plays the real program on a virtual display as a new user would: from the title through a round to the reward, and into
the other mode. It waits for what it sees on the screen or in the log, so a slow machine only makes it slower.
"""

import contextlib
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
PATIENCE = 150  # Seconds, for any one step.
TOLERANCE = 16  # Of 255, on each channel.

# A point of each thing, from the top left, and its colour there.
HEX_JUMP_CARD = (80, 210), "#ffb45e"
MEMORY_CARD = (1200, 210), "#8f7cf0"
KNOB_AT_REST = (640, 609), "#fff6e8"
KNOB_AT_RIGHT = (784, 609), "#fff6e8"
COLLECT_BUTTON = (700, 606), "#ff9440"
NEXT_BUTTON = (640, 550), "#22bfae"
HOME_BUTTON = (1212, 30), "#8a6fe8"
ASIDE = (5, 5)  # Where the mouse highlights nothing.


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Game:
    """The program in a window that fills the display."""

    def __init__(self, process, folder, environment):
        self.process = process
        self.folder = folder
        self.environment = environment

    def log(self):
        return (self.folder / "log").read_text(errors="replace")

    def shows(self, thing):
        (x, y), color = thing
        with open(self.folder / "Xvfb_screen0", "rb") as screen:
            header = struct.unpack(">25I", screen.read(100))  # That of an X window dump.
            header_size, row_size, palette_size = header[0], header[12], 12 * header[19]
            screen.seek(header_size + palette_size + y * row_size + x * 4)
            seen = reversed(screen.read(3))
        return all(abs(a - b) <= TOLERANCE for a, b in zip(seen, bytes.fromhex(color[1:])))

    def wait(self, what, condition):
        print("Waiting for", what, flush=True)
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"It did not come. The log:\n{self.log()}")
            time.sleep(0.02)

    def mouse(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def click(self, button, outcome, has_come):
        """Clicks whenever the button shows, until that has its effect: a passing tile may have the same colour."""

        def attempt():
            if has_come():
                return True
            if self.shows(button):
                self.mouse("mousemove", *button[0], "click", 1, "mousemove", *ASIDE)
            return False

        self.wait(outcome, attempt)

    def quit(self):
        self.process.terminate()
        status = self.process.wait(PATIENCE)
        if status != 0 or "[error]" in self.log() or "[exception]" in self.log():
            sys.exit(f"It ended with status {status}. The log:\n{self.log()}")


def play_hex_jump(game):
    game.click(HEX_JUMP_CARD, "the arena", lambda: "Init NameSetting" in game.log())
    game.wait("the joystick", lambda: game.shows(KNOB_AT_REST))
    game.mouse("mousemove", *KNOB_AT_REST[0], "mousedown", 1, "mousemove", 1000, 600)
    game.wait("the knob to follow the mouse", lambda: game.shows(KNOB_AT_RIGHT))
    game.mouse("mouseup", 1)
    game.click(COLLECT_BUTTON, "the fall and the reward", lambda: "show view:Reward" in game.log())
    game.wait("the bar to fill", lambda: game.shows(NEXT_BUTTON))
    game.click(NEXT_BUTTON, "the next round", lambda: game.shows(HOME_BUTTON))
    game.click(HOME_BUTTON, "the title", lambda: game.shows(MEMORY_CARD))


def visit_memory_challenge(game):
    game.click(MEMORY_CARD, "the memory challenge", lambda: game.shows(HOME_BUTTON))
    game.click(HOME_BUTTON, "the title", lambda: game.shows(HEX_JUMP_CARD))


def main(program, folder):
    server = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-nolisten", "tcp"]
    with running(server, stdout=subprocess.PIPE, text=True) as display, open(folder / "log", "w") as log:
        environment = os.environ | {
            "DISPLAY": ":" + display.stdout.readline().strip(),
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "dummy",
            "XDG_DATA_HOME": str(folder / "data"),
        }
        with running([program], env=environment, stdout=log, stderr=subprocess.STDOUT) as process:
            game = Game(process, folder, environment)
            play_hex_jump(game)
            visit_memory_challenge(game)
            game.quit()
    if not list(folder.glob("data/*/GameData/GameModel.data")):
        sys.exit("The progress was not saved")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        main(sys.argv[1], Path(scratch))
