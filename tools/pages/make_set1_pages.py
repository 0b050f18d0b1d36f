"""Writes the twelve coloring pages of set 1 (assets/coloringbook/pages/set1)."""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagelib import *
import math
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "coloringbook", "pages", "set1", "page%02d.svg")
PAGES = {}
def page(n):
    def deco(fn):
        PAGES[n] = fn
        return fn
    return deco

@page(1)
def cat():
    P = Page("cat")
    P.region("#eae779", rect(0, 0, 600, 292))            # wall
    P.region("#b77000", rect(0, 292, 600, 108))          # floor
    P.region("#fcfcfc", rect(40, 40, 150, 130, 4))       # window frame
    P.region("#6edbf3", rect(53, 53, 56, 47), rect(121, 53, 56, 47), rect(53, 112, 56, 45), rect(121, 112, 56, 45))
    P.region("#6a4000", rect(440, 50, 115, 90, 3))       # picture frame
    P.region("#a6c260", rect(453, 63, 89, 64))           # picture
    P.region("#ff0000", path("M497 82 C489 66 465 72 469 90 C472 102 490 110 497 118 C504 110 522 102 525 90 C529 72 505 66 497 82 Z"))
    P.region("#715bf6", ellipse(300, 362, 240, 30))      # rug
    P.region("#c12f8a", circle(490, 332, 36))            # yarn ball
    P.line("M462 314 C480 322 500 340 505 366")
    P.line("M478 300 C496 312 516 330 522 352")
    P.line("M458 340 C476 336 500 344 514 360")
    P.line("M466 360 C440 372 410 376 390 366")
    P.region("#ea9a00", ribbon([(370, 345), (420, 338), (448, 300), (445, 255), (425, 232)], 26, 16))  # tail
    P.region("#ea9a00", blob((300, 192), (352, 210), (384, 265), (392, 328), (372, 362), (300, 372), (228, 362), (208, 328), (216, 265), (248, 210)))  # body
    P.region("#eec070", ellipse(300, 292, 44, 58))       # belly
    P.region("#ea9a00", ellipse(228, 360, 32, 15))       # hind foot
    P.region("#ea9a00", ellipse(372, 360, 32, 15))
    P.region("#ea9a00", rect(256, 262, 34, 104, 16))     # front legs
    P.region("#ea9a00", rect(310, 262, 34, 104, 16))
    P.region("#fcfcfc", ellipse(271, 366, 24, 13))       # paws
    P.region("#fcfcfc", ellipse(329, 366, 24, 13))
    P.line("M265 371 L265 378"); P.line("M277 371 L277 378")
    P.line("M323 371 L323 378"); P.line("M335 371 L335 378")
    P.region("#2632ee", ribbon([(240, 200), (300, 220), (360, 200)], 17, 17, cap=False))  # collar
    P.region("#e3dd00", circle(300, 233, 11))            # bell
    P.line("M293 236 L307 236")
    ear = path("M232 128 C228 100 234 74 246 56 C262 64 282 80 294 100 Z")
    inner = path("M246 112 C244 96 248 82 254 74 C264 82 276 92 282 104 Z")
    P.region("#ea9a00", ear)
    P.region("#ea9a00", ear.mirror_x())
    P.region("#ffc6c6", inner)
    P.region("#ffc6c6", inner.mirror_x())
    P.region("#ea9a00", ellipse(300, 150, 80, 64))       # head
    P.line("M300 88 L300 104"); P.line("M286 90 L288 104"); P.line("M314 90 L312 104")
    P.region("#fcfcfc", union_subs(ellipse(284, 180, 22, 16), ellipse(316, 180, 22, 16)))  # muzzle
    P.region("#ff7e7e", path("M289 163 C289 158 311 158 311 163 C311 168 304 173 300 175 C296 173 289 168 289 163 Z"))  # nose
    P.line("M300 175 L300 182 C298 188 292 190 287 188")
    P.line("M300 182 C302 188 308 190 313 188")
    for y0, y1 in ((176, 168), (184, 186), (191, 202)):
        P.line("M262 %d L214 %d" % (y0, y1), 3, clip=False)
        P.line("M338 %d L386 %d" % (y0, y1), 3, clip=False)
    P.region("#98c229", ellipse(268, 138, 15, 19))       # eyes
    P.region("#98c229", ellipse(332, 138, 15, 19))
    P.dot(ellipse(269, 140, 6, 13)); P.dot(ellipse(333, 140, 6, 13))
    return P


