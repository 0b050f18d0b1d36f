"""The games scene: the games menu (frame 1) and the colour quiz (items 1 to
11 on frames 2 to 12; frame 13 only stops).

Frame numbers of the artwork's clips below are also known to host/GamesQuiz.h;
change them together.
"""
from hostlib import *

SCENE = "Scene games"
INK = "#4a1780"

# The quiz's items in order: the colour asked for, the two wrong colours, and
# the slots (0 left .. 2 right) of the right answer and of the two wrong ones.
ITEMS = [
    ("red", "blue", "yellow", (0, 1, 2)),
    ("blue", "green", "red", (2, 0, 1)),
    ("yellow", "purple", "blue", (1, 2, 0)),
    ("green", "orange", "pink", (0, 2, 1)),
    ("orange", "blue", "green", (2, 1, 0)),
    ("purple", "yellow", "orange", (1, 0, 2)),
    ("pink", "green", "brown", (2, 0, 1)),
    ("brown", "pink", "blue", (0, 1, 2)),
    ("black", "white", "yellow", (1, 2, 0)),
    ("white", "black", "red", (2, 1, 0)),
    ("grey", "orange", "purple", (0, 2, 1)),
]
COLOURS = {
    "red": "#e53935", "blue": "#1e88e5", "yellow": "#fdd835", "green": "#43a047",
    "orange": "#fb8c00", "purple": "#8e24aa", "pink": "#f06292", "brown": "#8d5a3b",
    "black": "#262626", "white": "#ffffff", "grey": "#9e9e9e",
}
SLOT_X = (190, 335, 480)
SLOT_Y = 212


def multiply(colour):
    """The colour transform that paints the quiz's light-grey art (#f0f0f0) in
    `colour` while its white eyes and glints stay white and its dark outlines
    dark; a full tint would flatten the crayon's face."""
    out = []
    for i in (1, 3, 5):
        c = int(colour[i:i + 2], 16)
        out.append(max(1.0, (255 - c) / 15))
    offsets = [int(colour[i:i + 2], 16) - 240 * m for i, m in zip((1, 3, 5), out)]
    return [round(v, 4) for v in out] + [1] + [round(v, 2) for v in offsets] + [0]


def clip(cls, frames, instances, labels=None, sounds=None, base=None):
    sym = {"class": cls, "kind": "clip", "frames": frames,
           "layers": [{"instances": [i]} for i in instances]}
    if labels:
        sym["labels"] = labels
    if sounds:
        sym["sounds"] = sounds
    if base:
        sym["base"] = base
    symbols.append(sym)
    return cls


def pop_keys(first, last, size, big=1.15):
    """Keyframes that pop art of size `size` in from its centre, overshoot, settle."""
    half = size / 2

    def at(frame, s):
        return {"frame": frame, "scale": s, "x": half * (1 - s), "y": half * (1 - s),
                "tween": True}
    return [at(first, 0.2), at(first + 6, big), at(first + 10, 1.0), at(last, 1.0)]


def build_menu():
    MENU = gf(SCENE, 1)
    shape("GamesMenuBackground", "games_menu_bg.svg")
    place("GamesMenuBackground", None, MENU, MENU, 0, 0)
    button("GamesQuizButton", "games_colbutton.svg")
    place("GamesQuizButton", "ColButton", MENU, MENU, 290, 96)
    text("GamesQuizLabel", 320, 48, "Colour quiz", 36, color=INK)
    place("GamesQuizLabel", None, MENU, MENU, 240, 326)
    clip_button("SiblingApp5", "games_sibling5.svg")
    place("SiblingApp5", "button_16x", MENU, MENU, 722, 10)
    place("HomeButton", "button_xx", MENU, MENU, 10, 10)

    # The mascot waves and invites; its voice starts on its frame 2, so a
    # wrap-around of the quiz through this frame leaves it silent.
    shape("GamesMascotArt", "games_mascot.svg")
    clip("GamesMascot", 12, [
        {"symbol": "GamesMascotArt", "from": 1, "to": 12, "x": 0, "y": 0, "tween": True,
         "keys": [{"frame": 6, "y": -14, "tween": True}, {"frame": 12, "y": 0}]},
    ], sounds={"2": ["quiz_welcome"]}, base="GamesPrompt")
    place("GamesMascot", None, MENU, MENU, 560, 190)


