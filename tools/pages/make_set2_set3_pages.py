"""Writes the coloring pages of set 2 (animals, assets/coloringbook/pages/set2)
and set 3 (vehicles, assets/coloringbook/pages/set3).
Usage: make_set2_set3_pages.py [set2|set3|2/5 ...] (default: every page)."""
import math
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagelib import *
from pagelib import _catmull
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "coloringbook", "pages", "set%d", "page%02d.svg")
PAGES = {}

# palette shades used by name below
WHITE, LGREY, GREY, DGREY, BLACK = "#fcfcfc", "#bebebe", "#7f7f7f", "#404040", "#050505"
NAVY, BLUE, VIOLET, LBLUE = "#090f60", "#2632ee", "#715bf6", "#71adf6"
PLUM, MAGENTA, ORCHID, LILAC = "#8d1961", "#c12f8a", "#c161b5", "#c191bb"
DBROWN, BROWN, ORANGE, TAN = "#6a4000", "#b77000", "#ea9a00", "#eec070"
MAROON, RUST, BRICK, SALMON = "#671600", "#af2b00", "#db521f", "#e39278"
RED, CORAL, LRED, PINK = "#ff0000", "#ff5151", "#ff7e7e", "#ffc6c6"
OLIVE, MUSTARD, YELLOW, CREAM = "#716c00", "#bcb500", "#e3dd00", "#eae779"
DGREEN, GREEN, LEAF, SAGE = "#3d5400", "#6b9000", "#98c229", "#a6c260"
TEAL, SEA, CYAN, SKY = "#005a6f", "#0097b9", "#03c4ea", "#6edbf3"


def page(s, n):
    def deco(fn):
        PAGES[(s, n)] = fn
        return fn
    return deco


# ---------------------------------------------------------------- scenery helpers
def ground(y, amp=10, seed=0):
    """gently rolling ground from height y down to the bottom"""
    d = "M0 %d" % y
    pts = [(150, y - amp), (300, y + amp * 0.6), (450, y - amp * 0.8), (600, y + amp * 0.2)]
    if seed:
        pts = [(x, 2 * y - v) for x, v in pts]
    prev = (0, y)
    for (x, v) in pts:
        d += " C%s %s %s %s %s %s" % nums(prev[0] + 50, prev[1], x - 50, v, x, v)
        prev = (x, v)
    return path(d + " L600 400 L0 400 Z")


def hexagon(cx, cy, r, rot=0):
    return polygon([(cx + r * math.cos(math.radians(rot + 60 * i)), cy + r * math.sin(math.radians(rot + 60 * i))) for i in range(6)])


def ring(P, col, cx, cy, r0, r1):
    """an annulus; outlined by two circles so the band's seam stays invisible"""
    P.region(col, band(cx, cy, r0, r1, 90, 450), outline=False)
    for r in (r0, r1):
        P.line(circle_d(cx, cy, r))


def circle_d(cx, cy, r):
    return "M%s %s " % (num(cx + r), num(cy)) + " ".join(
        "C%s %s %s %s %s %s" % tuple(num(v) for v in (c1 + c2 + p)) for (_, c1, c2, p) in arc_segs(cx, cy, r, 0, 360)[1:])


def tree(P, x, y, w=24, h=120, r=60, trunk=DBROWN, crown=GREEN):
    """a round tree whose trunk foot stands at (x, y)"""
    P.region(trunk, path("M%s %s L%s %s L%s %s L%s %s Z" % (x - w / 2 - 4, y, x - w / 2, y - h, x + w / 2, y - h, x + w / 2 + 4, y)))
    cy = y - h - r * 0.5
    P.region(crown, union_subs(circle(x, cy, r), circle(x - r * 0.7, cy + r * 0.35, r * 0.62), circle(x + r * 0.7, cy + r * 0.35, r * 0.62),
                               circle(x - r * 0.4, cy - r * 0.5, r * 0.6), circle(x + r * 0.4, cy - r * 0.5, r * 0.6)))


def ticks(P, pts, w0, w1, at, k=0.7):
    """short strokes across a ribbon (wrinkles, stripes) at fractions of its length"""
    cl = Shape("path", [_catmull(list(pts), False)]).flat(2.0, close=False)[0]
    n = len(cl) - 1
    for t in at:
        i = max(1, min(n - 1, int(t * n)))
        (ax, ay), (bx, by), (px, py) = cl[i - 1], cl[i + 1], cl[i]
        ln = math.hypot(bx - ax, by - ay) or 1
        h = (w0 + (w1 - w0) * t) * k / 2
        nx, ny = -(by - ay) / ln * h, (bx - ax) / ln * h
        P.line("M%s %s L%s %s" % nums(px - nx, py - ny, px + nx, py + ny), 3)


def eye(P, x, y, r=10, pupil=0.5, dx=2):
    P.region(WHITE, circle(x, y, r))
    P.dot(circle(x + dx, y + 1, r * pupil))


# ================================================================ set 2: animals
@page(2, 1)
def elephant():
    P = Page("elephant")
    sky(P, (64, 60), ((250, 60, 0.85), (390, 40, 0.6)))
    P.region(SAGE, ellipse(110, 300, 230, 66))
    P.region(LEAF, ground(300, 8))
    tree(P, 64, 330, 22, 110, 46)
    # the elephant, facing right
    P.region(LGREY, ribbon([(142, 214), (124, 240), (118, 270)], 9, 7))      # tail
    P.region(DGREY, ellipse(118, 280, 10, 15))                                  # tail tuft
    P.region(GREY, rect(230, 290, 42, 80, 16), rect(356, 290, 42, 80, 16))      # far legs
    P.region(LGREY, ellipse(270, 232, 135, 90))                                 # body
    P.region(LGREY, rect(172, 262, 50, 114, 20), rect(300, 262, 50, 114, 20))   # near legs
    for x in (172, 300):
        P.line("M%d 376 C%d 366 %d 366 %d 376" % (x + 8, x + 9, x + 19, x + 20), 3)
        P.line("M%d 376 C%d 366 %d 366 %d 376" % (x + 30, x + 31, x + 41, x + 42), 3)
    trunk = [(446, 196), (486, 210), (514, 186), (522, 148), (510, 116)]
    P.region(LGREY, circle(400, 175, 66), ribbon(trunk, 42, 20))  # head and trunk
    ticks(P, trunk, 42, 20, (0.35, 0.5, 0.65, 0.8))
    P.region(WHITE, path("M428 226 C438 248 466 258 490 246 C468 242 452 230 446 214 Z"))  # tusk
    P.line("M440 238 C446 244 452 246 458 244", 3)
    ear = blob((352, 116), (384, 126), (394, 176), (380, 236), (340, 262), (300, 236), (300, 170), (318, 128))
    P.region(LGREY, ear)
    P.region(PINK, blob((350, 140), (372, 146), (378, 180), (368, 224), (342, 240), (318, 222), (318, 176), (330, 146)))
    P.dot(circle(428, 160, 7))
    P.line("M416 140 C424 134 434 134 442 140", 3)
    each(P, CYAN, [circle(500, 78, 11), circle(530, 62, 10), circle(476, 66, 10), circle(540, 96, 9)])  # water drops
    flower(P, 500, 352, CORAL, 16)
    flower(P, 560, 330, MAGENTA, 14)
    flower(P, 100, 370, VIOLET, 14)
    return P


