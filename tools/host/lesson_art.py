#!/usr/bin/env python3
"""Writes the artwork of the colour lessons and the song scene,
assets/host/art/lesson_*.svg. Every picture is drawn from a few primitives
so that one function can paint the same thing in several colours.
Run: python3 tools/host/lesson_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svgkit  # noqa: E402
from svgkit import nums  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "host", "art")

# Lesson colours: (name, main, dark outline); the order is the lessons' order.
COLOURS = [
    ("red", "#e8262b", "#7d1114"),
    ("blue", "#2a6cf0", "#12337a"),
    ("yellow", "#ffd21f", "#8a6a00"),
    ("green", "#3fae2a", "#1d5a12"),
    ("orange", "#ff8a1c", "#8a4300"),
    ("purple", "#8e3bd1", "#43156b"),
    ("pink", "#ff7eb6", "#a3305f"),
    ("brown", "#8b5a2b", "#3f2510"),
    ("black", "#2b2b2b", "#000000"),
    ("white", "#ffffff", "#6d7a8c"),
    ("grey", "#9a9a9a", "#4a4a4a"),
]
MAIN = {n: m for n, m, _ in COLOURS}
DARK = {n: d for n, _, d in COLOURS}


def mix(a, b, t):
    """Colour a moved t of the way to colour b."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(pa, pb))


def svg(name, w, h, body):
    svgkit.write_svg(os.path.join(ART, name), w, h, [body.strip()])


def line(d, stroke, w=4):
    return svgkit.path(d, fill="none", stroke=stroke, stroke_width=w, stroke_linecap="round",
                       stroke_linejoin="round") + "\n"


def fillpath(d, fill, stroke, w=4):
    return svgkit.path(d, fill=fill, stroke=stroke, stroke_width=w, stroke_linejoin="round") + "\n"


def circle(x, y, r, fill, stroke=None, w=4, opacity=None):
    return svgkit.circle(x, y, r, fill=fill, stroke=stroke or None, stroke_width=w if stroke else None,
                         opacity=opacity) + "\n"


def ellipse(x, y, rx, ry, fill, stroke=None, w=4, rot=0, opacity=None):
    return svgkit.ellipse(x, y, rx, ry, fill=fill, stroke=stroke or None,
                          stroke_width=w if stroke else None,
                          transform="rotate(%s %s %s)" % nums(rot, x, y) if rot else None,
                          opacity=opacity) + "\n"


def rect(x, y, w, h, fill, stroke=None, sw=4, rx=0):
    return svgkit.rect(x, y, w, h, rx, fill=fill, stroke=stroke or None,
                       stroke_width=sw if stroke else None,
                       stroke_linejoin="round" if stroke else None) + "\n"


def shine(x, y, rx, ry, rot=-30):
    return ellipse(x, y, rx, ry, "#ffffff", rot=rot, opacity=0.45)


def face(x, y, s=1.0, ink="#3a2410"):
    """Two eyes with a glint and a smile."""
    b = circle(x - 12 * s, y, 5 * s, ink) + circle(x + 12 * s, y, 5 * s, ink)
    b += circle(x - 10.5 * s, y - 1.8 * s, 1.7 * s, "#ffffff") + circle(x + 13.5 * s, y - 1.8 * s, 1.7 * s, "#ffffff")
    b += line("M%s %s Q%s %s %s %s" % nums(x - 9 * s, y + 9 * s, x, y + 17 * s, x + 9 * s, y + 9 * s), ink, 3.2 * s)
    b += circle(x - 20 * s, y + 9 * s, 4.5 * s, "#ff6f8f", opacity=0.5) + circle(x + 20 * s, y + 9 * s, 4.5 * s, "#ff6f8f", opacity=0.5)
    return b


def blob(cx, cy, r, bumps, wobble, seed):
    """A closed splash outline: a circle with rounded bumps."""
    pts = []
    n = bumps * 2
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + (wobble if i % 2 == 0 else -wobble * 0.4) * (0.7 + 0.3 * math.sin(seed + i * 1.7)))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M%s %s " % nums(pts[0])
    for i in range(1, n + 1):
        p = pts[i % n]
        q = pts[(i - 1) % n]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        d += "Q%s %s %s %s " % nums(q[0], q[1], mx, my)
    return d + "Z"


