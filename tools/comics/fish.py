"""Comic S4: a pale little fish collects the colours of the rainbow.

Page 1: the fish alone and pale; a crab gives it red.
Page 2: a starfish gives orange, a pufferfish yellow, a turtle green.
Page 3: a whale gives blue, an octopus purple.
Page 4: the rainbow fish shines; all the friends together.
"""
import math

from drawkit import (INK, at, circle, ellipse, eye, g, heart, line, num, nums, path, polygon, rect, sparkle,
                    star, wave_path)

RAINBOW = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"]
RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE = RAINBOW
PALE, PALE_LINE = "#f1f5f9", "#b8c4cf"
SEA_TOP, SEA_LOW, SAND, SAND_DARK = "#8fdcf7", "#4cb5e6", "#f6d98b", "#d9b25a"
WEED = "#2e9d5b"


# ---------------------------------------------------------------- characters

SCALES = [(-20, -9), (-2, -12), (16, -9), (-20, 10), (-2, 13), (16, 10)]


def fish(x, y, s=1.0, colours=0, mood="normal", flip=False):
    """The fish centred on (x, y), facing right; the first `colours` of its six
    scales are filled with the rainbow's colours, the rest pale. With all six
    its tail and fins turn to rainbow stripes."""
    full = colours >= 6
    p = []
    # The tail: six wedges, striped once the fish has every colour.
    for i in range(6):
        y0, y1 = -28 + i * 56 / 6, -28 + (i + 1) * 56 / 6
        p.append(polygon([(-40, 0), (-74, y0), (-74, y1)], RAINBOW[i] if full else PALE))
    p.append(polygon([(-40, 0), (-74, -28), (-66, 0), (-74, 28)], "none", INK, 3))
    p.append(path("M-16,-26 Q0,-52 22,-24 Z", YELLOW if full else PALE, INK, 3))
    p.append(path("M-6,26 Q2,42 14,25 Z", PURPLE if full else PALE, INK, 3))
    p.append(ellipse(0, 0, 46, 30, "#ffffff" if full else PALE, INK, 3))
    for i, (sx, sy) in enumerate(SCALES):
        filled = i < colours
        p.append(path("M%s,%s a8,8 0 0 1 16,0 a8,8 0 0 1 -16,0 Z" % nums(sx - 8, sy),
                      RAINBOW[i] if filled else PALE, INK if filled else PALE_LINE, 2))
    p.append(eye(28, -8, 7, mood))
    if mood == "sad":
        p.append(path("M30,14 Q36,9 42,14", "none", INK, 2.5))
    else:
        p.append(path("M30,10 Q37,17 43,9", "none", INK, 2.5))
    return g(*p, transform=at(x, y, s, flip))


def crab(x, y, s=1.0):
    """Standing on (x, y)."""
    p = []
    for side in (-1, 1):
        for i in range(3):
            p.append(path("M%s,-16 l%s,6 l%s,10" % nums(side * (10 + i * 7), side * 12, side * 4),
                          "none", INK, 3))
        p.append(line(side * 20, -26, side * 36, -42, RED, 5))
        p.append(path("M%s,-42 a12,12 0 1 1 %s,-12 L%s,-44 Z" % nums(side * 30, side * 18, side * 38),
                      RED, INK, 2.5))
        p.append(line(side * 8, -34, side * 11, -50, INK, 2.5))
        p.append(circle(side * 11, -53, 6, "#ffffff", INK, 2))
        p.append(circle(side * 11 + 1.5, -53, 3, INK))
    p.append(ellipse(0, -24, 30, 17, RED, INK, 3))
    p.append(path("M-8,-22 Q0,-15 8,-22", "none", INK, 2.5))
    return g(*p, transform=at(x, y, s))