@page(2)
def house():
    P = Page("house")
    P.region("#6edbf3", rect(0, 0, 600, 400))                      # sky
    sun(P, 545, 58, 32)
    P.region("#fcfcfc", cloud(110, 62))
    P.region("#fcfcfc", cloud(390, 48, 0.8))
    P.region("#a6c260", ellipse(470, 290, 240, 92))                # hill
    P.region("#98c229", path("M0 282 C120 262 220 272 300 284 C400 298 500 268 600 276 L600 400 L0 400 Z"))  # grass
    # fences left and right of the house
    fence(P, "#b77000", 238, 318, 6, 150, 28, 20, ((262, 14), (292, 14)), point=10)
    fence(P, "#b77000", 246, 322, 402, 600, 28, 20, ((268, 14), (298, 14)), point=10)
    P.region("#db521f", rect(318, 88, 30, 70))                     # chimney
    P.region("#eec070", rect(170, 168, 200, 152))                  # wall
    P.region("#af2b00", polygon((148, 176), (270, 84), (392, 176)))  # roof
    P.region("#71adf6", circle(270, 138, 18))                      # attic window
    P.line("M252 138 L288 138"); P.line("M270 120 L270 156")
    P.region("#b77000", path("M246 320 L246 258 C246 232 294 232 294 258 L294 320 Z"))  # door
    P.dot(circle(284, 284, 4.5))
    for x in (186, 310):
        P.region("#fcfcfc", rect(x, 196, 44, 54, 3))               # window frame
        P.region("#71adf6", rect(x + 6, 202, 13, 18), rect(x + 25, 202, 13, 18), rect(x + 6, 226, 13, 18), rect(x + 25, 226, 13, 18))
    P.region("#bebebe", path("M250 320 L290 320 C300 350 330 370 352 400 L196 400 C218 370 244 350 250 320 Z"))  # path
    P.region("#6a4000", path("M498 318 L504 210 L522 210 L530 318 Z"))  # trunk
    P.region("#6b9000", blob((510, 96), (556, 116), (574, 162), (560, 210), (514, 232), (466, 214), (448, 168), (466, 118)))  # crown
    each(P, "#ff0000", [circle(488, 150, 14), circle(536, 140, 14), circle(514, 192, 14), circle(550, 190, 13)])   # apples
    # flowers in front of the left fence
    for (x, top, col) in ((40, 318, "#c12f8a"), (98, 330, "#715bf6"), (150, 316, "#ff0000")):
        P.region("#6b9000", rect(x - 5, top, 10, 380 - top + 12), ellipse(x + 15, top + 40, 15, 7, -30))
        P.region(col, petals(x, top, 16, 5, 12))
        P.region("#e3dd00", circle(x, top, 9))
    P.region("#6b9000", union_subs(circle(410, 352, 26), circle(440, 340, 30), circle(472, 354, 24), ellipse(440, 362, 54, 18)))  # bush
    return P