# --- Things of each colour (160 x 160, drawn around the centre) ---------------

def apple(c, d):
    b = fillpath("M80 44 C60 30 24 36 24 78 C24 118 56 144 80 132 C104 144 136 118 136 78 C136 36 100 30 80 44 Z", c, d)
    b += line("M80 46 Q82 28 92 18", "#6b3e1a", 6)
    b += fillpath("M86 32 Q104 14 124 22 Q108 40 86 32 Z", "#4fb83a", "#1f5a12", 3)
    return b + shine(52, 70, 12, 7)


def strawberry(c, d):
    b = fillpath("M80 146 C44 122 26 88 34 62 C42 42 66 44 80 50 C94 44 118 42 126 62 C134 88 116 122 80 146 Z", c, d)
    for x, y in ((58, 74), (80, 70), (102, 74), (66, 96), (94, 96), (80, 118), (48, 92), (112, 92)):
        b += ellipse(x, y, 2.5, 4, "#ffe680")
    b += fillpath("M52 52 L66 34 L80 46 L94 34 L108 52 L92 50 L80 58 L68 50 Z", "#4fb83a", "#1f5a12", 3)
    return b + shine(52, 70, 8, 5)


def firetruck(c, d):
    b = rect(14, 60, 96, 58, c, d, 4, 8) + rect(106, 74, 42, 44, c, d, 4, 8)
    b += rect(114, 82, 26, 18, "#bfe6ff", d, 3, 4)
    b += line("M22 52 L102 52 M30 52 L30 40 M50 52 L50 40 M70 52 L70 40 M90 52 L90 40 M22 40 L102 40", "#b0b0b0", 5)
    b += rect(22, 72, 70, 8, "#ffffff")
    b += circle(44, 120, 16, "#333333", "#111111", 3) + circle(44, 120, 6, "#cccccc")
    b += circle(122, 120, 16, "#333333", "#111111", 3) + circle(122, 120, 6, "#cccccc")
    b += rect(120, 64, 16, 10, "#2a6cf0", "#12337a", 2, 3)
    return b


def whale(c, d):
    b = fillpath("M20 96 C20 56 60 44 96 52 C124 58 138 80 132 104 C126 128 90 136 60 130 C36 126 20 116 20 96 Z", c, d)
    b += fillpath("M128 98 Q146 72 154 80 Q150 96 156 112 Q140 110 128 104 Z", c, d)
    b += fillpath("M30 104 C50 120 100 124 126 108 C118 126 90 134 60 130 C40 126 28 116 30 104 Z", mix(c, "#ffffff", 0.55), d, 3)
    b += circle(52, 86, 6, "#10214d") + circle(54, 84, 2, "#ffffff")
    b += line("M70 50 Q64 30 56 24 M70 50 Q74 28 84 22", mix(c, "#ffffff", 0.5), 5)
    return b + line("M40 100 Q52 108 62 100", "#10214d", 3) + shine(72, 66, 16, 6, -10)


def bird(c, d):
    b = ellipse(80, 92, 46, 38, c, d)
    b += circle(112, 64, 26, c, d)
    b += fillpath("M134 60 L156 68 L134 76 Z", "#ffb020", "#8a5200", 3)
    b += fillpath("M58 86 Q80 70 100 90 Q82 114 58 86 Z", mix(c, "#ffffff", 0.3), d, 3)
    b += fillpath("M36 84 L8 70 L14 96 Z", c, d)
    b += circle(118, 58, 6, "#ffffff") + circle(119, 58, 3.5, "#111111")
    return b + line("M70 128 L66 146 M90 128 L94 146", "#ffb020", 4)


def balloon(c, d):
    b = line("M80 112 Q70 130 84 144 Q92 152 84 158", "#777777", 3)
    b += fillpath("M80 10 C112 10 134 34 134 64 C134 94 106 116 80 118 C54 116 26 94 26 64 C26 34 48 10 80 10 Z", c, d)
    b += fillpath("M72 118 L88 118 L84 126 L76 126 Z", c, d, 3)
    return b + shine(58, 44, 12, 20, 20)


