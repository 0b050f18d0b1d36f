"""Writes the eighteen coloring pages of set 6 (assets/coloringbook/pages/set6)."""
import math
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagelib import *
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "coloringbook", "pages", "set6", "page%02d.svg")
PAGES = {}


def page(n):
    def deco(fn):
        PAGES[n] = fn
        return fn
    return deco


# ---------------------------------------------------------------- shared bits
SKY, SUN, WHITE, GRASS, HILL, DARKGREEN = "#6edbf3", "#e3dd00", "#fcfcfc", "#98c229", "#a6c260", "#6b9000"


def leaf(cx, cy, ln, wd, ang):
    """pointed leaf centred on (cx, cy), long axis at ang degrees"""
    h, k = ln / 2, wd / 2
    sh = path("M%s 0 C%s %s %s %s %s 0 C%s %s %s %s %s 0 Z" % (
        num(-h), num(-h * 0.4), num(-k * 1.3), num(h * 0.4), num(-k * 1.3), num(h),
        num(h * 0.4), num(k * 1.3), num(-h * 0.4), num(k * 1.3), num(-h)))
    return sh.rot(ang, 0, 0).move(cx, cy)


def leaf_vein(P, cx, cy, ln, ang, w=3):
    r = math.radians(ang)
    dx, dy = math.cos(r) * ln * 0.36, math.sin(r) * ln * 0.36
    P.line("M%s %s L%s %s" % nums(cx - dx, cy - dy, cx + dx, cy + dy), w)


def drop(x, y, s=1.0):
    return path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        x, y - 13 * s, x + 3 * s, y - 6 * s, x + 8 * s, y - 1 * s, x + 8 * s, y + 4 * s,
        x + 8 * s, y + 12 * s, x - 8 * s, y + 12 * s, x - 8 * s, y + 4 * s,
        x - 8 * s, y - 1 * s, x - 3 * s, y - 6 * s, x, y - 13 * s)))


# ---------------------------------------------------------------- pages
@page(1)
def horse_by_fence():
    P = Page("horse")
    sky(P, (540, 58), ((110, 60, 0.85), (330, 44, 0.65)))
    P.region(HILL, ellipse(120, 300, 260, 90))                     # hills
    P.region(HILL, ellipse(520, 290, 200, 70))
    P.region(GRASS, path("M0 290 C150 276 300 296 420 286 C500 280 560 280 600 284 L600 400 L0 400 Z"))
    fence(P, "#eec070", 226, 300, 4, 600, 52, 16, ((244, 12), (270, 12)))
    horse(P, "#b77000", "#6a4000")
    # flowers at the bottom
    for (x, y, c) in ((60, 360, "#ff5151"), (120, 378, "#715bf6"), (500, 368, "#c12f8a"), (560, 348, "#fcfcfc")):
        flower(P, x, y, c, 16)
    return P


@page(2)
def cow():
    P = Page("cow")
    sky(P, (70, 58), ((300, 56, 0.8),))
    P.region(HILL, ellipse(300, 300, 360, 80))
    P.region(GRASS, path("M0 280 C150 268 300 290 420 280 C500 274 560 274 600 278 L600 400 L0 400 Z"))
    # barn
    P.region("#ff0000", rect(480, 176, 110, 118))
    P.region("#af2b00", polygon((468, 190), (535, 124), (602, 190)))
    P.region("#fcfcfc", rect(500, 222, 70, 72))
    P.line("M500 222 L570 294", 3); P.line("M570 222 L500 294", 3)
    P.region("#e3dd00", rect(522, 154, 26, 24, 3))               # hay loft window
    P.xf = (1, 0, 0, 1, -36, 6)
    P.region("#404040", ribbon([(146, 186), (120, 210), (112, 248), (114, 284)], 9, 8))  # tail
    P.region("#404040", blob((114, 278), (126, 292), (120, 312), (108, 312), (102, 292)))  # tuft
    for x in (158, 196, 318, 354):
        P.region("#fcfcfc", rect(x, 250, 30, 96, 10))            # legs
        P.region("#404040", rect(x - 2, 336, 34, 18, 5))          # hooves
    P.region("#ffc6c6", path("M232 270 C234 306 290 306 292 270 Z"))  # udder
    P.line("M248 298 L246 312", 3); P.line("M262 302 L262 316", 3); P.line("M276 298 L278 312", 3)
    P.region("#fcfcfc", rect(138, 164, 254, 118, 54))             # body
    each(P, "#404040", [ellipse(206, 210, 38, 26, -15), ellipse(300, 250, 30, 18, 10), ellipse(318, 192, 22, 15, 10)])  # spots
    horn = path("M396 132 C384 120 378 106 382 90 C390 96 398 104 410 120 Z")
    P.region("#eec070", horn, horn.mirror_x(420))
    ear = ellipse(372, 150, 28, 12, -18)
    P.region("#fcfcfc", ear, ear.mirror_x(420))
    P.region("#ffc6c6", ellipse(374, 150, 16, 6, -18), ellipse(466, 150, 16, 6, 18))
    P.region("#fcfcfc", ellipse(420, 165, 42, 50))                # head
    P.region("#404040", ellipse(398, 136, 15, 20, 20))           # head patch
    P.region("#ffc6c6", ellipse(420, 206, 38, 24))                # muzzle
    P.dot(ellipse(407, 204, 5, 7)); P.dot(ellipse(433, 204, 5, 7))
    P.line("M410 218 C416 222 424 222 430 218", 3)
    P.region("#fcfcfc", circle(403, 164, 8), circle(437, 164, 8))  # eyes
    P.dot(circle(404, 165, 4)); P.dot(circle(436, 165, 4))
    P.region("#ff0000", rect(404, 228, 32, 9, 3))                 # strap
    P.region("#e3dd00", polygon((408, 236), (432, 236), (440, 262), (400, 262)))  # bell
    P.dot(circle(420, 266, 4.5))
    P.xf = None
    for (x, y, c) in ((40, 364, "#e3dd00"), (460, 372, "#ff5151"), (530, 350, "#fcfcfc")):
        flower(P, x, y, c, 15)
    return P