@page(3)
def car():
    P = Page("car")
    P.region("#6edbf3", rect(0, 0, 600, 400))                      # sky
    sun(P, 72, 66, 34)
    P.region("#fcfcfc", cloud(290, 60, 0.9))
    P.region("#fcfcfc", cloud(490, 92, 0.75))
    P.region("#a6c260", path("M0 210 C80 160 160 170 230 200 C310 150 420 150 480 196 C530 170 570 175 600 190 L600 290 L0 290 Z"))  # hills
    P.region("#98c229", rect(0, 262, 600, 40))                     # grass verge
    P.region("#7f7f7f", rect(0, 302, 600, 98))                     # road
    each(P, "#fcfcfc", [rect(x, 366, 64, 14, 3) for x in (10, 140, 270, 400, 530)])  # road marks
    P.region("#6a4000", rect(546, 190, 18, 80))                    # tree
    P.region("#6b9000", blob((555, 120), (585, 140), (590, 180), (565, 206), (530, 204), (514, 172), (526, 134)))
    body = union_subs(rect(96, 232, 412, 86, 30), path("M188 250 C204 214 222 178 252 172 L370 172 C394 176 416 214 440 250 Z"))
    P.region("#ff0000", body)
    P.line("M312 246 L312 312"); P.line("M206 246 L206 300")
    P.line("M330 262 L350 262", 4)
    P.line("M226 262 L246 262", 4)
    P.region("#6edbf3", path("M214 238 C226 212 238 190 258 186 L300 186 L300 238 Z"))   # rear window
    P.region("#6edbf3", path("M322 186 L366 186 C382 190 398 214 412 238 L322 238 Z"))   # front window
    P.region("#eec070", circle(356, 218, 17))                                            # driver
    P.region("#6a4000", path("M339 216 C336 196 352 190 362 196 C370 194 376 204 373 216 C366 206 352 204 339 216 Z"))
    P.dot(circle(351, 219, 2.5)); P.dot(circle(363, 219, 2.5))
    P.line("M350 226 C354 230 360 230 364 226", 3)
    P.region("#fcfcfc", path("M120 268 L480 268 L480 284 L120 284 Z"))            # side stripe
    P.region("#e3dd00", ellipse(498, 258, 9, 14))                  # headlight
    P.region("#ff5151", rect(98, 248, 12, 22, 3))                  # tail light
    P.region("#bebebe", rect(486, 296, 32, 16, 6))                 # bumpers
    P.region("#bebebe", rect(84, 296, 32, 16, 6))
    for x in (188, 414):
        P.region("#404040", circle(x, 318, 40))                    # tyre
        P.region("#bebebe", circle(x, 318, 19))                    # hub
        P.dot(circle(x, 318, 5))
    return P


@page(4)
def flowerpot():
    P = Page("flower pot")
    P.region("#ffc6c6", rect(0, 0, 600, 306))                      # wall
    P.region("#b77000", rect(0, 306, 600, 28))                     # table top
    P.region("#6a4000", rect(0, 334, 600, 66))                     # table front
    P.region("#fcfcfc", rect(20, 36, 104, 140, 4))                 # window
    P.region("#6edbf3", rect(32, 48, 80, 54), rect(32, 114, 80, 50))
    P.region("#6b9000", ribbon([(300, 252), (302, 180), (300, 100)], 12),
             ribbon([(280, 252), (240, 196), (190, 140)], 12), ribbon([(320, 252), (366, 192), (424, 130)], 12))  # stems
    def leaf(cx, cy, rx, ry, rot):
        P.region("#98c229", ellipse(cx, cy, rx, ry, rot))
        r = math.radians(rot)
        dx, dy = math.cos(r) * rx * 0.7, math.sin(r) * rx * 0.7
        P.line("M%s %s L%s %s" % nums(cx - dx, cy - dy, cx + dx, cy + dy), 3)
    leaf(248, 214, 40, 17, -35)
    leaf(358, 214, 40, 17, 35)
    leaf(274, 172, 32, 14, 30)
    leaf(330, 152, 32, 14, -30)
    # daisy
    pet = [ellipse(300 + 42 * math.cos(math.radians(a)), 92 + 42 * math.sin(math.radians(a)), 27, 13, a) for a in range(0, 360, 36)]
    P.region("#fcfcfc", union_subs(*pet))
    P.region("#e3dd00", circle(300, 92, 26))
    # tulip
    P.region("#ff0000", path("M152 134 C146 106 150 84 160 64 C176 80 186 96 190 118 Z"))
    P.region("#ff0000", path("M228 134 C234 106 230 84 220 64 C204 80 194 96 190 118 Z"))
    P.region("#ff5151", path("M154 118 C150 168 230 168 226 118 C216 102 204 80 190 56 C176 80 164 102 154 118 Z"))
    # round flower
    P.region("#c12f8a", petals(426, 122, 34, 6, 23, -90))
    P.region("#ea9a00", circle(426, 122, 22))
    def potx(y, side):  # pot sides from (236,282)-(258,376)
        t = (y - 282) / 94
        return 236 + 22 * t if side < 0 else 364 - 22 * t
    P.region("#af2b00", polygon((236, 282), (364, 282), (342, 376), (258, 376)))  # pot
    P.region("#eec070", polygon((potx(312, -1), 312), (potx(312, 1), 312), (potx(336, 1), 336), (potx(336, -1), 336)))  # band
    P.region("#db521f", rect(222, 250, 156, 36, 6))                # rim
    # watering can
    P.region("#2632ee", ribbon([(490, 286), (506, 250), (534, 242), (562, 250), (576, 286)], 13))   # handle
    P.region("#2632ee", path("M476 318 L432 262 L418 270 L458 330 Z"))       # spout
    P.region("#03c4ea", polygon((408, 258), (430, 244), (440, 262), (416, 278)))  # rose
    P.region("#71adf6", rect(466, 280, 124, 94, 10))              # can body
    P.region("#fcfcfc", circle(528, 326, 24))
    P.region("#e3dd00", star(528, 326, 9, 18, 5))
    return P