def sun(c, d):
    b = ""
    for i in range(12):
        a = i * math.pi / 6
        b += line("M%s %s L%s %s" % nums(80 + 50 * math.cos(a), 80 + 50 * math.sin(a),
                                              80 + 74 * math.cos(a), 80 + 74 * math.sin(a)), "#ffb000", 9)
    b += circle(80, 80, 46, c, d)
    return b + face(80, 76, 1.2, "#8a4a00")


def banana(c, d):
    b = fillpath("M28 40 C30 100 70 140 132 128 C140 126 140 118 132 116 C84 118 54 92 44 40 C42 30 28 30 28 40 Z", c, d)
    b += line("M50 62 C62 98 90 112 124 118", mix(c, d, 0.35), 3)
    return b + rect(26, 24, 14, 16, "#6b4a12", "#3a2808", 3, 3)


def duck(c, d):
    b = fillpath("M20 100 C20 80 40 76 60 82 L70 84 C60 70 62 40 90 36 C118 34 126 60 114 78 C132 78 146 84 146 100 C146 132 120 140 84 140 C46 140 20 130 20 100 Z", c, d)
    b += fillpath("M112 56 Q140 54 150 62 Q138 74 112 70 Z", "#ff8a1c", "#8a4300", 3)
    b += circle(98, 54, 6, "#222222") + circle(100, 52, 2, "#ffffff")
    b += fillpath("M56 100 Q80 90 106 104 Q84 124 56 100 Z", mix(c, "#ffffff", 0.35), d, 3)
    return b + shine(86, 46, 8, 4)


def frog(c, d):
    b = ellipse(80, 102, 58, 40, c, d)
    b += circle(52, 56, 20, c, d) + circle(108, 56, 20, c, d)
    b += circle(52, 54, 11, "#ffffff") + circle(108, 54, 11, "#ffffff")
    b += circle(54, 56, 6, "#111111") + circle(106, 56, 6, "#111111")
    b += line("M50 100 Q80 122 110 100", d, 4)
    b += ellipse(80, 124, 34, 14, mix(c, "#ffffff", 0.45))
    b += fillpath("M24 132 Q10 146 32 146 L52 140 Z", c, d, 3) + fillpath("M136 132 Q150 146 128 146 L108 140 Z", c, d, 3)
    return b + circle(30, 96, 4, "#ff6f8f", opacity=0.5) + circle(130, 96, 4, "#ff6f8f", opacity=0.5)


def tree(c, d):
    b = rect(68, 96, 24, 56, "#8b5a2b", "#3f2510", 4, 4)
    b += circle(80, 58, 40, c, d) + circle(46, 82, 28, c, d) + circle(114, 82, 28, c, d)
    b += ellipse(80, 90, 50, 18, c)
    for x, y in ((60, 50), (98, 66), (74, 86), (110, 44)):
        b += circle(x, y, 4, mix(c, "#ffffff", 0.4))
    return b


def orange_fruit(c, d):
    b = circle(80, 86, 56, c, d)
    for x, y in ((60, 100), (96, 112), (108, 80), (70, 66), (84, 128)):
        b += circle(x, y, 2.2, mix(c, d, 0.4))
    b += line("M80 32 Q80 22 86 16", "#6b3e1a", 5)
    b += fillpath("M84 26 Q104 8 122 18 Q106 36 84 26 Z", "#4fb83a", "#1f5a12", 3)
    return b + shine(58, 64, 14, 8)


def carrot(c, d):
    b = fillpath("M56 40 C70 34 100 36 108 46 C104 80 92 118 80 150 C70 118 58 80 56 40 Z", c, d)
    b += line("M64 62 L76 64 M94 84 L84 86 M72 104 L82 106", mix(c, d, 0.5), 3)
    b += fillpath("M82 40 Q66 10 58 14 Q70 24 74 40 Z", "#4fb83a", "#1f5a12", 3)
    b += fillpath("M82 40 Q86 6 96 8 Q92 24 90 40 Z", "#4fb83a", "#1f5a12", 3)
    return b + fillpath("M86 42 Q110 18 118 24 Q104 32 94 44 Z", "#4fb83a", "#1f5a12", 3)