@page(3)
def pig():
    P = Page("pig")
    sky(P, (536, 60), ((100, 62, 0.85), (350, 48, 0.65)))
    P.region(GRASS, path("M0 232 C150 220 300 240 420 230 C500 224 560 224 600 228 L600 400 L0 400 Z"))
    fence(P, "#b77000", 180, 250, 6, 600, 58, 18, ((196, 12), (222, 12)))
    P.region("#6a4000", blob((60, 330), (130, 290), (300, 280), (470, 290), (560, 330), (480, 372), (300, 384), (120, 372)))  # mud
    each(P, "#b77000", [circle(96, 340, 9), circle(500, 352, 11), circle(528, 330, 7), circle(440, 368, 8)])  # bubbles
    for x in (216, 252, 346, 382):
        P.region("#ffc6c6", rect(x, 260, 30, 72, 8))              # legs
    each(P, "#6a4000", [ellipse(x + 15, 332, 28, 10) for x in (216, 252, 346, 382)])  # mud round the feet
    P.region("#ffc6c6", ellipse(310, 232, 116, 72))               # body
    P.line("M422 220 C446 200 468 222 452 236 C436 248 430 214 458 202 C468 198 476 200 482 204", 4, clip=False)  # tail
    each(P, "#6a4000", [ellipse(336, 198, 20, 12, 10), ellipse(282, 268, 16, 9), ellipse(380, 252, 12, 8)])  # mud spots
    P.region("#ff7e7e", polygon((170, 158), (168, 112), (212, 146)))  # ear
    P.region("#ffc6c6", circle(186, 208, 58))                      # head
    P.region("#ff7e7e", polygon((214, 162), (240, 122), (238, 170)))  # far ear
    P.region("#ff7e7e", ellipse(130, 220, 20, 27))                 # snout
    P.dot(ellipse(126, 212, 4, 6)); P.dot(ellipse(126, 230, 4, 6))
    P.dot(circle(180, 192, 6))
    P.line("M150 250 C164 262 184 262 196 250")
    P.region("#ff7e7e", circle(204, 226, 11))                      # cheek
    return P


@page(4)
def sheep():
    P = Page("sheep")
    sky(P, (70, 60), ((300, 54, 0.8), (500, 80, 0.7)))
    P.region(HILL, ellipse(460, 280, 260, 80))
    P.region(GRASS, path("M0 272 C150 262 300 284 420 276 C500 270 560 270 600 274 L600 400 L0 400 Z"))
    P.region("#6a4000", rect(528, 170, 20, 110))                   # tree
    P.region(DARKGREEN, blob((538, 100), (578, 120), (590, 160), (566, 194), (516, 196), (490, 164), (500, 120)))
    for x in (212, 244, 334, 366):
        P.region("#404040", rect(x, 250, 20, 98, 9))              # legs
    P.region(WHITE, circle(186, 206, 20))                          # tail
    wool = [ellipse(292, 220, 100, 56)]
    for i in range(14):
        a = 2 * math.pi * i / 14
        wool.append(circle(292 + 98 * math.cos(a), 220 + 54 * math.sin(a), 26))
    P.region(WHITE, union_subs(*wool))                             # fleece
    P.line("M250 206 C256 198 266 198 270 206", 3)
    P.line("M312 238 C318 230 328 230 332 238", 3)
    P.line("M270 258 C276 250 286 250 290 258", 3)
    P.region("#404040", ellipse(380, 186, 26, 11, 25), ellipse(464, 186, 26, 11, -25))  # ears
    P.region("#7f7f7f", ellipse(422, 206, 34, 44))                 # head
    P.region(WHITE, union_subs(circle(404, 170, 15), circle(422, 162, 16), circle(440, 170, 15)))  # top knot
    P.region(WHITE, circle(408, 204, 8), circle(436, 204, 8))
    P.dot(circle(409, 205, 4)); P.dot(circle(435, 205, 4))
    P.region("#ffc6c6", ellipse(422, 230, 14, 9))                  # nose
    P.line("M414 240 C418 244 426 244 430 240", 3)
    for (x, y, c) in ((60, 350, "#ff5151"), (130, 374, "#e3dd00"), (480, 366, "#c12f8a"), (550, 340, "#715bf6")):
        flower(P, x, y, c, 16)
    return P


def duck(P, x, y, s, body, beak, flip=False):
    P.xf = (-s if flip else s, 0, 0, s, x, y)
    P.region(body, path("M-92 -58 C-72 -40 -40 -36 -5 -38 C25 -40 62 -36 68 -8 C70 6 50 14 25 14 L-45 14 C-70 12 -86 -20 -92 -58 Z"))
    P.region(beak, path("M58 -64 C78 -68 92 -62 94 -54 C84 -46 70 -46 56 -50 Z"))
    P.region(body, circle(38, -62, 28))
    P.dot(circle(46, -68, 4.5))
    P.region(body, path("M-48 -20 C-30 -36 8 -34 22 -18 C4 -4 -26 -2 -48 -20 Z"))  # wing
    P.line("M-70 22 C-40 30 30 30 62 22", 3, clip=False)
    P.xf = None


@page(5)
def ducks():
    P = Page("ducks")
    sky(P, (540, 58), ((110, 58, 0.85), (330, 44, 0.65)))
    P.region(HILL, ellipse(150, 200, 240, 60), ellipse(470, 204, 220, 50))
    P.region(GRASS, path("M0 196 C150 186 300 204 420 194 C500 188 560 188 600 192 L600 400 L0 400 Z"))
    P.region("#03c4ea", blob((20, 280), (150, 230), (300, 222), (460, 230), (584, 278), (480, 356), (300, 374), (110, 356)))  # pond
    for (x, y) in ((136, 320), (460, 330)):
        P.line("M%d %d C%d %d %d %d %d %d" % (x - 30, y, x - 10, y - 6, x + 10, y - 6, x + 30, y), 3)
    P.region(DARKGREEN, sector(470, 334, 46, 20, 335).transformed((1, 0, 0, 0.45, 0, 184)))  # lily pad
    P.region("#ff7e7e", petals(476, 330, 12, 5, 10))
    P.region(SUN, circle(476, 330, 7))
    duck(P, 366, 282, 1.2, WHITE, "#ea9a00")
    duck(P, 214, 296, 0.72, SUN, "#ea9a00")
    duck(P, 102, 310, 0.72, SUN, "#ea9a00")
    # reeds at the right
    reeds = ((540, 190), (566, 160), (590, 206))
    each(P, DARKGREEN, [ribbon([(x, 330), (x + 2, (top + 330) / 2), (x - 2, top + 20)], 9, 6) for (x, top) in reeds])
    each(P, "#6a4000", [rect(x - 10, top, 20, 50, 10) for (x, top) in reeds])
    P.region("#98c229", leaf(536, 270, 80, 14, -70), leaf(600, 270, 70, 12, -110))
    return P