@page(2, 2)
def lion():
    P = Page("lion")
    sky(P, (536, 62), ((230, 42, 0.6),))
    P.region(CREAM, ground(290, 10))                                           # dry savanna grass
    # acacia
    P.region(DBROWN, path("M80 340 C90 280 92 220 86 170 L70 128 L84 124 L98 158 L112 118 L126 122 L108 176 C112 230 112 290 122 340 Z"))
    P.region(GREEN, union_subs(ellipse(96, 118, 88, 26), ellipse(64, 102, 50, 22), ellipse(132, 100, 52, 22)))
    # the lion, sitting and facing us
    P.region(ORANGE, ribbon([(390, 350), (446, 344), (476, 306), (474, 264)], 16, 12))  # tail
    P.region(BROWN, blob((474, 236), (490, 254), (486, 274), (468, 280), (456, 262), (460, 244)))  # tail tuft
    P.region(ORANGE, blob((320, 215), (372, 232), (404, 285), (412, 340), (392, 370), (320, 378), (248, 370), (228, 340), (236, 285), (268, 232)))  # body
    P.region(TAN, ellipse(320, 300, 42, 56))                                   # belly
    P.region(ORANGE, ellipse(248, 366, 32, 15), ellipse(392, 366, 32, 15))     # hind feet
    P.region(ORANGE, rect(278, 270, 36, 102, 17), rect(326, 270, 36, 102, 17))  # front legs
    for x in (290, 302, 338, 350):
        P.line("M%d 360 L%d 371" % (x, x), 3)
    mane = [circle(320 + 84 * math.cos(math.radians(a)), 150 + 80 * math.sin(math.radians(a)), 30) for a in range(0, 360, 30)]
    P.region(BROWN, circle(320, 150, 86), *mane)
    P.region(ORANGE, circle(272, 96, 20), circle(368, 96, 20))                # ears
    P.region(TAN, circle(272, 96, 10), circle(368, 96, 10))
    P.region(ORANGE, ellipse(320, 160, 64, 60))                                # face
    P.region(TAN, ellipse(305, 190, 22, 16), ellipse(335, 190, 22, 16))        # muzzle
    P.region(DBROWN, path("M306 170 C306 164 334 164 334 170 C334 176 326 182 320 184 C314 182 306 176 306 170 Z"))  # nose
    P.line("M320 184 L320 192 C318 200 310 202 304 198")
    P.line("M320 192 C322 200 330 202 336 198")
    for (x, y) in ((298, 188), (292, 194), (342, 188), (348, 194)):
        P.dot(circle(x, y, 2.2))
    eye(P, 296, 146, 11, 0.55)
    eye(P, 344, 146, 11, 0.55, -2)
    P.line("M283 128 C290 124 300 124 306 128", 3)
    P.line("M334 128 C340 124 350 124 357 128", 3)
    flower(P, 520, 360, RED, 14)
    flower(P, 170, 372, WHITE, 13)
    return P


@page(2, 3)
def giraffe():
    P = Page("giraffe")
    sky(P, (62, 60), ((240, 52, 0.8),))
    P.region(LEAF, ground(318, 8))
    # tree the giraffe nibbles
    P.region(DBROWN, path("M520 340 L526 170 L552 170 L560 340 Z"))
    P.region(GREEN, union_subs(circle(536, 110, 62), circle(486, 136, 40), circle(582, 138, 42), circle(500, 76, 38), circle(566, 70, 40)))
    # the giraffe, facing right
    P.region(TAN, ribbon([(138, 222), (122, 256), (118, 290)], 8, 6))        # tail
    P.region(DBROWN, ellipse(118, 300, 9, 15))
    P.region(TAN, rect(182, 256, 22, 104, 9), rect(322, 256, 22, 104, 9))     # far legs
    P.region(TAN, rect(150, 256, 24, 112, 10), rect(288, 256, 24, 112, 10))   # near legs
    each(P, DBROWN, [rect(180, 352, 26, 14, 4), rect(320, 352, 26, 14, 4), rect(148, 360, 28, 14, 4), rect(286, 360, 28, 14, 4)])  # hooves
    P.region(BROWN, ribbon([(277, 215), (319, 156), (360, 102), (395, 72)], 16, 12))  # mane
    neck = ribbon([(300, 232), (340, 172), (380, 116), (412, 84)], 56, 34)
    P.region(TAN, ellipse(240, 236, 108, 52), neck)                            # body and neck
    each(P, BROWN, [circle(182, 222, 16), circle(232, 206, 14), circle(282, 214, 16), circle(208, 256, 15), circle(258, 252, 15),
                    circle(306, 252, 11), circle(160, 252, 10), circle(326, 200, 11), circle(352, 158, 10), circle(382, 118, 9)])  # spots
    P.region(TAN, rect(412, 30, 8, 30, 3).rot(-12, 416, 58), rect(430, 32, 8, 30, 3).rot(8, 434, 60))  # horns
    P.region(DBROWN, circle(410, 32, 7), circle(438, 34, 7))
    P.region(TAN, ellipse(400, 68, 16, 7, -25))                                # ear
    P.region(TAN, ellipse(440, 78, 42, 24, 18))                                # head
    P.region(CREAM, ellipse(470, 92, 16, 14, 18))                              # snout
    P.dot(circle(476, 88, 2.5))
    P.dot(circle(440, 68, 5))
    P.line("M462 104 C468 108 474 108 480 104", 3)
    flower(P, 420, 360, RED, 14)
    flower(P, 60, 356, MAGENTA, 14)
    return P


