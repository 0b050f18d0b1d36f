"""Writes the coloring pages of set 4 (sweets and food, eight pages) and set 5
(fairy-tale and toy characters, twelve pages) to assets/coloringbook/pages.

usage: make_set4_set5_pages.py [SET:PAGE ...]   e.g. 4:2 5:11; none writes all."""
import math
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagelib import *
from pagelib import _catmull

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "coloringbook", "pages",
                   "set%d", "page%02d.svg")
PAGES = {}


def page(s, n):
    def deco(fn):
        PAGES[(s, n)] = fn
        return fn
    return deco


# ---------------------------------------------------------------- helpers
def tube(pts, widths, step=6.0):
    """closed smooth shape along a centre line through pts; its width runs through
    the values of `widths`, spread evenly over the length (0 gives a point)"""
    cl = Shape("path", [_catmull(list(pts), False)]).flat(1.0, close=False)[0]
    acc = [0.0]
    for a, b in zip(cl, cl[1:]):
        acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = acc[-1]
    n = max(2, int(total / step))
    L, R = [], []
    j = 0
    for i in range(n + 1):
        s = total * i / n
        while j < len(acc) - 2 and acc[j + 1] < s:
            j += 1
        p, q = cl[j], cl[j + 1]
        seg = (acc[j + 1] - acc[j]) or 1
        t = (s - acc[j]) / seg
        c = (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
        dx, dy = q[0] - p[0], q[1] - p[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        f = i / n * (len(widths) - 1)
        k = min(int(f), len(widths) - 2)
        w = (widths[k] + (widths[k + 1] - widths[k]) * (f - k)) / 2
        L.append((c[0] + nx * w, c[1] + ny * w))
        R.append((c[0] - nx * w, c[1] - ny * w))
    pts = L + R[::-1]
    # drop the doubled tip points of pointed ends
    out = []
    for p in pts:
        if not out or math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) > 0.5:
            out.append(p)
    return blob(out)


def qpath(x0, y0, x1, y1, bend):
    """open gentle curve between two points, bent sideways by `bend`"""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    return "M%s %s Q%s %s %s %s" % nums(x0, y0, mx - dy / ln * bend, my + dx / ln * bend, x1, y1)


def scoop(cx, cy, r, bumps=4):
    """ice-cream scoop: a dome with a wavy, dripping lower rim"""
    segs = arc_segs(cx, cy, r, 180, 360)
    w = 2 * r / bumps
    for i in range(bumps):
        x0 = cx + r - i * w
        x1 = x0 - w
        d = r * (0.42 if i % 2 else 0.3)
        segs.append(("C", (x0 + 0.1 * w, cy + d), (x1 - 0.1 * w, cy + d), (x1, cy)))
    segs.append(("L", segs[0][1]))
    return Shape("path", [segs])


def drip_band(x, y, w, h, drips, depth):
    """icing over the top of a cake tier: a band with round drips below"""
    d = "M%s %s L%s %s L%s %s" % nums(x + w, y + h * 0.3, x + w, y, x, y)
    d += " L%s %s" % nums(x, y + h)
    step = w / drips
    for i in range(drips):
        xa = x + i * step
        dep = depth if i % 2 == 0 else depth * 0.55
        d += " C%s %s %s %s %s %s" % nums(xa + step * 0.1, y + h + dep * 1.3, xa + step * 0.9, y + h + dep * 1.3, xa + step, y + h)
    d += " Z"
    return path(d)


def cone_hatch(P, cx, top, half, tip, n=4):
    """waffle pattern: lines parallel to both sides of a cone (apex down)"""
    A, B, C = (cx - half, top), (cx + half, top), (cx, tip)

    def hit(p, d, q, e):
        # p + s d = q + u e
        det = d[0] * -e[1] - d[1] * -e[0]
        s = ((q[0] - p[0]) * -e[1] - (q[1] - p[1]) * -e[0]) / det
        return (p[0] + s * d[0], p[1] + s * d[1])
    dR = (C[0] - B[0], C[1] - B[1])
    dL = (C[0] - A[0], C[1] - A[1])
    for i in range(1, 2 * n):
        x = A[0] + (B[0] - A[0]) * i / (2 * n)
        p = (x, top)
        q = hit(p, dR, A, dL)
        P.line("M%s %s L%s %s" % nums(p[0], p[1], q[0], q[1]), 3)
        q = hit(p, dL, B, dR)
        P.line("M%s %s L%s %s" % nums(p[0], p[1], q[0], q[1]), 3)


def ellipse_hatch(P, cx, cy, rx, ry, gap, slope, inset=3):
    """parallel lines y = slope * x + c across an ellipse, kept inside its outline"""
    dx, dy = 1 / math.hypot(1, slope), slope / math.hypot(1, slope)
    span = math.hypot(rx, ry)
    k = -int(span / gap)
    while k * gap <= span:
        # a point on the line through the centre, shifted along the normal
        px, py = cx - dy * k * gap, cy + dx * k * gap
        # (px + t dx - cx)^2 / rx^2 + (py + t dy - cy)^2 / ry^2 = 1
        a = dx * dx / rx ** 2 + dy * dy / ry ** 2
        b = 2 * ((px - cx) * dx / rx ** 2 + (py - cy) * dy / ry ** 2)
        c = (px - cx) ** 2 / rx ** 2 + (py - cy) ** 2 / ry ** 2 - 1
        disc = b * b - 4 * a * c
        if disc > 0:
            t0, t1 = (-b - math.sqrt(disc)) / (2 * a) + inset, (-b + math.sqrt(disc)) / (2 * a) - inset
            if t1 - t0 > 6:
                P.line("M%s %s L%s %s" % nums(px + t0 * dx, py + t0 * dy, px + t1 * dx, py + t1 * dy), 3)
        k += 1


def sprinkles(P, pts, ln=8):
    for i, (x, y) in enumerate(pts):
        a = math.radians((i * 67) % 180)
        P.line("M%s %s L%s %s" % nums(x - ln / 2 * math.cos(a), y - ln / 2 * math.sin(a),
                                          x + ln / 2 * math.cos(a), y + ln / 2 * math.sin(a)), 3)


def cherry(P, x, y, r=12):
    P.line("M%s %s C%s %s %s %s %s %s" % nums(x, y - r + 2, x, y - r - 8, x + 4, y - r - 14, x + 10, y - r - 18), 3)
    P.region("#ff0000", circle(x, y, r))


def heart(cx, cy, s):
    return path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
        num(v) for v in (cx, cy - 0.45 * s,
                         cx - 0.1 * s, cy - 0.9 * s, cx - 0.95 * s, cy - 0.85 * s, cx - 0.95 * s, cy - 0.3 * s,
                         cx - 0.95 * s, cy + 0.15 * s, cx - 0.4 * s, cy + 0.5 * s, cx, cy + 0.85 * s,
                         cx + 0.4 * s, cy + 0.5 * s, cx + 0.95 * s, cy + 0.15 * s, cx + 0.95 * s, cy - 0.3 * s,
                         cx + 0.95 * s, cy - 0.85 * s, cx + 0.1 * s, cy - 0.9 * s, cx, cy - 0.45 * s)))