def pumpkin(c, d):
    b = ellipse(50, 96, 32, 46, c, d) + ellipse(110, 96, 32, 46, c, d)
    b += ellipse(80, 96, 34, 50, mix(c, "#ffffff", 0.12), d)
    b += rect(72, 30, 16, 22, "#5b7d1a", "#2f4a08", 3, 4)
    return b + line("M88 36 Q110 24 118 40", "#4fb83a", 4) + face(80, 92, 1.1, "#6a2e00")


def grapes(c, d):
    b = line("M80 34 Q80 16 92 10", "#6b3e1a", 5)
    b += fillpath("M84 26 Q112 12 126 30 Q104 40 84 26 Z", "#4fb83a", "#1f5a12", 3)
    for x, y in ((56, 48), (80, 46), (104, 48), (44, 72), (68, 72), (92, 72), (116, 72),
                 (56, 96), (80, 96), (104, 96), (68, 120), (92, 120), (80, 142)):
        b += circle(x, y, 14, c, d, 3) + circle(x - 4, y - 5, 3.5, "#ffffff", opacity=0.5)
    return b


def eggplant(c, d):
    b = fillpath("M66 44 C40 60 24 110 48 138 C70 160 118 146 130 112 C140 84 120 60 96 48 C86 42 76 40 66 44 Z", c, d)
    b += fillpath("M56 50 Q70 22 98 36 Q104 50 90 56 Q74 46 56 50 Z", "#4fb83a", "#1f5a12", 3)
    b += line("M80 36 Q84 20 96 14", "#1f5a12", 6)
    return b + shine(60, 96, 8, 18, 20)


def butterfly(c, d):
    b = fillpath("M78 76 C60 30 18 22 16 56 C14 84 50 86 78 80 Z", c, d)
    b += fillpath("M82 76 C100 30 142 22 144 56 C146 84 110 86 82 80 Z", c, d)
    b += fillpath("M78 84 C50 86 30 110 44 130 C58 146 76 118 78 90 Z", mix(c, "#ffffff", 0.25), d)
    b += fillpath("M82 84 C110 86 130 110 116 130 C102 146 84 118 82 90 Z", mix(c, "#ffffff", 0.25), d)
    for x, y in ((44, 54), (116, 54), (56, 112), (104, 112)):
        b += circle(x, y, 8, "#ffd21f", "#8a6a00", 2)
    b += ellipse(80, 84, 7, 34, "#3a2410")
    return b + line("M78 54 Q70 34 60 30 M82 54 Q90 34 100 30", "#3a2410", 3)


def pig(c, d):
    b = fillpath("M40 50 L30 22 L64 38 Z", c, d, 3) + fillpath("M120 50 L130 22 L96 38 Z", c, d, 3)
    b += circle(80, 84, 56, c, d)
    b += ellipse(80, 102, 24, 17, mix(c, "#ffffff", 0.35), d, 3)
    b += ellipse(72, 102, 4, 6, d) + ellipse(88, 102, 4, 6, d)
    b += circle(58, 70, 6, "#3a2410") + circle(102, 70, 6, "#3a2410")
    b += circle(60, 68, 2, "#ffffff") + circle(104, 68, 2, "#ffffff")
    return b + circle(40, 96, 7, "#ff4f8f", opacity=0.35) + circle(120, 96, 7, "#ff4f8f", opacity=0.35)


def flower(c, d):
    b = line("M80 96 Q76 130 80 154", "#3fae2a", 7)
    b += fillpath("M80 132 Q104 112 118 124 Q100 142 80 136 Z", "#4fb83a", "#1f5a12", 3)
    for i in range(6):
        a = i * math.pi / 3
        b += ellipse(80 + 32 * math.cos(a), 66 + 32 * math.sin(a), 24, 18, c, d, 3, math.degrees(a))
    return b + circle(80, 66, 20, "#ffd21f", "#8a6a00", 3) + face(80, 62, 0.55, "#8a4a00")