@page(5)
def fish_tank():
    P = Page("fish")
    P.region("#03c4ea", rect(0, 0, 600, 400))                      # water
    P.region("#eec070", path("M0 342 C100 326 200 356 300 344 C400 332 500 356 600 338 L600 400 L0 400 Z"))  # sand
    P.region("#6b9000", ribbon([(58, 400), (46, 336), (70, 276), (52, 212), (66, 170)], 24, 10))   # seaweed
    P.region("#98c229", ribbon([(104, 400), (116, 336), (96, 282), (108, 240)], 20, 9))
    P.region("#6b9000", ribbon([(566, 400), (578, 330), (556, 270), (572, 206)], 24, 10))
    P.region("#7f7f7f", blob((130, 388), (128, 362), (150, 344), (182, 342), (204, 362), (206, 390)))  # rocks
    P.region("#bebebe", blob((470, 394), (474, 372), (494, 358), (520, 362), (532, 384), (528, 398)))
    P.region("#ff5151", star(396, 368, 11, 27, 5))                 # starfish
    P.region("#ffc6c6", path("M236 390 C230 366 244 350 262 350 C280 350 294 366 288 390 Z"))  # shell
    P.line("M262 388 L262 356", 3); P.line("M248 388 L244 362", 3); P.line("M276 388 L280 362", 3)
    fish(P, 128, 96, "#e3dd00", "#ea9a00", s=1.07)
    fish(P, 500, 246, "#715bf6", "#c161b5", left=True, s=1.07)
    each(P, "#fcfcfc", [circle(446, 150, 10), circle(462, 112, 13), circle(448, 68, 16)])   # bubbles
    # the clownfish
    P.region("#db521f", path("M206 196 C176 164 150 136 118 122 C132 160 132 232 118 270 C150 256 176 228 206 196 Z"))  # tail
    P.region("#db521f", path("M236 132 C250 84 320 66 372 134 Z"))  # top fin
    P.region("#db521f", path("M262 258 C272 304 326 304 336 258 Z"))  # bottom fin
    P.region("#ea9a00", ellipse(300, 196, 126, 78))                 # body
    P.region("#fcfcfc", ell_band(300, 196, 126, 78, 212, 238, 5))   # stripes
    P.region("#fcfcfc", ell_band(300, 196, 126, 78, 300, 328, 7))
    P.region("#db521f", ellipse(266, 226, 28, 14, 30))              # side fin
    P.line("M252 222 L282 236", 3)
    P.region("#fcfcfc", circle(372, 176, 18))                       # eye
    P.dot(circle(376, 177, 8))
    P.line("M424 206 C416 216 404 218 396 212")
    return P