# ---------------------------------------------------------------- set 4
@page(4, 1)
def icecream():
    P = Page("ice-cream cones")
    P.region("#eae779", rect(0, 0, 600, 400))                       # wall
    for i in range(8):                                              # awning, one region per stripe
        P.region("#fcfcfc" if i % 2 else "#ff0000", union_subs(rect(i * 75, 0, 75, 46), ellipse(i * 75 + 37.5, 46, 37.5, 18)))
    P.region("#b77000", rect(0, 312, 600, 18))                      # counter top
    P.region("#eec070", rect(0, 330, 600, 70))                      # counter front
    P.line("M150 330 L150 400"); P.line("M300 330 L300 400"); P.line("M450 330 L450 400")
    # paper cup on the left
    P.region("#71adf6", polygon((34, 246), (116, 246), (104, 316), (46, 316)))
    P.line("M40 270 L110 270", 3)
    P.region("#e39278", scoop(75, 244, 40))
    P.region("#6a4000", rect(86, 190, 10, 40, 4).rot(20, 91, 210))  # spoon
    # milkshake on the right
    P.region("#ff0000", rect(532, 136, 12, 90, 5).rot(14, 538, 181))  # straw
    P.region("#ffc6c6", polygon((488, 210), (572, 210), (560, 316), (500, 316)))
    P.region("#fcfcfc", union_subs(ellipse(530, 208, 46, 16), circle(512, 198, 18), circle(536, 190, 20), circle(556, 202, 15)))
    cherry(P, 533, 172)
    # three cones in a stand
    for (cx, top) in ((190, 222), (300, 206), (410, 222)):
        P.region("#eec070", polygon((cx - 44, top), (cx + 44, top), (cx, top + 150)))
        cone_hatch(P, cx, top, 44, top + 150, 3)
    P.region("#98c229", scoop(190, 212, 48))                        # mint
    sprinkles(P, [(170, 186), (196, 176), (214, 196), (180, 206)])
    P.region("#eec070", rect(206, 150, 14, 52, 3).rot(24, 213, 176))  # wafer
    P.region("#ff7e7e", scoop(300, 196, 48))                        # strawberry
    P.region("#6a4000", scoop(300, 140, 42))                        # chocolate
    sprinkles(P, [(282, 122), (306, 112), (322, 130), (292, 146), (316, 152)])
    cherry(P, 300, 96)
    P.region("#fcfcfc", scoop(410, 212, 48))                        # vanilla
    P.region("#b77000", path("M368 190 C372 156 448 156 452 190 C446 204 440 196 436 210 C430 224 420 206 414 200 "
                             "C404 194 398 214 388 204 C380 196 374 206 368 190 Z"))  # chocolate sauce
    P.region("#2632ee", rect(120, 282, 360, 48, 8))                 # stand
    P.region("#e3dd00", star(300, 306, 9, 20, 5))
    P.region("#fcfcfc", circle(190, 306, 10), circle(410, 306, 10))
    return P


@page(4, 2)
def cake():
    P = Page("birthday cake")
    P.region("#c191bb", rect(0, 0, 600, 400))                       # wall
    sag = lambda x: 18 + 46 * (1 - ((x - 300) / 300) ** 2)
    P.line("M0 18 Q300 110 600 18")
    for (x, col) in zip(range(60, 600, 120), ("#ff0000", "#e3dd00", "#2632ee", "#e3dd00", "#ff0000")):
        P.region(col, polygon((x - 30, sag(x - 30)), (x + 30, sag(x + 30)), (x, sag(x) + 60)))   # bunting
    P.region("#71adf6", rect(0, 300, 600, 100))                     # tablecloth
    P.region("#bebebe", ellipse(300, 318, 178, 18))                 # plate
    P.region("#b77000", rect(152, 226, 296, 92, 10))                # lower tier
    P.region("#fcfcfc", drip_band(152, 226, 296, 16, 8, 18))
    each(P, "#ff0000", [circle(x, 288, 12) for x in range(204, 420, 64)])
    P.region("#ff7e7e", rect(196, 148, 208, 82, 10))                # upper tier
    P.region("#fcfcfc", drip_band(196, 148, 208, 14, 6, 16))
    each(P, "#2632ee", [heart(x, 204, 13) for x in (236, 300, 364)])
    cols = ["#e3dd00", "#98c229", "#e3dd00", "#98c229", "#e3dd00"]
    for i, x in enumerate(range(230, 371, 35)):
        P.region(cols[i], rect(x - 8, 92, 16, 58, 3))
        P.line("M%d 104 L%d 116 M%d 122 L%d 134" % (x - 8, x + 8, x - 8, x + 8), 3)
    each(P, "#ea9a00", [path("M%d 84 C%d 74 %d 64 %d 48 C%d 64 %d 74 %d 84 C%d 92 %d 92 %d 84 Z"
                             % (x - 8, x - 10, x - 4, x, x + 4, x + 10, x + 8, x + 5, x - 5, x - 8)) for x in range(230, 371, 35)])   # flames
    P.line("M230 92 L230 88"); P.line("M265 92 L265 88"); P.line("M300 92 L300 88"); P.line("M335 92 L335 88"); P.line("M370 92 L370 88")
    # presents with balloons
    for (gx, col, rib, balloons) in ((20, "#98c229", "#ff0000", ((46, 126, "#ff0000"), (110, 96, "#2632ee"))),
                                     (470, "#e3dd00", "#715bf6", ((488, 96, "#98c229"), (556, 130, "#ea9a00")))):
        for (bx, by, bc) in balloons:
            P.line(qpath(bx, by + 48, gx + 55, 252, 14 if bx < gx + 55 else -14), 3)
            P.region(bc, ellipse(bx, by, 34, 44), polygon((bx, by + 40), (bx + 8, by + 52), (bx - 8, by + 52)))
        P.region(col, rect(gx, 270, 110, 66, 4))                     # box
        P.region(col, rect(gx - 6, 252, 122, 22, 4))                # lid
        P.region(rib, rect(gx + 46, 252, 18, 84), ellipse(gx + 38, 240, 20, 11, 25), ellipse(gx + 72, 240, 20, 11, -25))
    return P


@page(4, 3)
def fruitbowl():
    P = Page("bowl of fruit")
    P.region("#6edbf3", rect(0, 0, 600, 400))                       # wall
    P.region("#fcfcfc", rect(40, 40, 120, 110, 4))                  # window
    P.region("#03c4ea", rect(52, 52, 44, 86), rect(104, 52, 44, 86))
    P.region("#b77000", rect(0, 318, 600, 82))                      # table
    P.line("M0 336 L600 336")
    # pineapple at the back
    P.region("#6b9000", *[tube([(300, 110), (300 + dx * 0.5, 70), (300 + dx, 24)], [22, 14, 0]) for dx in (-52, -22, 8, 40, 64)])
    P.region("#ea9a00", ellipse(300, 150, 48, 62))
    ellipse_hatch(P, 300, 150, 48, 62, 22, 1.3)
    ellipse_hatch(P, 300, 150, 48, 62, 22, -1.3)
    P.region("#e3dd00", tube([(184, 186), (222, 162), (280, 152), (340, 162)], [4, 30, 34, 28, 8]))   # bananas
    P.region("#e3dd00", tube([(190, 210), (236, 190), (296, 182), (356, 192)], [4, 30, 34, 28, 8]))
    P.region("#6a4000", ellipse(340, 162, 7, 5), ellipse(356, 192, 7, 5))
    P.region("#a6c260", blob((430, 150), (446, 168), (466, 210), (462, 248), (430, 262), (398, 248), (394, 210), (414, 168)))  # pear
    P.line("M430 152 L436 130", 4)
    P.region("#6b9000", ellipse(452, 136, 16, 7, -20))
    P.region("#ff0000", blob((188, 206), (214, 196), (244, 212), (252, 246), (230, 276), (190, 280), (160, 262), (156, 228)))  # apple
    P.line("M206 204 C206 194 208 186 212 180", 4)
    P.region("#98c229", ellipse(226, 186, 15, 7, -25))
    P.region("#ea9a00", circle(352, 240, 46))                       # orange
    P.dot(circle(370, 216, 3))
    P.region("#2632ee", path("M130 262 L470 262 C470 320 400 352 300 352 C200 352 130 320 130 262 Z"))  # bowl
    P.region("#71adf6", path("M144 290 L456 290 C452 300 446 308 438 316 L162 316 C154 308 148 300 144 290 Z"))  # bowl band
    P.region("#2632ee", rect(240, 346, 120, 16, 6))                 # foot
    gr = [(470, 250), (494, 254), (482, 276), (506, 278), (460, 276), (494, 300), (470, 300), (484, 322)]
    P.line("M480 236 C482 224 490 216 500 212", 4)
    P.region("#8d1961", *[circle(x, y, 14) for (x, y) in gr])       # grapes
    for (x, y) in ((70, 330), (106, 338)):                          # cherries
        P.region("#ff0000", circle(x, y, 16))
    P.line("M70 314 C76 290 84 278 96 268 M106 322 C104 300 100 284 96 268", 3)
    P.region("#98c229", ellipse(110, 266, 14, 7, -15))
    P.region("#e3dd00", ellipse(530, 346, 40, 26, -8))              # lemon
    P.line("M496 350 C502 332 520 324 540 326", 3)
    return P