def icecream(c, d):
    b = fillpath("M50 78 L80 152 L110 78 Z", "#e9b56a", "#8a5a20", 4)
    b += line("M58 90 L94 126 M72 84 L102 112 M102 90 L66 126 M88 84 L60 110", "#c48a3a", 3)
    b += fillpath("M44 80 C36 60 50 40 66 42 C70 22 96 20 102 40 C118 38 128 60 116 80 Z", c, d)
    b += circle(80, 22, 10, "#e8262b", "#7d1114", 3)
    for x, y in ((60, 62), (90, 52), (104, 68), (76, 72)):
        b += rect(x, y, 8, 3, "#ffffff")
    return b


def bear(c, d):
    b = circle(42, 40, 20, c, d) + circle(118, 40, 20, c, d)
    b += circle(42, 40, 9, mix(c, "#ffffff", 0.4)) + circle(118, 40, 9, mix(c, "#ffffff", 0.4))
    b += circle(80, 86, 58, c, d)
    b += ellipse(80, 104, 28, 22, mix(c, "#ffffff", 0.45), d, 3)
    b += ellipse(80, 94, 10, 7, "#2a1a0a")
    b += line("M80 100 L80 110 M68 112 Q80 122 92 112", "#2a1a0a", 3)
    return b + circle(58, 72, 6, "#2a1a0a") + circle(102, 72, 6, "#2a1a0a")


def acorn(c, d):
    b = fillpath("M40 70 C40 120 60 150 80 152 C100 150 120 120 120 70 Z", mix(c, "#ffffff", 0.15), d)
    b += fillpath("M30 72 C30 40 56 30 80 30 C104 30 130 40 130 72 Z", mix(c, d, 0.35), d)
    b += line("M44 56 L116 56 M40 66 L120 66 M56 40 L104 40", mix(c, "#ffffff", 0.2), 3)
    b += line("M80 30 Q82 14 94 10", "#3f2510", 6)
    return b + shine(60, 100, 7, 16, 10)


def cookie(c, d):
    b = circle(80, 80, 62, mix(c, "#ffffff", 0.35), d)
    for x, y, r in ((56, 56, 9), (100, 50, 8), (110, 92, 10), (70, 96, 9), (90, 124, 8), (44, 94, 7)):
        b += circle(x, y, r, c, d, 2)
    return b


def cat(c, d):
    b = fillpath("M34 60 L40 16 L70 44 Z", c, d, 3) + fillpath("M126 60 L120 16 L90 44 Z", c, d, 3)
    b += fillpath("M44 50 L44 28 L60 44 Z", "#ff9fc0", "#ff9fc0", 1) + fillpath("M116 50 L116 28 L100 44 Z", "#ff9fc0", "#ff9fc0", 1)
    b += ellipse(80, 86, 56, 50, c, "#000000")
    b += ellipse(60, 78, 10, 12, "#ffd21f") + ellipse(100, 78, 10, 12, "#ffd21f")
    b += ellipse(60, 78, 3, 10, "#111111") + ellipse(100, 78, 3, 10, "#111111")
    b += fillpath("M74 98 L86 98 L80 106 Z", "#ff9fc0", "#ff9fc0", 2)
    b += line("M80 106 Q72 116 64 110 M80 106 Q88 116 96 110", "#dddddd", 3)
    return b + line("M50 100 L18 94 M50 108 L18 112 M110 100 L142 94 M110 108 L142 112", "#dddddd", 2.5)


def hat(c, d):
    b = ellipse(80, 124, 70, 18, c, "#000000")
    b += fillpath("M40 122 L46 36 C60 28 100 28 114 36 L120 122 Z", c, "#000000")
    b += fillpath("M44 98 L116 98 L118 116 L42 116 Z", "#e8262b", "#7d1114", 3)
    return b + ellipse(80, 36, 34, 8, "#444444") + shine(60, 70, 5, 18, 0)


