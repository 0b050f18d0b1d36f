#!/usr/bin/env python3
"""Writes the user-interface SVG artwork of the host, the puzzle and the coloring book."""
import math
import os
import random
from ui_common import (Writer, circle, ellipse, rect, path, poly, polyline, line, g, dstroke, num, dark, light,
                       round_button, rounded_button, rounded_star_path, heart_path, star_pts)
import ui_icons as I
from svgkit import write_markdown  # tools/ is on the path ui_common sets

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
W = "#ffffff"
INK = "#3a2a5a"

# ------------------------------------------------------------------ shared scenery


def sky(w, h, cols):
    band = h / len(cols)
    return [rect(0, i * band, w, band + 1, fill=c) for i, c in enumerate(cols)]


def cloud(cx, cy, s, col=W):
    return [ellipse(cx, cy + 6 * s, 46 * s, 16 * s, fill=col),
            circle(cx - 22 * s, cy, 18 * s, fill=col), circle(cx + 2 * s, cy - 10 * s, 24 * s, fill=col),
            circle(cx + 26 * s, cy + 2 * s, 16 * s, fill=col)]


def sun(cx, cy, r, face=True):
    out = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        tip = (cx + (r + 22) * math.cos(a), cy + (r + 22) * math.sin(a))
        l = (cx + (r + 2) * math.cos(a - 0.18), cy + (r + 2) * math.sin(a - 0.18))
        rr = (cx + (r + 2) * math.cos(a + 0.18), cy + (r + 2) * math.sin(a + 0.18))
        out.append(poly([l, tip, rr], fill="#ffb300"))
    out.append(circle(cx, cy, r, fill="#ffd23f", stroke="#ffb300", stroke_width=4.0))
    if face:
        out += [circle(cx - r * 0.33, cy - r * 0.15, r * 0.1, fill=INK), circle(cx + r * 0.33, cy - r * 0.15, r * 0.1, fill=INK),
                path(f"M{num(cx - r * 0.4)} {num(cy + r * 0.2)} Q{num(cx)} {num(cy + r * 0.6)} {num(cx + r * 0.4)} {num(cy + r * 0.2)}",
                     fill="none", stroke=INK, stroke_width=3.0, stroke_linecap="round"),
                ellipse(cx - r * 0.55, cy + r * 0.2, r * 0.14, r * 0.09, fill="#ff8c69"),
                ellipse(cx + r * 0.55, cy + r * 0.2, r * 0.14, r * 0.09, fill="#ff8c69")]
    return out


def sticker(s, icon, k=1.0):
    """A flat die-cut sticker s x s: white rim and a soft shadow round an icon
    drawn in a 100 x 100 box; k < 1 is the sticker squeezed under a finger."""
    c = s / 2
    r = (c - 3) * k
    q = s * 0.72 * k / 100
    off = c - 50 * q
    return [circle(c + 1, c + 3 * k, r, fill="#000000", opacity=0.12),
            circle(c, c, r, fill=W, stroke="#ffd1e1", stroke_width=2.0),
            g(icon, transform=f"translate({num(off)},{num(off)}) scale({num(q)})")]

def hill(x0, x1, base, amp, waves, phase, bottom, col, n=48):
    pts = [(x0 + (x1 - x0) * i / n, base - amp * math.sin(phase + waves * math.pi * i / n)) for i in range(n + 1)]
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + f" L{num(x1)} {num(bottom)} L{num(x0)} {num(bottom)} Z"
    return path(d, fill=col)


def flower(x, y, col, s=1.0):
    out = [line(x, y, x, y + 22 * s, stroke="#3f9e2f", stroke_width=float(3 * s))]
    for k in range(5):
        a = 2 * math.pi * k / 5
        out.append(circle(x + 7 * s * math.cos(a), y + 7 * s * math.sin(a), 5.5 * s, fill=col))
    out.append(circle(x, y, 4.5 * s, fill="#ffd23f" if col != "#ffd23f" else "#ff8c1a"))
    return out


def standing_crayon(x, base, h, w, col):
    tip = w * 1.2
    return [rect(x, base - h + tip, w, h - tip, w * 0.15, fill=col, stroke=dark(col, 0.55), stroke_width=2.5),
            rect(x, base - h * 0.55, w, h * 0.1, fill=dark(col, 0.75)),
            rect(x, base - h * 0.3, w, h * 0.1, fill=dark(col, 0.75)),
            poly([(x, base - h + tip), (x + w / 2, base - h), (x + w, base - h + tip)], fill=light(col, 0.3),
                 stroke=dark(col, 0.55), stroke_width=2.5, stroke_linejoin="round"),
            rect(x + w * 0.15, base - h + tip + 4, w * 0.18, h * 0.45, w * 0.09, fill=W, opacity=0.35)]


RAINBOW = ["#ff4d4d", "#ff9f1c", "#ffd23f", "#7bd33b", "#2f9bff", "#7b5cff"]
CRAYONS = ["#ff4d4d", "#ff9f1c", "#ffd23f", "#7bd33b", "#2f9bff", "#a259ff", "#ff6fb5", "#00c2c7", "#8b5a2b"]

# ------------------------------------------------------------------ digits