@page(4, 4)
def pizza():
    P = Page("pizza")
    P.region("#ff0000", rect(0, 0, 600, 400))                        # tablecloth
    P.region("#b77000", rect(466, 182, 130, 36, 16))                # board handle
    P.region("#6a4000", circle(572, 200, 8))
    P.region("#b77000", circle(290, 200, 186))                      # board
    P.region("#ea9a00", circle(290, 200, 166))                      # crust

    def rim(t):
        r = 142 + 6 * math.sin(9 * t)
        return (290 + r * math.cos(t), 200 + r * math.sin(t))
    for k in range(8):                                              # eight slices, each its own region
        t0 = math.pi / 4 * k + math.pi / 8
        P.region("#e3dd00", polygon([(290, 200)] + [rim(t0 + math.pi / 4 * i / 20) for i in range(21)]))
    pep = [(232, 118), (352, 122), (192, 212), (392, 206), (250, 290), (350, 286)]
    for (x, y) in pep:
        P.region("#af2b00", circle(x, y, 22))
        P.dot(circle(x - 7, y - 5, 3)); P.dot(circle(x + 6, y + 6, 3))
    for (x, y) in ((290, 94), (206, 154), (378, 262), (294, 316)):
        P.region("#eec070", path("M%d %d C%d %d %d %d %d %d L%d %d L%d %d L%d %d L%d %d Z" % (
            x - 18, y, x - 18, y - 24, x + 18, y - 24, x + 18, y, x + 7, y, x + 7, y + 14, x - 7, y + 14, x - 7, y)))
    for (x, y, a) in ((300, 162, -30), (232, 248, 30), (360, 166, 60), (290, 240, 0)):
        P.region("#6b9000", ellipse(x, y, 18, 9, a))                   # basil
    # a glass of orange juice beside the board
    P.region("#71adf6", path("M500 256 L580 256 L570 380 L510 380 Z"))
    P.region("#ea9a00", path("M504 290 L576 290 L570 372 L510 372 Z"))
    P.region("#ff5151", polygon((548, 300), (556, 300), (576, 236), (568, 234)))   # straw
    return P


@page(4, 5)
def cupcakes():
    P = Page("cupcakes")
    P.region("#ffc6c6", rect(0, 0, 600, 400))                       # wall
    each(P, "#fcfcfc", [rect(x, 0, 40, 300) for x in range(20, 600, 80)])   # wallpaper stripes
    P.region("#b77000", rect(0, 300, 600, 100))                     # table
    P.line("M0 318 L600 318")
    for (cx, base, s, wrap, icing, top) in ((118, 362, 1.15, "#2632ee", "#ff7e7e", "cherry"),
                                             (300, 352, 1.4, "#ff0000", "#fcfcfc", "star"),
                                             (482, 362, 1.15, "#98c229", "#c161b5", "heart")):
        wt, wb, h = 62 * s, 46 * s, 84 * s
        yt = base - h
        P.region(wrap, polygon((cx - wt, yt), (cx + wt, yt), (cx + wb, base), (cx - wb, base)))
        for k in range(-3, 4):
            P.line("M%s %s L%s %s" % nums(cx + k * wt / 4, yt + 4, cx + k * wb / 4, base), 3)
        P.region(icing, ellipse(cx, yt - 4, wt + 10, 24 * s))
        P.region(icing, ellipse(cx, yt - 30 * s, wt - 6, 22 * s))
        P.region(icing, ellipse(cx, yt - 54 * s, wt - 24, 20 * s))
        P.region(icing, path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % nums(cx - 24 * s, yt - 66 * s, cx - 18 * s, yt - 86 * s, cx, yt - 90 * s, cx + 4 * s, yt - 104 * s,
            cx + 20 * s, yt - 90 * s, cx + 26 * s, yt - 80 * s, cx + 24 * s, yt - 66 * s)))
        sprinkles(P, [(cx - 40 * s, yt - 4), (cx + 36 * s, yt - 2), (cx - 6 * s, yt + 4), (cx + 20 * s, yt - 30 * s),
                      (cx - 26 * s, yt - 32 * s)])
        if top == "cherry":
            cherry(P, cx + 4, yt - 104 * s, 14)
        elif top == "star":
            P.region("#e3dd00", star(cx + 4, yt - 118 * s, 12, 26, 5))
        else:
            P.region("#ff0000", heart(cx + 4, yt - 112 * s, 22))
    return P


@page(4, 6)
def teaparty():
    P = Page("teapot and cups")
    P.region("#eae779", rect(0, 0, 600, 400))                       # wall
    P.region("#fcfcfc", rect(34, 30, 130, 120, 4))                  # window
    P.region("#6edbf3", rect(46, 42, 50, 96), rect(104, 42, 48, 96))
    P.region("#ff7e7e", path("M0 290 L600 290 L600 400 L0 400 Z"))  # tablecloth
    hem = "M-10 374 " + " ".join("Q%d 360 %d 374" % (x + 15, x + 30) for x in range(-10, 600, 30)) + " L620 410 L-10 410 Z"
    P.region("#fcfcfc", path(hem))                                  # its lace hem
    # teapot
    P.region("#2632ee", tube([(214, 176), (160, 170), (146, 226), (176, 266), (220, 262)], [20, 20]))  # handle
    P.region("#2632ee", path("M384 236 C418 226 430 196 446 166 L478 134 C486 128 492 136 486 142 C470 166 460 206 448 232 "
                             "C436 262 410 276 380 278 Z"))       # spout
    P.region("#71adf6", ellipse(300, 218, 112, 84))                 # body
    P.region("#2632ee", rect(240, 292, 120, 18, 6))                 # foot
    P.region("#2632ee", path("M196 196 C236 206 364 206 404 196 C408 208 410 218 410 226 C364 238 236 238 190 226 "
                             "C190 216 192 206 196 196 Z"))       # band
    P.region("#fcfcfc", petals(300, 262, 17, 5, 12))               # flower
    P.region("#e3dd00", circle(300, 262, 9))
    P.region("#2632ee", path("M236 144 C246 112 354 112 364 144 Z"))   # lid
    P.region("#71adf6", ellipse(300, 146, 74, 10))                  # lid rim
    P.region("#e3dd00", circle(300, 108, 14))                       # knob
    P.line("M488 114 C478 100 498 90 488 74", 3); P.line("M504 120 C494 104 514 94 504 78", 3)
    # cups with saucers
    for (cx, col) in ((94, "#c12f8a"), (506, "#98c229")):
        P.region("#fcfcfc", ellipse(cx, 330, 74, 16))              # saucer
        hx = cx + 50 if cx < 300 else cx - 50
        P.region(col, tube([(cx + (28 if cx < 300 else -28), 272), (hx, 276), (hx, 300), (cx + (26 if cx < 300 else -26), 306)], [12, 12]))
        P.region(col, path("M%d 262 L%d 262 C%d 300 %d 326 %d 326 C%d 326 %d 300 %d 262 Z"
                           % (cx - 48, cx + 48, cx + 46, cx + 26, cx, cx - 26, cx - 46, cx - 48)))
        P.region("#b77000", ellipse(cx, 262, 48, 9))               # tea
        P.region("#fcfcfc", heart(cx, 296, 14))
        P.line("M%d 246 C%d 232 %d 222 %d 206" % (cx - 10, cx - 20, cx, cx - 10), 3)
        P.line("M%d 246 C%d 232 %d 222 %d 206" % (cx + 12, cx + 2, cx + 22, cx + 12), 3)
    # plate of cookies
    P.region("#bebebe", ellipse(300, 360, 104, 22))
    cks = [(252, 352), (300, 348), (348, 352)]
    P.region("#ea9a00", *[ellipse(x, y, 26, 12) for (x, y) in cks])
    for (x, y) in cks:
        P.dot(circle(x - 10, y - 2, 3)); P.dot(circle(x + 8, y - 4, 3)); P.dot(circle(x, y + 5, 3))
    return P