@page(2, 4)
def turtle():
    P = Page("turtle")
    sky(P, (536, 60), ((110, 60, 0.85), (330, 44, 0.65)))
    P.region(LEAF, ground(298, 8))
    P.region(CYAN, ellipse(90, 352, 80, 24))                                   # pond
    # the turtle, facing right
    P.region(GREEN, rect(196, 256, 40, 62, 16), rect(372, 256, 40, 62, 16))    # far legs
    P.region(LEAF, polygon((140, 278), (100, 296), (144, 298)))                # tail
    P.region(LEAF, rect(162, 262, 44, 70, 18), rect(338, 262, 44, 70, 18))     # near legs
    for x in (162, 338):
        P.line("M%d 332 L%d 322" % (x + 14, x + 14), 3)
        P.line("M%d 332 L%d 322" % (x + 30, x + 30), 3)
    P.region(LEAF, ribbon([(384, 262), (422, 240), (444, 218)], 40, 36), ellipse(466, 206, 42, 34))  # neck and head
    P.region(GREEN, path("M140 282 C146 140 394 140 400 282 Z"))             # shell
    P.region(SAGE, hexagon(270, 214, 34), hexagon(192, 246, 27), hexagon(348, 246, 27))
    P.region(TAN, path("M134 270 L406 270 C412 282 406 296 392 296 L148 296 C134 296 128 282 134 270 Z"))  # shell rim
    for x in range(180, 380, 40):
        P.line("M%d 271 L%d 295" % (x, x), 3)
    eye(P, 476, 194, 11, 0.55)
    P.line("M462 226 C472 232 486 232 496 224")
    P.region(PINK, circle(450, 220, 7), outline=False)
    flower(P, 560, 350, MAGENTA, 14)
    flower(P, 250, 366, YELLOW, 13)
    return P


@page(2, 5)
def owl():
    P = Page("owl on a branch")
    P.region(NAVY, rect(0, 0, 600, 400))                                       # night sky
    P.region(CREAM, circle(510, 80, 44))                                       # moon
    for (x, y, r) in ((494, 66, 9), (526, 98, 7), (526, 60, 5)):
        P.line(circle_d(x, y, r), 3)
    each(P, YELLOW, [star(x, y, 7, 16, 5) for (x, y) in ((150, 60), (250, 120), (400, 48), (430, 180), (560, 200), (120, 200), (330, 30), (570, 340))])
    P.region(DBROWN, path("M0 0 L70 0 C62 120 64 240 80 400 L0 400 Z"))    # trunk
    P.region(BROWN, ribbon([(40, 300), (200, 292), (380, 284), (560, 270)], 34, 16))  # branch
    each(P, GREEN, [ellipse(470, 252, 30, 13, -30), ellipse(520, 296, 30, 13, 30), ellipse(140, 326, 30, 13, 25), ellipse(400, 310, 28, 12, 35)])   # leaves
    # the owl
    tuft = polygon((240, 126), (232, 70), (282, 104))
    P.region(BROWN, tuft, tuft.mirror_x())
    P.region(BROWN, ellipse(300, 190, 82, 102))                                # body
    P.region(TAN, ellipse(300, 232, 50, 54))                                   # belly
    for y in (206, 230, 254):
        for x in (282, 300, 318):
            P.line("M%d %d L%d %d L%d %d" % (x - 7, y, x, y + 7, x + 7, y), 3)
    wing = ellipse(228, 214, 26, 60, 12)
    P.region(DBROWN, wing, wing.mirror_x())
    P.region(TAN, circle(270, 152, 36), circle(330, 152, 36))                  # face
    for x in (270, 330):
        P.region(WHITE, circle(x, 152, 23))
        P.region(ORANGE, circle(x, 154, 14))
        P.dot(circle(x, 154, 7))
    P.region(ORANGE, polygon((288, 180), (312, 180), (300, 204)))             # beak
    P.region(ORANGE, union_subs(circle(274, 290, 8), circle(286, 292, 8), circle(262, 292, 8)),
             union_subs(circle(326, 288, 8), circle(338, 290, 8), circle(314, 290, 8)))  # feet
    return P


def pad_shape(cx, cy, rx, ry, gap=(60, 95)):
    """a lily pad: an ellipse with a wedge cut out towards angle gap"""
    pts = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(gap[1], gap[0] + 360, 6)]
    return polygon(pts + [(cx, cy)])


@page(2, 6)
def frog():
    P = Page("frog on a lily pad")
    sky(P, (64, 56), ((420, 50, 0.75),))
    P.region(LEAF, ground(160, 8))                                            # far bank
    P.region(CYAN, ground(196, 5, 1))                                         # pond
    for (x, h) in ((520, 120), (556, 150), (586, 104)):
        P.region(GREEN, rect(x - 4, 226 - h, 8, h + 20))                     # cattail stems
        P.region(DBROWN, rect(x - 9, 226 - h + 14, 18, 44, 9))
    P.region(GREEN, ribbon([(500, 250), (490, 190), (472, 150)], 14, 4), ribbon([(570, 250), (590, 200), (598, 170)], 14, 4))
    for d in ("M40 250 C60 244 80 244 100 250", "M150 380 C174 372 198 372 222 380", "M470 290 C490 284 510 284 530 290"):
        P.line(d, 3)
    P.region(GREEN, pad_shape(505, 352, 78, 24, (60, 90)))                    # small pad
    for a in (-50, -20, 20, 50):
        P.region(PINK, ellipse(505 + a * 0.5, 326, 11, 26, a * 0.7))
    P.region(LRED, ellipse(505, 326, 12, 28))
    P.region(GREEN, pad_shape(290, 320, 190, 54, (68, 98)))                  # lily pad
    for a in (170, 210, 250, 290, 330, 10, 40):
        P.line("M290 320 L%s %s" % nums(290 + 150 * math.cos(math.radians(a)), 320 + 42 * math.sin(math.radians(a))), 3)
    # the frog
    leg = ellipse(226, 292, 42, 26, -20)
    P.region(LEAF, leg, leg.mirror_x())                                       # folded hind legs
    foot = union_subs(ellipse(190, 318, 26, 10), circle(168, 316, 8), circle(210, 320, 8))
    P.region(LEAF, foot, foot.mirror_x())
    P.region(LEAF, ellipse(300, 252, 72, 60), ellipse(300, 188, 80, 46), circle(258, 150, 28), circle(342, 150, 28))  # body, head, eye bumps
    P.region(CREAM, ellipse(300, 276, 44, 36))                                # belly
    arm = rect(252, 246, 28, 66, 13).rot(8, 266, 246)
    P.region(LEAF, arm, arm.mirror_x())
    toes = union_subs(circle(258, 314, 8), circle(270, 318, 8), circle(282, 314, 8))
    P.region(LEAF, toes, toes.mirror_x())
    for x in (258, 342):
        P.region(WHITE, circle(x, 150, 18))
        P.dot(circle(x + (3 if x < 300 else -3), 152, 8))
    P.line("M254 196 C280 216 320 216 346 196")
    P.region(PINK, circle(246, 196, 9), circle(354, 196, 9), outline=False)
    P.dot(circle(290, 176, 2.5)); P.dot(circle(310, 176, 2.5))
    # dragonfly
    P.region(LILAC, ellipse(146, 112, 32, 11, 18), ellipse(210, 112, 32, 11, -18))    # dragonfly
    P.region(LILAC, ellipse(146, 88, 34, 12, -18), ellipse(210, 88, 34, 12, 18))
    P.region(BLUE, ribbon([(178, 104), (178, 140), (178, 176)], 10, 6), circle(178, 96, 12))
    return P


