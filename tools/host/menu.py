"""The menu screen and its wait panel."""
from hostlib import *


def build():
    # --- Menu screen ("Scene 1" frame 2) -------------------------------------
    MENU = gl("Scene 1", "EXitPanel")
    shape("MenuBackground", "menu_bg.svg")
    place("MenuBackground", None, MENU, MENU, 0, 0)

    lesson_buttons = ["button_1", "button_4", "button_6", "button_7", "button_8", "button_9",
                      "button_10", "button_11", "button_12", "button_13", "button_14"]
    for i, name in enumerate(lesson_buttons):
        cls = button("LessonButton%02d" % (i + 1), "lesson%02d.svg" % (i + 1))
        if i < 6:
            x, y = 115 + i * 100, 88
        else:
            x, y = 165 + (i - 6) * 100, 170
        place(cls, name, MENU, MENU, x, y)

    button("PaintButton", "paint.svg")
    clip_button("SongButton", "song.svg")
    clip_button("GamesButton", "games.svg")
    clip_button("MatchingButton", "matching.svg")
    place("PaintButton", "paint_Button", MENU, MENU, 150, 258, 0.8)
    place("SongButton", "button_songA", MENU, MENU, 260, 258, 0.8)
    place("GamesButton", "button_play", MENU, MENU, 370, 258, 0.8)
    place("MatchingButton", "button_playTavi", MENU, MENU, 480, 258, 0.8)
    for n in range(1, 5):
        button("SlotButton%d" % n, "slot%d.svg" % n)
        place("SlotButton%d" % n, "pak_A%d" % n, MENU, MENU, 150 + (n - 1) * 110, 345, 0.75)

    clip_button("OurAppsButton", "store.svg")
    place("OurAppsButton", "ourApps1", MENU, MENU, 14, 150, 0.8)
    for n, name in enumerate(["button_16", "button_162", "button_1632", "button_162Shape"], start=1):
        clip_button("SiblingApp%d" % n, "sibling%d.svg" % n)
        x, y = (14, 150 + n * 80) if n <= 2 else (722, 150 + (n - 3) * 80)
        place("SiblingApp%d" % n, name, MENU, MENU, x, y)

    button("AboutButton", "about.svg")
    button("CloseButton", "close.svg")
    button("HomeButton", "home.svg")
    button("NextButton", "next.svg")
    place("HomeButton", "Home_Button", MENU, MENU, 10, 10)
    place("AboutButton", "qor_Button1", MENU, MENU, 650, 10)
    place("CloseButton", "button_x", MENU, MENU, 726, 10)
    place("NextButton", "next_Button", MENU, MENU, 726, 330)



def place_wait_panel():
    """The wait panel, `waitPanelS`. It stands on every frame of the timeline,
    so no way back to the menu makes it anew: it runs by itself only once, at
    start-up, and otherwise only when the board's home control starts it. No
    script on frame 1; frames 2, 18 and 48 carry scripts; it rests on
    "EXitPanelWait" when no interstitial is ready. Its cover holds touches off
    the menu while an advert is on its way, and is gone by the frame where the
    panel stops. Placed after the menu's hint, so the cover lies over it."""
    shape("WaitCover", "wait_cover.svg")
    symbols.append({"class": "WaitPanelButton", "kind": "button", "up": "WaitCover"})
    symbols.append({"class": "SymbolWitePcopy2_121", "kind": "clip", "frames": 50,
                    "labels": {"EXitPanelWait": 50},
                    "layers": [{"instances": [{"symbol": "WaitPanelButton", "name": "a",
                                               "from": 3, "to": 47, "x": 0, "y": 0}]}]})
    place("SymbolWitePcopy2_121", "waitPanelS", 1, TOTAL, 0, 0)