@page(6)
def butterfly():
    P = Page("butterfly")
    sky(P, (62, 58), ((520, 66, 0.85),))
    P.region("#98c229", path("M0 320 C120 300 220 318 300 326 C400 336 500 300 600 312 L600 400 L0 400 Z"))  # grass
    for (x, y, col) in ((86, 300, "#ff7e7e"), (524, 292, "#715bf6")):
        P.region("#6b9000", rect(x - 5, y, 10, 400 - y + 8))
        P.region("#6b9000", ellipse(x + 22, y + 58, 20, 9, -30))
        P.region(col, petals(x, y, 24, 5, 18))
        P.region("#e3dd00", circle(x, y, 13))
    lower = blob((312, 206), (372, 204), (424, 230), (440, 282), (408, 318), (356, 310), (318, 262))
    upper = blob((310, 180), (336, 112), (392, 62), (456, 58), (490, 92), (480, 150), (430, 196), (330, 214))
    P.region("#c12f8a", lower)
    P.region("#c12f8a", lower.mirror_x())
    P.region("#715bf6", upper)
    P.region("#715bf6", upper.mirror_x())
    for (x, y, r, col) in ((430, 104, 24, "#e3dd00"), (376, 158, 15, "#03c4ea"), (392, 262, 22, "#ffc6c6")):
        P.region(col, circle(x, y, r))
        P.region(col, circle(600 - x, y, r))
    P.region("#6a4000", ellipse(300, 210, 14, 78))                  # body
    P.line("M288 190 L312 190", 3); P.line("M288 214 L312 214", 3); P.line("M289 238 L311 238", 3)
    P.line("M292 112 C286 86 274 66 258 52"); P.line("M308 112 C314 86 326 66 342 52")
    P.dot(circle(257, 50, 7)); P.dot(circle(343, 50, 7))
    P.region("#6a4000", circle(300, 124, 20))                      # head
    P.dot(circle(292, 120, 3.5)); P.dot(circle(308, 120, 3.5))
    P.line("M291 130 C296 136 304 136 309 130", 3)
    return P


@page(7)
def rainbow():
    P = Page("rainbow")
    P.region("#6edbf3", rect(0, 0, 600, 400))                      # sky
    cols = ["#ff0000", "#ea9a00", "#e3dd00", "#98c229", "#2632ee", "#715bf6"]
    for i, c in enumerate(cols):
        P.region(c, band(300, 338, 224 - 20 * (i + 1), 224 - 20 * i, 180, 360))
    P.region("#ea9a00", star(88, 84, 48, 80, 12, -75))              # sun rays
    P.region("#e3dd00", circle(88, 84, 44))                        # sun
    P.dot(circle(74, 76, 5)); P.dot(circle(102, 76, 5))
    P.line("M70 96 C80 108 96 108 106 96")
    P.region("#fcfcfc", cloud(486, 66, 0.9))
    P.region("#fcfcfc", cloud(96, 300, 1.45))
    P.region("#fcfcfc", cloud(504, 300, 1.45))
    P.line("M236 64 C242 56 250 56 254 64 C258 56 266 56 272 64")
    P.line("M300 40 C305 34 311 34 314 40 C317 34 323 34 328 40")
    P.region("#6b9000", ellipse(440, 412, 280, 78))                 # hills
    P.region("#98c229", ellipse(120, 420, 270, 72))
    for (x, y, col) in ((75, 375, "#ff5151"), (200, 375, "#c12f8a"), (475, 375, "#fcfcfc")):
        P.region(col, petals(x, y, 18, 5, 12))
        P.region("#e3dd00", circle(x, y, 9))
    return P