@page(6)
def bee():
    P = Page("bee")
    sky(P, (540, 58), ((110, 58, 0.85),))
    P.region(GRASS, path("M0 300 C150 288 300 310 420 300 C500 294 560 292 600 296 L600 400 L0 400 Z"))
    # flowers
    for (x, y, r, c, lf) in ((108, 226, 36, "#ff5151", 1), (300, 300, 26, "#715bf6", -1), (486, 206, 40, "#c12f8a", 1)):
        ly = min(y + 100, 340)
        P.region(DARKGREEN, rect(x - 6, y, 12, 410 - y), leaf(x + 28 * lf, ly, 58, 22, -35 * lf), leaf(x - 28 * lf, ly + 30, 58, 22, 35 * lf))
        leaf_vein(P, x + 28 * lf, ly, 58, -35 * lf)
        leaf_vein(P, x - 28 * lf, ly + 30, 58, 35 * lf)
        P.region(c, petals(x, y, r, 6, r * 0.62))
        P.region("#ea9a00", circle(x, y, r * 0.52))
    # flight path
    for i in range(7):
        t0 = i / 7
        xs = [150 + 160 * (t0 + k * 0.055) for k in (0, 1)]
        ys = [200 - 110 * math.sin(math.pi * (t0 + k * 0.055)) for k in (0, 1)]
        P.line("M%s %s L%s %s" % nums(xs[0], ys[0], xs[1], ys[1]), 3)
    # the bee
    P.region("#6edbf3", ellipse(288, 104, 28, 44, -24), ellipse(326, 100, 28, 44, 24))   # wings
    P.region("#404040", polygon((244, 150), (222, 158), (246, 166)))  # stinger
    P.region(SUN, ellipse(304, 156, 64, 44))                          # body
    P.region("#050505", ell_band(304, 156, 64, 44, 262, 282, 5), ell_band(304, 156, 64, 44, 302, 322, 6))
    P.line("M378 116 C382 98 390 88 402 84", 3); P.line("M392 124 C402 110 414 104 426 104", 3)
    P.dot(circle(403, 84, 6)); P.dot(circle(427, 104, 6))
    P.region(SUN, circle(378, 146, 30))                               # head
    P.region(WHITE, circle(386, 140, 9))
    P.dot(circle(389, 141, 4.5))
    P.line("M378 160 C384 166 394 166 400 158", 3)
    P.region("#ff7e7e", circle(366, 160, 7))
    return P


@page(7)
def hedgehog():
    P = Page("hedgehog")
    sky(P, (540, 58), ((300, 50, 0.8),))
    P.region("#6a4000", path("M40 290 L48 150 L76 150 L84 290 Z"))  # tree trunk
    P.region("#ea9a00", blob((62, 30), (120, 54), (138, 110), (110, 160), (60, 170), (10, 150), (-6, 96), (14, 50)))  # autumn crown
    P.region("#98c229", path("M0 272 C150 262 300 282 420 274 C500 268 560 266 600 270 L600 400 L0 400 Z"))  # ground
    # the hedgehog
    sp = []
    n = 30
    for i in range(n + 1):
        a = math.radians(172 + 196 * i / n)
        k = 1.0 if i % 2 else 0.8
        sp.append((290 + 150 * k * math.cos(a), 300 + 118 * k * math.sin(a)))
    P.region("#6a4000", polygon(sp + [(430, 330), (150, 330)]))   # spines
    for (x, y) in ((200, 236), (260, 218), (250, 286), (310, 262), (190, 300), (330, 310), (360, 236)):
        P.line("M%d %d L%d %d L%d %d" % (x - 12, y + 10, x, y - 4, x + 12, y + 10), 3)
    P.region("#404040", ellipse(262, 344, 22, 10), ellipse(380, 344, 22, 10))   # feet
    P.region("#eec070", circle(402, 226, 15))                       # ear
    P.region("#eec070", blob((160, 330), (300, 326), (360, 300), (380, 252), (420, 232), (470, 256), (510, 290), (476, 318), (410, 338), (280, 344), (170, 342)))  # face and belly
    P.dot(circle(508, 289, 9))                                      # nose
    P.dot(circle(438, 258, 6.5))                                    # eye
    P.line("M470 304 C480 310 492 308 498 300", 3)
    P.region("#ff7e7e", circle(448, 290, 10))                       # cheek
    P.region("#ff0000", leaf(236, 222, 64, 28, -30))                # leaves stuck on its spines
    leaf_vein(P, 236, 222, 64, -30)
    P.region("#e3dd00", leaf(320, 214, 56, 24, 25))
    leaf_vein(P, 320, 214, 56, 25)
    # leaves on the ground
    for (x, y, a, c) in ((80, 330, 20, "#db521f"), (130, 372, -25, "#e3dd00"), (226, 378, 10, "#ff0000"),
                         (430, 378, -15, "#ea9a00"), (540, 380, 30, "#db521f"), (40, 380, -40, "#ea9a00")):
        P.region(c, leaf(x, y, 60, 26, a))
        leaf_vein(P, x, y, 60, a)
    # mushroom
    P.region(WHITE, path("M540 348 L546 296 L566 296 L572 348 Z"))
    P.region("#ff0000", path("M512 302 C512 258 600 258 600 302 Z"))
    P.region(WHITE, circle(538, 286, 7), circle(560, 274, 7), circle(580, 290, 6))
    return P


