"""The eleven colour lessons ("Scene 2" to "Scene 12"), their board clips and
the colours song ("Scene 19").

A lesson: an intro (a splash of the colour, its name shown and spoken) that
stops on its intro stop with the story control; the story (three things of
the colour, each spoken, and in six lessons a board clip) from frame 42; the
ending (a star and the word spoken again) from the ending label to the last
stop. Frame numbers below are scene frames unless they pass through gf().
"""
import math

from hostlib import *
from lesson_art import COLOURS, THINGS

# scene, intro stop, jump frame, last stop, board clip (class, end frame) or None
LESSONS = [
    ("Scene 2", 41, 537, 541, ("green_207", 378)),
    ("Scene 3", 41, 448, 466, None),
    ("Scene 4", 40, 657, 668, ("black_389", 378)),
    ("Scene 5", 40, 462, 474, None),
    ("Scene 6", 40, 551, 562, None),
    ("Scene 7", 40, 749, 757, ("black_666", 378)),
    ("Scene 8", 40, 399, 411, None),
    ("Scene 9", 41, 551, 559, ("blackcopy_841", 378)),
    ("Scene 10", 41, 769, 781, None),
    ("Scene 11", 40, 492, 507, ("blackcopy2_1069", 378)),
    ("Scene 12", 40, 826, 835, ("blackcopy7_2067", 358)),
]
STORY_CONTROLS = ["Story_Button1"] + ["Story_Button%d" % n for n in range(3, 13)]
STORY = 42  # every story starts here
# The word on the splash: white where it reads, dark on the pale colours.
WORD_INK = {"yellow": "#7a5200", "white": "#4a6fa5"}


def centred(cls, svg, w, h):
    """A clip holding the picture with its centre on the clip's origin, so
    that scale and rotation tweens turn about the middle."""
    look = shape(cls + "_art", svg)
    symbols.append({"class": cls, "kind": "clip", "frames": 1,
                    "layers": [{"instances": [{"symbol": look, "x": -w / 2, "y": -h / 2}]}]})
    return cls


def centred_text(cls, w, h, txt, size, color):
    inner = text(cls + "_text", w, h, txt, size, color)
    symbols.append({"class": cls, "kind": "clip", "frames": 1,
                    "layers": [{"instances": [{"symbol": inner, "x": -w / 2, "y": -h / 2}]}]})
    return cls


def instance(symbol, name, frm, to, keys):
    """An instance on [frm, to] whose first key is its own placement; every
    key carries on from the one before (as the loader reads them)."""
    inst = {"symbol": symbol, "from": frm, "to": to}
    if name:
        inst["name"] = name
    inst.update(keys[0])
    inst.pop("frame", None)
    if len(keys) > 1:
        inst["keys"] = keys[1:]
    return inst


def put(symbol, name, frm, to, keys, into=None):
    inst = instance(symbol, name, frm, to, keys)
    (layers if into is None else into).append([inst])


def k(frame, **fields):
    fields["frame"] = frame
    return fields


def sound(frame, name):
    sounds.setdefault(str(frame), []).append(name)


# --- The board clips ------------------------------------------------------

def board_clip(cls, end, colour):
    """A board where the crayon `p6` draws the dots `o` and `o4`; the sticker
    `button_2` comes last."""
    kind = "green" if cls.startswith("green") else "black"
    rows = []
    rows.append([{"symbol": "LessonBoard_" + kind, "from": 1, "to": end, "x": 0, "y": 0}])
    rows.append([instance("LessonDot_" + colour, "o", 40, end,
                          [k(40, x=-80, y=-20, scale=0, tween=True, ease=1), k(54, scale=1)])])
    rows.append([instance("LessonDot_" + colour, "o4", 150, end,
                          [k(150, x=80, y=-20, scale=0, tween=True, ease=1), k(164, scale=1)])])
    rows.append([instance("LessonButton2", "button_2", end - 60, end,
                          [k(end - 60, x=124, y=-96, alpha=0, tween=True), k(end - 48, alpha=1)])])
    path = [(1, -150, -60, 35), (40, -80, -30, 20), (100, -20, 40, -10), (150, 80, -30, 20),
            (220, 130, 50, 0), (300, 0, -60, -20), (end, 150, 70, 25)]
    keys = [k(f, x=x, y=y, rotation=r, scale=0.45, tween=f != end, ease=-0.5) for f, x, y, r in path]
    rows.append([instance("LessonCrayon_" + colour, "p6", 1, end, keys)])
    symbols.append({"class": cls, "kind": "clip", "frames": end,
                    "layers": [{"instances": r} for r in rows]})