@page(2, 7)
def penguin():
    P = Page("penguin on ice")
    sky(P, (70, 60), ((300, 56, 0.8),))
    P.region(WHITE, polygon((380, 232), (430, 130), (458, 160), (500, 96), (560, 190), (580, 232)))  # iceberg
    P.region(LBLUE, polygon((500, 96), (516, 232), (580, 232), (560, 190)))
    P.region(WHITE, polygon((0, 232), (0, 150), (40, 120), (86, 170), (120, 232)))
    P.region(SEA, rect(0, 232, 600, 168))                                     # sea
    for (x, y) in ((60, 262), (190, 254), (520, 262), (430, 384), (60, 384), (540, 380)):
        P.line("M%d %d C%d %d %d %d %d %d" % (x - 20, y, x - 10, y - 7, x + 10, y - 7, x + 20, y), 3)
    P.region(LBLUE, path("M70 320 L530 320 L500 368 L110 372 Z"))             # ice floe side
    P.region(WHITE, blob((70, 318), (120, 290), (220, 280), (360, 278), (480, 286), (534, 314), (470, 336), (300, 340), (130, 336)))  # ice top
    # fish on the ice
    P.region(ORANGE, polygon((118, 312), (96, 298), (98, 324)))
    P.region(CORAL, ellipse(140, 312, 26, 13))
    P.dot(circle(154, 309, 3))
    # the penguin
    fl = ellipse(230, 206, 18, 54, 24)
    P.region(DGREY, fl, fl.mirror_x())                                        # flippers
    P.region(ORANGE, ellipse(276, 302, 24, 10), ellipse(324, 302, 24, 10))    # feet
    P.region(DGREY, ellipse(300, 196, 74, 104))                               # body
    P.region(WHITE, ellipse(300, 228, 52, 70), circle(282, 134, 24), circle(318, 134, 24))  # belly and face
    P.region(RED, ribbon([(232, 162), (300, 180), (368, 162)], 20, 20, cap=False), rect(328, 170, 24, 56, 6).rot(-12, 340, 170))  # scarf
    for y in (196, 208, 218):
        P.line("M%d %d L%d %d" % (331, y, 352, y - 4), 3)
    P.dot(circle(286, 128, 6)); P.dot(circle(314, 128, 6))
    P.region(ORANGE, polygon((288, 142), (312, 142), (300, 160)))             # beak
    P.region(PINK, circle(270, 150, 7), circle(330, 150, 7), outline=False)
    return P


@page(2, 8)
def rabbit():
    P = Page("rabbit with carrots")
    sky(P, (536, 60), ((90, 56, 0.8), (390, 42, 0.6)))
    P.region(LEAF, ground(280, 8))
    P.region(DBROWN, ellipse(470, 344, 118, 30))                               # carrot bed
    for x in (410, 470, 530):
        P.region(GREEN, union_subs(ellipse(x - 14, 296, 8, 26, -25), ellipse(x, 290, 8, 30), ellipse(x + 14, 296, 8, 26, 25)))
        P.region(ORANGE, path("M%d 324 C%d 312 %d 312 %d 324 L%d 364 Z" % (x - 17, x - 17, x + 17, x + 17, x)))
        P.line("M%d 336 L%d 336" % (x - 10, x), 3)
        P.line("M%d 348 L%d 348" % (x - 1, x + 6), 3)
    # the rabbit, sitting and facing us
    for sgn in (-1, 1):
        e = ellipse(240 + sgn * 26, 74, 19, 54, sgn * 10)
        P.region(TAN, e)
        P.region(PINK, ellipse(240 + sgn * 26, 80, 9, 38, sgn * 10))
    P.region(TAN, blob((240, 188), (290, 206), (316, 262), (320, 326), (298, 362), (240, 370), (182, 362), (160, 326), (164, 262), (190, 206)))  # body
    P.region(WHITE, ellipse(240, 296, 44, 56))                                # belly
    P.region(TAN, ellipse(196, 362, 38, 16), ellipse(284, 362, 38, 16))       # hind feet
    P.region(TAN, circle(240, 148, 60))                                       # head
    P.region(WHITE, ellipse(226, 176, 20, 15), ellipse(254, 176, 20, 15))     # muzzle
    P.region(PINK, path("M230 162 C230 156 250 156 250 162 C250 167 244 171 240 172 C236 171 230 167 230 162 Z"))  # nose
    P.region(WHITE, rect(232, 186, 16, 14, 3))                                # teeth
    P.line("M240 186 L240 200", 3)
    eye(P, 216, 138, 10, 0.6, 1)
    eye(P, 264, 138, 10, 0.6, -1)
    for (y0, y1) in ((172, 164), (180, 184)):
        P.line("M204 %d L168 %d" % (y0, y1), 3, clip=False)
        P.line("M276 %d L312 %d" % (y0, y1), 3, clip=False)
    # the carrot it holds
    P.region(GREEN, ellipse(322, 228, 9, 26, 30), ellipse(332, 242, 9, 26, 70), ellipse(316, 236, 8, 22, 50))
    P.region(ORANGE, path("M300 232 C312 238 322 250 318 262 L200 300 Z"))
    for (x, y) in ((262, 258), (240, 268), (284, 256)):
        P.line("M%d %d L%d %d" % (x, y, x + 6, y + 10), 3)
    P.region(TAN, ellipse(226, 282, 18, 14), ellipse(272, 268, 18, 14))       # paws
    flower(P, 60, 350, MAGENTA, 15)
    flower(P, 120, 300, VIOLET, 13)
    return P


@page(2, 9)
def snail():
    P = Page("snail in a garden")
    sky(P, (66, 60), ((330, 50, 0.8),))
    P.region(LEAF, ground(270, 8))
    # mushroom
    P.region(CREAM, path("M520 352 C526 320 528 300 526 278 L554 278 C552 300 554 320 562 352 Z"))
    P.region(RED, path("M482 282 C482 222 600 222 600 282 C560 290 522 290 482 282 Z"))
    P.region(WHITE, circle(508, 258, 9), circle(540, 244, 10), circle(574, 262, 9))
    for (x, y, col, r, stem) in ((80, 240, CORAL, 20, 140), (32, 312, VIOLET, 16, 90)):
        P.region(GREEN, rect(x - 4, y, 8, stem), ellipse(x + 14, y + stem * 0.6, 14, 6, -30))
        flower(P, x, y, col, r)
    # the snail, crawling right
    body = path("M118 340 C130 326 170 318 220 316 L380 316 C400 316 410 300 414 280 C418 250 424 226 450 224 C478 222 490 246 488 276 C486 306 480 326 490 340 Z")
    P.region(CREAM, ribbon([(436, 236), (426, 206), (418, 180)], 10, 8), ribbon([(466, 234), (474, 206), (482, 180)], 10, 8))  # eye stalks
    P.region(CREAM, body)
    for (x, y) in ((416, 172), (484, 172)):
        P.region(WHITE, circle(x, y, 12))
        P.dot(circle(x, y + 1, 5.5))
    P.line("M440 272 C448 282 462 282 470 272")
    P.region(PINK, circle(478, 260, 7), outline=False)
    P.region(ORANGE, circle(290, 236, 86))                                   # shell
    pts = []
    for i in range(0, 720 + 230, 8):
        a = math.radians(i)
        r = 6 + 78 * i / (720 + 230)
        pts.append((290 + r * math.cos(a + 1.7), 240 + r * math.sin(a + 1.7)))
    P.line(polyline_d(pts))
    return P