@page(8)
def squirrel():
    P = Page("squirrel")
    P.region(SKY, rect(0, 0, 600, 400))
    sun(P, 540, 60)
    P.region(WHITE, cloud(500, 160, 0.7))
    P.region(GRASS, path("M0 352 C150 342 300 360 420 352 C500 346 560 346 600 350 L600 400 L0 400 Z"))
    P.region("#b77000", path("M52 400 C78 360 86 300 84 200 L82 0 L180 0 L176 200 C174 300 180 360 206 400 Z"),
             ribbon([(150, 290), (300, 266), (440, 254), (570, 246)], 34, 16))  # trunk and branch
    P.region("#404040", ellipse(130, 210, 18, 26))                   # hole
    P.line("M104 260 C112 280 110 300 116 320", 3); P.line("M150 100 C144 120 146 140 140 160", 3)
    P.region(DARKGREEN, union_subs(circle(40, 30, 90), circle(170, 10, 80), circle(290, 26, 70), circle(100, 110, 56),
                                   circle(220, 100, 54), circle(360, 40, 54), circle(330, 90, 40)))  # leaves
    for (x, y, a) in ((520, 228, -40), (560, 268, 30), (470, 276, 60)):
        P.region(GRASS, leaf(x, y, 50, 22, a))
        leaf_vein(P, x, y, 50, a)
    # the squirrel, sitting on the branch, drawn larger about its foot
    k, ox, oy = 1.3, 350, 262
    P.xf = (k, 0, 0, k, ox - k * ox, oy - k * oy)
    P.region("#db521f", blob((332, 246), (282, 236), (254, 196), (246, 146), (262, 104), (302, 90), (326, 112), (314, 132),
                             (292, 142), (290, 180), (312, 214), (344, 232)))   # tail
    P.line("M270 150 C276 130 290 116 306 110", 3)
    P.region("#db521f", ellipse(346, 208, 38, 48))                   # body
    P.region("#eec070", ellipse(362, 218, 20, 32))                   # belly
    P.region("#db521f", ellipse(330, 238, 26, 20))                   # hind leg
    P.region("#db521f", ellipse(364, 256, 20, 7))                    # foot
    P.region("#db521f", polygon((346, 134), (346, 100), (368, 126)))  # ear
    P.region("#db521f", circle(368, 150, 30))                        # head
    P.region("#ffc6c6", polygon((351, 126), (351, 110), (362, 124)))
    P.region("#eec070", ellipse(382, 164, 18, 14))                   # snout
    P.dot(circle(397, 158, 4.5)); P.dot(circle(372, 142, 5))
    P.line("M386 172 C390 176 396 176 398 170", 3)
    P.region("#b77000", ellipse(388, 210, 14, 17))                   # acorn
    P.region("#6a4000", path("M372 202 C372 186 404 186 404 202 Z"))
    P.line("M388 188 L390 180", 3)
    P.region("#db521f", ellipse(376, 214, 9, 7), ellipse(400, 214, 9, 7))  # paws
    P.xf = None
    for (x, y, c) in ((260, 372, "#ff5151"), (340, 384, "#e3dd00"), (470, 376, "#715bf6"), (560, 380, "#fcfcfc")):
        flower(P, x, y, c, 14)
    return P


@page(9)
def lighthouse():
    P = Page("lighthouse")
    sky(P, (70, 60), ((240, 56, 0.8),))
    P.line("M150 120 C156 112 164 112 168 120 C172 112 180 112 186 120")
    P.line("M300 140 C305 134 311 134 314 140 C317 134 323 134 328 140")
    P.region("#eae779", polygon((430, 98), (300, 60), (300, 136)), polygon((450, 98), (600, 56), (600, 140)))  # light beams
    P.region("#0097b9", wavy(250, 6, 60))                            # sea
    # sailing boat far out
    P.region(WHITE, path("M150 176 L150 238 L104 238 Z"))
    P.region("#ff5151", path("M156 184 C178 206 190 222 194 238 L156 238 Z"))
    P.region("#b77000", path("M92 242 L206 242 C198 256 188 262 176 262 L122 262 C110 262 100 256 92 242 Z"))
    # rocks
    P.region("#7f7f7f", blob((330, 380), (352, 330), (420, 310), (520, 306), (590, 330), (600, 390)))
    P.region("#bebebe", blob((500, 360), (520, 326), (560, 320), (590, 344), (580, 372)))
    # the tower, tapering, in red and white bands
    def tx(y, side):
        t = (y - 320) / (140 - 320)
        return (390 + 20 * t) if side < 0 else (490 - 20 * t)
    ys = [320, 275, 230, 185, 140]
    for i in range(4):
        a, b = ys[i], ys[i + 1]
        P.region("#ff0000" if i % 2 == 0 else WHITE, polygon((tx(a, -1), a), (tx(a, 1), a), (tx(b, 1), b), (tx(b, -1), b)))
    P.region("#404040", path("M424 320 L424 292 C424 276 456 276 456 292 L456 320 Z"))  # door
    P.region("#6edbf3", rect(430, 196, 20, 26, 8))                 # window
    P.region("#e3dd00", rect(414, 84, 52, 48))                      # lamp room
    P.line("M431 84 L431 132", 3); P.line("M449 84 L449 132", 3)
    P.region("#ff0000", path("M404 88 C410 62 426 50 440 46 C454 50 470 62 476 88 Z"))  # roof
    P.region("#404040", circle(440, 42, 7))
    P.region("#404040", rect(396, 128, 88, 16, 3))                  # gallery
    P.region("#03c4ea", wavy(352, 8, 80))                           # front waves
    return P


def tulip_head(x, y, s=1.0):
    p = [(-15, -24), (-7, -12), (0, -26), (7, -12), (15, -24)]
    q = [(x + s * a, y + s * b) for a, b in p]
    return path("M%s %s L%s %s L%s %s L%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
        num(v) for v in (q[0][0], q[0][1], q[1][0], q[1][1], q[2][0], q[2][1], q[3][0], q[3][1], q[4][0], q[4][1],
                         x + 17 * s, y - 4 * s, x + 9 * s, y + 4 * s, x, y + 4 * s,
                         x - 9 * s, y + 4 * s, x - 17 * s, y - 4 * s, q[0][0], q[0][1])))


