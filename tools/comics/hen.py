"""Comic S3: a little red hen paints a grey sky blue.

Page 1: a grey day on the farm; the hen finds a pot of blue paint.
Page 2: she dips the brush, climbs the ladder, paints the first stroke.
Page 3: half the sky is blue and a chick comes to help; the last grey patch.
Page 4: a blue sky with the sun out; a rainbow over the two friends.
"""
import math

from drawkit import (INK, at, circle, ellipse, eye, g, heart, line, num, nums, path, polygon, polyline,
                    rect, sparkle, wave_path)

RED, RED_DARK, COMB = "#e53935", "#b71c1c", "#d81b60"
BEAK, LEG = "#ffb300", "#f59e0b"
GREY_SKY, GREY_CLOUD = "#b7bcc4", "#8f959e"
BLUE_SKY, BLUE_PAINT = "#63c5ff", "#1e88e5"
GRASS, GRASS_DARK = "#7cc242", "#4e9a1f"
WOOD, WOOD_DARK = "#b5651d", "#7b3f12"
CHICK = "#ffd54f"


# ---------------------------------------------------------------- characters

def hen(x, y, s=1.0, mood="normal", flip=False, brush=None):
    """The hen standing, feet at (x, y), facing right unless flipped.
    brush: None, "up" (raised before her beak, to paint) or the end of the
    handle and the tip (x1, y1, x2, y2), in her own coordinates."""
    p = [line(-8, -26, -10, 0, LEG, 5), line(10, -26, 12, 0, LEG, 5),
         polyline([(-20, 0), (-10, 0), (-2, -3)], LEG, 4),
         polyline([(2, 0), (12, 0), (20, -3)], LEG, 4)]
    for ang, dx in ((-40, -40), (-15, -48), (10, -50)):
        p.append(g(ellipse(0, -22, 9, 22, RED_DARK, INK, 2.5), transform=at(dx, -58, 1, False, ang)))
    p += [ellipse(0, -54, 44, 33, RED, INK, 3),
          circle(28, -90, 21, RED, INK, 3),
          ellipse(12, -70, 16, 14, RED),  # the neck, over the outlines it joins
          circle(20, -114, 7, COMB, INK, 2), circle(30, -117, 8, COMB, INK, 2),
          circle(40, -112, 7, COMB, INK, 2), circle(28, -90, 19.5, RED),
          polygon([(46, -96), (64, -90), (46, -83)], BEAK, INK, 2.5),
          ellipse(47, -76, 5, 8, COMB, INK, 2),
          eye(34, -95, 6.5, mood)]
    wing = g(ellipse(0, 0, 25, 16, RED_DARK, INK, 2.5),
             path("M-14,2 Q0,10 14,2", "none", INK, 2), transform=at(-6, -52, 1, False, -12))
    if brush == "up":
        p.append(brush_art(4, -52, 56, -62, 72, -74))
    elif brush:
        p.append(brush_art(4, -50, *brush))
    p.append(wing)
    return g(*p, transform=at(x, y, s, flip))


def brush_art(x0, y0, x1, y1, x2, y2, tip=BLUE_PAINT):
    return (line(x0, y0, x1, y1, WOOD_DARK, 5) +
            line(x1, y1, x2, y2, tip, 9) +
            circle(x2, y2, 3, "#ffffff", opacity=0.6))


def chick(x, y, s=1.0, mood="normal", flip=False):
    p = [line(-6, -6, -7, 0, LEG, 3), line(6, -6, 7, 0, LEG, 3),
         circle(0, -22, 19, CHICK, INK, 2.5), circle(14, -44, 13, CHICK, INK, 2.5),
         ellipse(6, -33, 10, 8, CHICK),
         polygon([(26, -47), (36, -43), (26, -39)], "#fb8c00", INK, 2),
         path("M-12,-20 Q-2,-10 8,-20", CHICK, INK, 2.5),
         path("M10,-57 q2,-8 6,-2 q3,-6 5,2", "none", INK, 2),
         eye(18, -47, 4, mood)]
    return g(*p, transform=at(x, y, s, flip))


def paint_pot(x, y, s=1.0, paint=BLUE_PAINT, full=True, tipped=False):
    p = [rect(-20, -40, 40, 40, "#cfd8dc", INK, 3, rx=4),
         rect(-20, -28, 40, 14, paint, INK, 2),
         ellipse(0, -40, 20, 6, paint if full else "#90a4ae", INK, 3)]
    if full:
        p.append(path("M8,-38 q4,10 0,16 q-4,-6 0,-16 Z", paint, INK, 1.5))
    p.append(path("M-18,-40 Q0,-64 18,-40", "none", INK, 2.5))  # the handle
    return g(*p, transform=at(x, y, s, False, -80 if tipped else 0))


