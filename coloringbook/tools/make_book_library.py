#!/usr/bin/env python3
"""Writes assets/coloringbook/book.json: the book's timeline, its menus and the palette.

Frame numbers, labels and instance names are the contract with BookMain,
ColorPaint and Symbol1A1_112; the page screens follow the rows of
coloringbook/PageCatalogue.cpp, read from there so that both stay one list.
Page instances are placed for the page classes that assets/coloringbook/pages.json
defines. Run after changing the layout: python3 coloringbook/tools/make_book_library.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets", "coloringbook")
OUT = os.path.join(ASSETS, "book.json")

sys.path.insert(0, os.path.join(ROOT, "tools"))
import svgkit  # noqa: E402

TOTAL = 465
CLOSING = 446  # "stopFrameAndBack"; the last page screen is 444
SET_MENUS = {1: 60, 2: 64, 3: 71, 4: 76, 5: 82, 6: 88}
SET_COLOURS = {1: "#ff4d4d", 2: "#ff9f1c", 3: "#f5c400", 4: "#3bb273", 5: "#2d9cdb", 6: "#8e5bd6"}


def read_catalogue():
    text = open(os.path.join(ROOT, "coloringbook", "PageCatalogue.cpp")).read()
    rows = re.findall(
        r'\{(\d+), (\d+), "(PS\d+_\d+)", "(\w+)", "(mc\d+_\d+)", "(S\d+_\d+)", (\d+)\}', text)
    pages = [dict(set=int(s), page=int(p), key=k, cls=c, thumb=t, label=lb, frame=int(f))
             for s, p, k, c, t, lb, f in rows]
    if len(pages) != 69:
        sys.exit("PageCatalogue.cpp: expected 69 page rows, found %d" % len(pages))
    return pages


def page_classes_defined():
    path = os.path.join(ASSETS, "pages.json")
    if not os.path.exists(path):
        return set()
    with open(path) as f:
        return {s["class"] for s in json.load(f).get("symbols", [])}


symbols = []


def shape(cls, svg):
    symbols.append({"class": cls, "kind": "shape", "svg": svg})
    return cls


def art(name):
    cls = "BookArt_" + name
    if not any(s["class"] == cls for s in symbols):
        shape(cls, "art/%s.svg" % name)
    return cls


def button(cls, look):
    symbols.append({"class": cls, "kind": "button", "up": look})
    return cls


def clip(cls, instances, frames=1, labels=None):
    s = {"class": cls, "kind": "clip", "frames": frames,
         "layers": [{"instances": layer} for layer in instances]}
    if labels:
        s["labels"] = labels
    symbols.append(s)
    return cls


def inst(symbol, x=0, y=0, name=None, frm=None, to=None, **extra):
    i = {"symbol": symbol, "x": x, "y": y}
    if name:
        i["name"] = name
    if frm is not None:
        i["from"] = frm
        i["to"] = frm if to is None else to
    i.update(extra)
    return i


def text(cls, w, h, size, color, txt=""):
    symbols.append({"class": cls, "kind": "text", "width": w, "height": h, "text": txt,
                    "size": size, "color": color, "bold": True, "align": "center"})
    return cls


# --- Controls shared by the screens ---------------------------------------
EXIT = button("BookExitButton", art("exit"))
STAR = button("BookStoreButton", art("store_star"))
BACK = button("BookBackButton", art("back"))
NEXT = clip("BookNextGroup", [[inst(art("group_next"))]])
PREV = clip("BookPrevGroup", [[inst(art("group_prev"))]])

# --- Group menus: one strip with both panels, slid by the transitions -----
SET_SCALE = 1.25
strip = [inst(art("group1_bg")), inst(art("group2_bg"), 800, 0)]
for n in range(1, 13):
    look = button("BookSetButton%d" % n, art("set%02d" % n))
    k = (n - 1) % 6
    cx = 800 * ((n - 1) // 6) + 196 + 204 * (k % 3)
    cy = 171 + 150 * (k // 3)
    strip.append(inst(look, cx - 55 * SET_SCALE, cy - 45 * SET_SCALE, "S_%d" % n,
                      scale=SET_SCALE))
GROUPS = clip("BookGroups", [strip])

# --- Thumbnails ------------------------------------------------------------
THUMB_TEXT = text("BookThumbText", 96, 22, 15, "#3a2a5a")
THUMB_SCALE = 0.16


def thumbnail(p):
    svg = "pages/set%d/page%02d.svg" % (p["set"], p["page"])
    cls = "BookThumb%d_%d" % (p["set"], p["page"])
    if os.path.exists(os.path.join(ASSETS, svg)):
        # The drawing kept to its page, as the page screen shows it.
        look = clip(cls + "_page", [[inst(shape(cls + "_art", svg))]])
        symbols[-1]["clip"] = [0, 0, 600, 400]
        # A shadow in the set's colour frames the line drawing.
        layers = [[inst(look, 3, 3, scale=THUMB_SCALE, tint=SET_COLOURS[p["set"]])],
                  [inst(look, 0, 0, scale=THUMB_SCALE)]]
    else:
        # No drawing yet: the set's card with the page's number.
        no = text("%s_no" % cls, 30, 22, 15, "#ffffff", str(p["page"]))
        layers = [[inst(art("set%02d" % p["set"]), 6, 0, scale=0.76)],
                  [inst(no, 66, 46)]]
    layers.append([inst(THUMB_TEXT, 0, 68, "TEXT1")])
    return clip(cls, layers)


def main():
    pages = read_catalogue()
    defined = page_classes_defined()
    menu_frames = sorted(SET_MENUS.values())
    menu_end = {f: (menu_frames[i + 1] - 1 if i + 1 < len(menu_frames) else 93)
                for i, f in enumerate(menu_frames)}
    screen_frames = sorted(p["frame"] for p in pages)
    screen_end = {f: (screen_frames[i + 1] - 1 if i + 1 < len(screen_frames) else CLOSING - 1)
                  for i, f in enumerate(screen_frames)}

    backgrounds = [
        # Group menus and both transitions: 2-20 slides to group 2, 22-38 back.
        inst(GROUPS, 0, 0, "GROUPS", 1, 39, keys=[
            {"frame": 2, "x": 0, "tween": True, "ease": 0.5},
            {"frame": 20, "x": -800}, {"frame": 21, "x": -800},
            {"frame": 22, "x": -800, "tween": True, "ease": 0.5},
            {"frame": 38, "x": 0}, {"frame": 39, "x": 0}]),
        # Set menus and page screens.
        inst(art("book_bg"), 0, 0, None, 60, CLOSING - 1),
    ]
    menus = []
    for s, f in SET_MENUS.items():
        end = menu_end[f]
        menus.append(inst(art("set%02d" % s), 690, 96, None, f, end, scale=0.9))
        for p in (p for p in pages if p["set"] == s):
            i = p["page"] - 1
            x = 24 + 106 * (i % 6)
            y = 84 + 124 * (i // 6)
            menus.append(inst(thumbnail(p), x, y, p["thumb"], f, end))
    page_layer = [inst(p["cls"], 0, 0, "page", p["frame"], screen_end[p["frame"]])
                  for p in pages if p["cls"] in defined]
    controls = [
        inst(STAR, 716, 10, "stars_Button", 1, 1),
        inst(NEXT, 716, 204, "NEX_GROUP", 1, 1),
        inst(PREV, 12, 204, "PREV_GROUP", 21, 21),
        inst(BACK, 718, 398, "back_g_1", 60, 93),
        inst(BACK, 10, 406, "back_S", screen_frames[0], CLOSING - 1),
    ]
    # The exit control, one object on every screen, over the host's home control
    # of the slot (x 10..70, y 10..70); the closing frames leave that place empty.
    exits = [inst(EXIT, 10, 10, "button_x", 1, CLOSING - 1, scale=0.92)]
    closing = [inst(art("note"), 340, 190, None, CLOSING, TOTAL - 1, scale=2, tween=True,
                    keys=[{"frame": TOTAL - 1, "x": 390, "y": 228, "scale": 0.5, "alpha": 0}])]
    labels = {"group_1": 1, "stopFrameAndBack": CLOSING}
    labels.update({"S%d" % s: f for s, f in SET_MENUS.items()})
    labels.update({p["label"]: p["frame"] for p in pages})
    clip("BookMain", [backgrounds, menus, page_layer, controls, exits, closing],
         frames=TOTAL, labels=labels)

    palette()
    svgkit.write_library(OUT, symbols)
    print("wrote %s: %d symbols, %d of 69 pages placed" % (OUT, len(symbols), len(page_layer)))


# --- The palette -----------------------------------------------------------
# Row N: label, Open stop, Closed stop. The label opens the row over up to eight frames.
ROWS = [(2, 10, 20), (32, 40, 50), (82, 90, 99), (116, 124, 133), (156, 164, 173),
        (189, 197, 204), (221, 229, 237), (254, 262, 270), (276, 284, 291)]
ROW_FRAMES = 291
SHADES = {1: ["#050505", "#404040", "#7f7f7f", "#bebebe", "#fcfcfc"],
          2: ["#090f60", "#2632ee", "#715bf6", "#71adf6"],
          3: ["#8d1961", "#c12f8a", "#c161b5", "#c191bb"],
          4: ["#6a4000", "#b77000", "#ea9a00", "#eec070"],
          5: ["#671600", "#af2b00", "#db521f", "#e39278"],
          6: ["#ff0000", "#ff5151", "#ff7e7e", "#ffc6c6"],
          7: ["#716c00", "#bcb500", "#e3dd00", "#eae779"],
          8: ["#3d5400", "#6b9000", "#98c229", "#a6c260"],
          9: ["#005a6f", "#0097b9", "#03c4ea", "#6edbf3"]}


# Row N's centre on the palette; the ninth row lies above the hint swatch's well, and the
# page keeps its done control below the reach of every open row.
ROW_Y0, ROW_STEP = 27, 44
HINT_WELL = (53, 438)  # centre of the hint swatch at the palette's foot


def palette():
    paint, rim = art("shade"), art("shade_ring")
    shades, rows = [], []
    for r in range(1, 10):
        cy = ROW_Y0 + ROW_STEP * (r - 1)
        label, open_stop, closed_stop = ROWS[r - 1]
        for k, colour in enumerate(SHADES[r], 1):
            name = "btn%dsub%d" % (r, k)
            # The rim stays untinted, so a shade as pale as the paper still shows its edge.
            look = clip("BookShade_" + name, [[inst(paint, -18, -18, tint=colour)],
                                              [inst(rim, -18, -18)]])
            # Closed, a shade hides beneath its row button, where it takes no touch.
            closed = {"x": 53, "y": cy, "scale": 0.3, "alpha": 0}
            opened = {"x": 53 - 46 * k, "y": cy, "scale": 1, "alpha": 1}
            keys = [dict(frame=other[0], **closed) for other in ROWS if other[0] != label]
            keys += [dict(frame=label, tween=True, ease=0.6, **closed),
                     dict(frame=open_stop, tween=True, ease=-0.4, **opened),
                     dict(frame=closed_stop, **closed)]
            keys.sort(key=lambda k: k["frame"])
            shades.append(inst(look, 53, cy, name, 1, ROW_FRAMES, scale=0.3, alpha=0, keys=keys))
        row = button("BookRowButton%d" % r, art("row%d" % r))
        rows.append(inst(row, 31, cy - 22, "mainBtn%d" % r))
    clip("Symbol1A1_112", [shades, rows], frames=ROW_FRAMES,
         labels={"down%d" % r: ROWS[r - 1][0] for r in range(1, 10)})
    clip("DOT", [[inst(art("dot"), -20, -20)]])
    hx, hy = HINT_WELL
    clip("ColorPaint", [
        [inst(art("palette_frame"))],
        [inst(art("hint_swatch"), hx - 30, hy - 30, "trueColore1")],
        [inst(art("hint_frame"), hx - 38, hy - 38)],
        [inst("Symbol1A1_112", 0, 0, "LINE_COLOR")],
    ])


if __name__ == "__main__":
    main()