DIGITS = {
    "0": "M5 0.8 C10 0.8 10 13.2 5 13.2 C0 13.2 0 0.8 5 0.8 Z",
    "1": "M2.2 3.4 L6 0.8 L6 13.2",
    "2": "M1.2 3.9 C1.2 0.1 8.8 0.1 8.8 3.9 C8.8 7.2 2.8 9.2 1.2 13.2 L9 13.2",
    "3": "M1.4 2.2 C3.2 0.2 8.6 0.4 8.6 3.7 C8.6 6 6.2 6.8 4.4 6.8 C6.8 6.8 9.1 7.8 9.1 10.2 "
         "C9.1 13.9 3 14 1 11.9",
    "4": "M7 13.2 L7 0.8 L0.8 9.6 L9.4 9.6",
    "5": "M8.6 0.8 L2.2 0.8 L1.6 6.4 C3.5 5 9.1 5 9.1 9.2 C9.1 13.8 3 14 1 11.8",
    "6": "M8.2 1.6 C4 -0.5 1 3 1 8.4 C1 12 2.8 13.3 5 13.3 C7.4 13.3 9 11.6 9 9.3 C9 7 7.3 5.6 5 5.6 "
         "C3 5.6 1.4 6.8 1 8.4",
    "7": "M1 0.8 L9 0.8 L3.8 13.2",
    "8": "M5 6.6 C1.4 6.6 1.4 0.8 5 0.8 C8.6 0.8 8.6 6.6 5 6.6 C0.6 6.6 0.6 13.3 5 13.3 C9.4 13.3 9.4 6.6 5 6.6 Z",
    "9": "M1.8 12.4 C6 14.5 9 11 9 5.6 C9 2 7.2 0.7 5 0.7 C2.6 0.7 1 2.4 1 4.7 C1 7 2.7 8.4 5 8.4 "
         "C7 8.4 8.6 7.2 9 5.6",
}


def number(text, cx, cy, height, outline, fill=W):
    """A bubbly number centred at (cx, cy): each digit's stroke drawn outline-then-fill."""
    k = height / 14.0
    adv = 10.6
    total = adv * len(text) - 0.6
    x0 = cx - total * k / 2
    out = []
    for layer in (0, 1):
        for i, ch in enumerate(text):
            gx = x0 + i * adv * k
            sw = 2.6 if layer else 4.6
            col = fill if layer else outline
            out.append(g([path(DIGITS[ch], fill="none", stroke=col, stroke_width=sw, stroke_linecap="round",
                               stroke_linejoin="round")],
                         transform=f"translate({num(gx)},{num(cy - height / 2)}) scale({num(k)})"))
    return out


# ================================================================== host