@page(4, 7)
def picnic():
    P = Page("picnic")
    sky(P, (60, 56), ((250, 56, 0.8), (470, 44, 0.7)))
    P.region("#a6c260", path("M0 196 C120 150 240 160 330 190 C420 150 520 150 600 180 L600 260 L0 260 Z"))   # hills
    P.region("#98c229", path("M0 232 C150 214 450 214 600 232 L600 400 L0 400 Z"))   # meadow
    P.region("#6a4000", path("M512 240 L520 150 L540 150 L548 240 Z"))              # tree
    P.region("#6b9000", blob((530, 64), (574, 84), (590, 130), (566, 168), (526, 176), (486, 160), (474, 118), (492, 80)))
    P.region("#ff0000", polygon((120, 250), (470, 250), (560, 388), (30, 388)))   # blanket
    P.region("#fcfcfc", polygon((56, 348), (534, 348), (547, 368), (43, 368)))     # its stripe
    # basket
    P.region("#6a4000", tube([(228, 236), (238, 176), (300, 150), (362, 176), (372, 236)], [16, 16]))   # handle
    P.region("#ea9a00", path("M210 240 L390 240 L372 334 C340 344 260 344 228 334 Z"))   # basket
    for y in (264, 290, 314):
        P.line("M%d %d L%d %d" % (212 + (y - 240) * 0.2, y, 388 - (y - 240) * 0.2, y), 3)   # weave, inside the sides
    for x in (250, 280, 310, 340):
        P.line("M%d 240 L%d 338" % (x + 3, x + 3 - (x - 300) * 0.1), 3)
    P.region("#b77000", rect(196, 222, 208, 26, 8))                  # lid
    P.region("#ff0000", heart(300, 236, 14))
    # food
    P.region("#eec070", polygon((90, 360), (160, 318), (176, 372)))  # sandwich
    P.region("#98c229", path("M92 364 L178 376 C176 382 170 384 164 380 C150 384 140 376 128 380 C116 382 104 374 92 372 Z"))
    P.region("#eec070", polygon((92, 366), (176, 378), (178, 392), (96, 380)))
    P.region("#ff0000", circle(438, 330, 24))                        # apple
    P.line("M438 306 C438 300 440 294 444 290", 3)
    P.region("#98c229", ellipse(454, 296, 11, 5, -20))
    P.region("#71adf6", path("M486 366 L486 300 C486 290 494 286 496 276 L496 262 L516 262 L516 276 C518 286 526 290 526 300 L526 366 Z"))  # bottle
    P.region("#e3dd00", rect(486, 316, 40, 28))                      # label
    P.region("#2632ee", rect(494, 250, 24, 14, 3))                   # cap
    P.region("#fcfcfc", path("M260 356 L296 356 L292 388 L264 388 Z"))   # cup
    P.region("#ff0000", heart(334, 368, 16))                          # strawberry tart
    for (x, y, col) in ((40, 264, "#ff7e7e"), (90, 290, "#fcfcfc"), (560, 292, "#715bf6")):
        P.region(col, petals(x, y, 13, 5, 9))
        P.region("#e3dd00", circle(x, y, 7))
    return P


def lollipop(P, cx, cy, r, base, swirl, turns=2.2):
    P.region(base, circle(cx, cy, r))
    pts = []
    n = 60
    for i in range(n + 1):
        t = i / n
        a = 2 * math.pi * turns * t
        rr = 3 + (r - 9) * t
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    P.region(swirl, tube(pts, [6, 12], step=3))


@page(4, 8)
def sweets():
    P = Page("sweets jar")
    P.region("#c191bb", rect(0, 0, 600, 400))                        # wall
    P.region("#b77000", rect(0, 320, 600, 80))                       # shelf
    P.line("M0 338 L600 338")
    # jar
    P.region("#6edbf3", path("M230 112 L370 112 L370 136 C420 150 424 190 424 230 L424 300 C424 326 404 336 380 336 "
                             "L220 336 C196 336 176 326 176 300 L176 230 C176 190 180 150 230 136 Z"))
    sw = [(220, 300, "#ff0000"), (270, 306, "#e3dd00"), (322, 302, "#2632ee"), (376, 300, "#98c229"),
          (244, 256, "#ea9a00"), (300, 258, "#c12f8a"), (356, 254, "#ff7e7e"), (214, 214, "#715bf6"), (270, 212, "#98c229"),
          (332, 210, "#e3dd00"), (386, 214, "#ff0000")]
    for (x, y, c) in sw:
        P.region(c, circle(x, y, 22))
    P.line("M206 296 L234 304 M260 296 L280 316 M312 292 L332 312 M230 250 L258 262 M286 248 L314 268", 3)
    P.region("#ff0000", rect(216, 84, 168, 34, 8))                   # lid
    P.region("#fcfcfc", rect(216, 96, 168, 10))
    P.line("M190 186 C192 168 200 156 212 150", 4)                   # shine
    # lollipops in pots
    for (px, pc, pops) in ((92, "#2632ee", ((60, 140, "#ff0000", "#fcfcfc"), (126, 100, "#e3dd00", "#ff7e7e"))),
                           (508, "#98c229", ((474, 104, "#715bf6", "#fcfcfc"), (540, 146, "#ea9a00", "#ff0000")))):
        for (x, y, _, _) in pops:
            P.region("#fcfcfc", rect(x - 5, y, 10, 300 - y))                    # stick
        for (x, y, bc, sc) in pops:
            lollipop(P, x, y, 42, bc, sc)
        P.region(pc, path("M%d 270 L%d 270 L%d 336 L%d 336 Z" % (px - 50, px + 50, px + 40, px - 40)))
        P.region("#fcfcfc", rect(px - 56, 262, 112, 18, 5))
    # wrapped sweets on the shelf
    for (x, c) in ((170, "#ff5151"), (446, "#03c4ea")):
        P.region(c, polygon((x - 34, 352), (x + 34, 372), (x + 34, 352), (x - 34, 372)))   # the wrapper, twisted at both ends
        P.region(c, ellipse(x, 362, 22, 14))
    return P


# ---------------------------------------------------------------- set 5
def merlons(x, y, w, n, mh=18):
    """battlement teeth along the top of a wall"""
    mw = w / (2 * n - 1)
    return [rect(x + 2 * i * mw, y - mh, mw, mh + 2) for i in range(n)]


def arch(x, y, w, h):
    """door or window: a rectangle with a round top, (x, y) its top left"""
    r = w / 2
    return path("M%s %s L%s %s C%s %s %s %s %s %s L%s %s Z" % nums(x, y + h, x, y + r, x, y + r - 1.1 * r, x + w, y + r - 1.1 * r, x + w, y + r, x + w, y + h))