def snowman(c, d):
    b = circle(80, 116, 40, c, d) + circle(80, 56, 30, c, d)
    b += rect(56, 18, 48, 10, "#2b2b2b", "#000000", 3, 2) + rect(64, 0, 32, 22, "#2b2b2b", "#000000", 3, 3)
    b += fillpath("M80 58 L106 64 L80 68 Z", "#ff8a1c", "#8a4300", 2)
    b += circle(70, 48, 4, "#222222") + circle(90, 48, 4, "#222222")
    b += line("M54 84 Q80 96 106 84", "#e8262b", 8)
    for y in (106, 122, 138):
        b += circle(80, y, 4, "#222222")
    return b + line("M42 104 L14 84 M118 104 L146 84", "#8b5a2b", 4)


def cloud(c, d):
    b = fillpath("M36 112 C14 112 12 82 34 78 C32 52 62 42 76 60 C86 34 128 38 126 70 C150 70 152 112 126 112 Z", c, d)
    return b + face(80, 88, 0.8, mix(d, "#000000", 0.3))


def sheep(c, d):
    b = line("M56 120 L54 150 M76 124 L76 152 M96 124 L96 152 M114 120 L116 150", "#3a3a3a", 8)
    for x, y in ((50, 80), (74, 66), (100, 66), (122, 82), (112, 108), (84, 116), (56, 110), (40, 96)):
        b += circle(x, y, 24, c, d, 3)
    b += ellipse(84, 90, 44, 28, c)
    b += ellipse(34, 74, 20, 24, "#3a3a3a", "#1a1a1a", 3)
    b += circle(28, 70, 4, "#ffffff") + circle(40, 70, 4, "#ffffff")
    return b + circle(28, 71, 2, "#111111") + circle(40, 71, 2, "#111111")


def elephant(c, d):
    b = ellipse(32, 72, 30, 38, mix(c, "#ffffff", 0.2), d) + ellipse(128, 72, 30, 38, mix(c, "#ffffff", 0.2), d)
    b += circle(80, 72, 46, c, d)
    b += fillpath("M70 96 C66 126 76 150 100 146 C108 144 106 134 98 136 C86 138 84 124 90 96 Z", c, d)
    b += circle(64, 64, 6, "#222222") + circle(96, 64, 6, "#222222")
    b += circle(66, 62, 2, "#ffffff") + circle(98, 62, 2, "#ffffff")
    return b + circle(52, 84, 6, "#ff6f8f", opacity=0.4) + circle(108, 84, 6, "#ff6f8f", opacity=0.4)


def mouse(c, d):
    b = line("M128 118 Q156 110 150 84 Q146 66 132 70", "#ff9fc0", 4)
    b += circle(44, 54, 24, c, d) + circle(44, 54, 13, "#ff9fc0")
    b += fillpath("M20 118 C20 82 60 64 96 70 C128 76 140 100 132 122 Z", c, d)
    b += circle(20, 118, 7, "#ff6f8f", "#a3305f", 2)
    b += circle(48, 96, 5, "#222222") + circle(50, 94, 1.8, "#ffffff")
    return b + line("M26 112 L6 104 M26 118 L4 120", "#555555", 2)


THINGS = {
    "red": [("apple", apple), ("strawberry", strawberry), ("firetruck", firetruck)],
    "blue": [("whale", whale), ("bird", bird), ("balloon", balloon)],
    "yellow": [("sun", sun), ("banana", banana), ("duck", duck)],
    "green": [("frog", frog), ("tree", tree), ("apple", apple)],
    "orange": [("carrot", carrot), ("orange", orange_fruit), ("pumpkin", pumpkin)],
    "purple": [("grapes", grapes), ("eggplant", eggplant), ("butterfly", butterfly)],
    "pink": [("pig", pig), ("flower", flower), ("icecream", icecream)],
    "brown": [("bear", bear), ("acorn", acorn), ("cookie", cookie)],
    "black": [("cat", cat), ("hat", hat), ("bird", bird)],
    "white": [("snowman", snowman), ("cloud", cloud), ("sheep", sheep)],
    "grey": [("elephant", elephant), ("mouse", mouse), ("cloud", cloud)],
}


# --- Shared pieces --------------------------------------------------------