@page(2, 10)
def ladybug():
    P = Page("ladybug on a leaf")
    sky(P, (66, 60), ())
    P.region(LEAF, ground(330, 6))
    P.region(GREEN, ribbon([(40, 334), (20, 360), (12, 400)], 12, 10))       # leaf stalk
    leaf = path("M40 336 C120 170 320 90 570 106 C510 270 300 370 40 336 Z")
    P.region(LEAF, leaf)
    # the veins keep clear of the ladybug, so that none seems to cross it
    bug = (372, 214)
    vein = path("M40 336 C200 260 380 170 570 106")
    inside = Occ(leaf)
    cl = Shape("path", [vein.subs[0][:-1]]).flat(2.0, close=False)[0]
    far = [p for p in cl if math.hypot(p[0] - bug[0], p[1] - bug[1]) > 112]
    P.line(polyline_d([p for p in far if p[0] < bug[0]]), 3)
    P.line(polyline_d([p for p in far if p[0] > bug[0]]), 3)
    for t in (0.14, 0.32, 0.86):
        i = int(t * (len(cl) - 1))
        (ax, ay), (bx, by) = cl[i - 1], cl[i + 1]
        base = math.atan2(by - ay, bx - ax)
        for side in (-1, 1):
            a = base + side * math.radians(40)
            pts = [cl[i]]
            for k in range(1, 60):
                p = (cl[i][0] + 2 * k * math.cos(a), cl[i][1] + 2 * k * math.sin(a))
                if not inside.inside(p[0] + 10 * math.cos(a), p[1] + 10 * math.sin(a)):
                    break
                pts.append(p)
            pts = pts[: max(2, int(len(pts) * 0.8))]
            P.line("M%s %s L%s %s" % nums(pts[0] + pts[-1]), 3)
    P.region(CYAN, ellipse(150, 262, 12, 14))                                # dew drop
    P.region(GREEN, ellipse(486, 358, 66, 20, -8))                           # small leaf
    P.line("M428 366 L540 350", 3)
    flower(P, 560, 240, CORAL, 18, 0.78, 0.55)
    # the ladybug, crawling up the leaf
    x, y = bug
    for sgn in (-1, 1):
        P.line("M%d %d C%d %d %d %d %d %d" % (x + sgn * 12, y - 108, x + sgn * 20, y - 136, x + sgn * 34, y - 152,
                                              x + sgn * 50, y - 160), 3.5)          # antennae
        P.dot(circle(x + sgn * 52, y - 161, 7))
        for (dy, dx) in ((-30, 14), (4, 20), (38, 12)):
            P.line("M%d %d L%d %d L%d %d" % (x + sgn * 70, y + dy, x + sgn * (88 + dx), y + dy - 6, x + sgn * (94 + dx), y + dy + 10), 4)
    P.region(BLACK, circle(x, y - 78, 40))                                   # head
    for sgn in (-1, 1):
        P.region(WHITE, circle(x + sgn * 17, y - 88, 11))                    # eyes
        P.dot(circle(x + sgn * 15, y - 86, 5))
    for sgn in (-1, 1):                                                       # wing cases
        P.region(RED, path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x, y - 58, x + sgn * 48, y - 58, x + sgn * 80, y - 26, x + sgn * 80, y + 14,
            x + sgn * 80, y + 62, x + sgn * 44, y + 84, x, y + 84)))
    for (dx, dy, r) in ((-36, -22, 15), (36, -22, 15), (-50, 24, 14), (50, 24, 14), (-22, 58, 12), (22, 58, 12)):
        P.region(BLACK, circle(x + dx, y + dy, r))                          # spots
    return P


# ================================================================ set 3: vehicles

def ell_pts(cx, cy, rx, ry, a0, a1, rot=0, step=6):
    r = math.radians(rot)
    out = []
    n = max(2, int(abs(a1 - a0) / step))
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return out


def half_ring(P, col, cx, cy, rx, ry, w, rot, a0, a1):
    """part of a flat elliptic ring between angles a0..a1, outlined along its two rims only"""
    outer = ell_pts(cx, cy, rx, ry, a0, a1, rot)
    inner = ell_pts(cx, cy, rx - w, ry - w * ry / rx, a0, a1, rot)
    P.region(col, polygon(outer + inner[::-1]), outline=False)
    for pts in (outer, inner):
        P.line(polyline_d(pts))


def wheel(P, x, y, r, hub=LGREY, tyre=DGREY, hr=0.45):
    P.region(tyre, circle(x, y, r))
    P.region(hub, circle(x, y, r * hr))
    P.dot(circle(x, y, max(4, r * 0.12)))


def stars(pts, r=16):
    return [star(x, y, r * 0.45, r, 5) for (x, y) in pts]


@page(3, 1)
def rocket():
    P = Page("rocket in space")
    P.region(NAVY, rect(0, 0, 600, 400))
    each(P, YELLOW, stars([(60, 50), (190, 40), (420, 60), (560, 40), (40, 180), (150, 250), (520, 170), (380, 300), (250, 370), (580, 380)]))
    P.region(LGREY, circle(86, 330, 54))                                       # moon
    P.region(GREY, circle(66, 312, 12), circle(104, 344, 14), circle(96, 300, 8))
    half_ring(P, CREAM, 480, 250, 96, 26, 16, -14, 180, 360)                   # planet ring, back half
    P.region(SALMON, circle(480, 250, 52))                                    # planet
    P.line("M436 226 C462 236 500 236 526 226", 3)
    P.line("M432 268 C460 278 500 278 528 268", 3)
    half_ring(P, CREAM, 480, 250, 96, 26, 16, -14, 0, 180)
    P.xf = turn(28, 280, 210)
    P.region(ORANGE, path("M246 316 C236 350 260 372 280 396 C300 372 324 350 314 316 Z"))  # flame
    P.region(YELLOW, path("M260 316 C256 340 268 356 280 372 C292 356 304 340 300 316 Z"))
    fin = polygon((242, 236), (204, 292), (206, 320), (246, 300))
    P.region(RED, fin, fin.mirror_x(280))
    P.region(GREY, polygon((250, 296), (310, 296), (318, 318), (242, 318)))    # nozzle
    P.region(WHITE, path("M242 128 L318 128 C326 190 326 250 316 300 L244 300 C234 250 234 190 242 128 Z"))  # body
    P.region(RED, path("M280 50 C300 68 314 98 318 130 L242 130 C246 98 260 68 280 50 Z"))  # nose cone
    P.region(BLUE, polygon((238, 238), (322, 238), (321, 256), (239, 256)))   # stripe
    P.region(LGREY, circle(280, 184, 27))                                     # porthole
    P.region(LBLUE, circle(280, 184, 17))
    P.line("M272 176 C276 172 280 171 284 172", 3)
    P.region(RED, rect(274, 258, 12, 56, 5))                                  # middle fin
    P.xf = None
    return P