def host():
    w = Writer(f"{ROOT}/host/art")

    # menu background: sky, rainbow, sun, clouds, hills, crayon fences; calm grass in the banner zone
    body = sky(800, 480, ["#7fd3ff", "#93dcff", "#a8e4ff", "#bdebff", "#d2f2ff"])
    for i, c in enumerate(RAINBOW):
        r = 300 - i * 18
        body.append(path(f"M{num(400 - r)} 400 A{num(r)} {num(r)} 0 0 1 {num(400 + r)} 400", fill="none", stroke=c,
                         stroke_width=18.0))
    body += sun(712, 78, 44)
    body += cloud(120, 70, 1.0) + cloud(330, 50, 0.7) + cloud(560, 120, 0.8)
    body.append(hill(-10, 810, 330, 26, 3, 0.3, 490, "#9be06b"))
    body.append(hill(-10, 810, 372, 18, 2, 2.0, 490, "#6cc24a"))
    body.append(rect(0, 420, 800, 60, fill="#5fb83e"))
    for i, c in enumerate(CRAYONS[:7]):
        body += standing_crayon(14 + i * 30, 470, 96 + (i % 3) * 14, 24, c)
    for i, c in enumerate(CRAYONS[2:9]):
        body += standing_crayon(576 + i * 30, 470, 110 - (i % 3) * 14, 24, c)
    for x, y, c in ((250, 380, "#ff6fb5"), (300, 396, "#ffd23f"), (500, 388, "#b06cff"), (548, 398, "#ff6fb5"),
                    (60, 345, "#ffd23f"), (760, 350, "#ff6fb5")):
        body += flower(x, y, c, 0.9)
    for x, y in ((160, 170), (640, 210), (460, 30), (40, 220), (780, 250)):
        body.append(path(rounded_star_path(x, y, 9, 4), fill="#fff6a8"))
    w.put("menu_bg.svg", 800, 480, body, "menu screen background: sky, rainbow, smiling sun, clouds, hills and two "
          "groups of standing crayons; the bottom centre (x 240-560, y 430-480) is plain grass")

    # lesson buttons: a paint splash in the lesson's colour
    lessons = [("red", "#e8262b"), ("blue", "#1f63ff"), ("yellow", "#ffd500"), ("green", "#2fb344"),
               ("orange", "#ff8a00"), ("purple", "#8e3fd6"), ("pink", "#ff69b4"), ("brown", "#8b5a2b"),
               ("black", "#1c1c1c"), ("white", "#ffffff"), ("grey", "#8c8c8c")]
    rnd = random.Random(11)
    for i, (name, col) in enumerate(lessons, 1):
        outline = "#9a9a9a" if col == W else ("#000000" if col == "#1c1c1c" else dark(col, 0.55))
        pts = []
        n = 16
        for k in range(2 * n):
            a = 2 * math.pi * k / (2 * n)
            rr = 30 if k % 2 == 0 else 25 + rnd.uniform(-1.5, 1.5)
            pts.append((35 + rr * math.cos(a), 35 + rr * math.sin(a)))
        d = "M" + " ".join(
            f"Q{num(pts[k][0])} {num(pts[k][1])} {num((pts[k][0] + pts[(k + 1) % len(pts)][0]) / 2)} "
            f"{num((pts[k][1] + pts[(k + 1) % len(pts)][1]) / 2)}" if k else
            f"{num((pts[0][0] + pts[1][0]) / 2)} {num((pts[0][1] + pts[1][1]) / 2)}"
            for k in range(len(pts))) + f" Q{num(pts[0][0])} {num(pts[0][1])} {num((pts[0][0] + pts[1][0]) / 2)} " \
            f"{num((pts[0][1] + pts[1][1]) / 2)} Z"
        hl = "#ffffff" if col != W else "#e6f4ff"
        body = [path(d, fill=dark(col, 0.4) if col != W else "#c8c8c8", transform="translate(1,3)"),
                path(d, fill=col, stroke=outline, stroke_width=2.5, stroke_linejoin="round"),
                circle(35, 35, 19, fill=light(col, 0.18) if col != W else "#f4f4f4"),
                ellipse(27, 25, 9, 5.5, fill=hl, opacity=0.55 if col != "#1c1c1c" else 0.35,
                        transform="rotate(-30 27 25)"),
                circle(60, 12, 4, fill=col, stroke=outline, stroke_width=1.5),
                circle(9, 58, 3, fill=col, stroke=outline, stroke_width=1.5),
                path("M30 26 L46 35 L30 44 Z", fill=W if col not in (W, "#ffd500") else INK,
                     opacity=0.9, stroke_linejoin="round")]
        w.put(f"lesson{i:02d}.svg", 70, 70, body, f"lesson {i} button: {name} paint splash with a play mark")

    w.put("song.svg", 100, 100, round_button(100, "#a259ff", I.notes("#5a2a9a")),
          "song scene button: two music notes on a purple button")
    w.put("paint.svg", 100, 100, round_button(100, "#ff9f1c", I.brush("#8a4b00"), icon_scale=0.78),
          "drawing board button: paint brush with a stroke of paint on an orange button")
    w.put("games.svg", 100, 100, round_button(100, "#2f9bff", I.gamepad("#174f8c"), icon_scale=0.66),
          "games menu (colour quiz) button: game pad with four coloured buttons")
    w.put("matching.svg", 100, 100, round_button(100, "#ff6fb5", I.matching("#a0245f"), icon_scale=0.66),
          "matching game button: two cards with matching hearts")
    slots = [("slot1.svg", "#ffb000", I.puzzle("#8a5a00", "#ff5a5a"), "jigsaw puzzle piece"),
             ("slot2.svg", "#7bd33b", I.crayon_book("#2f6b12"), "crayon book"),
             ("slot3.svg", "#00c2c7", I.comic("#0b5e61", ["#ffe08a", "#9ad7ff", "#ffc6c6"]), "comic-strip frames"),
             ("slot4.svg", "#ff7a59", I.comic("#8c2f16", ["#c6f0a0", "#ffd6f0", "#d6e4ff"]),
              "comic-strip frames (second comic)")]
    for name, col, icon, what in slots:
        w.put(name, 100, 100, rounded_button(100, 100, col, icon), f"module slot button: {what}")
    w.put("store.svg", 80, 80, rounded_button(80, 80, "#ff4d6d", I.apps_grid("#8c1c33")),
          "our-apps store link: colourful apps grid")

    # sibling apps: small app icons of different shapes and colours
    sib = []
    # 1: rounded square, sun
    sib.append([rect(2, 2, 60, 60, 14, fill="#5ec8ff", stroke="#1d7fb8", stroke_width=3.0),
                g(sun(32, 32, 14, face=True), transform="translate(9.6,9.6) scale(0.7)")])
    # 2: circle, fish
    sib.append([circle(32, 32, 30, fill="#2f9bff", stroke="#174f8c", stroke_width=3.0),
                path("M14 32 C22 18 40 18 48 32 C40 46 22 46 14 32 Z", fill="#ffd23f", stroke="#174f8c",
                     stroke_width=2.5),
                path("M46 32 L56 22 L56 42 Z", fill="#ffd23f", stroke="#174f8c", stroke_width=2.5,
                     stroke_linejoin="round"),
                circle(22, 29, 2.5, fill="#174f8c"),
                circle(20, 14, 3, fill=W, opacity=0.7), circle(26, 10, 2, fill=W, opacity=0.7)])
    # 3: hexagon, car
    hexa = [(32 + 30 * math.cos(math.radians(30 + 60 * k)), 32 + 30 * math.sin(math.radians(30 + 60 * k)))
            for k in range(6)]
    sib.append([poly(hexa, fill="#7bd33b", stroke="#2f6b12", stroke_width=3.0, stroke_linejoin="round"),
                path("M12 38 L16 28 L24 28 L30 20 L42 20 L48 28 L52 30 L52 38 Z", fill="#ff4d4d",
                     stroke="#2f6b12", stroke_width=2.5, stroke_linejoin="round"),
                rect(31, 23, 9, 6, fill="#bde8ff"),
                circle(22, 40, 5, fill=INK), circle(44, 40, 5, fill=INK),
                circle(22, 40, 2, fill=W), circle(44, 40, 2, fill=W)])
    # 4: flower-shaped badge, star
    petals = [circle(32 + 17 * math.cos(2 * math.pi * k / 8), 32 + 17 * math.sin(2 * math.pi * k / 8), 13,
                     fill="#a259ff") for k in range(8)]
    sib.append(petals + [circle(32, 32, 22, fill="#a259ff"),
                         path(rounded_star_path(32, 34, 16, 7), fill="#ffd23f", stroke="#5a2a9a",
                              stroke_width=2.5, stroke_linejoin="round")])
    shapes = ["sky-blue rounded square with a sun", "blue circle with a yellow fish", "green hexagon with a red car",
              "purple flower badge with a star"]
    for i, (b, what) in enumerate(zip(sib, shapes), 1):
        w.put(f"sibling{i}.svg", 64, 64, b, f"sibling app {i} store link: {what}")

    w.put("about.svg", 64, 64, round_button(64, "#2f9bff", I.info("#174f8c")), "about button: white 'i'")
    w.put("close.svg", 64, 64, round_button(64, "#ff4d4d", I.cross("#8c1c1c")), "close / exit button: white X")
    w.put("home.svg", 64, 64, round_button(64, "#7bd33b", I.house("#2f6b12")), "home button: house")
    w.put("next.svg", 64, 64, round_button(64, "#ff9f1c", I.arrow("#8a4b00")), "next button: arrow to the right")

    # about screen
    body = sky(800, 480, ["#ffe9f3", "#fff1e0", "#fff8d6", "#f0ffe0", "#e0f7ff"])
    for i, c in enumerate(CRAYONS * 3):
        x = 10 + i * 30
        if x > 790:
            break
        body += [g(standing_crayon(0, 0, 60, 20, c), transform=f"translate({x},{-6 if i % 2 else 2}) rotate(180 10 0)")]
    for i, c in enumerate(CRAYONS * 3):
        x = 10 + i * 30
        if x > 790:
            break
        body += standing_crayon(x, 486 - (8 if i % 2 else 0), 60, 20, c)
    body.append(rect(120, 86, 560, 300, 30, fill=dark("#ffd6e8", 0.9)))
    body.append(rect(116, 80, 560, 300, 30, fill=W, stroke="#ff8fb8", stroke_width=5.0))
    for x, y, c in ((70, 120, "#ffd23f"), (730, 140, "#2f9bff"), (60, 330, "#ff6fb5"), (740, 340, "#7bd33b"),
                    (170, 408, "#a259ff")):
        body.append(path(rounded_star_path(x, y, 20, 9), fill=c, stroke=dark(c, 0.6), stroke_width=2.5,
                         stroke_linejoin="round"))
    body.append(path(heart_path(168, 262, 12), fill="#ff9f1c"))
    w.put("about_bg.svg", 800, 480, body, "about screen background: pastel stripes framed by crayons, a white card "
          "in the centre (x 116-676, y 80-380) for the app's name, version and what it is, stars and a heart")
    # Three stickers on the card that take a tap with a squeeze and lead nowhere: flat, die-cut, no button face.
    for name, icon, what in (("about_www", sun(50, 50, 28), "a smiling sun"),
                             ("about_social", I.smiley("#8a4b00"), "a smiley"),
                             ("about_share", I.heart("#a3153a"), "a heart")):
        for state, k in (("", 1.0), ("_down", 0.88)):
            w.put(f"{name}{state}.svg", 64, 64, sticker(64, icon, k),
                  f"sticker on the about card: {what}" + (", squeezed while pressed" if state else ""))
    w.put("about_store.svg", 72, 72, round_button(72, "#ff4d6d", I.apps_grid("#8c1c33"), icon_scale=0.66),
          "the maker's other apps on the store: colourful apps grid")
    w.put("about_rate.svg", 72, 72, round_button(72, "#a259ff", I.star("#5a2a9a"), icon_scale=0.7),
          "rate the app: gold star")
    w.put("about_next.svg", 72, 72, round_button(72, "#ff9f1c", I.arrow("#8a4b00")),
          "leave the about screen: arrow to the right")
    return w