def barn(x, y, w=130, h=96):
    """The barn standing on (x, y) at its bottom left corner."""
    roof = [(x - 10, y - h), (x + w / 2, y - h - 52), (x + w + 10, y - h)]
    d = x + w / 2
    return (rect(x, y - h, w, h, WOOD, INK, 3) +
            polygon(roof, WOOD_DARK, INK, 3) +
            rect(x + w / 2 - 12, y - h - 38, 24, 20, "#fff3d6", INK, 2.5) +
            rect(d - 26, y - 60, 52, 60, "#8d4a17", INK, 3) +
            line(d - 26, y - 60, d + 26, y, "#ffffff", 4) +
            line(d + 26, y - 60, d - 26, y, "#ffffff", 4) +
            rect(d - 26, y - 60, 52, 60, "none", "#ffffff", 4))


def ladder(x0, y0, x1, y1, rungs=6):
    dx, dy = x1 - x0, y1 - y0
    n = (dx * dx + dy * dy) ** 0.5
    ox, oy = -dy / n * 11, dx / n * 11
    p = []
    for i in range(1, rungs + 1):
        t = i / (rungs + 1)
        cx, cy = x0 + dx * t, y0 + dy * t
        p.append(line(cx - ox, cy - oy, cx + ox, cy + oy, WOOD_DARK, 4))
    p.append(line(x0 - ox, y0 - oy, x1 - ox, y1 - oy, WOOD, 6))
    p.append(line(x0 + ox, y0 + oy, x1 + ox, y1 + oy, WOOD, 6))
    return "".join(p)


def cloud(x, y, s, fill):
    return g(circle(0, 0, 18, fill), circle(22, -10, 22, fill), circle(44, 0, 17, fill),
             rect(0, -4, 44, 20, fill, rx=8), transform=at(x, y, s))


def sun(x, y, r):
    p = []
    for i in range(10):
        a = math.radians(i * 36)
        p.append(line(x + (r + 6) * math.cos(a), y + (r + 6) * math.sin(a),
                      x + (r + 18) * math.cos(a), y + (r + 18) * math.sin(a), "#ffb300", 5))
    p += [circle(x, y, r, "#ffeb3b", INK, 3),
          eye(x - r * 0.35, y - r * 0.15, r * 0.14, "happy"),
          eye(x + r * 0.35, y - r * 0.15, r * 0.14, "happy"),
          path("M%s,%s Q%s,%s %s,%s" % nums(x - r * 0.4, y + r * 0.25, x, y + r * 0.65, x + r * 0.4,
                                        y + r * 0.25), "none", INK, 3)]
    return "".join(p)


def flower(x, y, petals):
    p = [line(x, y, x, y - 22, GRASS_DARK, 3)]
    for dx, dy in ((0, -8), (7, -3), (5, 5), (-5, 5), (-7, -3)):
        p.append(circle(x + dx, y - 26 + dy, 5, petals, INK, 1.5))
    p.append(circle(x, y - 26, 4, "#ffeb3b", INK, 1.5))
    return "".join(p)