@page(3, 2)
def airplane():
    P = Page("airplane over clouds")
    sky(P, (530, 62), ((120, 60, 0.7), (360, 40, 0.55)))
    P.region(LBLUE, union_subs(*[circle(x, 352 + (x % 3) * 8, 44 + (x % 2) * 10) for x in range(0, 640, 60)], rect(0, 360, 600, 40)))  # far cloud bank
    P.region(WHITE, union_subs(*[circle(x, 376 + (x % 2) * 10, 40 + (x % 3) * 6) for x in range(30, 640, 70)], rect(0, 384, 600, 16)))  # near cloud bank
    P.line("M60 150 C66 142 74 142 78 150 C82 142 90 142 96 150")
    P.line("M480 130 C484 124 490 124 493 130 C496 124 502 124 506 130")
    # the airliner, flying right
    P.region(LGREY, polygon((300, 170), (352, 110), (378, 110), (356, 172)))  # far wing
    P.region(RED, polygon((96, 176), (70, 84), (104, 84), (168, 170)))        # tail fin
    P.region(WHITE, path("M86 176 C86 158 110 152 140 152 L430 152 C486 152 520 178 528 200 C504 214 470 218 440 218 L150 218 C112 218 92 204 86 176 Z"))  # fuselage
    P.region(BLUE, path("M92 192 L520 192 C522 195 525 197 528 200 C520 205 512 208 504 210 L130 210 C112 206 98 200 92 192 Z"))  # stripe
    P.region(LBLUE, path("M472 160 C492 166 508 176 516 186 L480 186 Z"))     # cockpit window
    each(P, LBLUE, [circle(x, 174, 9) for x in range(180, 440, 34)])        # windows
    P.line("M446 162 L446 206 M466 162 L466 206", 3)                           # door
    P.region(RED, polygon((84, 176), (150, 178), (126, 202), (62, 202)))      # tail plane
    P.region(LGREY, polygon((256, 196), (336, 196), (278, 300), (240, 300)))  # near wing
    P.region(GREY, rect(262, 232, 70, 26, 13))                                # engine
    P.region(DGREY, ellipse(330, 245, 6, 11))
    return P


@page(3, 3)
def schoolbus():
    P = Page("school bus")
    sky(P, (60, 56), ((300, 52, 0.8), (500, 70, 0.6)))
    P.region(LEAF, rect(0, 250, 600, 70))                                     # grass
    P.region(LGREY, rect(0, 296, 600, 24))                                    # kerb
    P.region(GREY, rect(0, 320, 600, 80))                                     # road
    each(P, WHITE, [rect(x, 370, 60, 12, 3) for x in (20, 150, 280, 410, 540)])   # road marks
    # the bus, facing right
    P.region(YELLOW, rect(50, 120, 460, 196, 20), rect(480, 210, 86, 106, 12))  # body and bonnet
    P.region(BLACK, rect(52, 250, 456, 14))                                   # stripe
    for i in range(4):
        P.region(LBLUE, rect(72 + i * 88, 140, 68, 66, 6))                    # windows
    for (x, hair) in ((106, BROWN), (282, DBROWN)):
        P.region(TAN, circle(x, 186, 17))
        P.region(hair, path("M%d 182 C%d 160 %d 160 %d 182 C%d 172 %d 172 %d 182 Z" % (x - 17, x - 16, x + 16, x + 17, x + 8, x - 8, x - 17)))
        P.dot(circle(x - 6, 188, 2.2)); P.dot(circle(x + 6, 188, 2.2))
        P.line("M%d 196 C%d 200 %d 200 %d 196" % (x - 6, x - 2, x + 2, x + 6), 3)
    P.region(LBLUE, rect(428, 140, 62, 150, 6))                               # door
    P.line("M459 140 L459 290")
    P.region(YELLOW, circle(556, 236, 12))                                    # headlight
    P.region(RED, rect(54, 140, 12, 30, 4))                                   # tail light
    P.region(DGREY, rect(548, 292, 26, 26, 6), rect(40, 292, 20, 26, 6))     # bumpers
    P.region(RED, path("M20 196 L30 186 L44 186 L54 196 L54 210 L44 220 L30 220 L20 210 Z"))  # stop sign
    wheel(P, 150, 316, 38)
    wheel(P, 420, 316, 38)
    return P


@page(3, 4)
def bicycle():
    P = Page("bicycle")
    sky(P, (536, 60), ((110, 56, 0.8), (340, 44, 0.6)))
    P.region(SAGE, ellipse(420, 260, 260, 60))
    P.region(LEAF, ground(250, 6))
    P.region(TAN, rect(0, 340, 600, 44))                                       # path
    flower(P, 40, 310, MAGENTA, 13)
    flower(P, 570, 300, RED, 13)
    flower(P, 540, 372, VIOLET, 12)
    # the bicycle
    for x in (160, 430):
        ring(P, DGREY, x, 290, 58, 70)
        for a in range(0, 360, 30):
            P.line("M%s %s L%s %s" % nums(x + 8 * math.cos(math.radians(a)), 290 + 8 * math.sin(math.radians(a)),
                                              x + 58 * math.cos(math.radians(a)), 290 + 58 * math.sin(math.radians(a))), 3)
        P.region(LGREY, circle(x, 290, 13))
    P.region(GREY, ribbon([(404, 184), (418, 240), (430, 290)], 12, 10))     # fork
    P.region(RED, ribbon([(160, 290), (290, 300)], 13), ribbon([(160, 290), (258, 196)], 12), ribbon([(290, 300), (256, 182)], 14),
             ribbon([(256, 198), (404, 188)], 14), ribbon([(290, 300), (406, 204)], 16), ribbon([(398, 168), (410, 212)], 16))  # frame
    P.region(GREY, ribbon([(256, 184), (250, 160)], 9))                       # seat post
    P.region(DGREY, path("M214 150 C226 140 264 140 280 150 C276 162 262 164 250 164 C236 164 222 162 214 150 Z"))  # saddle
    P.region(DGREY, ribbon([(400, 172), (396, 142), (424, 130), (452, 136)], 9))  # handlebar
    P.region(BROWN, polygon((420, 150), (498, 150), (492, 200), (426, 200)))  # basket
    for x in (442, 462, 480):
        P.line("M%d 152 L%d 198" % (x, x - 1), 3)
    P.line("M423 174 L495 174", 3)
    P.region(PINK, petals(440, 132, 12, 5, 10)); P.region(YELLOW, circle(440, 132, 7))
    P.region(CORAL, petals(478, 128, 13, 5, 10)); P.region(YELLOW, circle(478, 128, 7))
    P.region(GREY, circle(290, 300, 22))                                      # chain ring
    P.line("M290 300 L312 330", 4)
    P.region(DGREY, rect(300, 324, 30, 12, 4))                                # pedal
    P.dot(circle(290, 300, 5))
    return P