@page(8)
def dog():
    P = Page("dog")
    P.region("#6edbf3", rect(0, 0, 600, 400))                      # sky
    sun(P, 60, 56, 28)
    P.region("#fcfcfc", cloud(380, 56, 0.8))
    P.region("#98c229", path("M0 272 C150 256 300 284 420 272 C500 264 560 262 600 268 L600 400 L0 400 Z"))  # grass
    P.region("#ff0000", polygon((432, 372), (432, 232), (500, 180), (568, 232), (568, 372)))  # doghouse
    P.region("#6a4000", polygon((410, 242), (500, 160), (590, 242), (578, 256), (500, 186), (422, 256)))  # roof
    P.region("#404040", path("M472 372 L472 300 C472 262 528 262 528 300 L528 372 Z"))  # door
    P.region("#b77000", path("M356 352 C362 334 418 334 424 352 Z"))  # food
    P.region("#2632ee", path("M350 350 L430 350 C428 374 414 386 390 386 C366 386 352 374 350 350 Z"))  # bowl
    P.region("#fcfcfc", union_subs(rect(56, 354, 64, 16, 4), circle(56, 352, 11), circle(56, 372, 11), circle(120, 352, 11), circle(120, 372, 11)))  # bone
    P.region("#eec070", ribbon([(316, 336), (350, 312), (364, 270), (356, 246)], 20, 12))  # tail
    P.line("M350 236 L358 228", 3); P.line("M368 244 L378 240", 3)
    P.region("#eec070", blob((250, 198), (302, 216), (332, 268), (340, 330), (320, 362), (250, 372), (180, 362), (160, 330), (168, 268), (198, 216)))  # body
    P.region("#b77000", ellipse(312, 300, 14, 22, -10))            # spot
    P.region("#fcfcfc", ellipse(250, 296, 40, 54))                 # belly
    P.region("#eec070", ellipse(178, 360, 30, 14))
    P.region("#eec070", ellipse(322, 360, 30, 14))
    P.region("#eec070", rect(207, 262, 36, 106, 17))               # front legs
    P.region("#eec070", rect(257, 262, 36, 106, 17))
    for x in (219, 231, 269, 281):
        P.line("M%d 354 L%d 366" % (x, x), 3)
    P.region("#ff0000", ribbon([(192, 202), (250, 222), (308, 202)], 17, 17, cap=False))  # collar
    P.region("#e3dd00", circle(250, 238, 12))                      # tag
    P.region("#eec070", ellipse(250, 146, 74, 62))                 # head
    P.region("#b77000", ellipse(277, 130, 24, 26))                 # eye patch
    ear = path("M200 98 C170 100 148 144 156 194 C160 214 184 218 192 200 C202 176 208 140 222 106 Z")
    P.region("#b77000", ear)
    P.region("#b77000", ear.mirror_x(250))
    P.region("#fcfcfc", ellipse(250, 182, 38, 26))                 # muzzle
    P.region("#ff7e7e", path("M240 192 C238 214 262 214 260 192 Z"))  # tongue
    P.line("M250 174 L250 188 C246 196 236 196 230 190")
    P.line("M250 188 C254 196 264 196 270 190")
    P.region("#404040", ellipse(250, 168, 15, 10))                 # nose
    P.region("#fcfcfc", ellipse(224, 132, 11, 13))                 # eyes
    P.region("#fcfcfc", ellipse(276, 132, 11, 13))
    P.dot(circle(226, 134, 6)); P.dot(circle(274, 134, 6))
    return P


@page(9)
def boat():
    P = Page("boat")
    P.region("#6edbf3", rect(0, 0, 600, 400))                      # sky
    sun(P, 528, 66, 32)
    P.region("#fcfcfc", cloud(104, 60, 0.9))
    P.region("#fcfcfc", cloud(372, 46, 0.7))
    P.line("M170 132 C176 124 184 124 188 132 C192 124 200 124 206 132")
    P.line("M420 110 C424 104 430 104 433 110 C436 104 442 104 446 110")
    P.region("#eec070", ellipse(522, 264, 80, 26))                 # island
    P.region("#b77000", ribbon([(516, 256), (528, 214), (546, 176)], 13, 8))  # palm trunk
    P.region("#6b9000", ribbon([(546, 174), (520, 160), (494, 176)], 16, 6), ribbon([(546, 174), (572, 158), (596, 172)], 16, 6),
             ribbon([(546, 174), (540, 146), (522, 132)], 14, 6), ribbon([(546, 174), (562, 148), (584, 140)], 14, 6))
    P.region("#0097b9", wavy(258, 6, 60))                          # sea
    P.region("#fcfcfc", path("M290 78 C346 132 392 200 424 266 L290 266 Z"))   # main sail
    P.region("#e3dd00", path("M268 98 L268 266 L158 266 C200 214 238 158 268 98 Z"))  # jib
    P.region("#ff0000", star(346, 214, 11, 24, 5))
    P.region("#ff0000", polygon((284, 60), (326, 72), (284, 86)))  # flag
    P.region("#6a4000", rect(272, 58, 12, 226))                     # mast
    P.region("#6a4000", rect(278, 266, 150, 10, 4))                 # boom
    P.region("#ff0000", path("M122 280 L440 280 C420 322 390 344 348 348 L214 348 C172 344 142 322 122 280 Z"))  # hull
    P.region("#fcfcfc", path("M132 292 L434 292 C430 298 427 303 423 308 L143 308 C139 303 135 298 132 292 Z"))  # stripe
    each(P, "#e3dd00", [circle(x, 326, 10) for x in (206, 256, 306, 356)])   # portholes
    P.region("#ff0000", path("M52 330 L70 288 L88 330 Z"))           # buoy
    P.region("#fcfcfc", path("M44 330 L96 330 L92 346 L48 346 Z"))
    P.region("#03c4ea", wavy(352, 8, 80))                           # front waves
    return P


