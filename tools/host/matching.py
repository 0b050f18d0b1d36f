"""The matching game ("Scene 15"): the game clip with its board of targets,
counters and win clip, the level chooser and the home control.
The art comes from tools/make_match_art.py."""
from hostlib import *

COLOURS = ["white", "red", "green", "yellow", "orange", "blue", "black", "grey", "brown",
           "pink", "purple"]

# The board's four staggered rows; the two targets of a colour never touch.
ROWS = [["a1", "aa4", "a7", "aa10", "a3", "aa6"],
        ["aa2", "a5", "aa8", "a11", "aa1"],
        ["a9", "aa3", "a6", "a2", "aa5", "aa7"],
        ["a4", "aa9", "aa11", "a10", "a8"]]

BOARD_FRAMES = 36  # the targets bob once per board loop
GAME_FRAMES = 193  # 1 waiting, 2..192 the loop (first pass from 66), 193 "end1"
BOARD_X, BOARD_Y = 80, 78


def clip(cls, frames, instances, **extra):
    sym = {"class": cls, "kind": "clip", "frames": frames,
           "layers": [{"instances": [i]} for i in instances]}
    sym.update(extra)
    symbols.append(sym)
    return cls


def targets():
    """The balloon (first target) and star (second target) of every colour."""
    for name in COLOURS:
        cap = name.capitalize()
        shape("MatchBalloon%sArt" % cap, "match_balloon_%s.svg" % name)
        shape("MatchStar%sArt" % cap, "match_star_%s.svg" % name)
        clip("MatchBalloon%s" % cap, 1, [{"symbol": "MatchBalloon%sArt" % cap}])
        clip("MatchStar%s" % cap, 1, [{"symbol": "MatchStar%sArt" % cap}])


def board():
    shape("MatchBoardArt", "match_board.svg")
    insts = [{"symbol": "MatchBoardArt", "x": 0, "y": 0}]
    n = 0
    for r, row in enumerate(ROWS):
        cy = 48 + r * 68
        for c, tname in enumerate(row):
            cx = (70 if len(row) == 6 else 120) + c * 100
            k = int(tname.lstrip("a"))
            cap = COLOURS[k - 1].capitalize()
            if tname.startswith("aa"):
                sym, w, h = "MatchStar%s" % cap, 62, 62
            else:
                sym, w, h = "MatchBalloon%s" % cap, 52, 74
            x, y = cx - w / 2, cy - h / 2 + (4 if sym.startswith("MatchBalloon") else 0)
            bob = -4 if n % 2 == 0 else 4
            insts.append({"symbol": sym, "name": tname, "x": x, "y": y, "tween": True,
                          "keys": [{"frame": BOARD_FRAMES // 2, "x": x, "y": y + bob,
                                    "tween": True},
                                   {"frame": BOARD_FRAMES, "x": x, "y": y}]})
            n += 1
    return clip("Symbol60_3158", BOARD_FRAMES, insts)


def counters():
    """Counter frames: 1 the colour is complete (a tick), 2 one to find, 3 two."""
    shape("MatchTick", "match_tick.svg")
    text("MatchCountOne", 28, 26, "1", 19, color="#333333")
    text("MatchCountTwo", 28, 26, "2", 19, color="#333333")
    for name in COLOURS:
        cap = name.capitalize()
        shape("MatchCounter%sArt" % cap, "match_counter_%s.svg" % name)
        clip("MatchCounter%s" % cap, 3, [
            {"symbol": "MatchCounter%sArt" % cap, "x": 0, "y": 0},
            {"symbol": "MatchTick", "from": 1, "to": 1, "x": 30, "y": 30},
            {"symbol": "MatchCountOne", "from": 2, "to": 2, "x": 30, "y": 32},
            {"symbol": "MatchCountTwo", "from": 3, "to": 3, "x": 30, "y": 32}],
            base="MatchCounter")


def win_clip():
    shape("MatchWinRaysArt", "match_win_rays.svg")
    shape("MatchWinStarArt", "match_win_star.svg")
    # Centred wrappers, so the rays turn and the star swells about their middle.
    clip("MatchWinRays", 1, [{"symbol": "MatchWinRaysArt", "x": -170, "y": -150}])
    clip("MatchWinStar", 1, [{"symbol": "MatchWinStarArt", "x": -110, "y": -105}])
    return clip("MatchGoodJob", 24, [
        {"symbol": "MatchWinRays", "x": 170, "y": 150, "rotation": 0, "tween": True,
         "keys": [{"frame": 24, "x": 170, "y": 150, "rotation": 28.75}]},
        {"symbol": "MatchWinStar", "x": 170, "y": 150, "tween": True,
         "keys": [{"frame": 12, "x": 170, "y": 150, "scale": 1.1, "tween": True},
                  {"frame": 24, "x": 170, "y": 150, "scale": 1.01}]}])