def starfish(x, y, r):
    return (polygon(star(x, y, r, r * 0.48), ORANGE, INK, 3) +
            circle(x - r * 0.55, y + r * 0.1, 2.5, "#ffe0b2") + circle(x + r * 0.5, y + r * 0.25, 2.5, "#ffe0b2") +
            eye(x - r * 0.17, y - r * 0.1, r * 0.12, "happy") + eye(x + r * 0.17, y - r * 0.1, r * 0.12, "happy") +
            path("M%s,%s Q%s,%s %s,%s" % nums(x - r * 0.15, y + r * 0.1, x, y + r * 0.3, x + r * 0.15, y + r * 0.1),
                 "none", INK, 2))


def pufferfish(x, y, r, flip=False):
    p = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        c, s_ = math.cos(a), math.sin(a)
        p.append(polygon([(c * r * 0.9 - s_ * 5, s_ * r * 0.9 + c * 5), (c * (r + 10), s_ * (r + 10)),
                          (c * r * 0.9 + s_ * 5, s_ * r * 0.9 - c * 5)], YELLOW, INK, 2))
    p += [polygon([(-r + 4, 0), (-r - 14, -12), (-r - 14, 12)], YELLOW, INK, 2.5),
          circle(0, 0, r, YELLOW, INK, 3), ellipse(0, r * 0.4, r * 0.6, r * 0.35, "#fff59d"),
          eye(r * 0.4, -r * 0.25, r * 0.2, "normal"), circle(r * 0.75, r * 0.2, r * 0.1, "none", INK, 2),
          path("M-10,%s q-6,8 0,14" % num(r * 0.05), "none", "#f9a825", 3)]
    return g(*p, transform=at(x, y, 1, flip))


def turtle(x, y, s=1.0, flip=False):
    """Swimming, centred on (x, y), facing right."""
    skin = "#9ccc65"
    p = [ellipse(-34, 18, 14, 7, skin, INK, 2.5), ellipse(30, 20, 16, 7, skin, INK, 2.5),
         ellipse(-30, -16, 16, 7, skin, INK, 2.5), ellipse(26, -18, 18, 7, skin, INK, 2.5),
         circle(52, -4, 14, skin, INK, 3), ellipse(0, 0, 44, 28, GREEN, INK, 3)]
    for cx, cy in ((-18, -4), (0, -12), (18, -4), (0, 10)):
        p.append(polygon([(cx + 8 * math.cos(math.radians(a)), cy + 8 * math.sin(math.radians(a)))
                          for a in range(0, 360, 60)], "#2e7d32", INK, 1.5))
    p += [eye(56, -8, 4.5, "happy"), path("M54,3 Q59,7 64,2", "none", INK, 2)]
    return g(*p, transform=at(x, y, s, flip))


def whale(x, y, s=1.0):
    """Its body centred on (x, y), facing right."""
    body = "M-80,-6 C-80,-60 50,-70 80,-20 C96,8 80,40 30,44 C-20,48 -70,40 -80,-6 Z"
    p = [path("M-74,-4 L-110,-40 L-96,-2 L-112,30 Z", BLUE, INK, 3),
         path(body, BLUE, INK, 3),
         path("M-40,30 C0,46 50,40 74,18 C60,38 10,52 -40,30 Z", "#90caf9", INK, 2),
         eye(46, -14, 7, "happy"), path("M54,8 Q66,14 78,4", "none", INK, 3),
         ellipse(-10, 16, 14, 6, "#64b5f6"),
         path("M10,-62 Q4,-82 -10,-88 M10,-62 Q14,-86 28,-90 M10,-62 L10,-92", "none", "#ffffff", 4)]
    return g(*p, transform=at(x, y, s))