@page(10)
def appletree():
    P = Page("apple tree")
    sky(P, (66, 60), ((500, 56, 0.85),))
    P.region("#a6c260", ellipse(120, 310, 240, 70))                # hill
    P.region("#98c229", path("M0 312 C150 292 300 318 430 304 C500 298 560 296 600 302 L600 400 L0 400 Z"))  # grass
    P.region("#b77000", path("M262 378 C276 334 280 292 276 246 L240 206 L254 194 L284 228 L292 180 L312 180 L308 232 L344 196 L356 208 L316 254 C314 300 318 340 338 378 Z"))  # trunk
    crown = union_subs(circle(300, 130, 84), circle(216, 152, 58), circle(384, 152, 58), circle(246, 86, 52),
                       circle(354, 86, 52), circle(300, 192, 52), circle(236, 200, 36), circle(364, 200, 36))
    P.region("#6b9000", crown)
    for (x, y) in ((225, 125), (300, 75), (375, 125), (250, 175), (325, 175), (400, 200), (175, 175), (300, 125)):
        P.region("#ff0000", circle(x, y, 17))
        P.line("M%d %d C%d %d %d %d %d %d" % (x, y - 12, x, y - 18, x + 2, y - 22, x + 5, y - 25), 3)
    P.region("#e3dd00", circle(425, 314, 15), circle(450, 306, 16), circle(475, 314, 15))   # apples in the basket
    P.region("#b77000", ribbon([(404, 322), (414, 284), (449, 268), (484, 284), (494, 322)], 9))  # handle
    P.region("#eec070", path("M396 330 L502 330 L488 384 L410 384 Z"))   # basket
    P.region("#b77000", rect(390, 316, 118, 18, 6))                 # rim
    P.line("M436 346 L439 374", 3); P.line("M462 346 L459 374", 3)
    P.region("#ff0000", circle(200, 372, 15))                       # fallen apple
    P.line("M200 360 C200 354 203 350 206 348", 3)
    for (x, y, col) in ((50, 350, "#c12f8a"), (125, 375, "#fcfcfc"), (550, 350, "#715bf6")):
        P.region(col, petals(x, y, 18, 5, 12))
        P.region("#e3dd00", circle(x, y, 9))
    return P


@page(11)
def bird():
    P = Page("bird")
    sky(P, (540, 60), ((104, 64, 0.85), (372, 46, 0.65)))
    P.region("#a6c260", ellipse(430, 420, 280, 76))                # hills
    P.region("#98c229", ellipse(110, 430, 240, 74))
    branch = union_subs(ribbon([(-20, 300), (150, 292), (300, 284), (450, 268), (560, 246)], 32, 14),
                        ribbon([(386, 276), (416, 236), (436, 196)], 14, 7))
    P.region("#b77000", branch)
    for (x, y, rx, ry, a) in ((80, 262, 30, 13, -35), (176, 322, 30, 13, 30), (430, 302, 28, 12, 30),
                             (454, 190, 24, 11, -60), (520, 280, 26, 11, 25), (352, 306, 26, 11, 40)):
        P.region("#98c229", ellipse(x, y, rx, ry, a))
    for (x, y, col) in ((130, 262, "#ffc6c6"), (496, 226, "#ffc6c6")):
        P.region(col, petals(x, y, 15, 5, 11))
        P.region("#e3dd00", circle(x, y, 8))
    k, ox, oy = 1.32, 268, 272
    P.xf = (k, 0, 0, k, ox - k * ox, oy - k * oy)   # the bird, drawn larger about its feet
    P.region("#715bf6", path("M218 206 L150 178 L162 206 L146 232 L214 232 Z"))   # tail
    P.region("#2632ee", ellipse(268, 220, 64, 46))                  # body
    P.region("#eae779", ellipse(290, 238, 34, 22))                  # belly
    P.region("#715bf6", path("M232 200 C252 186 290 192 302 212 C292 236 252 246 214 238 C218 222 222 210 232 200 Z"))  # wing
    P.line("M236 222 C252 224 272 222 288 214", 3)
    P.region("#2632ee", circle(326, 172, 32))                       # head
    P.region("#ea9a00", polygon((352, 162), (386, 174), (352, 186)))  # beak
    P.region("#fcfcfc", circle(334, 162, 10))                       # eye
    P.dot(circle(337, 163, 4.5))
    P.line("M256 265 L254 278 M254 278 L244 284 M254 278 L258 286 M280 265 L280 278 M280 278 L270 284 M280 278 L286 286", 3, clip=False)
    P.xf = None
    P.line("M150 120 C156 112 164 112 168 120 C172 112 180 112 186 120")
    return P