def game_clip():
    targets()
    board()
    counters()
    win_clip()
    button("MatchStartButton", "match_start.svg")
    shape("MatchHintArt", "match_hint.svg")
    clip("MatchHint", 16, [{"symbol": "MatchHintArt", "x": 0, "y": 0, "tween": True,
                            "keys": [{"frame": 8, "x": 10, "y": 0, "tween": True},
                                     {"frame": 16, "x": 0, "y": 0}]}])
    shape("MatchCloud", "match_cloud.svg")
    last = GAME_FRAMES - 1
    bx, by = BOARD_X, BOARD_Y
    insts = [
        {"symbol": "MatchCloud", "x": 90, "y": 10,
         "keys": [{"frame": 2, "x": 90, "y": 10, "tween": True},
                  {"frame": last, "x": 240, "y": 14}]},
        {"symbol": "MatchCloud", "x": 620, "y": 16,
         "keys": [{"frame": 2, "x": 620, "y": 16, "tween": True},
                  {"frame": last, "x": 460, "y": 10}]},
        # The board sways through the loop; at "end1" it steps aside, small,
        # to make room for the win clip, and keeps its targets as they are.
        {"symbol": "Symbol60_3158", "name": "TrackMove1", "x": bx, "y": by,
         "keys": [{"frame": 2, "x": bx, "y": by, "tween": True},
                  {"frame": 50, "x": bx - 20, "y": by, "tween": True},
                  {"frame": 98, "x": bx, "y": by, "tween": True},
                  {"frame": 146, "x": bx + 20, "y": by, "tween": True},
                  {"frame": last, "x": bx, "y": by},
                  {"frame": GAME_FRAMES, "x": 440, "y": 150, "scale": 0.52}]},
    ]
    for k in range(1, 12):
        insts.append({"symbol": "MatchCounter%s" % COLOURS[k - 1].capitalize(),
                      "name": "b%d" % k, "x": 400 + (k - 6) * 66 - 30, "y": 400})
    insts += [
        {"symbol": "MatchStartButton", "name": "btnScramble", "x": 362, "y": 2},
        {"symbol": "MatchHint", "from": 1, "to": 1, "x": 446, "y": 20},
        {"symbol": "MatchHint", "from": GAME_FRAMES, "to": GAME_FRAMES, "x": 446, "y": 20},
        {"symbol": "MatchGoodJob", "name": "GoodJop", "x": 40, "y": 80},
    ]
    return clip("SymboTaviGameX_3129", GAME_FRAMES, insts, labels={"end1": GAME_FRAMES})


def level_chooser():
    shape("MatchEasyArt", "match_easy.svg")
    shape("MatchDifficultArt", "match_difficult.svg")
    text("MatchEasyWord", 112, 26, "Easy", 17)
    text("MatchDifficultWord", 112, 26, "Difficult", 17)
    clip("MatchEasyButton", 1, [{"symbol": "MatchEasyArt"},
                                {"symbol": "MatchEasyWord", "x": 0, "y": 28}])
    clip("MatchDifficultButton", 1, [{"symbol": "MatchDifficultArt"},
                                     {"symbol": "MatchDifficultWord", "x": 0, "y": 28}])
    return clip("Symbol95_3178", 1, [
        {"symbol": "MatchEasyButton", "name": "EasyButton", "x": 0, "y": 0},
        {"symbol": "MatchDifficultButton", "name": "DefecaltButton", "x": 118, "y": 0}])


def build():
    # --- Matching game ("Scene 15" frame 1) ----------------------------------
    F = gf("Scene 15", 1)
    shape("MatchBackground", "match_bg.svg")
    game_clip()
    level_chooser()
    button("MatchHomeButton", "home.svg")
    place("MatchBackground", None, F, F, 0, 0)
    place("SymboTaviGameX_3129", "GameMovie", F, F, 0, 0)
    place("Symbol95_3178", None, F, F, 560, 8)
    place("MatchHomeButton", "ButtonHomeeA", F, F, 10, 8)