@page(10)
def windmill():
    P = Page("windmill")
    sky(P, (540, 58), ((90, 60, 0.8), (470, 150, 0.6)))
    P.region(HILL, ellipse(110, 300, 250, 70), ellipse(500, 300, 220, 64))
    P.region(GRASS, path("M0 300 C150 290 300 306 420 298 C500 292 560 292 600 296 L600 400 L0 400 Z"))
    P.region("#bebebe", path("M282 342 L318 342 C330 364 350 384 366 400 L234 400 C250 384 270 364 282 342 Z"))  # path
    P.region("#db521f", polygon((222, 350), (378, 350), (348, 150), (252, 150)))   # tower
    P.region("#6a4000", path("M274 350 L274 306 C274 280 326 280 326 306 L326 350 Z"))  # door
    P.region("#6edbf3", circle(300, 236, 18))                        # window
    P.line("M282 236 L318 236", 3); P.line("M300 218 L300 254", 3)
    P.region("#715bf6", path("M238 156 C240 114 270 90 300 86 C330 90 360 114 362 156 Z"))  # cap
    hub, angs = (300, 128), (20, 110, 200, 290)
    each(P, WHITE, [rect(322, 128 + 5, 128, 36).rot(a, *hub) for a in angs])  # sails
    for a in angs:
        c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
        at = lambda u, v: (hub[0] + u * c - v * s_, hub[1] + u * s_ + v * c)
        for u in (56, 88, 120):
            P.line("M%s %s L%s %s" % nums(at(u, 5) + at(u, 41)), 3)
        P.line("M%s %s L%s %s" % nums(at(24, 23) + at(150, 23)), 3)
    P.region("#6a4000", *[rect(300, 123, 154, 10).rot(a, *hub) for a in angs])  # arms
    P.region("#404040", circle(300, 128, 15))                        # hub
    # tulips
    xs = (36, 96, 156, 212, 388, 444, 504, 564)
    each(P, DARKGREEN, [union_subs(rect(x - 4, 346, 8, 60), leaf(x + 12, 374, 34, 12, -60)) for x in xs])   # stems with a leaf
    cols = ["#ff0000", "#e3dd00", "#c12f8a", "#ea9a00", "#ff7e7e", "#715bf6", "#ff0000", "#e3dd00"]
    for x, c in zip(xs, cols):
        P.region(c, tulip_head(x, 350, 1.2))
    return P


def crescent(cx, cy, r):
    outer = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-120, 121, 6)]
    inner = [(cx - r / 2 + 0.6 * r * math.cos(math.radians(f)), cy + 0.866 * r * math.sin(math.radians(f))) for f in range(84, -85, -6)]
    return polygon(outer + inner)


def pine(x, base, h, w):
    return union_subs(polygon((x - w / 2, base - h * 0.3), (x, base - h * 0.75), (x + w / 2, base - h * 0.3)),
                      polygon((x - w * 0.4, base - h * 0.55), (x, base - h), (x + w * 0.4, base - h * 0.55)),
                      polygon((x - w * 0.6, base - h * 0.05), (x, base - h * 0.5), (x + w * 0.6, base - h * 0.05)))


@page(11)
def camping():
    P = Page("camping")
    P.region("#090f60", rect(0, 0, 600, 400))                          # night sky
    P.region("#eae779", crescent(500, 70, 38))                           # moon
    each(P, SUN, [star(x, y, 6, 14, 5) for (x, y) in ((60, 50), (170, 90), (260, 40), (360, 80), (430, 30), (570, 140), (110, 160))])
    P.region(DARKGREEN, path("M0 262 C150 250 300 270 420 262 C500 256 560 256 600 260 L600 400 L0 400 Z"))  # grass
    P.region("#6a4000", rect(32, 266, 16, 30), rect(552, 262, 16, 30))  # tree trunks
    P.region("#3d5400", pine(40, 272, 190, 96), pine(560, 268, 200, 96))  # pine trees
    # tent
    P.region("#b77000", polygon((220, 110), (380, 126), (460, 316), (350, 324)))   # side
    P.region("#ea9a00", polygon((90, 324), (220, 110), (350, 324)))                # front
    P.region("#6a4000", polygon((180, 324), (220, 200), (260, 324)))               # opening
    P.region(SUN, polygon((220, 200), (260, 324), (290, 300)))                      # open flap
    P.line("M90 324 L60 350", 3, clip=False); P.line("M350 324 L372 352", 3, clip=False)
    P.dot(circle(60, 350, 4)); P.dot(circle(372, 352, 4))
    # campfire
    P.region("#6a4000", ribbon([(440, 372), (540, 340)], 16, 16), ribbon([(440, 340), (540, 372)], 16, 16))  # logs
    P.region("#ff0000", path("M452 346 C440 316 456 290 468 270 C470 286 478 292 484 282 C488 262 494 250 504 236 C510 262 526 276 520 294 C530 290 534 282 538 272 C548 300 544 326 530 346 Z"))  # flames
    P.region("#ea9a00", path("M468 346 C462 326 472 310 480 298 C484 310 490 312 494 300 C500 290 504 280 506 272 C514 292 520 306 516 318 C522 316 526 310 528 304 C532 320 528 336 518 346 Z"))
    P.region(SUN, path("M484 346 C480 332 486 322 492 314 C496 322 500 322 502 312 C508 322 512 334 504 346 Z"))
    each(P, "#7f7f7f", [ellipse(420, 370, 14, 9), ellipse(560, 370, 14, 9), ellipse(448, 382, 14, 9), ellipse(532, 384, 14, 9), ellipse(490, 388, 14, 9)])  # stones
    return P


