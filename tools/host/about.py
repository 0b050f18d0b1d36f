"""The about screen."""
from hostlib import *


def build():
    # --- About screen ("Scene 1" frame 4) ------------------------------------
    ABOUT = gf("Scene 1", 4)
    shape("AboutBackground", "about_bg.svg")
    place("AboutBackground", None, ABOUT, ABOUT, 0, 0)
    for cls, svg, name, x, y in [
            ("AboutWww", "about_www.svg", "button_www", 250, 330),
            ("AboutSocial", "about_social.svg", "button_face", 340, 330),
            ("AboutShare", "about_share.svg", "share_btn", 430, 330),
            ("AboutStore", "about_store.svg", "GoogolePlayButton", 160, 330),
            ("AboutStore2", "about_store.svg", "GoogolePlayButton1", 520, 330),
            ("AboutRate", "about_rate.svg", "stars_Button", 610, 330),
            ("AboutNext", "about_next.svg", "next4", 712, 396)]:
        button(cls, svg)
        place(cls, name, ABOUT, ABOUT, x, y)