def octopus(x, y, s=1.0):
    """Its head centred on (x, y)."""
    p = []
    for i in range(8):
        dx = -30 + i * 60 / 7
        bend = 10 if i % 2 == 0 else -10
        arm = "M%s,14 q%s,20 %s,34 q%s,12 %s,22" % nums(dx, bend, dx * 0.5, -bend, dx * 0.4 + bend * 0.5)
        p.append(path(arm, "none", INK, 13))
        p.append(path(arm, "none", PURPLE, 8))
    p += [ellipse(0, -4, 36, 32, PURPLE, INK, 3),
          circle(-18, -20, 4, "#ce93d8"), circle(16, -24, 5, "#ce93d8"), circle(4, -30, 3, "#ce93d8"),
          eye(-12, -2, 6, "normal"), eye(12, -2, 6, "normal"),
          path("M-8,12 Q0,19 8,12", "none", INK, 2.5)]
    return g(*p, transform=at(x, y, s))


# ---------------------------------------------------------------- the sea

def sea(w, h, sand_top):
    p = [rect(0, 0, w, h, SEA_LOW), rect(0, 0, w, h * 0.45, SEA_TOP),
         path("M0,%s %s V0 H0 Z" % nums(h * 0.45, wave_path(0, w, h * 0.45, 5, 5)), SEA_TOP)]
    for i in range(3):
        x0 = 20 + i * w / 3
        p.append(polygon([(x0, 0), (x0 + 24, 0), (x0 + 50, sand_top), (x0 + 14, sand_top)],
                         "#ffffff", opacity=0.15))
    p.append(path("M0,%s %s V%s H0 Z" % nums(sand_top, wave_path(0, w, sand_top, 6, 4), h), SAND))
    for i in range(int(w // 50)):
        p.append(circle(22 + i * 50 + (i % 2) * 14, sand_top + 18 + (i % 3) * 12, 2.5, SAND_DARK))
    return "".join(p)


def weed(x, y, height, colour=WEED):
    d = "M%s,%s q-12,%s 0,%s q12,%s 0,%s" % nums(x, y, -height / 4, -height / 2, -height / 4,
                                             -height / 2)
    return path(d, "none", INK, 11) + path(d, "none", colour, 7)


def bubbles(x, y, n, r=6):
    return "".join(circle(x + (i % 2) * 8, y - i * 3.2 * r, r - i * 1.2, "#ffffff", "#ffffff", 2,
                          opacity=0.55) for i in range(n))


def scale_at(x, y, s, i, flip=False):
    """Where scale i of a fish placed by fish(x, y, s, flip=flip) lies."""
    sx, sy = SCALES[i]
    return x + (-sx if flip else sx) * s, y + sy * s


def gift(x0, y0, fish_at, colour):
    """The coloured dots that a friend sends to the scale that takes its colour;
    fish_at is the fish's (x, y, s, scale, flip). Drawn over the fish."""
    x1, y1 = scale_at(*fish_at)
    p = []
    for i in range(4):
        t = (i + 1) / 6
        bx, by = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - math.sin(t * math.pi) * 24
        p.append(circle(bx, by, 3 + t * 5, colour, INK, 1.5))
    p.append(sparkle(x1 + 8, y1 - 8, 10, "#ffffff"))
    return "".join(p)


def fish_with_gift(x, y, s, colours, mood, flip, x0, y0):
    """The fish just given its colours-th colour, by a friend at (x0, y0)."""
    return (fish(x, y, s, colours, mood, flip) +
            gift(x0, y0, (x, y, s, colours - 1, flip), RAINBOW[colours - 1]))


# ---------------------------------------------------------------- panels

def p1_alone(w, h):
    sand = h - 60
    return (sea(w, h, sand) + weed(40, h - 30, 90) + weed(64, h - 24, 60) + weed(w - 50, h - 26, 80) +
            bubbles(w * 0.7, h * 0.38, 3, 7) +
            fish(w * 0.5, h * 0.48, 1.5, 0, "sad"))


def p1_crab_red(w, h):
    sand = h - 70
    return (sea(w, h, sand) + weed(w - 40, h - 30, 100) + crab(w * 0.28, h - 30, 1.3) +
            fish_with_gift(w * 0.66, h * 0.34, 1.2, 1, "happy", True, w * 0.28 + 40, h - 96))


def p2_starfish_orange(w, h):
    sand = h - 64
    return (sea(w, h, sand) + ellipse(w * 0.3, h - 40, 54, 26, "#a1887f", INK, 3) +
            starfish(w * 0.3, h - 84, 36) +
            fish_with_gift(w * 0.6, h * 0.26, 0.95, 2, "happy", True, w * 0.3 + 20, h - 130))


def p2_puffer_yellow(w, h):
    sand = h - 56
    return (sea(w, h, sand) + weed(w - 30, h - 24, 70) +
            pufferfish(w * 0.3, h * 0.66, 34) +
            fish_with_gift(w * 0.6, h * 0.26, 0.95, 3, "happy", True, w * 0.3 + 30, h * 0.6 - 40))


def p2_turtle_green(w, h):
    sand = h - 56
    return (sea(w, h, sand) + weed(30, h - 24, 80) +
            turtle(w * 0.4, h * 0.66, 1.2) +
            fish_with_gift(w * 0.6, h * 0.24, 0.95, 4, "happy", True, w * 0.6, h * 0.56))


def p3_whale_blue(w, h):
    sand = h - 50
    return (sea(w, h, sand) + weed(w - 36, h - 22, 80) + whale(w * 0.4, h * 0.6, 1.2) +
            fish_with_gift(w * 0.74, h * 0.22, 0.9, 5, "happy", True, w * 0.4 + 80, h * 0.42))


def p3_octopus_purple(w, h):
    sand = h - 54
    return (sea(w, h, sand) + weed(30, h - 22, 90) + weed(w - 30, h - 22, 70) +
            octopus(w * 0.3, h * 0.54, 1.3) +
            fish_with_gift(w * 0.7, h * 0.26, 1.1, 6, "wow", True, w * 0.3 + 50, h * 0.46))


def p4_shining(w, h):
    sand = h - 50
    p = [sea(w, h, sand), weed(34, h - 22, 80), weed(w - 34, h - 22, 90)]
    for i, c in enumerate(RAINBOW):
        a = math.radians(-90 + i * 60)
        p.append(sparkle(w / 2 + math.cos(a) * 150, h * 0.46 + math.sin(a) * 110, 13, c))
    p.append(fish(w / 2, h * 0.46, 1.9, 6, "happy"))
    return "".join(p)


def p4_friends(w, h):
    sand = h - 64
    return (sea(w, h, sand) + whale(w * 0.74, h * 0.3, 0.7) + bubbles(w * 0.2, h * 0.32, 3, 6) +
            octopus(w * 0.16, h * 0.58, 0.85) + fish(w * 0.46, h * 0.5, 1.1, 6, "happy") +
            turtle(w * 0.74, h * 0.66, 0.8, flip=True) + crab(w * 0.4, h - 18, 0.9) +
            starfish(w * 0.62, h - 34, 22) + pufferfish(w * 0.9, h - 50, 18, flip=True) +
            heart(w * 0.46, h * 0.24, 1.2, RED))


def mascot(x, y, flip=False):
    """The header's little rainbow fish."""
    return g(fish(0, 0, 0.36, 6, "happy"),
             transform="translate(%s,%s)%s" % nums(x, y, " scale(-1,1)" if flip else ""))


THEME = {"frame": "#2a8fd6", "paper": "#eef9ff", "mascot": mascot,
         "arrow": "#ffb300", "arrow_dark": "#c17900"}

PAGES = [
    [p1_alone, p1_crab_red],
    [p2_starfish_orange, p2_puffer_yellow, p2_turtle_green],
    [p3_whale_blue, p3_octopus_purple],
    [p4_shining, p4_friends],
]

DESCRIPTIONS = [
    "a pale little fish alone and sad in the sea; a red crab on the sand sends it red, and one scale turns red",
    "an orange starfish on a rock gives orange; a yellow pufferfish gives yellow; a green turtle gives green",
    "a big blue whale gives blue; a purple octopus gives purple, and all six scales are coloured",
    "the rainbow fish shines among twinkles of the six colours; the fish with all its friends and a red heart",
]