def background(name):
    """A pale wash of the lesson's colour with a meadow and crayon dots."""
    c = MAIN[name]
    sky = mix(c, "#ffffff", 0.82) if name not in ("white", "black") else ("#cfe6ff" if name == "white" else "#e6e6ea")
    b = rect(0, 0, 800, 480, sky)
    for x, y, r in ((90, 80, 60), (700, 110, 80), (560, 40, 36), (240, 150, 30)):
        b += circle(x, y, r, "#ffffff", opacity=0.45)
    b += fillpath("M0 392 C160 360 300 400 420 384 C560 366 680 396 800 376 L800 480 L0 480 Z",
                  "#9bd86a", "#6fae3d", 3)
    b += fillpath("M0 430 C200 412 420 440 800 420 L800 480 L0 480 Z", "#7cc34a", "#7cc34a", 1)
    for i in range(14):
        x = 30 + i * 57
        b += circle(x, 458 - (i % 3) * 6, 6, mix(c, "#ffffff", 0.2) if name != "white" else "#ffffff",
                    mix(DARK[name], "#ffffff", 0.2), 2)
    return b


def splash(name):
    c, d = MAIN[name], DARK[name]
    b = fillpath(blob(150, 150, 110, 11, 0.16, 2.0), d, d, 2).replace('<path', '<path transform="translate(3,6)"', 1)
    b += fillpath(blob(150, 150, 110, 11, 0.16, 2.0), c, d, 5)
    b += circle(150, 150, 70, mix(c, "#ffffff", 0.12))
    b += circle(262, 48, 14, c, d, 3) + circle(36, 258, 11, c, d, 3) + circle(272, 236, 8, c, d, 3)
    return b + ellipse(104, 92, 30, 16, "#ffffff", rot=-30, opacity=0.5)


def crayon(name, dancing=False):
    """A crayon standing point up, 60 x 170; the dancing one smiles."""
    c, d = MAIN[name], DARK[name]
    b = fillpath("M16 40 L30 4 L44 40 Z", mix(c, d, 0.15), d, 3)
    b += rect(12, 38, 36, 128, c, d, 4, 6)
    b += rect(12, 56, 36, 10, d) + rect(12, 142, 36, 10, d)
    b += rect(18, 70, 8, 66, "#ffffff", None) .replace('/>', ' opacity="0.35"/>')
    if dancing:
        b += rect(14, 82, 32, 46, "#ffffff", d, 2, 8) + face(30, 100, 0.55, "#3a2410")
        b += line("M12 100 Q-2 90 4 74 M48 100 Q62 90 56 74", d, 4)
    return b


def dot(name):
    """A chalk-ringed scribble of colour, for the boards."""
    c = MAIN[name]
    b = circle(40, 40, 34, c, "#ffffff", 5)
    return b + line("M18 40 Q40 14 62 40 Q40 66 22 46", mix(c, "#ffffff", 0.35), 5)


def board(kind):
    face_col = "#23372c" if kind == "green" else "#2a2d33"
    b = rect(4, 4, 352, 212, "#b57a3c", "#6e4216", 4, 14)
    b += rect(18, 18, 324, 170, face_col, "#1a1a1a", 3, 6)
    b += rect(40, 190, 280, 12, "#8a5526", "#6e4216", 2, 4)
    b += line("M40 40 Q80 30 120 44", "#ffffff", 2).replace('/>', ' opacity="0.25"/>')
    return b + rect(70, 184, 36, 8, "#ffffff", None, 0, 3) + rect(250, 184, 24, 8, "#ffe680", None, 0, 3)


def story_button():
    """The story control: an open book with a play mark."""
    b = circle(48, 51, 46, "#1f6b9e") + circle(48, 48, 45, "#2f9be0") + circle(48, 47, 40, "#56b8f5")
    b += ellipse(48, 30, 28, 14, "#ffffff", opacity=0.3)
    b += fillpath("M18 34 Q34 28 47 36 L47 72 Q34 64 18 70 Z", "#ffffff", "#1f4f7a", 3)
    b += fillpath("M78 34 Q62 28 49 36 L49 72 Q62 64 78 70 Z", "#ffffff", "#1f4f7a", 3)
    return b + fillpath("M41 42 L60 54 L41 66 Z", "#ff8a1c", "#8a4300", 2)


