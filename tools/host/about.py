"""The about screen."""
from hostlib import *

INK = "#3a2a5a"

# Where the rate control stands; the about screen's star hint spins over it.
RATE = (364, 318)


def build():
    # --- About screen ("Scene 1" frame 4) ------------------------------------
    ABOUT = gl("Scene 1", "about11")
    shape("AboutBackground", "about_bg.svg")
    place("AboutBackground", None, ABOUT, ABOUT, 0, 0)

    # The card: the app's name, its version (written by the screen's script
    # from the build) and what it is.
    text("AboutTitle", 360, 60, "Crayon Box", 44, color="#e8447a")
    text("AboutVersion", 300, 28, "", 18, color="#7a6a9a", bold=False)
    text("AboutLine", 380, 56, "Colours to learn, sing, draw, paint and play with, for young children",
         19, color=INK, bold=False)
    place("AboutTitle", None, ABOUT, ABOUT, 216, 104)
    place("AboutVersion", "versionText", ABOUT, ABOUT, 266, 166)
    place("AboutLine", None, ABOUT, ABOUT, 206, 210)

    # Web page, social page and share lead nowhere: stickers on the card that
    # squeeze under a finger rather than buttons that seem broken.
    for cls, svg, name, x, y in [
            ("AboutWww", "about_www", "button_www", 136, 96),
            ("AboutSocial", "about_social", "button_face", 592, 96),
            ("AboutShare", "about_share", "share_btn", 592, 226)]:
        up = shape(cls + "_look", svg + ".svg")
        down = shape(cls + "_pressed", svg + "_down.svg")
        symbols.append({"class": cls, "kind": "button", "up": up, "down": down})
        place(cls, name, ABOUT, ABOUT, x, y)

    # The maker's other apps on both sides of the rate control.
    button("AboutStore", "about_store.svg")
    button("AboutRate", "about_rate.svg")
    button("AboutNext", "about_next.svg")
    place("AboutStore", "GoogolePlayButton", ABOUT, ABOUT, RATE[0] - 124, RATE[1])
    place("AboutStore", "GoogolePlayButton1", ABOUT, ABOUT, RATE[0] + 124, RATE[1])
    place("AboutRate", "stars_Button", ABOUT, ABOUT, *RATE)
    place("AboutNext", "next4", ABOUT, ABOUT, 712, 396)