@page(12)
def train():
    P = Page("train")
    sky(P, (62, 58), ((330, 56, 0.8),))
    P.region("#a6c260", path("M0 250 C80 200 160 200 240 240 C320 190 420 190 500 236 C540 220 570 220 600 230 L600 320 L0 320 Z"))  # hills
    P.region("#98c229", rect(0, 296, 600, 104))                     # grass
    P.region("#bebebe", rect(0, 350, 600, 28))                      # track bed
    P.region("#6a4000", rect(0, 344, 600, 9), *[rect(x, 346, 16, 34, 2) for x in range(12, 600, 44)])  # the track: rail on its sleepers
    P.region("#bebebe", circle(522, 128, 17))                       # smoke
    P.region("#fcfcfc", circle(548, 94, 23))
    P.region("#bebebe", circle(578, 50, 29))
    # wagon
    P.region("#af2b00", rect(58, 214, 224, 20, 6))                  # roof
    P.region("#e3dd00", rect(70, 230, 200, 74, 4))                  # wagon body
    P.region("#6edbf3", rect(86, 246, 48, 36, 4), rect(146, 246, 48, 36, 4), rect(206, 246, 48, 36, 4))
    P.region("#eec070", circle(110, 270, 13))                       # passengers
    P.dot(circle(106, 268, 2)); P.dot(circle(114, 268, 2))
    P.region("#eec070", circle(230, 270, 13))
    P.dot(circle(226, 268, 2)); P.dot(circle(234, 268, 2))
    P.region("#404040", rect(262, 300, 50, 10))                     # coupling
    P.region("#404040", rect(64, 300, 212, 16, 4))                  # wagon frame
    P.region("#404040", circle(112, 318, 26))
    P.region("#404040", circle(228, 318, 26))
    # locomotive
    P.region("#2632ee", rect(302, 170, 88, 134))                    # cab
    P.region("#090f60", rect(290, 154, 112, 22, 5))                 # cab roof
    P.region("#6edbf3", rect(318, 186, 56, 46, 4))                  # cab window
    P.region("#eec070", circle(346, 216, 14))                       # driver
    P.dot(circle(342, 214, 2)); P.dot(circle(350, 214, 2))
    P.region("#2632ee", path("M330 210 C330 190 362 190 362 210 L368 212 L330 212 Z"))  # cap
    P.region("#404040", union_subs(rect(474, 152, 48, 16, 4), polygon((482, 166), (514, 166), (506, 226), (490, 226))))  # chimney
    P.region("#e3dd00", path("M428 226 C428 184 470 184 470 226 Z"))   # dome
    P.region("#ff0000", rect(386, 220, 154, 84, 10))                # boiler
    P.region("#e3dd00", rect(466, 220, 14, 84))                     # boiler band
    P.region("#e3dd00", circle(546, 244, 12))                       # lamp
    P.region("#7f7f7f", polygon((530, 300), (552, 300), (584, 344), (530, 344)))  # cow catcher
    P.region("#404040", rect(296, 298, 240, 18, 4))                 # frame
    for (x, r) in ((352, 28), (426, 28), (500, 20)):
        P.region("#af2b00", circle(x, 344 - r, r))
        P.dot(circle(x, 344 - r, 5))
    P.line("M352 316 L426 316", 4, clip=False)
    return P


if __name__ == "__main__":
    which = [int(a) for a in sys.argv[1:]] or sorted(PAGES)
    for n in which:
        PAGES[n]().write(OUT % n)
        print("wrote page%02d" % n)