def umbrella_top(ax, ay, xs, by):
    """dome canopy from apex (ax, ay) to a row of rim points, as one panel per gap"""
    pts = [(x, by - 10 * math.sin(math.pi * i / (len(xs) - 1))) for i, x in enumerate(xs)]
    panels = []
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        c0 = (ax + (x0 - ax) * 0.9, ay + (y0 - ay) * 0.25)
        c1 = (ax + (x1 - ax) * 0.9, ay + (y1 - ay) * 0.25)
        mid = ((x0 + x1) / 2, (y0 + y1) / 2 + 16)
        panels.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            ax, ay, c0[0], c0[1], x0, y0, mid[0], mid[1], x1, y1, c1[0], c1[1], ax, ay))))
    return panels


@page(12)
def beach():
    P = Page("beach")
    sky(P, (520, 60), ((110, 58, 0.85), (330, 44, 0.6)))
    P.region("#03c4ea", wavy(176, 5, 60))                            # sea
    P.region(WHITE, path("M460 132 L460 180 L424 180 Z"))            # far boat
    P.region("#ff0000", path("M414 184 L500 184 C494 194 486 198 476 198 L436 198 C426 198 420 194 414 184 Z"))
    P.region("#eec070", path("M0 250 C120 232 240 256 360 244 C450 236 540 240 600 246 L600 400 L0 400 Z"))  # sand
    # umbrella
    P.region("#7f7f7f", polygon((232, 110), (242, 110), (246, 352), (236, 352)))  # pole
    panels = umbrella_top(238, 92, [88, 148, 208, 268, 328, 388], 180)
    P.region("#ff0000", panels[0], panels[2], panels[4])
    P.region(WHITE, panels[1], panels[3])
    P.region("#ff0000", circle(238, 88, 8))
    # towel
    P.region("#2632ee", polygon((40, 318), (196, 306), (214, 384), (26, 392)))
    P.region(WHITE, polygon((36, 336), (200, 324), (205, 346), (33, 356)))
    # beach ball
    P.region("#ff0000", sector(546, 296, 40, -90, -30), sector(546, 296, 40, 90, 150))
    P.region(SUN, sector(546, 296, 40, -30, 30), sector(546, 296, 40, 150, 210))
    P.region("#2632ee", sector(546, 296, 40, 30, 90), sector(546, 296, 40, 210, 270))
    P.region(WHITE, circle(546, 296, 10))
    # bucket and spade
    P.region("#3d5400", ribbon([(392, 300), (400, 262), (430, 248), (460, 262), (468, 300)], 7))  # handle
    P.region("#98c229", polygon((386, 296), (474, 296), (462, 374), (398, 374)))   # bucket
    P.region("#6b9000", rect(380, 288, 100, 16, 5))                  # rim
    P.region("#03c4ea", star(430, 336, 10, 20, 5))
    P.region("#b77000", rect(497, 290, 12, 60, 4))                   # spade handle
    P.region("#ff5151", path("M484 346 L522 346 L522 368 C522 386 484 386 484 368 Z"))
    P.region("#ff5151", star(320, 364, 10, 24, 5))                   # starfish
    P.region("#ffc6c6", path("M540 386 C534 364 548 352 562 352 C576 352 590 364 584 386 Z"))  # shell
    P.line("M562 384 L562 358", 3); P.line("M550 384 L546 362", 3); P.line("M574 384 L578 362", 3)
    return P


@page(13)
def playground():
    P = Page("playground")
    sky(P, (300, 56), ((120, 60, 0.8), (470, 50, 0.7)))
    P.region(GRASS, path("M0 300 C150 290 300 306 420 298 C500 292 560 292 600 296 L600 400 L0 400 Z"))
    P.region("#eec070", ellipse(200, 362, 120, 26))                   # sand under the slide
    # slide: ladder, platform, chute
    P.xf = (1, 0, 0, 1, -26, 0)
    P.region("#2632ee", rect(60, 130, 16, 230, 4), rect(120, 130, 16, 230, 4))   # ladder rails
    each(P, "#e3dd00", [rect(76, y, 44, 10) for y in (168, 208, 248, 288, 328)])  # rungs
    P.region("#2632ee", ribbon([(68, 132), (70, 96), (98, 80), (126, 96), (128, 132)], 10))  # handle
    P.region("#2632ee", rect(230, 220, 14, 140, 4))                    # chute support
    P.region("#ff0000", path("M136 120 C210 124 250 300 324 312 L346 312 L346 344 L318 344 C226 332 198 174 136 160 Z"))  # chute
    P.line("M136 140 C204 150 236 316 322 328", 3)
    P.region("#ea9a00", rect(50, 116, 98, 18, 4))                      # platform
    P.xf = None
    # swing set
    for xc in (384, 548):                                              # its two frames
        P.region("#2632ee", polygon((xc - 14, 112), (xc, 112), (xc - 30, 358), (xc - 48, 358)),
                 polygon((xc, 112), (xc + 14, 112), (xc + 44, 358), (xc + 26, 358)))
    P.region("#ff0000", rect(346, 100, 240, 18, 6))                    # top bar
    for (x0, x1, y) in ((418, 474, 262), (484, 536, 236)):
        P.line("M%d 118 L%d %d" % (x0 + 6, x0 + 6, y), 3); P.line("M%d 118 L%d %d" % (x1 - 6, x1 - 6, y), 3)
    P.region("#e3dd00", rect(414, 262, 64, 14, 4))                     # seats
    P.region("#98c229", rect(480, 236, 60, 14, 4))
    # ball and flowers
    P.region("#c12f8a", circle(466, 362, 24))
    P.line("M444 354 C458 362 476 362 488 352", 3)
    for (x, y, c) in ((28, 380, "#ff5151"), (540, 376, "#715bf6"), (584, 352, "#fcfcfc")):
        flower(P, x, y, c, 14)
    return P