def build_quiz():
    ITEM1, ITEM11 = gl(SCENE, "AColore"), gf(SCENE, 12)
    shape("GamesQuizBackground", "games_quiz_bg.svg")
    place("GamesQuizBackground", None, ITEM1, ITEM11, 0, 0)

    # The question of each item: its colour as a paint splash and as a word,
    # spoken from the prompt's frame 2 (a pass through frame 2 on the way to
    # item 11 is silent).
    shape("GamesSplash", "games_splash.svg")
    for n, (colour, _, _, _) in enumerate(ITEMS, start=1):
        word = text("GamesWord%02d" % n, 150, 50, colour, 34, color=INK)
        splash = {"symbol": "GamesSplash", "from": 1, "to": 12, "color": multiply(COLOURS[colour])}
        keys = pop_keys(1, 12, 120, 1.1)
        splash.update({k: v for k, v in keys[0].items() if k != "frame"})
        splash["keys"] = keys[1:]
        clip("GamesPrompt%02d" % n, 12, [splash, {"symbol": word, "x": 126, "y": 28}],
             sounds={"2": ["quiz_" + colour]}, base="GamesPrompt")
        frame = gf(SCENE, n + 1)
        place("GamesPrompt%02d" % n, None, frame, frame, 266, 22)

    # The answers: one crayon per button, coloured and moved item by item.
    shape("GamesCrayonArt", "games_crayon.svg")
    symbols.append({"class": "GamesCrayon", "kind": "button", "up": "GamesCrayonArt"})
    for which, name in ((0, "ButtonTrue"), (1, "ButtonFalse1"), (2, "ButtonFalse2")):
        keys = []
        for n, (right, wrong1, wrong2, slots) in enumerate(ITEMS, start=1):
            colour = (right, wrong1, wrong2)[which]
            keys.append({"frame": gf(SCENE, n + 1), "x": SLOT_X[slots[which]], "y": SLOT_Y,
                         "color": multiply(COLOURS[colour])})
        inst = {"symbol": "GamesCrayon", "name": name, "from": ITEM1, "to": ITEM11}
        inst.update({k: v for k, v in keys[0].items() if k != "frame"})
        inst["keys"] = keys[1:]
        layers.append([inst])

    # Marks over the answers; they let taps through to the crayon beneath.
    shape("GamesRightMarkArt", "games_mark_right.svg")
    shape("GamesWrongMarkArt", "games_mark_wrong.svg")
    clip("GamesRightMark", 1, [{"symbol": "GamesRightMarkArt", "x": 0, "y": 0}], base="GamesMark")
    clip("GamesWrongMark", 1, [{"symbol": "GamesWrongMarkArt", "x": 0, "y": 0}], base="GamesMark")
    place("GamesRightMark", "ImageTrue", ITEM1, ITEM11, SLOT_X[0], SLOT_Y, visible=False)
    place("GamesWrongMark", "ImageFalse1", ITEM1, ITEM11, SLOT_X[1], SLOT_Y, visible=False)
    place("GamesWrongMark", "ImageFalse2", ITEM1, ITEM11, SLOT_X[2], SLOT_Y, visible=False)

    # The timer: a green bar that runs out in ten seconds, then a star.
    shape("GamesTimerTrack", "games_timer_track.svg")
    shape("GamesTimerFill", "games_timer_fill.svg")
    shape("GamesStar", "games_star.svg")
    clip("GamesTimer", 241, [
        {"symbol": "GamesTimerTrack", "x": 0, "y": 0},
        {"symbol": "GamesTimerFill", "from": 1, "to": 240, "x": 26, "y": 9, "tween": True,
         "keys": [{"frame": 240, "scaleX": 0.02}]},
        {"symbol": "GamesStar", "from": 241, "to": 241, "x": 264, "y": -2},
    ], labels={"TimerMove1LastFrame": 241})
    place("GamesTimer", "TimerMove1", ITEM1, ITEM11, 250, 170)

    # Three balloons that sway together; each flies off from its flight label
    # and floats back in.
    for n, colour in enumerate(("red", "yellow", "blue"), start=1):
        art = shape("GamesBalloonArt%d" % n, "games_balloon_%s.svg" % colour)
        drift = (-18, 14, -8)[n - 1]
        clip("GamesBalloon%d" % n, 60, [
            {"symbol": art, "from": 1, "to": 40, "x": 0, "y": 0, "keys": [
                {"frame": 2, "x": 0, "y": 0, "tween": True, "ease": -0.5},
                {"frame": 20, "x": drift, "y": -240, "tween": True},
                {"frame": 40, "x": -drift, "y": -520}]},
            {"symbol": art, "from": 41, "to": 60, "x": 29, "y": 63, "scale": 0.1, "tween": True,
             "keys": [{"frame": 56, "x": 0, "y": 0, "scale": 1.0}]},
        ], labels={"ballonGo%d" % n: 2}, base="GamesBalloon")
    clip("GamesBalloonGroup", 48, [
        {"symbol": "GamesBalloon%d" % n, "name": "b%d" % n, "from": 1, "to": 48,
         "x": bx, "y": by, "tween": True,
         "keys": [{"frame": 24, "x": bx, "y": by - 12, "tween": True},
                  {"frame": 48, "x": bx, "y": by}]}
        for n, (bx, by) in enumerate(((0, 30), (46, 0), (92, 40)), start=1)
    ])
    place("GamesBalloonGroup", "BalonMove", ITEM1, ITEM11, 28, 218)

    # The decoration: a pinwheel that spins on its stick.
    shape("GamesPinwheelArt", "games_pinwheel.svg")
    shape("GamesPinwheelStick", "games_pinwheel_stick.svg")
    clip("GamesPinwheelHub", 1, [{"symbol": "GamesPinwheelArt", "x": -70, "y": -70}])
    clip("GamesPinwheel", 24, [
        {"symbol": "GamesPinwheelHub", "from": 1, "to": 24, "x": 0, "y": 0, "rotation": 0,
         "tween": True, "keys": [{"frame": 24, "rotation": 345}]},
    ])
    clip("Symbol2copy18_3042", 243, [
        {"symbol": "GamesPinwheelStick", "x": -8, "y": 0},
        {"symbol": "GamesPinwheel", "name": "c1big", "x": 0, "y": 0},
    ])
    place("Symbol2copy18_3042", None, ITEM1, ITEM11, 700, 236)

    # Feedback: a cheering star for a right answer, a kind cloud for a wrong one.
    shape("GamesRightFeedbackArt", "games_feedback_right.svg")
    shape("GamesWrongFeedbackArt", "games_feedback_wrong.svg")
    for cls, art, sound in (("GamesRightFeedback", "GamesRightFeedbackArt", "quiz_right"),
                            ("GamesWrongFeedback", "GamesWrongFeedbackArt", "quiz_wrong")):
        keys = pop_keys(2, 36, 160)
        first = {"symbol": art, "from": 2, "to": 36}
        first.update({k: v for k, v in keys[0].items() if k != "frame"})
        first["keys"] = keys[1:]
        clip(cls, 36, [first], sounds={"2": [sound]}, base="GamesFeedback")
    place("GamesWrongFeedback", "falseButton", ITEM1, ITEM11, 566, 4)
    place("GamesRightFeedback", "trueButton", ITEM1, ITEM11, 566, 4)

    button("GamesPrevButton", "games_prev.svg")
    button("GamesNextButton", "games_next.svg")
    place("GamesPrevButton", "ButtonPrevious_letter", ITEM1, ITEM11, 12, 398)
    place("GamesNextButton", "ButtonNext_letter", ITEM1, ITEM11, 716, 398)
    place("HomeButton", "ButtonHomee", ITEM1, ITEM11, 10, 10)


def build():
    build_menu()
    build_quiz()