# ================================================================== puzzle


def balloon(col, w=60, h=90):
    o = dark(col, 0.55)
    bw, bh = w * 0.46, h * 0.33
    cx, cy = w / 2, bh + 3
    return [path(f"M{num(cx)} {num(cy + bh + 4)} C{num(cx - 6)} {num(cy + bh + 16)} {num(cx + 6)} {num(cy + bh + 24)} "
                 f"{num(cx - 2)} {num(h - 2)}", fill="none", stroke="#6b6b6b", stroke_width=1.6, stroke_linecap="round"),
            poly([(cx - 4, cy + bh + 5), (cx + 4, cy + bh + 5), (cx, cy + bh - 2)], fill=col, stroke=o,
                 stroke_width=1.5, stroke_linejoin="round"),
            ellipse(cx, cy, bw, bh, fill=col, stroke=o, stroke_width=2.0),
            ellipse(cx - bw * 0.4, cy - bh * 0.4, bw * 0.18, bh * 0.26, fill=W, opacity=0.6,
                    transform=f"rotate(25 {num(cx - bw * 0.4)} {num(cy - bh * 0.4)})"),
            circle(cx - bw * 0.15, cy - bh * 0.72, 2, fill=W, opacity=0.6)]


def cute_cat():
    o = "#6e6e82"
    return [
        ellipse(60, 112, 38, 6, fill="#000000", opacity=0.12),
        path("M84 96 C112 96 112 60 100 52 C96 50 92 54 96 58 C104 68 100 86 82 88 Z", fill=W, stroke=o,
             stroke_width=2.5, stroke_linejoin="round"),
        ellipse(60, 84, 30, 26, fill=W, stroke=o, stroke_width=2.5),
        ellipse(48, 106, 10, 6, fill=W, stroke=o, stroke_width=2.5),
        ellipse(72, 106, 10, 6, fill=W, stroke=o, stroke_width=2.5),
        poly([(30, 36), (30, 6), (52, 24)], fill=W, stroke=o, stroke_width=2.5, stroke_linejoin="round"),
        poly([(90, 36), (90, 6), (68, 24)], fill=W, stroke=o, stroke_width=2.5, stroke_linejoin="round"),
        poly([(34, 30), (34, 14), (46, 24)], fill="#ffb3c7"),
        poly([(86, 30), (86, 14), (74, 24)], fill="#ffb3c7"),
        ellipse(60, 44, 32, 27, fill=W, stroke=o, stroke_width=2.5),
        ellipse(48, 42, 6, 8, fill="#3aa856"), ellipse(72, 42, 6, 8, fill="#3aa856"),
        ellipse(48, 43, 3, 6, fill="#1d1d1d"), ellipse(72, 43, 3, 6, fill="#1d1d1d"),
        circle(50, 39, 1.8, fill=W), circle(74, 39, 1.8, fill=W),
        poly([(56, 52), (64, 52), (60, 57)], fill="#ff7aa2"),
        path("M60 57 Q56 63 51 60 M60 57 Q64 63 69 60", fill="none", stroke=o, stroke_width=1.8,
             stroke_linecap="round"),
        path("M42 54 L22 50 M42 58 L22 60 M78 54 L98 50 M78 58 L98 60", fill="none", stroke="#9a9aa8",
             stroke_width=1.5, stroke_linecap="round"),
        ellipse(38, 54, 5, 3, fill="#ffb3c7"), ellipse(82, 54, 5, 3, fill="#ffb3c7"),
        path("M42 68 Q60 74 78 68", fill="none", stroke="#ff5a5a", stroke_width=5.0, stroke_linecap="round"),
        circle(60, 74, 4, fill="#ffd23f", stroke="#c99a00", stroke_width=1.2),
    ]


