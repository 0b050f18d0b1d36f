#!/usr/bin/env python3
"""Writes assets/host/host.json: the host timeline, its scenes and the symbols of its screens.

The timeline layout is fixed by the code (frame numbers and labels are the
contract between HostMain and its artwork); this script keeps the long
timeline readable. Run it after changing the layout: python3 tools/make_host_library.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "host", "host.json")

# (scene name, frames, labels as scene frames)
SCENES = [
    ("Start", 1, {}),
    ("Scene 1", 1280, {"Main": 1, "EXitPanel": 2, "about11": 4,
                       "pak_A1": 10, "pak_A2": 13, "pak_A3": 16, "pak_A4": 19}),
    ("Scene 2", 541, {"ende": 538}),
    ("Scene 3", 466, {"ende3": 449}),
    ("Scene 4", 668, {"ende4": 658}),
    ("Scene 5", 474, {"ende5": 463}),
    ("Scene 6", 562, {"ende6": 552}),
    ("Scene 7", 759, {"ende7": 750}),
    ("Scene 8", 411, {"ende8": 400}),
    ("Scene 9", 559, {"ende9": 552}),
    ("Scene 10", 781, {"ende10": 770}),
    ("Scene 11", 507, {"ende11": 493}),
    ("Scene 12", 835, {"ende12": 827}),
    ("Scene 19", 2347, {}),
    ("Scene games", 13, {}),
    ("Scene 15", 1, {}),
]

first = {}
g = 1
for name, count, _ in SCENES:
    first[name] = g
    g += count
TOTAL = g - 1


def gf(scene, frame):
    return first[scene] + frame - 1


symbols = []


def shape(cls, svg):
    symbols.append({"class": cls, "kind": "shape", "svg": "art/" + svg})
    return cls


def button(cls, svg):
    look = shape(cls + "_look", svg)
    symbols.append({"class": cls, "kind": "button", "up": look})
    return cls


def clip_button(cls, svg):
    """A clip used as a control (the artwork's movie-clip buttons)."""
    look = shape(cls + "_look", svg)
    symbols.append({"class": cls, "kind": "clip", "frames": 1,
                    "layers": [{"instances": [{"symbol": look}]}]})
    return cls


def text(cls, w, h, txt, size, color="#ffffff", bold=True, align="center"):
    symbols.append({"class": cls, "kind": "text", "width": w, "height": h, "text": txt,
                    "size": size, "color": color, "bold": bold, "align": align})
    return cls


layers = []


def place(symbol, name, frm, to, x, y, scale=None, layer=None):
    inst = {"symbol": symbol, "from": frm, "to": to, "x": x, "y": y}
    if name:
        inst["name"] = name
    if scale is not None:
        inst["scale"] = scale
    layers.append([inst])


# --- Menu screen ("Scene 1" frame 2) -------------------------------------
MENU = gf("Scene 1", 2)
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

# The wait panel: no script on frame 1; frames 2, 18 and 48 carry scripts; it
# rests on "EXitPanelWait" when no interstitial is ready.
shape("WaitCover", "wait_cover.svg")
symbols.append({"class": "WaitPanelButton", "kind": "button", "up": "WaitCover"})
symbols.append({"class": "SymbolWitePcopy2_121", "kind": "clip", "frames": 50,
                "labels": {"EXitPanelWait": 50},
                "layers": [{"instances": [{"symbol": "WaitPanelButton", "name": "a",
                                           "from": 3, "to": 48, "x": 0, "y": 0}]}]})

# The exit panel, hidden until opened; its hand and boy play when it opens.
shape("ExitPanelArt", "exit_panel.svg")
shape("ExitHandArt", "exit_hand.svg")
shape("ExitBoyArt", "exit_boy.svg")
symbols.append({"class": "ExitHand", "kind": "clip", "frames": 24, "layers": [{"instances": [
    {"symbol": "ExitHandArt", "from": 1, "to": 24, "x": 0, "y": 0, "tween": True,
     "keys": [{"frame": 12, "y": -12, "tween": True}, {"frame": 24, "y": 0}]}]}]})
symbols.append({"class": "ExitBoy", "kind": "clip", "frames": 24, "layers": [{"instances": [
    {"symbol": "ExitBoyArt", "from": 1, "to": 24, "x": 0, "y": 0, "tween": True,
     "keys": [{"frame": 12, "rotation": 6, "tween": True}, {"frame": 24, "rotation": 0}]}]}]})
symbols.append({"class": "ExitPanel", "kind": "clip", "frames": 1, "layers": [{"instances": [
    {"symbol": "ExitPanelArt", "x": 0, "y": 0},
    {"symbol": "ExitHand", "name": "playHand", "x": 500, "y": 250},
    {"symbol": "ExitBoy", "name": "boyMovie", "x": 180, "y": 180}]}]})
place("ExitPanel", "ExitClipe", MENU, MENU, 0, 0)
layers[-1][0]["visible"] = False
place("SymbolWitePcopy2_121", "waitPanelS", MENU, MENU, 0, 0)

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

# --- Slot screens: the home control lies at the top-left, beneath the
# modules' exit controls.
for n, frame in [(1, 10), (2, 13), (3, 16), (4, 19)]:
    f = gf("Scene 1", frame)
    place("MenuBackground", None, f, f, 0, 0)
    place("HomeButton", "Home_pak_A%d" % n, f, f, 10, 10)

# --- Lesson, song, games and matching scenes: a way home on every frame.
for name, count, _ in SCENES[2:]:
    place("HomeButton", "Home_Button", first[name], first[name] + count - 1, 10, 10)
    if name.startswith("Scene ") and name[6:].isdigit() and 2 <= int(name[6:]) <= 12:
        place("NextButton", "next_Button", first[name], first[name] + count - 1, 726, 10)

symbols.append({
    "class": "HostMain", "kind": "clip",
    "scenes": [{"name": n, "frames": c, "labels": l} for n, c, l in SCENES],
    "layers": [{"instances": l} for l in layers],
})

with open(OUT, "w") as f:
    json.dump({"symbols": symbols}, f, indent=1)
    f.write("\n")
print("wrote", os.path.relpath(OUT), "with", TOTAL, "frames")