@page(3, 5)
def tractor():
    P = Page("tractor on a farm")
    sky(P, (540, 56), ((280, 52, 0.75),))
    P.region(SAGE, ellipse(120, 240, 240, 60))
    P.region(LEAF, ground(246, 5))
    # barn
    P.region(RED, polygon((30, 256), (30, 150), (100, 100), (170, 150), (170, 256)))
    P.region(DBROWN, polygon((18, 156), (100, 90), (182, 156), (172, 166), (100, 108), (28, 166)))
    P.region(WHITE, rect(70, 190, 60, 66, 2))
    P.line("M70 190 L130 256 M130 190 L70 256")
    P.region(CREAM, rect(86, 132, 28, 26, 2))
    P.region(BROWN, rect(180, 210, 170, 10), rect(180, 232, 170, 10),
             *[rect(x, 196, 12, 64, 2) for x in (186, 230, 274, 318)])          # fence: rails and posts
    P.region(BROWN, path("M0 400 L0 340 C160 320 320 330 600 352 L600 400 Z"))  # dirt track
    # the tractor, facing right
    P.region(GREY, rect(470, 160, 12, 70, 3))                                 # exhaust
    P.region(RED, rect(320, 220, 200, 72, 10))                                # bonnet
    for y in (236, 252, 268):
        P.line("M500 %d L514 %d" % (y, y), 3)
    P.region(RED, rect(240, 132, 116, 158, 8))                                # cab
    P.region(DGREY, rect(228, 118, 140, 18, 7))                               # roof
    P.region(LBLUE, rect(256, 150, 84, 70, 6))                                # window
    P.region(TAN, circle(300, 194, 18))                                       # farmer
    P.region(YELLOW, path("M274 182 L326 182 L318 170 C316 160 284 160 282 170 Z"))  # straw hat
    P.dot(circle(294, 196, 2.5)); P.dot(circle(306, 196, 2.5))
    P.line("M294 204 C298 208 302 208 306 204", 3)
    wheel(P, 290, 300, 74, YELLOW, DGREY, 0.42)
    P.region(RUST, path("M206 300 C206 196 374 196 374 300 L356 300 C356 220 224 220 224 300 Z"))  # mudguard
    wheel(P, 482, 322, 46, YELLOW, DGREY, 0.42)
    P.region(YELLOW, rect(518, 240, 12, 22, 4))                               # headlight
    return P


@page(3, 6)
def helicopter():
    P = Page("helicopter")
    sky(P, (64, 60), ((520, 60, 0.8), (460, 240, 0.6)))
    P.region(SAGE, path("M0 400 L0 320 C80 280 160 300 220 330 C300 270 420 270 600 320 L600 400 Z"))  # hills
    P.region(LEAF, path("M0 400 L0 360 C150 340 300 372 600 350 L600 400 Z"))
    for x in (120, 470):
        P.region(GREEN, polygon((x, 300), (x - 22, 350), (x + 22, 350)))
    # the helicopter, flying right
    P.region(ORANGE, polygon((110, 178), (250, 176), (250, 206), (110, 192)))  # tail boom
    P.region(ORANGE, polygon((84, 126), (116, 126), (128, 190), (102, 194)))   # tail fin
    P.region(DGREY, rect(64, 136, 78, 10, 5).rot(60, 103, 141), rect(64, 136, 78, 10, 5).rot(-60, 103, 141))  # tail rotor
    P.region(LGREY, circle(103, 141, 8))
    P.region(DGREY, rect(210, 282, 210, 12, 6))                               # skid
    P.region(GREY, rect(250, 250, 10, 34), rect(370, 250, 10, 34))            # struts
    P.region(ORANGE, ellipse(320, 206, 104, 62))                              # cabin
    P.region(LBLUE, path("M330 152 C378 150 414 176 422 206 L330 206 Z"))     # bubble window
    P.region(LBLUE, rect(262, 168, 50, 38, 6))                                # side window
    P.region(RED, path("M222 224 L418 224 C414 236 408 246 400 254 L236 254 C230 246 226 236 222 224 Z"))  # stripe
    P.region(DGREY, rect(312, 126, 18, 22, 3))                                # mast
    P.region(DGREY, rect(140, 112, 362, 14, 7))                               # rotor blade
    P.region(GREY, circle(321, 119, 12))
    P.line("M40 200 C46 192 54 192 58 200 C62 192 70 192 76 200")
    return P


@page(3, 7)
def firetruck():
    P = Page("fire truck")
    sky(P, (540, 54), ())
    P.region(LILAC, rect(20, 90, 110, 200))                                   # buildings
    P.region(SALMON, rect(150, 60, 100, 230))
    P.region(CREAM, rect(270, 110, 120, 180))
    P.region(SAGE, rect(410, 130, 90, 160))
    P.region(LBLUE, *[rect(x, y, 22, 26, 2) for (x0, w, y0) in ((20, 110, 90), (150, 100, 60), (270, 120, 110), (410, 90, 130))
                      for x in range(x0 + 14, x0 + w - 24, 36) for y in range(y0 + 16, 180, 46)])
    P.region(LGREY, rect(0, 272, 600, 30))                                    # pavement
    P.region(GREY, rect(0, 302, 600, 98))                                     # road
    each(P, WHITE, [rect(x, 374, 60, 12, 3) for x in (20, 150, 280, 410, 540)])   # road marks
    # the fire truck, facing right
    P.region(RED, rect(40, 178, 400, 120, 8), path("M430 298 L430 138 L520 138 C540 138 552 160 556 190 L566 230 L566 298 Z"))  # body and cab
    P.region(LBLUE, path("M470 152 L516 152 C528 152 536 168 540 190 L544 210 L470 210 Z"))  # cab window
    P.line("M456 152 L456 286", 3)
    P.region(BLUE, rect(470, 122, 56, 18, 6))                                 # light bar
    P.region(LGREY, rect(60, 192, 84, 72, 4), rect(156, 192, 84, 72, 4), rect(252, 192, 84, 72, 4))  # lockers
    P.region(YELLOW, rect(40, 266, 392, 14))                                  # stripe
    P.region(GREY, rect(80, 154, 12, 26), rect(380, 154, 12, 26))            # ladder mounts
    P.region(LGREY, rect(50, 136, 380, 24, 4))                                # ladder
    for x in range(74, 420, 30):
        P.line("M%d 140 L%d 156" % (x, x), 3)
    P.region(YELLOW, circle(556, 258, 11))                                    # headlight
    P.region(GREY, rect(548, 284, 30, 16, 5))                                 # bumper
    P.region(YELLOW, circle(390, 228, 28))                                    # hose reel
    P.line(circle_d(390, 228, 16), 3)
    P.dot(circle(390, 228, 5))
    for x in (120, 240, 490):
        wheel(P, x, 302, 38)
    P.region(RED, path("M10 298 L10 264 C10 250 32 250 32 264 L32 298 Z"), rect(4, 268, 34, 9, 4))  # hydrant
    return P


