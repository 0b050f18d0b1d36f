#!/usr/bin/env python3
"""Writes assets/coloringbook/pages.json: the coloring pages whose drawings exist and the reward clips.

Each page class is a ColoringPage (base) with a two-frame timeline: frame 1
the Coloring frame, frame 2 the Score frame. Instance names are the contract
with ColoringPage; the picture, the palette and the current-colour swatch
stand on both frames, so a dislike finds them as they were. The reward clip
variants of sets 1 to 6 share one timeline and differ only in class name,
from which SaleClip takes the set menu it returns to.
Run after changing the layout: python3 coloringbook/tools/make_page_library.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "coloringbook", "pages.json")

# The page classes come from the page catalogue, read as the book's generator reads it.
sys.path.insert(0, HERE)
from make_book_library import read_catalogue  # noqa: E402
import svgkit  # noqa: E402  (on the path make_book_library sets)
# The reward clip of each set, 1 to 6.
REWARD_CLIPS = ["Symbol243_242", "Symbol243copy_408", "Symbol243copy2_561", "Symbol24_3_730",
                "Symbol24_3copy_974", "Symbol243copy3_1358"]

# Layout on the 800 x 480 surface. The book draws its exit control at the top
# left and the back control at the bottom left above the page, so the page
# keeps that column free.
PICTURE = (78, 4)           # 600 x 400 at scale 1
PALETTE = (692, 0)          # its frame art is 108 x 480, the hint swatch at its foot
CENTRE = (PICTURE[0] + 300, PICTURE[1] + 200)
ROW_Y = 410                 # the control row under the picture
REWARD_FRAMES = 147
STARS = 25

symbols = []


def add(sym):
    symbols.append(sym)
    return sym["class"]


def art(name):
    cls = "PageArt_" + name
    if not any(s["class"] == cls for s in symbols):
        add({"class": cls, "kind": "shape", "svg": "art/%s.svg" % name})
    return cls


def inst(symbol, x=0, y=0, name=None, frames=None, **fields):
    i = {"symbol": symbol, "x": x, "y": y}
    if name:
        i["name"] = name
    if frames:
        i["from"], i["to"] = frames
    i.update(fields)
    return i


def clip(cls, layers, frames=1, **fields):
    sym = {"class": cls, "kind": "clip", "frames": frames,
           "layers": [{"instances": layer} for layer in layers]}
    sym.update(fields)
    return add(sym)


def centred(cls, artname, size):
    """A clip holding the art centred on its origin, so it scales and turns about its middle."""
    return clip(cls, [[inst(art(artname), -size / 2, -size / 2)]])


def button(cls, artname, size):
    # Pressed, the control sinks a little.
    down = clip(cls + "_down", [[inst(art(artname), size * 0.04, size * 0.04, scale=0.92)]])
    return add({"class": cls, "kind": "button", "up": art(artname), "down": down})


def clip_button(cls, artname):
    return clip(cls, [[inst(art(artname))]])


# --- Controls ---------------------------------------------------------------
clear_button = button("PageClearButton", "clear", 64)
zoom_in_button = button("PageZoomInButton", "zoom_in", 64)
zoom_out_button = button("PageZoomOutButton", "zoom_out", 64)
done_clip = clip_button("PageDone", "done")
like_clip = clip_button("PageLike", "like")
dislike_clip = clip_button("PageDislike", "dislike")
replay_clip = clip_button("PageReplay", "replay")
swatch = clip("PageCurrentColour", [[inst(art("hint_swatch"))]])

# --- Like animation: a heart that pops up from the like control and fades,
# invisible on its frame 1, where it rests until the child likes.
heart = centred("PageLikeHeart", "like", 72)
like_anim = clip("PageLikeBurst", [[inst(heart, 0, 0, alpha=0, scale=0.4, tween=True, ease=0.5, keys=[
    {"frame": 8, "x": 0, "y": -50, "alpha": 1, "scale": 1.2, "tween": True},
    {"frame": 20, "x": 0, "y": -110, "alpha": 0, "scale": 1.6},
    {"frame": 24, "x": 0, "y": 0, "alpha": 0, "scale": 0.4}])]], frames=24)

# --- Reward animation ---------------------------------------------------------
star = centred("PageStar", "star", 24)
coin = centred("PageCoin", "coin", 60)
note = centred("PageNote", "note", 50)
blob = centred("PageBlob", "hint_swatch", 60)
add({"class": "PageSaleText", "kind": "text", "width": 220, "height": 44, "text": "",
     "size": 32, "color": "#5a2a9a", "bold": True, "align": "center"})

F = REWARD_FRAMES


def coin_keys():
    # Bounces while the score counts on frame 1, then spins up and shrinks into the ring's centre.
    keys = []
    for f in range(12, 100, 12):
        keys.append({"frame": f, "x": 0, "y": -42, "scale": 1.25 if (f // 12) % 2 else 1.0,
                     "rotation": 0, "tween": True, "ease": 0.4})
    keys.append({"frame": 120, "x": 0, "y": -42, "scale": 1.5, "rotation": 0, "tween": True})
    keys.append({"frame": F, "x": 0, "y": -42, "scale": 0.6, "rotation": 0})
    return keys


def star_keys(k):
    # Each star twinkles in its place with its own phase, then flies into the coin.
    angle = 2 * math.pi * k / STARS - math.pi / 2
    x, y = 120 * math.cos(angle), 120 * math.sin(angle)
    keys = []
    phase = (k % 5) * 3
    f = 6 + phase
    big = True
    while f < 110:
        keys.append({"frame": f, "x": round(x, 2), "y": round(y, 2), "scale": 1.5 if big else 1.0,
                     "rotation": (f * 6) % 360 if big else 0, "tween": True})
        big = not big
        f += 10
    keys.append({"frame": 118, "x": round(x, 2), "y": round(y, 2), "scale": 1.2, "tween": True,
                 "ease": -0.5})
    keys.append({"frame": F, "x": 0, "y": -42, "scale": 0.2, "alpha": 0.2})
    return round(x, 2), round(y, 2), keys


reward_layers = [
    # A gold-rimmed cream panel behind the score.
    [inst(blob, 0, 0, scale=4.9, tint="#ffd23f")],
    [inst(blob, 0, 0, scale=4.6, tint="#fff6d8")],
    [inst(note, -150, -110, tween=True, keys=[
        {"frame": 40, "x": -156, "y": -130, "rotation": -12, "tween": True},
        {"frame": 80, "x": -150, "y": -110, "rotation": 0, "tween": True},
        {"frame": 120, "x": -156, "y": -130, "rotation": -12, "tween": True},
        {"frame": F, "x": -150, "y": -110, "rotation": 0}]),
     inst(note, 150, -110, tween=True, keys=[
         {"frame": 40, "x": 156, "y": -130, "rotation": 12, "tween": True},
         {"frame": 80, "x": 150, "y": -110, "rotation": 0, "tween": True},
         {"frame": 120, "x": 156, "y": -130, "rotation": 12, "tween": True},
         {"frame": F, "x": 150, "y": -110, "rotation": 0}])],
    [inst(coin, 0, -42, tween=True, ease=0.4, keys=coin_keys())],
    [inst("PageSaleText", -110, 6, name="sale_text")],
]
star_layer = []
for k in range(1, STARS + 1):
    x, y, keys = star_keys(k - 1)
    # The page shows the first stars of the score; as made they are hidden.
    star_layer.append(inst(star, x, y, name="C_%d" % k, visible=False, tween=True, keys=keys))
reward_layers.append(star_layer)
for cls in REWARD_CLIPS:
    clip(cls, reward_layers, frames=F, base="SaleClip")

# --- Pages ----------------------------------------------------------------
BOTH, COLORING, SCORE = (1, 2), (1, 1), (2, 2)


def page(cls, picture, set_no):
    clip(cls, [
        [inst(picture, PICTURE[0], PICTURE[1], "color_mc", BOTH)],
        [inst(art("hint_frame"), 86, ROW_Y - 6, None, BOTH),
         inst(swatch, 94, ROW_Y + 2, "currentColor_mc", BOTH)],
        [inst(clear_button, 184, ROW_Y, "eraseColore", COLORING),
         inst(zoom_in_button, 262, ROW_Y, "BBBB", COLORING),
         inst(zoom_out_button, 262, ROW_Y, "BBmm", COLORING, visible=False),
         inst(done_clip, 536, ROW_Y - 4, "Sale_B", COLORING)],
        [inst(REWARD_CLIPS[set_no - 1], CENTRE[0], CENTRE[1], "Sale", SCORE)],
        # The heart rises from behind the like control, which stays on top to take the touch.
        [inst(like_anim, 478, ROW_Y + 32, "Like", SCORE)],
        [inst(replay_clip, 262, ROW_Y - 4, "C_A", SCORE),
         inst(dislike_clip, 352, ROW_Y - 4, "DS_LIKE", SCORE),
         inst(like_clip, 442, ROW_Y - 4, "LIKE", SCORE)],
        # The palette's rows open over the picture and the score.
        [inst("ColorPaint", PALETTE[0], PALETTE[1], "pallet_mc", BOTH)],
    ], frames=2, base="ColoringPage")


for row in read_catalogue():
    svg = "pages/set%d/page%02d.svg" % (row["set"], row["page"])
    if not os.path.exists(os.path.join(ROOT, "assets", "coloringbook", svg)):
        continue
    # Page 1's picture is the artwork's ClipToDraw; the others are plain pictures.
    first = row["set"] == 1 and row["page"] == 1
    picture = "ClipToDraw" if first else "PagePicture%d_%d" % (row["set"], row["page"])
    add({"class": picture, "kind": "picture", "svg": svg})
    page(row["cls"], picture, row["set"])

# One symbol a line: small, and a change shows as the lines of its symbols.
svgkit.write_library(OUT, symbols, one_per_line=True)
print("wrote %s: %d symbols" % (OUT, len(symbols)))