@page(14)
def kite():
    P = Page("kite")
    sky(P, (70, 60), ((250, 54, 0.75), (520, 40, 0.7)))
    P.line("M170 140 C176 132 184 132 188 140 C192 132 200 132 206 140")
    P.line("M480 180 C485 174 491 174 494 180 C497 174 503 174 508 180")
    P.region(HILL, ellipse(140, 330, 260, 90))
    P.region(HILL, ellipse(500, 320, 220, 80))
    P.region(GRASS, ellipse(420, 420, 300, 96))
    P.region(DARKGREEN, ellipse(60, 430, 240, 84))
    P.region("#6a4000", rect(506, 276, 14, 50))                        # tree
    P.region(DARKGREEN, circle(513, 258, 32))
    P.region("#fcfcfc", rect(112, 230, 48, 34))                        # house on the hill
    P.region("#af2b00", polygon((104, 232), (136, 206), (168, 232)))
    P.region("#b77000", rect(128, 244, 14, 20))
    # the kite
    c = (350, 136)
    top, rt, bot, lt = (350, 40), (430, 124), (350, 262), (270, 124)
    P.region("#ff0000", polygon(top, rt, c))
    P.region("#e3dd00", polygon(rt, bot, c))
    P.region("#2632ee", polygon(bot, lt, c))
    P.region("#98c229", polygon(lt, top, c))
    P.line("M350 136 C320 200 270 260 230 310 C200 346 160 376 130 400", 3, clip=False)  # string
    P.line("M350 262 C330 290 370 310 350 340 C334 362 360 380 352 400", 3)       # tail
    for (x, y, col) in ((348, 292, "#ff0000"), (354, 334, "#715bf6"), (350, 372, "#ea9a00")):
        P.region(col, polygon((x, y), (x - 22, y - 12), (x - 22, y + 12)), polygon((x, y), (x + 22, y - 12), (x + 22, y + 12)))
    for (x, y, col) in ((250, 360, "#ff5151"), (460, 372, "#fcfcfc"), (560, 356, "#c12f8a")):
        flower(P, x, y, col, 15)
    return P


@page(15)
def balloons():
    P = Page("balloons")
    sky(P, (540, 58), ((90, 56, 0.8), (520, 160, 0.6)))
    P.region(GRASS, ellipse(300, 450, 420, 110))
    balls = ((300, 96, "#ff0000"), (222, 130, "#e3dd00"), (378, 130, "#2632ee"), (180, 212, "#c12f8a"),
             (420, 212, "#98c229"), (262, 196, "#ea9a00"), (340, 196, "#715bf6"))
    knots = []
    for (x, y, col) in balls:
        P.region(col, ellipse(x, y, 42, 52), polygon((x, y + 50), (x - 8, y + 62), (x + 8, y + 62)))
        P.line("M%d %d C%d %d %d %d %d %d" % (x - 26, y - 14, x - 24, y - 30, x - 14, y - 38, x - 4, y - 40), 3)
        knots.append((x, y + 62))
    for (x, y) in knots:
        P.line("M%d %d C%d %d %d %d 300 316" % (x, y, x, y + 40, (x + 300) / 2, 290), 3)
    P.region("#ff5151", polygon((300, 320), (268, 302), (268, 338)), polygon((300, 320), (332, 302), (332, 338)))  # bow
    P.region("#ff5151", circle(300, 320, 9))
    P.line("M296 328 C290 346 280 362 272 376", 3); P.line("M304 328 C310 346 320 362 330 376", 3)
    for (x, y, col) in ((80, 370, "#ff5151"), (150, 380, "#fcfcfc"), (460, 378, "#715bf6"), (530, 362, "#e3dd00")):
        flower(P, x, y, col, 15)
    return P


@page(16)
def music():
    P = Page("drum and trumpet")
    P.region("#eae779", rect(0, 0, 600, 300))                          # wall
    P.region("#b77000", rect(0, 300, 600, 100))                        # floor
    P.region("#c12f8a", ellipse(190, 352, 170, 30))                    # rug
    # notes on the wall
    for (x, y) in ((60, 90), (106, 70)):
        P.region("#2632ee", ellipse(x, y, 14, 10, -20))
        P.line("M%d %d L%d %d" % (x + 12, y - 4, x + 12, y - 50), 3.5)
    P.line("M72 36 L118 16", 4)
    P.region("#ff0000", ellipse(510, 70, 14, 10, -20))
    P.line("M522 66 L522 20 C530 30 542 34 546 46", 3.5)
    P.region("#98c229", ellipse(300, 60, 14, 10, -20))
    P.line("M312 56 L312 10", 3.5)
    # drum
    P.region("#ff0000", path("M70 210 L70 318 C70 350 270 350 270 318 L270 210 Z"))
    P.region("#e3dd00", path("M66 300 L66 320 C66 356 274 356 274 320 L274 300 C274 332 66 332 66 300 Z"))  # bottom hoop
    xs = [80 + 20 * i for i in range(10)]
    zig = " ".join("L%d %d" % (x, 232 if i % 2 == 0 else 314) for i, x in enumerate(xs + [260]))
    P.line("M80 232 " + zig[zig.index("L", 1):], 3)
    P.region("#e3dd00", ellipse(170, 210, 104, 30))                    # top hoop
    P.region(WHITE, ellipse(170, 206, 94, 22))                         # drum skin
    P.region("#6a4000", ribbon([(150, 200), (210, 140), (262, 96)], 10, 8), ribbon([(196, 202), (250, 150), (300, 118)], 10, 8))  # sticks
    P.region("#6a4000", circle(262, 96, 11), circle(300, 118, 11))
    # trumpet
    P.region("#ea9a00", ribbon([(396, 182), (386, 224), (424, 246), (470, 224), (462, 182)], 18))  # loop
    P.region("#ea9a00", rect(352, 162, 140, 22))                        # lead pipe
    P.region("#ea9a00", path("M480 160 C520 156 548 122 570 96 L570 250 C548 224 520 190 480 186 Z"))  # bell
    P.region("#e3dd00", ellipse(570, 173, 14, 78))                      # bell rim
    P.region("#ea9a00", rect(398, 120, 18, 44), rect(424, 120, 18, 44), rect(450, 120, 18, 44))  # valves
    P.region("#e3dd00", rect(394, 108, 26, 14, 4), rect(420, 108, 26, 14, 4), rect(446, 108, 26, 14, 4))  # buttons
    P.region("#bebebe", polygon((318, 160), (354, 166), (354, 180), (318, 186)))   # mouthpiece
    return P