# --- The 3D flights of "Scene 6" --------------------------------------------

def flight(first_frame, last_frame, start, end, spin, fade_out):
    """Per-frame placements: from `start` to `end` ((x, y, z) each), turning
    `spin` degrees about the vertical axis and fading in over the first third;
    with fade_out the last quarter fades away again."""
    keys = []
    n = last_frame - first_frame
    for i in range(n + 1):
        t = i / n
        e = 1 - (1 - t) ** 2
        x = start[0] + (end[0] - start[0]) * e
        y = start[1] + (end[1] - start[1]) * e - 70 * math.sin(math.pi * t)
        z = start[2] + (end[2] - start[2]) * e
        alpha = min(1.0, 0.05 + t * 3)
        if fade_out and t > 0.75:
            alpha = max(0.0, (1 - t) * 4)
        keys.append(k(first_frame + i, x=round(x, 1), y=round(y, 1), z=round(z, 1),
                      rotationX=round(12 * math.sin(2 * math.pi * t), 2),
                      rotationY=round(spin * (1 - e), 2), alpha=round(alpha, 3)))
    return keys


# --- A lesson ---------------------------------------------------------------

def lesson(i, scene, stop, jump, last, board):
    colour = COLOURS[i][0]
    name, frames, labels = SCENES[i + 2]
    ending = list(labels.values())[0]
    assert name == scene and jump < ending <= last <= frames

    def g(f):
        return gf(scene, f)

    put("LessonBackground_" + colour, None, g(1), g(frames), [k(g(1), x=0, y=0)])

    # Intro: the splash bursts open, crayons slide in, the word pops up.
    put("LessonSplash_" + colour, None, g(1), g(stop),
        [k(g(1), x=400, y=200, scale=0.05, tween=True, ease=0.8), k(g(12), scale=1.12, tween=True),
         k(g(18), scale=1)])
    put("LessonCrayon_" + colour, None, g(4), g(stop),
        [k(g(4), x=-60, y=270, rotation=-40, tween=True, ease=1), k(g(20), x=130, rotation=-14)])
    put("LessonCrayon_" + colour, None, g(8), g(stop),
        [k(g(8), x=860, y=270, rotation=40, tween=True, ease=1), k(g(24), x=670, rotation=14)])
    put("LessonWord_" + colour, None, g(10), g(stop),
        [k(g(10), x=400, y=200, scale=0.2, alpha=0, tween=True, ease=1), k(g(20), scale=1, alpha=1)])
    sound(g(2), "lesson_%s_intro" % colour)

    # Story: the board clip or the word on a plate at the top.
    if board:
        put(board[0], None, g(STORY), g(last),
            [k(g(STORY), x=400, y=-140, scale=0.9, tween=True, ease=1), k(g(STORY + 14), y=128)])
    else:
        plate = "LessonPlateDark" if colour == "white" else "LessonPlate"
        for sym in (plate, "LessonTitle_" + colour):
            put(sym, None, g(STORY), g(last),
                [k(g(STORY), x=400, y=120, scale=0, tween=True, ease=1), k(g(STORY + 12), scale=1.1,
                                                                         tween=True),
                 k(g(STORY + 16), scale=1)])

    # Three things, one after another, each with its spoken name. Lesson 1
    # stops all sounds on its story's first frame, so the first one starts
    # after it.
    gap = min(110, (jump - 48 - 60) // 3)
    spots = [(140, 340), (400, 340), (650, 340)]
    enters = [(-120, 340), (400, 620), (920, 340)]
    for n, (thing, _) in enumerate(THINGS[colour]):
        at = 48 + n * gap
        sym = "LessonThing_%s_%s" % (thing, colour)
        (x, y), (ex, ey) = spots[n], enters[n]
        keys = [k(g(at), x=ex, y=ey, scale=0.4, rotation=0, tween=True, ease=1),
                k(g(at + 16), x=x, y=y, scale=1.1, tween=True), k(g(at + 22), scale=1),
                k(g(at + 40), rotation=-8, tween=True), k(g(at + 52), rotation=8, tween=True),
                k(g(at + 64), rotation=0)]
        name = None
        if scene == "Scene 6" and n > 0:
            name = "__id%d_" % (n - 1)
            keys += perspective_keys(g, n - 1)
        else:
            keys += [k(g(ending), tween=True), k(g(ending + 3), scale=0.8, y=y - 40)]
        put(sym, name, g(at), g(last), keys)
        sound(g(at), "lesson_%s_%d" % (colour, n + 1))

    # Ending: a star, and the word once more.
    sx, sy, size = (400, 140, 1) if board else (630, 120, 0.8)
    put("LessonStar", None, g(ending), g(last),
        [k(g(ending), x=sx, y=sy, scale=0.2, rotation=-30, tween=True, ease=1),
         k(g(ending + 3), scale=size, rotation=0)])
    sound(g(ending), "lesson_%s_end" % colour)

    # The story control: big on the intro (and already there on frame 1,
    # where lesson 1 rests when lesson 11's next control leads to it), small
    # in a corner through the story, big again on the ending to offer the
    # story once more.
    put("LessonStory", STORY_CONTROLS[i], g(1), g(last),
        [k(g(1), x=400, y=415, scale=0.7, tween=True, ease=1), k(g(14), scale=1.15, tween=True),
         k(g(20), scale=1), k(g(STORY), x=752, y=432, scale=0.55), k(g(ending), tween=True),
         k(g(ending + 3), x=400, y=415, scale=1)])

    place("HomeButton", "Home_Button", g(1), g(frames), 10, 10)
    place("NextButton", "next_Button", g(1), g(frames), 726, 10)


def perspective_keys(g, which):
    """`__id0_` (the orange) flies at the viewer and fades out, then stands
    tilted; `__id1_` (the pumpkin) flies in and stands turned."""
    if which == 0:
        keys = flight(g(395), g(454), (160, 300, 900), (420, 260, -180), 360, True)
        return keys + [k(g(455), x=400, y=300, z=0, rotationX=18, rotationY=28, rotationZ=0,
                         alpha=1)]
    keys = flight(g(455), g(500), (900, 120, 1200), (650, 300, 0), -540, False)
    return keys + [k(g(501), x=650, y=300, z=0, rotationX=-10, rotationY=-24, alpha=1)]


# --- The song ---------------------------------------------------------------

SONG_FIRST_LINE = 50  # scene frame of the first colour line
SONG_LINE = 96        # frames a colour line lasts (4 s)
SONG_AGAIN = 1154     # second time through (the song lasts 48 s)


def song():
    scene = "Scene 19"

    def g(f):
        return gf(scene, f)

    end = 2347
    shape("LessonSongStage", "lesson_song_stage.svg")
    place("LessonSongStage", None, g(1), g(end), 0, 0)

    # A soft spot over the crayon whose colour is being sung.
    xs = [70 + n * 66 for n in range(11)]
    keys = [k(g(2), x=400, y=300, alpha=0)]
    for base in (2, SONG_AGAIN):
        for n, x in enumerate(xs):
            f = base + SONG_FIRST_LINE - 2 + n * SONG_LINE
            keys.append(k(g(f - 6), tween=True))
            keys.append(k(g(f), x=x, y=300, alpha=1))
        keys.append(k(g(base + SONG_FIRST_LINE - 2 + 11 * SONG_LINE), tween=True))
        keys.append(k(g(base + SONG_FIRST_LINE + 4 + 11 * SONG_LINE), x=400, alpha=0))
    put("LessonSpot", None, g(2), g(end), keys)

    for n, (colour, _, _) in enumerate(COLOURS):
        cls = "SongDancer_" + colour
        half = 10 + (n % 3) * 2
        symbols.append({"class": cls, "kind": "clip", "frames": 2 * half, "layers": [{"instances": [
            instance("LessonDancer_" + colour, None, 1, 2 * half,
                     [k(1, x=0, y=0, rotation=-10, tween=True, ease=0.6),
                      k(half, y=-26, rotation=10, tween=True, ease=-0.6),
                      k(2 * half, y=0, rotation=-10)])]}]})
        y = 330 if n % 2 == 0 else 350
        put(cls, None, g(2), g(end), [k(g(2), x=xs[n], y=y + 200, scale=0.8, tween=True, ease=1),
                                      k(g(2 + 12 + n * 3), y=y)])

    symbols.append({"class": "SongNotes", "kind": "clip", "frames": 48, "layers": [{"instances": [
        instance("LessonNote", None, 1, 48,
                 [k(1, x=0, y=40, alpha=0, rotation=-15, tween=True), k(12, alpha=1, tween=True),
                  k(36, x=20, y=-80, rotation=15, tween=True), k(48, x=24, y=-110, alpha=0)])]}, {
        "instances": [instance("LessonNote", None, 1, 48,
                               [k(1, x=60, y=-60, alpha=1, rotation=10, tween=True),
                                k(24, x=70, y=-130, alpha=0), k(25, x=50, y=60, alpha=0,
                                                                 tween=True),
                                k(36, alpha=1, tween=True), k(48, x=60, y=-60, alpha=1)])]}]})
    put("SongNotes", None, g(2), g(end), [k(g(2), x=190, y=170)])
    put("SongNotes", None, g(2), g(end), [k(g(2), x=560, y=150)])
    put("SongTitle", None, g(2), g(end),
        [k(g(2), x=400, y=100, scale=0.2, alpha=0, tween=True, ease=1), k(g(20), scale=1, alpha=1)])
    sound(g(2), "song_colours")
    sound(g(SONG_AGAIN), "song_colours")
    place("HomeButton", "Home_Button", g(1), g(end), 10, 10)


def build():
    # --- Lessons and song (shared pieces first) -----------------------------
    centred("LessonStory", "lesson_story.svg", 96, 96)
    centred("LessonStar", "lesson_star.svg", 160, 160)
    centred("LessonPlate", "lesson_plate.svg", 320, 100)
    centred("LessonPlateDark", "lesson_plate_dark.svg", 320, 100)
    centred("LessonBoard_black", "lesson_board_black.svg", 360, 220)
    centred("LessonBoard_green", "lesson_board_green.svg", 360, 220)
    centred("LessonNote", "lesson_note.svg", 64, 72)
    button("LessonButton2", "lesson_sticker.svg")
    shape("LessonSpot_art", "lesson_spot.svg")
    symbols.append({"class": "LessonSpot", "kind": "clip", "frames": 1,
                    "layers": [{"instances": [{"symbol": "LessonSpot_art", "x": -60, "y": -150}]}]})
    centred_text("SongTitle", 500, 70, "Sing the colours!", 44, "#fff3a0")
    made = set()
    for name, main, _ in COLOURS:
        shape("LessonBackground_" + name, "lesson_bg_%s.svg" % name)
        centred("LessonSplash_" + name, "lesson_splash_%s.svg" % name, 300, 300)
        centred("LessonCrayon_" + name, "lesson_crayon_%s.svg" % name, 60, 170)
        centred("LessonDancer_" + name, "lesson_dancer_%s.svg" % name, 60, 170)
        centred("LessonDot_" + name, "lesson_dot_%s.svg" % name, 80, 80)
        word = name.capitalize()
        # The word's box is the splash's inner width, so every name stays on it.
        centred_text("LessonWord_" + name, 220, 80, word, 52, WORD_INK.get(name, "#ffffff"))
        centred_text("LessonTitle_" + name, 300, 80, word, 60, main if name != "white" else "#ffffff")
        for thing, _ in THINGS[name]:
            cls = "LessonThing_%s_%s" % (thing, name)
            if cls not in made:
                made.add(cls)
                centred(cls, "lesson_%s_%s.svg" % (thing, name), 160, 160)
    for i, (scene, stop, jump, last, board) in enumerate(LESSONS):
        if board:
            board_clip(board[0], board[1], COLOURS[i][0])
        lesson(i, scene, stop, jump, last, board)
    song()
