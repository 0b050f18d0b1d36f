"""The four slot screens."""
from hostlib import *


def build():
    # --- Slot screens: the home control lies at the top-left, beneath the
    # modules' exit controls.
    for n, frame in [(1, 10), (2, 13), (3, 16), (4, 19)]:
        f = gf("Scene 1", frame)
        place("MenuBackground", None, f, f, 0, 0)
        place("HomeButton", "Home_pak_A%d" % n, f, f, 10, 10)