def envelope_stripes(P, cx, top, bottom, width, cols):
    """a balloon envelope in vertical gores: cols from left to right"""
    def hw(y):
        t = (y - top) / (bottom - top)
        return width / 2 * (math.sin(math.pi * min(1.0, t * 1.35)) ** 0.6 if t < 0.37 else
                            0.42 + 0.58 * math.cos((t - 0.37) / 0.63 * math.pi / 2) ** 1.2)
    n = len(cols)
    ys = [top + (bottom - top) * i / 40 for i in range(41)]
    for i, c in enumerate(cols):
        u0, u1 = -1 + 2 * i / n, -1 + 2 * (i + 1) / n
        left = [(cx + u0 * hw(y), y) for y in ys]
        right = [(cx + u1 * hw(y), y) for y in ys[::-1]]
        P.region(c, polygon(left + right))
    return hw


@page(3, 8)
def balloon():
    P = Page("hot-air balloon")
    sky(P, (540, 60), ((90, 70, 0.8), (500, 190, 0.6)))
    P.region(SAGE, path("M0 400 L0 318 C100 290 200 300 300 326 L300 400 Z"))
    P.region(LEAF, path("M200 400 L230 330 C330 300 460 296 600 314 L600 400 Z"))
    P.region(YELLOW, path("M0 400 L0 360 C80 350 160 356 240 372 L250 400 Z"))
    for x in (360, 420, 540):
        P.region(DBROWN, rect(x - 5, 328, 10, 24))
        P.region(GREEN, circle(x, 322, 16))
    hw = envelope_stripes(P, 290, 30, 286, 230, [RED, YELLOW, BLUE, YELLOW, RED])
    P.region(DBROWN, rect(256, 284, 68, 12, 5))                               # envelope mouth
    for (x0, x1) in ((262, 270), (318, 310)):
        P.line("M%d 296 L%d 328" % (x0, x1), 3)
    P.region(BROWN, rect(258, 326, 64, 46, 6))                                # basket
    P.line("M260 342 L320 342", 3); P.line("M260 356 L320 356", 3)
    # a far balloon
    envelope_stripes(P, 470, 90, 160, 66, [GREEN, CREAM, GREEN])
    P.line("M462 162 L464 176 M478 162 L476 176", 3)
    P.region(BROWN, rect(460, 176, 20, 14, 3))
    P.line("M130 160 C136 152 144 152 148 160 C152 152 160 152 166 160")
    return P


@page(3, 9)
def submarine():
    P = Page("submarine with fish")
    P.region(SEA, rect(0, 0, 600, 400))
    P.region(CYAN, wavy_top(0, 36, 6, 60))                                    # sunlit surface water
    P.region(TAN, path("M0 342 C100 326 200 356 300 344 C400 332 500 356 600 338 L600 400 L0 400 Z"))  # sand
    P.region(GREEN, ribbon([(40, 400), (28, 340), (52, 286), (36, 240)], 22, 9), ribbon([(566, 400), (580, 330), (560, 280)], 22, 9))
    P.region(LEAF, ribbon([(84, 400), (96, 350), (78, 306)], 18, 8))
    P.region(GREY, blob((420, 390), (424, 366), (446, 350), (474, 354), (488, 378), (484, 394)))  # rock
    P.region(CORAL, star(180, 372, 10, 24, 5))                                # starfish
    # the submarine, heading right
    P.region(ORANGE, ellipse(106, 196, 12, 40), ellipse(106, 236, 12, 30))   # propeller blades
    P.region(GREY, rect(106, 206, 30, 16, 4))                                 # shaft
    P.region(YELLOW, polygon((150, 180), (120, 150), (110, 158), (130, 214)))  # rudder
    P.region(GREY, ribbon([(326, 128), (326, 90), (336, 68), (362, 66)], 10)) # periscope
    P.region(YELLOW, rect(250, 110, 100, 70, 14))                              # tower
    P.region(YELLOW, ellipse(300, 214, 164, 68))                               # hull
    P.region(ORANGE, path("M148 228 L452 228 C446 246 432 262 414 274 L186 274 C168 262 154 246 148 228 Z"))  # stripe
    for x in (220, 300, 380):
        P.region(LGREY, circle(x, 196, 22))
        P.region(LBLUE, circle(x, 196, 14))
    P.region(LBLUE, rect(268, 126, 22, 22, 5), rect(310, 126, 22, 22, 5))     # tower windows
    fish(P, 110, 90, CORAL, RED)
    fish(P, 530, 130, VIOLET, MAGENTA, left=True)
    fish(P, 520, 290, YELLOW, ORANGE, left=True, s=0.9)
    fish(P, 150, 312, LEAF, GREEN, s=0.8)
    each(P, WHITE, [circle(470, 200, 9), circle(486, 170, 12), circle(472, 60, 14), circle(250, 60, 10)])  # bubbles
    return P


def wavy_top(y, h, amp, wl):
    d = "M0 %d" % (y + h)
    x = 0
    up = True
    while x < 600:
        d += " Q%s %s %s %s" % nums(x + wl / 4, y + h - amp if up else y + h + amp, x + wl / 2, y + h)
        x += wl / 2
        up = not up
    return path(d + " L600 %d L0 %d Z" % (y, y))


def main(args):
    which = sorted(PAGES)
    if args:
        which = []
        for a in args:
            if a.startswith("set"):
                which += [k for k in sorted(PAGES) if k[0] == int(a[3:])]
            else:
                s, n = a.split("/")
                which.append((int(s), int(n)))
    for k in which:
        PAGES[k]().write(OUT % k)
        print("wrote set%d/page%02d" % k)


if __name__ == "__main__":
    main(sys.argv[1:])