def ground(w, h, top):
    p = [rect(0, top, w, h - top, GRASS),
         path("M0,%s %s V%s H0 Z" % nums(top, wave_path(0, w, top, 4, 6), h), GRASS)]
    for i in range(int(w // 40)):
        gx = 20 + i * 40 + (i % 3) * 6
        gy = top + 22 + (i % 2) * 30
        if gy < h - 8:
            p.append(polyline([(gx - 6, gy), (gx - 2, gy - 9), (gx, gy), (gx + 3, gy - 10),
                               (gx + 6, gy)], GRASS_DARK, 2.5))
    return "".join(p)


def fence(w, top):
    p = [line(3, top - 16, w - 3, top - 16, "#f5e6c8", 6),
         line(3, top - 32, w - 3, top - 32, "#f5e6c8", 6)]
    for i in range(int((w - 16) // 34) + 1):
        fx = 10 + i * 34
        p.append(polygon([(fx - 6, top), (fx - 6, top - 42), (fx, top - 50), (fx + 6, top - 42),
                          (fx + 6, top)], "#fff3d6", INK, 2))
    return "".join(p)


def rain(w, top, n):
    p = []
    for i in range(n):
        rx = 18 + (i * 53) % (w - 30)
        ry = 70 + (i * 37) % max(20, top - 90)
        p.append(line(rx, ry, rx - 3, ry + 10, "#8fa4b8", 3))
    return "".join(p)


def grey_sky(w, h):
    return rect(0, 0, w, h, GREY_SKY)


def half_painted_sky(w, h, edge):
    """Blue on the left of `edge` (x), with a wavy painted border; grey beyond."""
    d = "M0,0 H%s Q%s,%s %s,%s T%s,%s T%s,%s V%s H0 Z" % nums(edge, edge + 18, h * 0.12, edge, h * 0.25, edge, h * 0.5, edge, h * 0.75, h)
    return rect(0, 0, w, h, GREY_SKY) + path(d, BLUE_SKY)


def swoosh(x0, y0, x1, y1, bend, sw=22):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 - bend
    return path("M%s,%s Q%s,%s %s,%s" % nums(x0, y0, mx, my, x1, y1), "none", BLUE_SKY, sw)


def drops(x, y, n, colour=BLUE_PAINT):
    return "".join(circle(x + (i % 3) * 9 - 9, y + i * 11, 3.5 - i * 0.5, colour)
                   for i in range(n))


# ---------------------------------------------------------------- panels

def p1_grey_day(w, h):
    top = h * 0.7
    return (grey_sky(w, h) + cloud(30, 50, 1.2, GREY_CLOUD) + cloud(w - 150, 40, 1.0, GREY_CLOUD) +
            cloud(w / 2 - 40, 90, 0.8, GREY_CLOUD) + rain(w, top, 9) +
            ground(w, h, top) + barn(w - 150, top + 14) +
            hen(w * 0.3, h - 30, 1.0, "sad"))


def p1_finds_paint(w, h):
    top = h * 0.7
    return (grey_sky(w, h) + cloud(40, 60, 1.0, GREY_CLOUD) + cloud(w - 130, 50, 1.1, GREY_CLOUD) +
            ground(w, h, top) + fence(w, top + 6) +
            paint_pot(w * 0.66, h - 34, 1.3) +
            brush_art(w * 0.66 + 34, h - 26, w * 0.66 + 64, h - 30, w * 0.66 + 76, h - 31) +
            sparkle(w * 0.66 - 40, h - 120, 12, "#ffeb3b") + sparkle(w * 0.66 + 36, h - 132, 9, "#ffeb3b") +
            sparkle(w * 0.66 + 4, h - 150, 7, "#ffffff") +
            hen(w * 0.3, h - 30, 1.0, "wow"))


def p2_dips_brush(w, h):
    top = h * 0.72
    return (grey_sky(w, h) + cloud(20, 50, 0.9, GREY_CLOUD) + ground(w, h, top) +
            paint_pot(w * 0.74, h - 30, 1.7) +
            drops(w * 0.74 + 26, h - 160, 3) +
            hen(w * 0.36, h - 30, 1.1, "happy", brush=(46, -68, 66, -56)))


def p2_climbs(w, h):
    top = h * 0.74
    bx = w - 140
    return (grey_sky(w, h) + cloud(16, 40, 0.8, GREY_CLOUD) + ground(w, h, top) +
            barn(bx, top + 10, 120, 110) +
            ladder(bx - 70, top + 14, bx + 6, top - 100, 6) +
            paint_pot(bx - 86, top + 40, 0.8) +
            hen(bx - 26, top - 52, 0.7, "normal", brush="up"))


def p2_first_stroke(w, h):
    top = h * 0.78
    bx = w / 2 - 70
    return (grey_sky(w, h) + cloud(w - 80, 34, 0.7, GREY_CLOUD) + swoosh(24, 86, w - 40, 70, 40) +
            drops(w - 64, 96, 3) + ground(w, h, top) + barn(bx, top + 20, 140, 80) +
            hen(w / 2 + 6, top - 112, 0.8, "happy", brush="up"))


def p3_half_blue(w, h):
    top = h * 0.72
    bx = 70
    return (half_painted_sky(w, h, w * 0.6) + cloud(w - 110, 60, 0.9, GREY_CLOUD) +
            cloud(20, 50, 0.8, "#ffffff") + ground(w, h, top) + barn(bx, top + 16, 120, 80) +
            hen(bx + 60, top - 116, 0.7, "happy", brush="up") +
            drops(bx + 116, top - 150, 3) +
            paint_pot(w - 100, h - 22, 1.0) +
            chick(w - 46, h - 22, 1.2, "wow", flip=True))


def p3_last_patch(w, h):
    top = h * 0.74
    patch = cloud(w - 120, 48, 1.0, GREY_CLOUD)
    return (rect(0, 0, w, h, BLUE_SKY) + patch + cloud(30, 70, 0.8, "#ffffff") +
            swoosh(w - 170, 80, w - 110, 40, 14, 18) +
            ground(w, h, top) + ladder(w * 0.42, top + 10, w * 0.6, top - 120, 6) +
            hen(w * 0.62, top - 98, 0.75, "normal", brush="up") +
            chick(w * 0.3, top + 18, 1.1, "happy") +
            paint_pot(w * 0.18, top + 60, 0.9))


def p4_sunny(w, h):
    top = h * 0.72
    parts = [rect(0, 0, w, h, BLUE_SKY), sun(w - 70, 64, 30), cloud(30, 64, 1.0, "#ffffff"),
             cloud(w / 2 - 30, 100, 0.7, "#ffffff"), ground(w, h, top)]
    for i, c in enumerate(["#ff5252", "#ffffff", "#ba68c8", "#ffb300", "#ff5252", "#ba68c8"]):
        parts.append(flower(24 + i * (w - 48) / 5, h - 10 - (i % 2) * 12, c))
    # Jumping for joy: both are off the ground, above their shadows.
    parts += [ellipse(w * 0.36, h - 34, 34, 6, GRASS_DARK, opacity=0.5),
              ellipse(w * 0.64, h - 34, 20, 5, GRASS_DARK, opacity=0.5),
              hen(w * 0.36, h - 58, 1.0, "happy"), chick(w * 0.64, h - 64, 1.2, "happy", True),
              sparkle(w * 0.52, h - 176, 10, "#ffeb3b"), sparkle(w * 0.62, h - 150, 7, "#ffffff")]
    return "".join(parts)


def rainbow(cx, cy, r):
    colours = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"]
    p = []
    for i, c in enumerate(colours):
        rr = r - i * 10
        p.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % nums(cx - rr, cy, rr, rr, cx + rr, cy), "none", c, 10))
    return "".join(p)


def p4_rainbow(w, h):
    top = h * 0.72
    return (rect(0, 0, w, h, BLUE_SKY) + rainbow(w / 2, top + 10, w / 2 - 30) +
            cloud(20, top - 20, 0.9, "#ffffff") + cloud(w - 92, top - 20, 0.9, "#ffffff") +
            ground(w, h, top) +
            path("M%s,%s q14,-8 28,0 q-6,10 -28,0 Z" % nums(w * 0.84 - 58, h - 30), BLUE_PAINT) +
            paint_pot(w * 0.84, h - 30, 0.8, full=False, tipped=True) +
            hen(w * 0.4, h - 26, 0.95, "happy") + chick(w * 0.58, h - 26, 1.0, "happy", True) +
            heart(w * 0.5, h - 160, 1.1, "#ff5252"))


def mascot(x, y, flip=False):
    """The header's little hen head."""
    return g(circle(0, 0, 13, RED, INK, 2.5), circle(-6, -13, 5, COMB, INK, 1.5),
             circle(2, -15, 5, COMB, INK, 1.5), circle(0, 0, 11.5, RED),
             polygon([(11, -3), (22, 1), (11, 5)], BEAK, INK, 2), eye(4, -2, 3.5, "happy"),
             transform="translate(%s,%s)%s" % nums(x, y, " scale(-1,1)" if flip else ""))


THEME = {"frame": "#e8453c", "paper": "#fff8e7", "mascot": mascot,
         "arrow": "#ff9f1c", "arrow_dark": "#c46a00"}

PAGES = [
    [p1_grey_day, p1_finds_paint],
    [p2_dips_brush, p2_climbs, p2_first_stroke],
    [p3_half_blue, p3_last_patch],
    [p4_sunny, p4_rainbow],
]

DESCRIPTIONS = [
    "a grey, rainy day on the farm and a sad little red hen; she finds a pot of blue paint and a brush by the fence",
    "she dips the brush into the blue paint; climbs a ladder against the barn; paints a first blue stroke across the grey sky from the roof",
    "half the sky is blue and a yellow chick comes to look; the hen on the ladder paints the last grey cloud while the chick helps",
    "the whole sky is blue, the sun smiles, hen and chick jump among the flowers; a rainbow over the two friends, the empty pot tipped over",
]
