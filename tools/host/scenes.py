"""The lesson, song, games and matching scenes."""
from hostlib import *


def build():
    # --- Lesson, song, games and matching scenes: a way home on every frame.
    for name, count, _ in SCENES[2:]:
        place("HomeButton", "Home_Button", first[name], first[name] + count - 1, 10, 10)
        if name.startswith("Scene ") and name[6:].isdigit() and 2 <= int(name[6:]) <= 12:
            place("NextButton", "next_Button", first[name], first[name] + count - 1, 726, 10)
