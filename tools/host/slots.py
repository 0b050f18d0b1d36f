"""The four slot screens."""
from hostlib import *


def build():
    # --- Slot screens: the home control lies at the top-left, beneath the
    # modules' exit controls.
    for n in range(1, 5):
        f = gl("Scene 1", "pak_A%d" % n)
        place("MenuBackground", None, f, f, 0, 0)
        place("HomeButton", "Home_pak_A%d" % n, f, f, 10, 10)