@page(17)
def space():
    P = Page("astronaut on the moon")
    P.region("#090f60", rect(0, 0, 600, 400))                           # night sky
    P.region("#2632ee", circle(500, 86, 54))                            # the Earth
    P.region("#98c229", blob((470, 60), (500, 48), (520, 70), (506, 96), (520, 122), (490, 128), (472, 100)))
    P.region("#bebebe", path("M0 300 C90 282 170 296 260 290 C360 282 470 296 600 284 L600 400 L0 400 Z"))   # moon ground
    each(P, SUN, [star(x, y, 7, 16, 5) for (x, y) in ((60, 60), (170, 34), (330, 50), (380, 180), (580, 200), (40, 200))])
    for (x, y, rx) in ((344, 354, 40), (520, 330, 30), (70, 356, 34)):
        P.region("#7f7f7f", ellipse(x, y, rx, rx * 0.32))                # craters
    # the flag
    P.region("#7f7f7f", rect(430, 170, 8, 152, 3))                      # pole
    P.region("#ff0000", path("M438 176 C470 164 496 188 530 176 L530 232 C496 244 470 220 438 232 Z"))
    P.region(SUN, star(484, 204, 8, 18, 5))
    # the astronaut, waving
    x = 220
    P.region("#7f7f7f", rect(x - 58, 168, 116, 92, 14))                 # backpack
    P.region(WHITE, ribbon([(x - 44, 186), (x - 70, 224), (x - 70, 262)], 30))            # arm down
    P.region(WHITE, ribbon([(x + 44, 186), (x + 80, 160), (x + 92, 118)], 30))            # arm up
    P.region("#ea9a00", circle(x - 70, 270, 17))                        # gloves
    P.region("#ea9a00", circle(x + 94, 106, 17))
    P.region(WHITE, rect(x - 40, 256, 36, 58, 10))                      # legs
    P.region(WHITE, rect(x + 4, 256, 36, 58, 10))
    P.region("#7f7f7f", path("M%d 306 L%d 306 L%d 334 L%d 334 C%d 334 %d 306 %d 306 Z" % (x - 44, x - 2, x - 2, x - 52, x - 60, x - 56, x - 44)))
    P.region("#7f7f7f", path("M%d 306 L%d 306 C%d 306 %d 334 %d 334 L%d 334 Z" % (x + 2, x + 44, x + 56, x + 60, x + 52, x + 2)))
    P.region(WHITE, rect(x - 46, 166, 92, 100, 22))                     # suit
    P.region("#03c4ea", rect(x - 26, 198, 52, 34, 6))                   # chest panel
    for dx in (-14, 0, 14):                                             # its buttons
        P.dot(circle(x + dx, 215, 4))
    P.line("M%d 252 L%d 252" % (x - 44, x + 44), 3)                     # belt
    P.region(WHITE, circle(x, 118, 52))                                 # helmet
    P.region("#ea9a00", ellipse(x, 122, 36, 28))                        # visor
    P.line("M%d 108 C%d 100 %d 98 %d 100" % (x - 24, x - 18, x - 10, x - 4), 4)   # its shine
    return P


@page(18)
def garden():
    P = Page("garden")
    sky(P, (540, 58), ((330, 56, 0.8),))
    fence(P, WHITE, 190, 300, 8, 600, 54, 28, ((214, 14), (262, 14)))
    P.region(GRASS, path("M0 292 C150 284 300 300 420 294 C500 290 560 290 600 292 L600 400 L0 400 Z"))
    P.region("#6a4000", path("M0 346 C100 336 260 338 330 348 L330 400 L0 400 Z"))  # flower bed
    # sunflower
    P.region(DARKGREEN, ribbon([(170, 400), (174, 300), (168, 200), (172, 130)], 18, 12),
             leaf(214, 262, 80, 34, -30), leaf(126, 300, 80, 34, 30))
    leaf_vein(P, 214, 262, 80, -30); leaf_vein(P, 126, 300, 80, 30)
    pet = [ellipse(172 + 56 * math.cos(math.radians(a)), 116 + 56 * math.sin(math.radians(a)), 30, 13, a) for a in range(0, 360, 30)]
    P.region(SUN, union_subs(*pet))
    P.region("#6a4000", circle(172, 116, 38))
    P.line("M148 104 L196 104", 3); P.line("M144 126 L200 126", 3); P.line("M160 84 L160 148", 3); P.line("M184 84 L184 148", 3)
    # small flowers in the bed
    for (x, c) in ((40, "#ff0000"), (256, "#c12f8a"), (300, "#715bf6")):
        P.region(DARKGREEN, rect(x - 4, 350, 8, 56))
        P.region(c, tulip_head(x, 352, 1.1))
    # watering can, tipped to pour
    m = turn(-28, 480, 316)
    m = m[:4] + (m[4] - 20, m[5] - 84)
    P.xf = m
    P.region("#2632ee", ribbon([(430, 282), (450, 236), (496, 224), (540, 240), (548, 282)], 14))  # handle
    P.region("#2632ee", path("M424 318 L352 298 L350 314 L420 342 Z"))    # spout
    P.region("#03c4ea", polygon((334, 290), (358, 286), (360, 318), (336, 322)))  # rose
    P.region("#71adf6", rect(416, 278, 130, 100, 12))                   # can
    P.region("#fcfcfc", ellipse(480, 328, 30, 22))
    P.region("#ff5151", petals(480, 328, 10, 5, 8))
    P.xf = None
    rx, ry = m[0] * 336 + m[2] * 314 + m[4], m[1] * 336 + m[3] * 314 + m[5]
    each(P, "#6edbf3", [drop(rx + dx, ry + dy) for (dx, dy) in ((-10, 24), (-32, 34), (6, 44), (-18, 58), (-42, 66), (-4, 78))])   # drops
    # ladybird
    P.region("#ff0000", circle(212, 258, 14))
    P.line("M212 244 L212 272", 3)
    P.dot(circle(205, 254, 3)); P.dot(circle(219, 262, 3))
    P.region("#050505", circle(224, 250, 6))
    return P

if __name__ == "__main__":
    which = [int(a) for a in sys.argv[1:]] or sorted(PAGES)
    for n in which:
        PAGES[n]().write(OUT % n)
        print("wrote page%02d" % n)