@page(5, 1)
def castle():
    P = Page("castle")
    sky(P, (210, 52), ((400, 44, 0.65),))
    P.region("#a6c260", path("M0 260 C120 220 220 230 300 250 C400 220 500 220 600 250 L600 320 L0 320 Z"))
    P.region("#98c229", rect(0, 300, 600, 100))                      # grass
    for (x, col) in ((114, "#ff0000"), (486, "#ff0000"), (300, "#e3dd00")):
        top = 26 if x == 300 else 44
        P.line("M%d %d L%d %d" % (x, top + 46, x, top), 3)
        P.region(col, polygon((x, top), (x + 34, top + 11), (x, top + 22)))   # flags
    P.region("#bebebe", rect(200, 200, 200, 150), *merlons(200, 200, 200, 7))   # wall
    P.region("#bebebe", rect(250, 130, 100, 80), *merlons(250, 130, 100, 3))    # keep
    P.region("#715bf6", polygon((250, 112), (300, 70), (350, 112)))             # keep roof (behind merlons)
    for x in (78, 450):
        P.region("#7f7f7f", rect(x, 150, 72, 200))                   # towers
        P.region("#2632ee", polygon((x - 12, 156), (x + 36, 86), (x + 84, 156)))   # roofs
        P.region("#e3dd00", arch(x + 22, 186, 28, 40))               # tower windows
        P.region("#e3dd00", arch(x + 22, 256, 28, 40))
    P.region("#e3dd00", arch(286, 150, 28, 40))
    P.region("#6a4000", arch(256, 262, 88, 88))                      # door
    for x in (278, 300, 322):
        P.line("M%d 270 L%d 350" % (x, x), 3)
    P.line("M256 300 L344 300", 3)
    for (x, y) in ((214, 226), (360, 234), (218, 300), (374, 310), (230, 258), (364, 268)):
        P.line("M%d %d L%d %d" % (x, y, x + 22, y), 3)
    P.region("#0097b9", path("M0 352 L600 352 L600 384 L0 384 Z"))     # moat
    P.region("#b77000", polygon((256, 350), (344, 350), (360, 386), (240, 386)))  # bridge
    P.line("M252 362 L348 362 M248 374 L352 374", 3)
    for (x, y, c) in ((40, 330, "#ff7e7e"), (540, 332, "#fcfcfc"), (160, 390, "#c12f8a"), (452, 392, "#e3dd00")):
        P.region(c, petals(x, y, 11, 5, 8))
    return P


@page(5, 2)
def robot():
    P = Page("robot")
    P.region("#090f60", rect(0, 0, 600, 400))                        # night sky
    each(P, "#e3dd00", [star(x, y, 5, 12, 5) for (x, y) in ((50, 60), (130, 150), (80, 250), (520, 60), (470, 170), (560, 250), (220, 40), (390, 30))])
    P.region("#bebebe", path("M0 340 C150 320 450 320 600 340 L600 400 L0 400 Z"))   # moon ground
    P.region("#7f7f7f", ellipse(90, 366, 34, 10), ellipse(480, 362, 44, 12))        # craters
    P.line("M300 62 L300 34", 4)
    P.region("#ff0000", circle(300, 28, 12))                          # antenna
    P.region("#7f7f7f", rect(226, 88, 18, 40, 6), rect(356, 88, 18, 40, 6))   # ears
    P.region("#71adf6", rect(240, 60, 120, 92, 16))                   # head
    P.region("#fcfcfc", circle(274, 98, 17), circle(326, 98, 17))     # eyes
    P.dot(circle(276, 100, 7)); P.dot(circle(328, 100, 7))
    P.region("#e3dd00", rect(270, 124, 60, 16, 5))                    # mouth
    for x in (285, 300, 315):
        P.line("M%d 124 L%d 140" % (x, x), 3)
    P.region("#7f7f7f", rect(284, 150, 32, 14))                       # neck
    P.region("#7f7f7f", tube([(222, 188), (190, 230), (176, 270)], [30, 30]))   # arms
    P.region("#7f7f7f", tube([(378, 188), (414, 220), (446, 196), (458, 162)], [30, 30]))
    P.region("#ea9a00", circle(174, 282, 20), circle(460, 150, 20))   # hands
    P.region("#7f7f7f", rect(250, 270, 30, 60, 6), rect(320, 270, 30, 60, 6))   # legs
    P.region("#2632ee", rect(230, 322, 60, 26, 10), rect(310, 322, 60, 26, 10))  # feet
    P.region("#2632ee", rect(222, 162, 156, 118, 14))                 # body
    P.region("#bebebe", rect(246, 184, 108, 74, 8))                   # panel
    P.region("#ff0000", heart(276, 218, 18))
    P.region("#98c229", circle(326, 204, 10))
    P.region("#e3dd00", circle(326, 236, 10))
    return P


@page(5, 3)
def dinosaur():
    P = Page("dinosaur")
    sky(P, (70, 60), ((300, 44, 0.7),))
    P.region("#6a4000", polygon((430, 230), (500, 100), (530, 100), (600, 230)))     # volcano
    P.region("#ff0000", path("M500 100 C496 80 508 70 504 52 C514 62 518 70 516 82 C522 72 532 66 534 56 C540 72 536 86 530 100 Z"))
    P.region("#a6c260", path("M0 226 C150 206 450 206 600 226 L600 400 L0 400 Z"))   # ground
    P.region("#b77000", tube([(80, 330), (72, 250), (84, 170)], [16, 12]))          # palm
    P.region("#6b9000", *[tube([(84, 170), (84 + dx * 0.5, 150 - abs(dx) * 0.2), (84 + dx, 170 - dy)], [14, 0]) for (dx, dy) in
                           ((-60, -10), (-40, 30), (40, 30), (60, -10), (0, 40))])
    # the dinosaur, facing left
    P.region("#98c229", tube([(420, 270), (490, 280), (540, 320), (580, 300)], [70, 40, 0]))   # tail
    P.region("#6b9000", rect(360, 290, 36, 80, 14), rect(250, 290, 36, 80, 14))     # far legs
    P.region("#98c229", ellipse(340, 256, 110, 70))                  # body
    P.region("#98c229", tube([(260, 240), (220, 180), (212, 120)], [70, 44, 40]))   # neck
    P.region("#98c229", ellipse(196, 104, 46, 32))                   # head
    each(P, "#ea9a00", [polygon((x - 14, y + 4), (x, y - 20), (x + 14, y + 4)).rot(a, x, y) for (x, y, a) in
                        ((286, 198, -30), (316, 186, -8), (356, 184, 4), (396, 194, 18), (430, 214, 34))])
    P.region("#eec070", ellipse(340, 290, 80, 32))                   # belly
    P.region("#98c229", rect(290, 292, 40, 84, 16), rect(396, 292, 40, 84, 16))    # near legs
    P.region("#fcfcfc", *[ellipse(x, 370, 20, 10) for x in (310, 416)])            # toes
    each(P, "#6b9000", [circle(x, y, r) for (x, y, r) in ((330, 214, 14), (370, 230, 10), (296, 234, 9), (400, 256, 12))])   # spots
    P.region("#fcfcfc", circle(188, 92, 11))
    P.dot(circle(186, 93, 5))
    P.line("M160 114 C170 126 190 128 206 120", 3)
    P.dot(circle(156, 100, 3))
    for (x, y, c) in ((140, 360, "#ff7e7e"), (520, 370, "#e3dd00"), (470, 386, "#fcfcfc")):
        P.region(c, petals(x, y, 11, 5, 8))
    return P