def cute_dog():
    o = "#5a3414"
    return [
        ellipse(60, 112, 40, 6, fill="#000000", opacity=0.12),
        path("M88 78 C104 70 106 56 100 48 C98 46 95 48 96 51 C98 60 94 68 84 72 Z", fill="#a0642d", stroke=o,
             stroke_width=2.5, stroke_linejoin="round"),
        ellipse(62, 84, 32, 24, fill="#a0642d", stroke=o, stroke_width=2.5),
        ellipse(62, 92, 18, 13, fill="#e0b07a"),
        ellipse(46, 106, 10, 6, fill="#8a5226", stroke=o, stroke_width=2.5),
        ellipse(78, 106, 10, 6, fill="#8a5226", stroke=o, stroke_width=2.5),
        ellipse(60, 44, 32, 29, fill="#a0642d", stroke=o, stroke_width=2.5),
        ellipse(26, 44, 11, 22, fill="#6b3e1b", stroke=o, stroke_width=2.5, transform="rotate(18 26 44)"),
        ellipse(94, 44, 11, 22, fill="#6b3e1b", stroke=o, stroke_width=2.5, transform="rotate(-18 94 44)"),
        ellipse(72, 34, 10, 9, fill="#6b3e1b"),
        ellipse(60, 58, 17, 12, fill="#e0b07a"),
        ellipse(48, 40, 4.5, 5.5, fill="#1d1d1d"), ellipse(72, 40, 4.5, 5.5, fill="#1d1d1d"),
        circle(49.5, 38, 1.6, fill=W), circle(73.5, 38, 1.6, fill=W),
        ellipse(60, 52, 6, 4.5, fill="#1d1d1d"),
        path("M60 56 L60 60 M52 60 Q60 66 68 60", fill="none", stroke=o, stroke_width=2.0, stroke_linecap="round"),
        path("M56 62 Q60 74 64 62 Z", fill="#ff7aa2", stroke="#c0466a", stroke_width=1.2),
        path("M40 70 Q60 78 80 70", fill="none", stroke="#3b78ff", stroke_width=5.0, stroke_linecap="round"),
        circle(60, 76, 4, fill="#ffd23f", stroke="#c99a00", stroke_width=1.2),
    ]


def puzzle():
    w = Writer(f"{ROOT}/puzzle/art")
    # board frame: wooden border, pale tray with the 4 x 3 cut lines as a faint guide
    body = [rect(0, 4, 520, 400, 22, fill="#7a4a20"),
            rect(0, 0, 520, 400, 22, fill="#c98a4b"),
            rect(8, 8, 504, 384, 16, fill="#dea465"),
            rect(20, 20, 480, 360, fill="#fff7e6"),
            rect(20, 20, 480, 360, fill="none", stroke="#8a5a2b", stroke_width=3.0)]
    for c in range(1, 4):
        body.append(line(20 + c * 120, 20, 20 + c * 120, 380, stroke="#e8d6b4", stroke_width=2.0))
    for r in range(1, 3):
        body.append(line(20, 20 + r * 120, 500, 20 + r * 120, stroke="#e8d6b4", stroke_width=2.0))
    for x, y in ((10, 10), (510, 10), (10, 390), (510, 390)):
        body.append(circle(x, y, 4, fill="#7a4a20"))
    for x in (130, 260, 390):
        body.append(path(f"M{x} 12 Q{x + 10} 9 {x + 20} 12", fill="none", stroke="#b87a3c", stroke_width=2.0))
    w.put("board_frame.svg", 520, 400, body, "puzzle board frame: wooden border around a 480 x 360 cream tray "
          "(tray at x 20, y 20) with faint 4 x 3 guide lines; on the board slots.svg covers the tray")
    w.put("scramble.svg", 72, 72, round_button(72, "#a259ff", I.shuffle("#5a2a9a")),
          "scramble button: two crossing shuffle arrows")
    for name, col in (("b1", "#ff3b3b"), ("b2", "#ffd000"), ("b3", "#2f80ff")):
        w.put(f"{name}.svg", 60, 90, balloon(col), f"balloon {name}: {'red yellow blue'.split()[int(name[1]) - 1]} "
              "balloon with a string")
    # big balloon: striped, heart on it
    cx, cy, rx, ry = 80, 92, 70, 84
    body = [path("M80 182 C70 200 92 212 78 236", fill="none", stroke="#6b6b6b", stroke_width=2.5,
                 stroke_linecap="round"),
            poly([(72, 180), (88, 180), (80, 170)], fill="#ff3b7a", stroke="#8c1c3f", stroke_width=2.0,
                 stroke_linejoin="round"),
            ellipse(cx, cy, rx, ry, fill="#ff3b7a", stroke="#8c1c3f", stroke_width=3.0)]
    for i, (k, c) in enumerate(((0.62, "#ffd23f"), (0.3, "#2f9bff"))):
        body.append(ellipse(cx, cy, rx * k, ry * 0.995, fill=c))
    body.append(ellipse(cx, cy, rx * 0.1, ry * 0.99, fill="#7bd33b"))
    body += [ellipse(cx, cy, rx, ry, fill="none", stroke="#8c1c3f", stroke_width=3.0),
             ellipse(46, 44, 12, 22, fill=W, opacity=0.5, transform="rotate(30 46 44)"),
             path(heart_path(cx, cy + 4, 16), fill="#ffffff", stroke="#8c1c3f", stroke_width=2.5)]
    w.put("c1big.svg", 160, 240, body, "big striped balloon (pink, yellow, blue, green) with a heart")
    w.put("white_cat.svg", 120, 120, cute_cat(), "cute white cat sitting, red collar with a bell")
    w.put("brown_dog.svg", 120, 120, cute_dog(), "cute brown dog with floppy ears and a blue collar")
    # picture toggle: photo frame with swap arrows badge
    body = [rect(2, 6, 126, 126, 18, fill="#b06a2a"),
            rect(2, 2, 126, 126, 18, fill="#ffb347", stroke="#b06a2a", stroke_width=3.0),
            rect(12, 12, 106, 106, 10, fill="#fff7e6", stroke="#d08a3a", stroke_width=2.0),
            g(round_button(40, "#2f9bff", I.swap("#174f8c"), icon_scale=0.72), transform="translate(90,90)")]
    w.put("picture_toggle.svg", 130, 130, body, "picture toggle frame: orange photo frame (the cat or the dog "
          "shows inside, x 12-118) with a swap-arrows badge at the lower right corner")
    w.put("quit.svg", 64, 64, round_button(64, "#ff4d4d", I.power("#8c1c1c")), "quit control: power symbol")
    w.put("exit.svg", 64, 64, round_button(64, "#7bd33b", I.door_exit("#2f6b12"), icon_scale=0.68),
          "exit control: door with an arrow going out")
    return w