def star():
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 74 if i % 2 == 0 else 32
        pts.append("%s,%s" % nums(80 + r * math.cos(a), 84 + r * math.sin(a)))
    b = '<polygon points="%s" fill="#ffd21f" stroke="#b07800" stroke-width="5" stroke-linejoin="round"/>\n' % " ".join(pts)
    return b + face(80, 86, 0.9, "#8a4a00")


def sticker():
    b = circle(24, 24, 22, "#ffffff", "#b07800", 3)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 16 if i % 2 == 0 else 7
        pts.append("%s,%s" % nums(24 + r * math.cos(a), 25 + r * math.sin(a)))
    return b + '<polygon points="%s" fill="#ff8a1c" stroke="#8a4300" stroke-width="2" stroke-linejoin="round"/>\n' % " ".join(pts)


def plate():
    return rect(4, 4, 312, 92, "#ffffff", "#c9b48a", 5, 30) + rect(14, 12, 292, 24, "#ffffff", None, 0, 12).replace('/>', ' opacity="0.5"/>')


def dark_plate():
    return rect(4, 4, 312, 92, "#4a6fa5", "#26406a", 5, 30)


def song_stage():
    b = rect(0, 0, 800, 480, "#3b1f5c")
    for i in range(9):
        b += circle(60 + i * 85, 40 + (i % 2) * 30, 4, "#fff3a0")
    b += fillpath("M0 0 L150 0 C120 140 140 300 90 420 L0 420 Z", "#c8263a", "#7a1020", 4)
    b += fillpath("M800 0 L650 0 C680 140 660 300 710 420 L800 420 Z", "#c8263a", "#7a1020", 4)
    b += line("M40 0 C30 150 50 300 30 420 M100 0 C86 150 110 300 80 420", "#9e1a2c", 4)
    b += line("M760 0 C770 150 750 300 770 420 M700 0 C714 150 690 300 720 420", "#9e1a2c", 4)
    b += rect(0, 0, 800, 36, "#e0a82e", "#8a6010", 3)
    b += ellipse(400, 440, 420, 70, "#8a5526", "#5a3410", 4)
    b += ellipse(400, 424, 360, 40, "#b57a3c")
    return b + ellipse(400, 260, 260, 150, "#fff3a0", opacity=0.18)


def spot():
    """A soft beam of light, 120 x 300."""
    b = fillpath("M40 0 L80 0 L120 300 L0 300 Z", "#fff3a0", "#fff3a0", 1).replace('/>', ' opacity="0.35"/>')
    return b + ellipse(60, 280, 60, 18, "#fff3a0", opacity=0.5)


def note():
    b = line("M34 10 L34 58", "#ffd21f", 5) + line("M34 10 Q52 14 54 30", "#ffd21f", 5)
    return b + ellipse(24, 60, 12, 9, "#ffd21f", "#8a6a00", 2, -20)


def main():
    made = set()
    for name, _, _ in COLOURS:
        svg("lesson_bg_%s.svg" % name, 800, 480, background(name))
        svg("lesson_splash_%s.svg" % name, 300, 300, splash(name))
        svg("lesson_crayon_%s.svg" % name, 60, 170, crayon(name))
        svg("lesson_dancer_%s.svg" % name, 60, 170, crayon(name, True))
        svg("lesson_dot_%s.svg" % name, 80, 80, dot(name))
        for thing, draw in THINGS[name]:
            fname = "lesson_%s_%s.svg" % (thing, name)
            if fname not in made:
                made.add(fname)
                svg(fname, 160, 160, draw(MAIN[name], DARK[name]))
    svg("lesson_board_black.svg", 360, 220, board("black"))
    svg("lesson_board_green.svg", 360, 220, board("green"))
    svg("lesson_story.svg", 96, 96, story_button())
    svg("lesson_star.svg", 160, 160, star())
    svg("lesson_sticker.svg", 48, 48, sticker())
    svg("lesson_plate.svg", 320, 100, plate())
    svg("lesson_plate_dark.svg", 320, 100, dark_plate())
    svg("lesson_song_stage.svg", 800, 480, song_stage())
    svg("lesson_note.svg", 64, 72, note())
    svg("lesson_spot.svg", 120, 300, spot())


if __name__ == "__main__":
    main()