@page(5, 4)
def unicorn():
    P = Page("unicorn")
    P.region("#6edbf3", rect(0, 0, 600, 400))
    cols = ["#ff0000", "#ea9a00", "#e3dd00", "#98c229", "#2632ee", "#715bf6"]
    for i, c in enumerate(cols):
        P.region(c, band(430, 300, 210 - 16 * (i + 1), 210 - 16 * i, 180, 360))
    P.region("#fcfcfc", cloud(250, 290, 1.1))
    P.region("#fcfcfc", cloud(610, 290, 1.1))
    P.region("#98c229", path("M0 320 C150 300 450 300 600 320 L600 400 L0 400 Z"))
    # unicorn facing left, drawn larger about its hooves
    k = 1.12
    P.xf = (k, 0, 0, k, 280 - k * 280, 12 - k * 28)   # horn tip at y 12
    P.region("#c191bb", tube([(370, 220), (410, 226), (440, 262), (436, 312)], [16, 40, 30, 8]))   # tail
    P.region("#fcfcfc", rect(206, 262, 26, 82, 12), rect(318, 262, 26, 82, 12))   # far legs
    P.region("#fcfcfc", tube([(226, 220), (196, 164), (184, 124)], [60, 44, 40]))   # neck
    P.region("#fcfcfc", ellipse(290, 232, 96, 54))                   # body
    P.region("#fcfcfc", blob((160, 96), (196, 92), (210, 120), (182, 156), (132, 178), (108, 166), (112, 140), (136, 112)))   # head
    P.region("#fcfcfc", polygon((180, 100), (196, 64), (204, 100)))  # ear
    P.region("#e3dd00", polygon((152, 100), (176, 28), (180, 104)))  # horn
    P.line("M162 82 L178 86 M166 64 L179 68", 3)
    P.region("#c161b5", tube([(192, 84), (222, 110), (236, 146), (250, 190)], [26, 36, 30, 12]))   # mane
    P.region("#715bf6", tube([(210, 104), (240, 140), (264, 172), (270, 196)], [18, 26, 20, 6]))
    P.region("#fcfcfc", rect(234, 266, 26, 82, 12), rect(340, 266, 26, 82, 12))   # near legs
    each(P, "#c161b5", [rect(x, 332, 26, 18, 5) for x in (206, 234, 318, 340)])   # hooves
    P.dot(circle(162, 124, 6))
    P.line("M116 152 C122 160 134 162 142 156", 3)
    P.dot(circle(118, 146, 3))
    P.region("#ff7e7e", circle(150, 146, 9))                         # cheek
    P.xf = None
    for (x, y) in ((60, 60), (100, 220), (520, 60)):
        P.region("#e3dd00", star(x, y, 7, 16, 5))
    for (x, y, c) in ((60, 370, "#ff7e7e"), (440, 372, "#e3dd00"), (540, 360, "#c12f8a")):
        P.region(c, petals(x, y, 11, 5, 8))
    return P


@page(5, 5)
def dragon():
    P = Page("dragon")
    sky(P, None, ((90, 60, 0.9), (520, 50, 0.8)))
    P.region("#a6c260", path("M0 240 C100 200 200 210 300 240 C400 210 500 200 600 230 L600 400 L0 400 Z"))
    P.region("#98c229", path("M0 310 C150 294 450 294 600 310 L600 400 L0 400 Z"))
    # dragon sitting, facing right
    P.region("#6b9000", tube([(240, 320), (160, 340), (100, 316), (80, 270)], [40, 26, 16, 8]))   # tail
    P.region("#ff0000", polygon((80, 276), (60, 246), (84, 230), (102, 254)))   # tail tip
    P.region("#2632ee", path("M268 206 L250 150 C230 120 170 96 110 92 C130 110 136 126 132 142 C150 138 164 148 166 164 "
                             "C186 160 202 172 204 188 C224 186 240 196 246 212 Z"))     # wing
    P.line("M250 150 L132 142 M250 154 L166 164 M252 160 L204 188", 3)
    P.region("#6b9000", tube([(300, 210), (316, 170), (330, 140)], [56, 50]))   # neck
    P.region("#6b9000", blob((300, 170), (350, 200), (366, 270), (350, 330), (300, 350), (242, 336), (222, 280), (244, 206)))  # body
    P.region("#eae779", blob((312, 206), (340, 240), (344, 290), (322, 330), (290, 336), (270, 300), (276, 240)))  # belly
    for y in (240, 264, 288, 312):
        P.line("M%d %d C%d %d %d %d %d %d" % (272, y, 292, y + 8, 320, y + 8, 342, y - 2), 3)
    P.region("#6b9000", ellipse(250, 344, 40, 20), ellipse(372, 344, 40, 20))   # feet
    P.region("#6b9000", tube([(330, 220), (370, 244), (390, 226)], [20, 18]))   # arm
    each(P, "#ea9a00", [polygon((x - 6, y + 8), (x - 16, y - 14), (x + 8, y)) for (x, y) in
                        ((262, 180), (244, 210), (230, 246), (226, 286))])   # spikes
    P.region("#e3dd00", polygon((300, 90), (286, 54), (316, 84)), polygon((336, 86), (344, 50), (352, 90)))   # horns
    P.region("#6b9000", blob((300, 100), (350, 80), (400, 100), (430, 124), (420, 152), (370, 162), (320, 160), (290, 140)))  # head
    P.region("#98c229", ellipse(412, 136, 20, 16))                  # snout
    P.dot(circle(410, 128, 3)); P.dot(circle(422, 134, 3))
    P.region("#fcfcfc", circle(340, 112, 14))
    P.dot(circle(344, 114, 6))
    P.line("M360 148 C374 156 390 156 400 150", 3)
    P.region("#ff7e7e", circle(320, 140, 9))
    P.region("#bebebe", circle(470, 100, 14), circle(498, 86, 18), circle(530, 96, 14))   # puff of smoke
    for (x, y, c) in ((470, 360, "#ff7e7e"), (540, 340, "#fcfcfc"), (80, 370, "#e3dd00")):
        P.region(c, petals(x, y, 11, 5, 8))
    return P


@page(5, 6)
def mermaid():
    P = Page("mermaid")
    P.region("#03c4ea", rect(0, 0, 600, 400))                        # water
    P.region("#eec070", path("M0 350 C150 332 450 336 600 350 L600 400 L0 400 Z"))   # sand
    P.region("#6b9000", tube([(50, 400), (40, 330), (64, 270), (48, 200)], [24, 10]))
    P.region("#98c229", tube([(560, 400), (572, 320), (548, 250), (566, 190)], [24, 10]))
    P.region("#7f7f7f", blob((190, 366), (206, 300), (290, 272), (390, 284), (430, 362), (310, 378)))   # rock
    # the mermaid, sitting on the rock
    P.region("#ea9a00", blob((320, 68), (372, 86), (390, 150), (398, 232), (366, 248), (344, 190), (296, 190),
                             (274, 248), (242, 232), (250, 150), (268, 86)))   # hair
    P.region("#eec070", tube([(320, 164), (318, 214), (314, 268)], [40, 46, 66]))   # body
    P.region("#eec070", tube([(298, 190), (276, 230), (262, 270)], [22, 18]))      # arms
    P.region("#eec070", tube([(342, 190), (364, 230), (376, 268)], [22, 18]))
    P.region("#eec070", circle(260, 276, 11))                                      # hands
    P.region("#eec070", circle(378, 274, 11))
    P.region("#98c229", tube([(316, 256), (308, 300), (262, 326), (196, 322)], [70, 58, 38, 18]))   # tail
    P.region("#6b9000", path("M200 322 C186 294 156 282 132 288 C148 304 152 316 146 330 C154 342 154 354 138 370 "
                             "C164 372 190 354 200 322 Z"))                      # its fin
    for (x0, y0, x1, y1, bend) in ((286, 270, 334, 274, 10), (280, 300, 318, 312, 9), (250, 312, 266, 338, 8)):
        P.line(qpath(x0, y0, x1, y1, bend), 3)                                      # scales
    P.region("#c12f8a", ellipse(306, 196, 13, 10))                                 # shells
    P.region("#c12f8a", ellipse(334, 196, 13, 10))
    P.region("#eec070", circle(320, 124, 40))                                      # face
    P.region("#ea9a00", path("M282 124 C280 72 358 72 362 120 C336 114 316 98 304 86 C298 102 292 114 282 124 Z"))   # fringe
    P.dot(circle(306, 128, 5)); P.dot(circle(336, 128, 5))
    P.line("M310 146 C316 152 328 152 334 146", 3)
    P.region("#ff7e7e", circle(296, 142, 6))                                      # cheeks
    P.region("#ff7e7e", circle(346, 142, 6))
    P.region("#ff5151", star(360, 84, 7, 15, 5))                                   # a star in her hair
    P.region("#ff5151", star(480, 366, 10, 24, 5))                                 # starfish
    P.region("#e3dd00", ellipse(470, 150, 30, 18))                                 # fish
    P.region("#e3dd00", polygon((496, 150), (520, 134), (520, 166)))
    P.dot(circle(458, 146, 4))
    for (x, y, r) in ((220, 96, 11), (200, 56, 14), (430, 56, 12)):
        P.region("#fcfcfc", circle(x, y, r))                                       # bubbles
    P.region("#ffc6c6", path("M110 392 C104 366 120 350 136 350 C152 350 168 366 162 392 Z"))   # shell
    return P