# ================================================================== coloring book

SHADES = [
    ["#050505", "#404040", "#7f7f7f", "#bebebe", "#fafafa"],
    ["#090f60", "#2632ee", "#715bf6", "#71adf6"],
    ["#8d1961", "#c12f8a", "#c161b5", "#c191bb"],
    ["#6a4000", "#b77000", "#ea9a00", "#eec070"],
    ["#671600", "#af2b00", "#db521f", "#e39278"],
    ["#ff0000", "#ff5151", "#ff7e7e", "#ffc6c6"],
    ["#716c00", "#bcb500", "#e3dd00", "#eae779"],
    ["#3d5400", "#6b9000", "#98c229", "#a6c260"],
    ["#005a6f", "#0097b9", "#03c4ea", "#6edbf3"],
]

SET_COLS = ["#ff4d4d", "#ff9f1c", "#ffc800", "#7bd33b", "#00c2c7", "#2f80ff",
            "#7b5cff", "#d05ce3", "#ff6fb5", "#8b5a2b", "#3cb4a0", "#ff7a59"]


def pie(cx, cy, r, cols, outline):
    out = []
    n = len(cols)
    for i, c in enumerate(cols):
        a0 = math.radians(-90 + 360 * i / n)
        a1 = math.radians(-90 + 360 * (i + 1) / n)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        out.append(path(f"M{num(cx)} {num(cy)} L{num(x0)} {num(y0)} A{num(r)} {num(r)} 0 0 1 {num(x1)} {num(y1)} Z", fill=c))
    out.append(circle(cx, cy, r, fill="none", stroke=outline, stroke_width=2.0))
    return out


def confetti(rnd, n, x0, y0, x1, y1, avoid=None, size=(4, 9)):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if avoid and avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]:
            continue
        c = rnd.choice(RAINBOW + ["#ff6fb5", "#00c2c7"])
        s = rnd.uniform(*size)
        kind = rnd.randrange(3)
        if kind == 0:
            out.append(circle(x, y, s / 2, fill=c, opacity=0.8))
        elif kind == 1:
            out.append(path(rounded_star_path(x, y, s, s * 0.45), fill=c, opacity=0.8))
        else:
            out.append(rect(x - s / 2, y - s / 5, s, s / 2.5, s / 6, fill=c, opacity=0.8,
                            transform=f"rotate({rnd.randrange(180)} {num(x)} {num(y)})"))
    return out


# Sets 7 to 12 have no pages: their buttons show a closed card.
OPEN_SETS = 6


def padlock(cx, cy, s):
    """A gold padlock centred at (cx, cy), about 28 s wide and 34 s high."""
    o = "#7a5200"
    bw, bh = 28 * s, 21 * s
    top = cy - bh / 2 + 6 * s
    arc = (f"M{num(cx - 8.5 * s)} {num(top)} L{num(cx - 8.5 * s)} {num(top - 6 * s)} "
           f"C{num(cx - 8.5 * s)} {num(top - 18 * s)} {num(cx + 8.5 * s)} {num(top - 18 * s)} "
           f"{num(cx + 8.5 * s)} {num(top - 6 * s)} L{num(cx + 8.5 * s)} {num(top)}")
    return [path(arc, fill="none", stroke=o, stroke_width=float(7.5 * s), stroke_linecap="round"),
            path(arc, fill="none", stroke="#d9dde6", stroke_width=float(4 * s), stroke_linecap="round"),
            rect(cx - bw / 2, top + 2 * s, bw, bh, 6 * s, fill=o),
            rect(cx - bw / 2, top, bw, bh, 6 * s, fill="#ffc43d", stroke=o, stroke_width=float(2.2 * s)),
            rect(cx - bw / 2 + 3 * s, top + 2.5 * s, bw - 6 * s, 5 * s, 2.5 * s, fill=W, opacity=0.45),
            circle(cx, top + bh * 0.45, 3.4 * s, fill=o),
            poly([(cx - 2 * s, top + bh * 0.5), (cx + 2 * s, top + bh * 0.5), (cx + 1.2 * s, top + bh * 0.8),
                  (cx - 1.2 * s, top + bh * 0.8)], fill=o)]


def closed_set_card(i):
    """A set button whose set has no pages: a plain grey card, its number faded, a padlock in front."""
    col, o = "#c3c5cf", "#8c8f9c"
    body = [rect(2, 6, 106, 82, 16, fill="#9a9daa"),
            rect(2, 2, 106, 82, 16, fill=col, stroke=o, stroke_width=2.5),
            rect(10, 8, 90, 22, 10, fill=W, opacity=0.25),
            circle(47, 44, 28, fill="#e4e5ea", stroke=o, stroke_width=2.0)]
    body += number(str(i), 47, 44, 30 if i < 10 else 26, "#a4a7b3", fill="#d2d4dc")
    body += padlock(78, 54, 1.3)
    return body