@page(5, 7)
def pirateship():
    P = Page("pirate ship")
    sky(P, (530, 60), ((90, 56, 0.8),))
    P.line("M232 44 C238 36 246 36 250 44 C254 36 262 36 268 44")       # gulls
    P.line("M460 128 C464 122 470 122 473 128 C476 122 482 122 486 128")
    P.region("#0097b9", wavy(282, 7, 60))                         # sea
    P.region("#6a4000", rect(204, 60, 12, 230), rect(354, 40, 12, 250))   # masts
    P.region("#050505", polygon((366, 44), (420, 52), (366, 66)))     # flag
    P.region("#fcfcfc", circle(386, 54, 7))
    P.region("#fcfcfc", path("M140 96 C170 92 250 92 280 96 C288 140 288 190 280 226 C250 222 170 222 140 226 C132 190 132 140 140 96 Z"))
    P.region("#fcfcfc", path("M290 80 C320 76 400 76 430 80 C438 130 438 190 430 236 C400 232 320 232 290 236 C282 190 282 130 290 80 Z"))
    P.region("#ff0000", rect(142, 150, 136, 22), rect(292, 146, 136, 24))   # sail stripes
    P.region("#b77000", rect(336, 40, 48, 14, 4))                     # crow's nest
    P.region("#b77000", path("M70 240 L530 240 C514 296 470 330 410 334 L190 334 C130 330 86 296 70 240 Z"))   # hull
    P.region("#6a4000", path("M84 262 L516 262 C512 270 508 276 504 282 L96 282 C92 276 88 270 84 262 Z"))   # stripe
    each(P, "#e3dd00", [circle(x, 304, 11) for x in (180, 240, 300, 360, 420)])   # portholes
    P.region("#b77000", polygon((70, 240), (40, 212), (96, 232)))     # bow tip
    P.region("#ff0000", rect(60, 224, 18, 12, 3))
    P.region("#03c4ea", wavy(330, 9, 80))                         # front waves
    P.region("#e3dd00", rect(500, 350, 46, 30, 4))                    # floating chest
    P.region("#6a4000", rect(496, 340, 54, 14, 4))
    P.region("#03c4ea", wavy(372, 6, 70))
    return P


@page(5, 8)
def snowman():
    P = Page("snowman")
    P.region("#71adf6", rect(0, 0, 600, 400))                        # sky
    P.region("#fcfcfc", path("M0 290 C150 270 450 270 600 290 L600 400 L0 400 Z"))   # snow
    P.region("#6a4000", rect(494, 240, 20, 60))                      # pine
    P.region("#3d5400", polygon((504, 60), (566, 160), (442, 160)), polygon((504, 110), (580, 250), (428, 250)))
    each(P, "#fcfcfc", [circle(x, y, 8) for (x, y) in ((60, 40), (150, 110), (40, 200), (380, 50), (560, 30), (420, 160), (250, 30))])
    P.region("#6a4000", tube([(250, 200), (200, 176), (160, 140)], [10, 6]), tube([(350, 200), (400, 176), (440, 140)], [10, 6]))   # arms
    P.region("#fcfcfc", circle(300, 306, 72))                        # snowballs
    P.region("#fcfcfc", circle(300, 196, 54))
    P.region("#fcfcfc", circle(300, 110, 42))
    P.region("#050505", rect(258, 76, 84, 12, 4))                     # hat
    P.region("#050505", rect(272, 24, 56, 56, 4))
    P.region("#ff0000", rect(272, 58, 56, 12))
    P.region("#ea9a00", polygon((300, 112), (354, 124), (300, 126)))  # carrot
    P.dot(circle(286, 100, 5)); P.dot(circle(314, 100, 5))
    for (x, y) in ((278, 136), (290, 142), (310, 142), (322, 136)):
        P.dot(circle(x, y, 3))
    P.region("#ff0000", tube([(252, 150), (300, 162), (348, 150)], [20, 20]))   # scarf
    P.region("#ff0000", rect(316, 156, 22, 56, 4).rot(-10, 327, 160))
    P.line("M318 200 L338 196", 3)
    each(P, "#404040", [circle(300, y, 8) for y in (190, 216, 280, 312)])   # buttons
    P.region("#fcfcfc", union_subs(circle(90, 318, 34), circle(130, 326, 26), ellipse(104, 338, 62, 14)))   # snow heap
    return P


@page(5, 9)
def clown():
    P = Page("clown with balloons")
    P.region("#eae779", rect(0, 0, 600, 400))                         # tent wall
    P.region("#b77000", path("M0 340 C150 326 450 326 600 340 L600 400 L0 400 Z"))   # floor
    curtain = path("M-10 -10 L116 -10 C96 110 70 230 56 336 L-10 340 Z")
    P.region("#ff0000", curtain)                                        # curtains
    P.region("#ff0000", curtain.mirror_x())
    # three balloons in the clown's raised hand
    balloons = ((376, 74, "#2632ee"), (452, 56, "#98c229"), (452, 138, "#c12f8a"))
    for (x, y, c) in balloons:
        P.line(qpath(x, y + 50, 410, 226, -8), 3)
    for (x, y, c) in balloons:
        P.region(c, ellipse(x, y, 32, 40), polygon((x, y + 36), (x + 8, y + 50), (x - 8, y + 50)))
    # the clown
    P.region("#2632ee", ellipse(248, 360, 54, 22))                     # shoes
    P.region("#2632ee", ellipse(352, 360, 54, 22))
    P.region("#98c229", path("M240 230 L360 230 C380 270 384 310 376 346 L224 346 C216 310 220 270 240 230 Z"))   # suit
    for y in (270, 300, 330):
        P.region("#e3dd00", circle(300, y, 11))                        # buttons
    P.region("#98c229", tube([(250, 240), (216, 218), (196, 178)], [32, 26]))   # arm, waving
    P.region("#98c229", tube([(350, 240), (382, 232), (404, 226)], [32, 28]))   # arm holding the strings
    P.region("#fcfcfc", circle(192, 168, 16))                          # gloves
    P.region("#fcfcfc", circle(410, 226, 16))
    P.region("#fcfcfc", union_subs(*[circle(300 + 58 * math.cos(math.radians(a)), 228 + 16 * math.sin(math.radians(a)), 18)
                                     for a in range(0, 360, 40)]))      # ruff
    P.region("#ea9a00", circle(242, 152, 28), circle(232, 186, 24))    # hair
    P.region("#ea9a00", circle(358, 152, 28), circle(368, 186, 24))
    P.region("#eec070", circle(300, 164, 60))                          # face
    P.region("#fcfcfc", ellipse(300, 198, 32, 16))                     # mouth
    P.line("M274 194 C288 210 312 210 326 194", 4)
    P.region("#fcfcfc", ellipse(276, 146, 14, 16))                     # eyes
    P.region("#fcfcfc", ellipse(324, 146, 14, 16))
    P.dot(circle(278, 148, 6)); P.dot(circle(322, 148, 6))
    P.region("#ff7e7e", circle(256, 180, 9))                           # cheeks
    P.region("#ff7e7e", circle(344, 180, 9))
    P.region("#ff0000", circle(300, 172, 16))                          # nose
    P.region("#715bf6", polygon((256, 116), (300, 30), (344, 116)))    # hat
    P.region("#ff0000", circle(300, 30, 14))
    P.region("#e3dd00", star(300, 88, 8, 17, 5))
    return P