def book():
    w = Writer(f"{ROOT}/coloringbook/art")
    rnd = random.Random(5)

    # page background: desk with a paper sheet on the left, room for the palette on the right
    body = [rect(0, 0, 800, 480, fill="#ffe7b8")]
    for y in range(0, 480, 24):
        body.append(rect(0, y, 800, 12, fill="#ffefca"))
    body.append(rect(14, 16, 654, 452, 14, fill="#e6c48a"))
    body.append(rect(10, 10, 654, 452, 14, fill=W, stroke="#f0c27a", stroke_width=3.0))
    for i, c in enumerate(CRAYONS):
        body += [g(I.crayon(0, 0, 90, 16, c, dark(c, 0.55)), transform=f"translate(688,{num(24 + i * 50)}) rotate(-8)")]
    w.put("book_bg.svg", 800, 480, body, "coloring page background: striped desk, white paper sheet "
          "(x 10-664, y 10-462) and a column of crayons on the right behind the palette")

    for idx, (name, cols, what) in enumerate((
            ("group1_bg.svg", ["#fff3b0", "#ffe58a", "#ffd66b", "#ffc94d", "#ffbd3a"], "sunny yellow"),
            ("group2_bg.svg", ["#c8f7f0", "#b0efe7", "#98e6de", "#82dcd5", "#6fd2cc"], "fresh mint"))):
        body = sky(800, 480, cols)
        body += confetti(rnd, 80, 0, 0, 800, 480, avoid=(90, 90, 710, 400), size=(6, 14))
        if idx == 0:
            body += sun(60, 60, 32)
            body += cloud(690, 60, 0.8)
        else:
            for x, y, c in ((52, 170, "#ff6fb5"), (748, 150, "#2f80ff"), (740, 400, "#ffd23f")):
                body += [g(balloon(c), transform=f"translate({x - 30},{y - 45})")]
            body += cloud(120, 420, 0.7)
        body.append(rect(94, 96, 612, 300, 34, fill=W, opacity=0.45))
        for i in range(27):
            c = CRAYONS[i % len(CRAYONS)]
            x = 8 + i * 30
            hgt = 52 + (i % 3) * 8
            if idx == 0:
                body += standing_crayon(x, 484, hgt, 22, c)
            else:
                body += [g(standing_crayon(0, 0, hgt, 22, c), transform=f"translate({x},-4) rotate(180 11 0)")]
        w.put(name, 800, 480, body, f"group menu {idx + 1} background: {what} stripes with confetti, a soft "
              "white panel (x 94-706, y 96-396) for the six set buttons and a row of crayons")

    for i, col in enumerate(SET_COLS, 1):
        if i > OPEN_SETS:
            w.put(f"set{i:02d}.svg", 110, 90, closed_set_card(i), f"set {i} button, closed: grey card with a "
                  f"faded number {i} and a gold padlock")
            continue
        o = dark(col, 0.5)
        body = [rect(2, 6, 106, 82, 16, fill=dark(col, 0.45)),
                rect(2, 2, 106, 82, 16, fill=col, stroke=o, stroke_width=2.5),
                rect(10, 8, 90, 22, 10, fill=W, opacity=0.25)]
        body += confetti(random.Random(i), 10, 8, 8, 102, 78, avoid=(26, 12, 84, 76), size=(5, 9))
        body += [circle(55, 44, 30, fill=W, stroke=o, stroke_width=2.0)]
        body += number(str(i), 55, 44, 34 if i < 10 else 30, o, fill=col)
        body += I.crayon(12, 76, 32, 8, light(col, 0.2) if col != "#ffc800" else "#ff9f1c", o, angle=-20)
        w.put(f"set{i:02d}.svg", 110, 90, body, f"set {i} button: number {i} on a colourful card")

    w.put("group_next.svg", 72, 72, round_button(72, "#2f80ff", I.arrow("#174f8c")),
          "next group of sets: arrow to the right")
    w.put("group_prev.svg", 72, 72, round_button(72, "#2f80ff", I.arrow("#174f8c", left=True)),
          "previous group of sets: arrow to the left")
    w.put("exit.svg", 64, 64, round_button(64, "#ff4d4d", I.cross("#8c1c1c")), "book exit control: white X")
    w.put("store_star.svg", 72, 72, round_button(72, "#a259ff", I.star("#5a2a9a"), icon_scale=0.7),
          "store link of another coloring app: gold star")
    w.put("back.svg", 64, 64, round_button(64, "#ff9f1c", I.arrow("#8a4b00", left=True)),
          "back button: arrow to the left")

    # palette frame: nine sockets for the row buttons (44 x 46, centres x 53, y 27 + 44 n) and a well at
    # its foot for the hint swatch, below the reach of every open row
    body = [rect(4, 6, 102, 472, 24, fill="#6b3fa0"),
            rect(2, 2, 102, 472, 24, fill="#9b6bd6", stroke="#5a2a9a", stroke_width=3.0),
            rect(10, 8, 86, 390, 18, fill="#b892ea"),
            rect(29, 3, 48, 396, 24, fill="#7d4fbf")]
    for n in range(9):
        body.append(circle(53, 27 + 44 * n, 22, fill="#efe4ff"))
    body += [rect(12, 399, 82, 78, 20, fill="#7d4fbf"),
             rect(15, 402, 76, 72, 18, fill="#efe4ff"),
             rect(16, 12, 12, 120, 6, fill=W, opacity=0.2)]
    w.put("palette_frame.svg", 108, 480, body, "palette frame: purple tray with nine round sockets for the row "
          "buttons, socket centres at x 53, y 27 + 44 n (n = 0..8), and a well for the hint swatch at its foot "
          "(x 15-91, y 402-474)")
    for n, cols in enumerate(SHADES, 1):
        o = "#5a5a5a" if n == 1 else dark(cols[1], 0.6)
        body = [circle(22, 24, 21, fill="#3a2a5a", opacity=0.35),
                circle(22, 22, 21, fill=W, stroke=o, stroke_width=2.0)]
        body += pie(22, 22, 17, cols, o)
        body += [ellipse(16, 13, 6, 3.5, fill=W, opacity=0.5, transform="rotate(-30 16 13)")]
        w.put(f"row{n}.svg", 44, 46, body, f"palette row {n} button: pie of its {len(cols)} shades")
    w.put("shade.svg", 36, 36, [circle(18, 18, 16.5, fill=W)],
          "shade button paint: white disc, tinted by the app with the shade")
    # Drawn over the tinted disc and never tinted, so that every shade, the palest grey too, stands out
    # from the white picture.
    w.put("shade_ring.svg", 36, 36,
          [circle(18, 18, 16, fill="none", stroke=INK, stroke_width=2.5),
           circle(18, 18, 13.6, fill="none", stroke=W, stroke_width=1.2, opacity=0.55),
           ellipse(12.5, 11, 5, 3, fill=W, opacity=0.55, transform="rotate(-35 12.5 11)")],
          "shade button rim: dark outline, a thin light inner ring and a gloss spot, drawn over the tinted paint")
    w.put("hint_frame.svg", 76, 76,
          [rect(4, 6, 68, 68, 18, fill="none", stroke="#6b3fa0", stroke_width=7.0),
           rect(4, 4, 68, 68, 18, fill="none", stroke="#9b6bd6", stroke_width=7.0),
           rect(4, 4, 68, 68, 18, fill="none", stroke="#5a2a9a", stroke_width=1.5),
           circle(66, 10, 7, fill="#ffd23f", stroke="#c99a00", stroke_width=1.5),
           path(rounded_star_path(66, 10, 5, 2.2), fill=W)],
          "hint swatch frame: purple rounded ring (open centre, 58 x 58 inside) with a star badge")
    blob = ("M30 4 C42 4 46 12 52 14 C60 17 58 28 56 34 C54 42 58 50 48 54 C40 58 34 52 28 56 C20 60 10 56 "
            "8 46 C6 38 2 32 6 24 C10 16 18 4 30 4 Z")
    w.put("hint_swatch.svg", 60, 60, [path(blob, fill=W, stroke="#c8c8c8", stroke_width=1.5)],
          "hint swatch: white paint blob, tinted by the app with the colour filled last")
    w.put("done.svg", 72, 72, round_button(72, "#3cb44b", I.check("#1e6b28")), "done control: white check mark")
    w.put("like.svg", 72, 72, round_button(72, "#ff4d6d", I.thumb("#8c1c33") +
                                           [path(heart_path(80, 20, 12), fill="#ffd23f", stroke="#8c1c33",
                                                 stroke_width=3.0)]), "like control: thumb up with a heart")
    w.put("dislike.svg", 72, 72, round_button(72, "#7a8cff", I.thumb("#2f3b8c", down=True)),
          "dislike control: thumb down")
    w.put("replay.svg", 72, 72, round_button(72, "#a259ff", I.replay("#5a2a9a")),
          "replay control: circular arrow around a play mark")
    w.put("zoom_in.svg", 64, 64, round_button(64, "#00b4d8", I.magnifier("#0b5e75")), "zoom in: magnifier with +")
    w.put("zoom_out.svg", 64, 64, round_button(64, "#00b4d8", I.magnifier("#0b5e75", plus=False)),
          "zoom out: magnifier with -")
    w.put("clear.svg", 64, 64, round_button(64, "#ff9f1c", I.clear("#8a4b00")),
          "clear control: anticlockwise arrow around a blank page")
    w.put("star.svg", 24, 24, [path(rounded_star_path(12, 12.8, 11, 5), fill="#ffd23f", stroke="#c98a00",
                                    stroke_width=1.5, stroke_linejoin="round"),
                               path(rounded_star_path(10.5, 10.5, 3.2, 1.5), fill=W, opacity=0.7)],
          "reward star (one of 25)")
    w.put("coin.svg", 60, 60, [g(I.dollar_coin(), transform="scale(0.6)")], "reward ornament: gold '$' coin")
    # The burst's sparkle: a solid four-pointed star in a soft glow, all white for the app's tint.
    spark = star_pts(20, 20, 19, 5.5, n=4, rot=-90)
    w.put("dot.svg", 40, 40,
          [circle(20, 20, 15, fill=W, opacity=0.35), circle(20, 20, 9.5, fill=W, opacity=0.6),
           poly(spark, fill=W, stroke=W, stroke_width=1.5, stroke_linejoin="round"),
           circle(20, 20, 5.5, fill=W)],
          "sparkle particle: white four-pointed star in a soft round glow, tinted by the app")
    w.put("note.svg", 40, 50, [g(I.notes("#5a2a9a", col="#ff6fb5"), transform="translate(-2,2) scale(0.46)")],
          "music-note decoration: two pink notes")
    return w


def puzzle_extra(p):
    import json
    with open(f"{ROOT}/puzzle/art/pieces.json") as fh:
        layout = json.load(fh)
    items = [("picture.svg", 480, 360, "the whole jigsaw picture: farm with a barn, apple tree, sun, clouds, "
              "a white cat and a brown dog")]
    for i, e in enumerate(layout):
        r, c = divmod(i, 4)
        items.append((f"{e['name']}.svg", e["width"], e["height"],
                      f"jigsaw piece, row {r + 1} column {c + 1}; its origin goes at ({e['x']}, {e['y']}) "
                      "of the solved picture"))
    items.append(("slots.svg", 480, 360, "the empty board's tray: every piece's place as a dark blue-grey "
                  "hollow (two tones in a checker) with a light rim; a loose piece, drawn translucent, shows "
                  "it through"))
    return items


if __name__ == "__main__":
    h = host()
    p = puzzle()
    b = book()
    # Each area's README.md is written by hand; the list of what this script
    # draws goes to a file of its own beside it.
    lists = {
        "host": ("Host artwork", h.items),
        "puzzle": ("Puzzle artwork", puzzle_extra(p) + p.items),
        "coloringbook": ("Coloring book artwork", b.items),
    }
    for area, (title, items) in lists.items():
        lines = [f"# {title}: files and what they show", "",
                 "| file | size (px) | shows |", "|---|---|---|"]
        lines += [f"| {n} | {w_} x {h_} | {d} |" for n, w_, h_, d in items]
        if area == "puzzle":
            lines.append("| pieces.json | - | placement of every piece for the solved picture |")
        write_markdown(f"{ROOT}/{area}/art/ui_art.md", lines)