@page(5, 10)
def teddybear():
    P = Page("teddy bear")
    P.region("#c191bb", rect(0, 0, 600, 300))                        # wall
    P.region("#b77000", rect(0, 300, 600, 100))                      # floor
    P.region("#71adf6", ellipse(300, 360, 250, 32))                  # rug
    P.region("#ea9a00", circle(240, 316, 40), circle(360, 316, 40))  # legs
    P.region("#eec070", circle(240, 322, 22), circle(360, 322, 22))  # paw pads
    P.region("#ea9a00", ellipse(300, 258, 72, 78))                   # body
    P.region("#eec070", ellipse(300, 272, 44, 50))                   # tummy
    P.region("#ea9a00", tube([(244, 210), (212, 240), (200, 272)], [36, 32]), tube([(356, 210), (388, 240), (400, 272)], [36, 32]))   # arms
    P.region("#ea9a00", circle(236, 82, 26), circle(364, 82, 26))    # ears
    P.region("#eec070", circle(236, 82, 14), circle(364, 82, 14))
    P.region("#ea9a00", circle(300, 130, 68))                        # head
    P.region("#eec070", ellipse(300, 156, 32, 24))                   # muzzle
    P.region("#404040", ellipse(300, 144, 12, 8))                    # nose
    P.line("M300 152 L300 162 C296 168 288 168 284 164 M300 162 C304 168 312 168 316 164", 3)
    P.dot(circle(274, 118, 7)); P.dot(circle(326, 118, 7))
    P.region("#ff0000", polygon((300, 196), (264, 180), (264, 212)), polygon((300, 196), (336, 180), (336, 212)))   # bow tie
    P.region("#ff0000", circle(300, 196, 9))
    # toy blocks and a ball
    P.region("#e3dd00", rect(430, 250, 64, 64, 4))
    P.region("#ff0000", star(462, 282, 12, 24, 5))
    P.region("#98c229", rect(500, 262, 52, 52, 4))
    P.region("#fcfcfc", heart(526, 288, 16))
    P.region("#2632ee", rect(462, 196, 54, 54, 4))
    P.region("#e3dd00", circle(489, 223, 14))
    P.region("#ff0000", circle(108, 290, 42))                        # ball
    P.region("#fcfcfc", path("M70 276 C90 266 126 266 146 276 C148 284 148 296 146 304 C126 314 90 314 70 304 C68 296 68 284 70 276 Z"))
    P.region("#fcfcfc", rect(60, 40, 120, 110, 4))                   # window
    P.region("#6edbf3", rect(72, 52, 44, 86), rect(124, 52, 44, 86))
    return P


@page(5, 11)
def fairyhouse():
    P = Page("mushroom fairy house")
    sky(P, (540, 56), ((90, 56, 0.8),))
    P.region("#98c229", path("M0 280 C150 262 450 262 600 280 L600 400 L0 400 Z"))   # meadow
    P.region("#eec070", path("M230 200 L370 200 C376 250 380 300 384 346 L216 346 C220 300 224 250 230 200 Z"))   # stem house
    P.region("#b77000", arch(272, 270, 56, 76))                      # door
    P.dot(circle(318, 312, 4))
    P.region("#6edbf3", circle(254, 236, 16), circle(346, 236, 16))  # windows
    P.line("M238 236 L270 236 M254 220 L254 252 M330 236 L362 236 M346 220 L346 252", 3)
    P.region("#ff0000", path("M130 210 C120 100 220 50 300 50 C380 50 480 100 470 210 C400 226 200 226 130 210 Z"))   # cap
    each(P, "#fcfcfc", [circle(210, 120, 22), circle(300, 86, 20), circle(390, 120, 22), circle(260, 172, 18), circle(350, 170, 18),
                        circle(170, 184, 12), circle(440, 180, 14)])   # dots
    each(P, "#bebebe", [ellipse(300 + dx, y, 24, 9) for (dx, y) in ((0, 356), (-16, 374), (10, 392))])   # stepping stones
    P.region("#6b9000", tube([(120, 346), (118, 300), (126, 260)], [8, 6]), tube([(480, 346), (484, 300), (476, 250)], [8, 6]))
    P.region("#c12f8a", circle(126, 256, 18), circle(476, 248, 18))   # tall flowers
    P.region("#e3dd00", circle(126, 256, 8), circle(476, 248, 8))
    for (x, y, c) in ((60, 320, "#715bf6"), (200, 380, "#fcfcfc"), (420, 372, "#ff7e7e"), (550, 336, "#e3dd00")):
        P.region(c, petals(x, y, 11, 5, 8))
    # a little fairy
    P.region("#6edbf3", ellipse(520, 166, 22, 12, -30), ellipse(556, 166, 22, 12, 30))   # wings
    P.region("#c161b5", polygon((538, 170), (554, 204), (522, 204)))  # dress
    P.region("#eec070", circle(538, 160, 12))
    P.line("M518 190 L500 180", 3)
    P.region("#e3dd00", star(496, 176, 5, 11, 5))
    return P


@page(5, 12)
def knight():
    P = Page("knight on a horse")
    sky(P, (540, 56), ((100, 56, 0.8), (150, 136, 0.6)))
    P.region("#a6c260", path("M0 240 C120 210 240 220 320 240 C420 210 520 214 600 230 L600 320 L0 320 Z"))
    P.region("#98c229", rect(0, 300, 600, 100))
    # the horse, a little smaller than the page, looking right
    horse(P, "#fcfcfc", "#6a4000", xf=(0.9, 0, 0, 0.9, 40, 50))
    P.region("#2632ee", path("M236 200 L356 200 L352 262 C346 270 336 272 326 266 C312 276 298 276 286 266 "
                             "C274 276 260 276 248 266 C240 270 234 264 234 256 Z"))   # saddle cloth
    # the knight, riding with his lance up
    P.region("#bebebe", tube([(300, 196), (322, 230), (314, 270)], [28, 22]))        # leg
    P.region("#7f7f7f", ellipse(322, 274, 18, 10))                                  # boot
    P.region("#bebebe", rect(270, 110, 60, 94, 16))                                 # armour
    P.line("M272 176 L328 176", 3)                                                  # belt
    P.region("#b77000", rect(362, 30, 10, 200, 4))                                  # lance
    P.region("#ff0000", polygon((372, 36), (430, 52), (372, 70)))                   # pennant
    P.region("#bebebe", tube([(318, 128), (346, 154), (366, 150)], [22, 18]))       # arm
    P.region("#7f7f7f", circle(367, 150, 12))                                       # gauntlet
    P.region("#ff0000", path("M226 128 L296 128 L296 172 C296 198 274 212 261 218 C248 212 226 198 226 172 Z"))   # shield
    P.region("#fcfcfc", union_subs(rect(255, 136, 12, 70), rect(236, 156, 50, 12)))   # its cross
    P.region("#bebebe", path("M268 116 C262 52 338 52 332 116 Z"))                  # helmet
    P.region("#404040", rect(284, 80, 44, 8, 3))                                    # visor
    P.region("#ff0000", tube([(300, 58), (282, 40), (262, 44)], [18, 4]))           # plume
    return P


if __name__ == "__main__":
    which = [tuple(int(v) for v in a.split(":")) for a in sys.argv[1:]] or sorted(PAGES)
    for key in which:
        PAGES[key]().write(OUT % key)
        print("wrote set%d/page%02d" % key)
