#!/usr/bin/env python3
"""Builds the jigsaw picture and its twelve interlocking pieces.

The farm scene is composed of flat polygons so that every piece can be cut
from it geometrically: the loader supports no clip paths, so each piece file
carries the scene's polygons intersected with that piece's outline
(Greiner-Hormann clipping, written here for non-convex outlines).

Writes into the output folder (default: assets/puzzle/art next to this tool):
  picture.svg        the whole 480 x 360 picture
  piece0..piece11.svg one piece each, 4 columns x 3 rows, index row * 4 + col
  pieces.json        where each piece file's origin goes in the solved picture
  slots.svg          the empty board: every piece's place as a dark hollow with a light rim
"""
import argparse
import json
import math
import os
import random

import svgkit
from svgkit import num

PIC_W, PIC_H = 480, 360
COLS, ROWS = 4, 3
CELL = 120
OUTLINE = "#4a3422"
OUTLINE_W = 2.0
MARGIN = 2  # room for half the outline stroke around each piece
# The empty board is dark, so that a piece still loose (drawn translucent) shows it through
# and looks dimmer than a placed one, and a place that waits for its piece reads as a hole.
SLOT_TONES = ("#56627f", "#5f6c8b")
SLOT_RIM = "#f1dfbd"
SLOT_RIM_W = 2.5

# ---------------------------------------------------------------- geometry


def circle(cx, cy, r, n=40):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def ellipse(cx, cy, rx, ry, rot=0.0, n=44):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def cubic(p0, p1, p2, p3, n=16):
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def wave(x0, x1, base, amp, waves, phase, bottom, n=60):
    """A hill: a sine-shaped top edge from x0 to x1, closed down to `bottom`."""
    top = [(x0 + (x1 - x0) * i / n,
            base - amp * math.sin(phase + waves * math.pi * i / n)) for i in range(n + 1)]
    return top + [(x1, bottom), (x0, bottom)]


def area(poly):
    a = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        a += x1 * y2 - x2 * y1
    return a / 2


def inside(pt, poly):
    x, y = pt
    res = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            res = not res
        j = i
    return res


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


# ------------------------------------------------- Greiner-Hormann clipping


class _Node:
    __slots__ = ("x", "y", "next", "prev", "inter", "entry", "neighbor", "alpha", "visited")

    def __init__(self, x, y, inter=False, alpha=0.0):
        self.x, self.y = x, y
        self.next = self.prev = self.neighbor = None
        self.inter, self.alpha = inter, alpha
        self.entry = False
        self.visited = False


def _ring(poly):
    nodes = [_Node(x, y) for x, y in poly]
    for i, n in enumerate(nodes):
        n.next = nodes[(i + 1) % len(nodes)]
        n.prev = nodes[i - 1]
    return nodes


def _insert(after, node, end):
    """Places an intersection node between vertex `after` and vertex `end`, sorted by alpha."""
    cur = after
    while cur.next is not end and cur.next.alpha < node.alpha:
        cur = cur.next
    node.next = cur.next
    node.prev = cur
    cur.next.prev = node
    cur.next = node


def intersect(subject, clip):
    """Intersection of two simple polygons; returns a list of polygons.

    Vertices must not lie exactly on the other polygon's edges; the scene is
    jittered by a tiny amount to keep that true.
    """
    sb, cb = bbox(subject), bbox(clip)
    if sb[2] < cb[0] or cb[2] < sb[0] or sb[3] < cb[1] or cb[3] < sb[1]:
        return []
    snodes, cnodes = _ring(subject), _ring(clip)
    cedges = []
    for j, c0 in enumerate(cnodes):
        c1 = cnodes[(j + 1) % len(cnodes)]
        cedges.append((c0, c1, min(c0.x, c1.x), max(c0.x, c1.x), min(c0.y, c1.y), max(c0.y, c1.y)))
    found = False
    for i, s0 in enumerate(snodes):
        s1 = snodes[(i + 1) % len(snodes)]
        sx0, sx1 = min(s0.x, s1.x), max(s0.x, s1.x)
        sy0, sy1 = min(s0.y, s1.y), max(s0.y, s1.y)
        for c0, c1, cx0, cx1, cy0, cy1 in cedges:
            if cx1 < sx0 or sx1 < cx0 or cy1 < sy0 or sy1 < cy0:
                continue
            dx1, dy1 = s1.x - s0.x, s1.y - s0.y
            dx2, dy2 = c1.x - c0.x, c1.y - c0.y
            den = dx1 * dy2 - dy1 * dx2
            if den == 0:
                continue
            a = ((c0.x - s0.x) * dy2 - (c0.y - s0.y) * dx2) / den
            b = ((c0.x - s0.x) * dy1 - (c0.y - s0.y) * dx1) / den
            if 0 < a < 1 and 0 < b < 1:
                x, y = s0.x + a * dx1, s0.y + a * dy1
                ns = _Node(x, y, True, a)
                nc = _Node(x, y, True, b)
                ns.neighbor, nc.neighbor = nc, ns
                _insert(s0, ns, s1)
                _insert(c0, nc, c1)
                found = True
    if not found:
        if inside(subject[0], clip):
            return [list(subject)]
        if inside(clip[0], subject):
            return [list(clip)]
        return []
    # entry / exit flags
    for first, other in ((snodes[0], clip), (cnodes[0], subject)):
        status = not inside((first.x, first.y), other)
        cur = first
        while True:
            if cur.inter:
                cur.entry = status
                status = not status
            cur = cur.next
            if cur is first:
                break
    out = []
    cur = snodes[0]
    starts = []
    while True:
        if cur.inter:
            starts.append(cur)
        cur = cur.next
        if cur is snodes[0]:
            break
    for start in starts:
        if start.visited:
            continue
        poly = []
        cur = start
        while True:
            cur.visited = cur.neighbor.visited = True
            poly.append((cur.x, cur.y))
            if cur.entry:
                cur = cur.next
                while not cur.inter:
                    poly.append((cur.x, cur.y))
                    cur = cur.next
            else:
                cur = cur.prev
                while not cur.inter:
                    poly.append((cur.x, cur.y))
                    cur = cur.prev
            cur = cur.neighbor
            if cur.visited:
                break
        if len(poly) >= 3 and abs(area(poly)) > 1e-3:
            out.append(poly)
    return out


# -------------------------------------------------------------- the scene


def build_scene():
    """The farm picture, back to front, as (fill colour, polygon) pairs."""
    s = []

    def add(col, poly):
        s.append((col, poly))

    add("#8fd8ff", rect(-20, -20, PIC_W + 40, 240))
    add("#bfe9ff", rect(-20, 150, PIC_W + 40, 60))
    # sun with rays
    for k in range(10):
        a = 2 * math.pi * k / 10 + 0.15
        tip = (66 + 58 * math.cos(a), 58 + 58 * math.sin(a))
        l = (66 + 34 * math.cos(a - 0.22), 58 + 34 * math.sin(a - 0.22))
        r = (66 + 34 * math.cos(a + 0.22), 58 + 34 * math.sin(a + 0.22))
        add("#ffb300", [l, tip, r])
    add("#ffd23f", circle(66, 58, 36))
    add("#fff3a0", circle(56, 48, 12))
    # clouds
    for cx, cy, r in ((230, 58, 20), (252, 46, 24), (278, 56, 20), (255, 64, 18),
                      (392, 92, 16), (410, 82, 19), (430, 92, 15), (412, 98, 14)):
        add("#ffffff", circle(cx, cy, r))
    # birds
    for bx, by in ((160, 70), (185, 58)):
        add("#36506b", [(bx - 9, by - 3), (bx, by + 2), (bx + 9, by - 3), (bx, by + 5)])
    # hills
    add("#a6e07a", wave(-20, PIC_W + 20, 196, 20, 3, 0.4, PIC_H + 20))
    add("#7dcc52", wave(-20, PIC_W + 20, 232, 12, 2, 2.2, PIC_H + 20))
    add("#5fb83e", rect(-20, 262, PIC_W + 40, 120))
    # winding path to the barn door
    left = [(186, 380)] + cubic((186, 380), (230, 320), (380, 300), (352, 252), 20)
    right = [(364, 252)] + cubic((364, 252), (420, 300), (300, 320), (290, 380), 20)
    add("#f3d9a4", left + right)
    # tree
    add("#8b5a2b", [(92, 262), (96, 160), (112, 160), (118, 262), (128, 272), (82, 272)])
    for cx, cy, r, col in ((84, 150, 30, "#2e9e3e"), (128, 146, 30, "#2e9e3e"), (106, 118, 36, "#3cb44b"),
                           (78, 118, 22, "#3cb44b"), (134, 112, 22, "#3cb44b"), (106, 160, 26, "#3cb44b")):
        add(col, circle(cx, cy, r))
    for cx, cy in ((88, 110), (120, 98), (132, 140), (96, 148), (108, 128)):
        add("#e8312a", circle(cx, cy, 6, 20))
        add("#ff8a80", circle(cx - 2, cy - 2, 2, 10))
    # barn
    add("#d9342b", [(296, 164), (358, 124), (420, 164), (420, 254), (296, 254)])
    add("#8b1e1e", [(288, 168), (358, 116), (428, 168), (420, 172), (358, 128), (296, 172)])
    add("#ffffff", rect(338, 190, 40, 64))
    add("#a3221b", rect(342, 194, 32, 60))
    add("#ffffff", [(342, 194), (347, 194), (374, 250), (374, 254), (369, 254), (342, 198)])
    add("#ffffff", [(374, 194), (369, 194), (342, 250), (342, 254), (347, 254), (374, 198)])
    add("#ffffff", rect(348, 142, 20, 20))
    add("#ffe08a", rect(351, 145, 14, 14))
    add("#ffffff", rect(304, 196, 24, 22))
    add("#ffe08a", rect(307, 199, 18, 16))
    add("#ffffff", rect(390, 196, 24, 22))
    add("#ffe08a", rect(393, 199, 18, 16))
    # fence
    for x in range(150, 290, 22):
        add("#f1d6a8", [(x, 238), (x + 5, 231), (x + 10, 238), (x + 10, 276), (x, 276)])
    add("#d9b77e", rect(146, 244, 146, 7))
    add("#d9b77e", rect(146, 262, 146, 7))
    add("#f1d6a8", [(430, 238), (435, 231), (440, 238), (440, 276), (430, 276)])
    add("#f1d6a8", [(452, 238), (457, 231), (462, 238), (462, 276), (452, 276)])
    add("#d9b77e", rect(424, 250, 60, 7))
    # flowers
    for i, (fx, fy) in enumerate(((30, 300), (60, 336), (214, 344), (250, 300), (430, 330), (462, 296),
                                  (150, 328), (20, 340), (444, 352))):
        col = ("#ff6fb5", "#ffd23f", "#b06cff")[i % 3]
        for k in range(5):
            a = 2 * math.pi * k / 5
            add(col, circle(fx + 5 * math.cos(a), fy + 5 * math.sin(a), 4, 14))
        add("#ffffff" if col != "#ffd23f" else "#ff8c1a", circle(fx, fy, 3, 12))
    # grass tufts
    for gx, gy in ((12, 280), (170, 300), (236, 330), (400, 286), (468, 320), (300, 350)):
        add("#4a9e2f", [(gx - 7, gy), (gx - 5, gy - 9), (gx - 2, gy - 2), (gx, gy - 12),
                        (gx + 2, gy - 2), (gx + 6, gy - 9), (gx + 7, gy)])
    add_cat(add, 118, 292)
    add_dog(add, 352, 300)
    return s


def add_cat(add, x, y):
    """A sitting white cat, centre of the body at (x, y)."""
    add("#4a9e2f", ellipse(x + 4, y + 38, 44, 8))  # shadow
    tail = [(x + 26, y + 30)] + cubic((x + 26, y + 30), (x + 62, y + 30), (x + 64, y - 6), (x + 52, y - 14), 12) \
        + [(x + 46, y - 10)] + cubic((x + 46, y - 10), (x + 54, y), (x + 50, y + 20), (x + 24, y + 22), 12)
    add("#c9c9d6", tail)
    add("#c9c9d6", ellipse(x, y + 10, 32, 34))
    add("#ffffff", ellipse(x, y + 10, 29, 31))
    add("#c9c9d6", circle(x, y - 28, 30))
    add("#c9c9d6", [(x - 28, y - 38), (x - 26, y - 72), (x - 4, y - 54)])
    add("#c9c9d6", [(x + 28, y - 38), (x + 26, y - 72), (x + 4, y - 54)])
    add("#ffffff", [(x - 24, y - 42), (x - 23, y - 66), (x - 7, y - 52)])
    add("#ffffff", [(x + 24, y - 42), (x + 23, y - 66), (x + 7, y - 52)])
    add("#ffb3c7", [(x - 21, y - 46), (x - 20, y - 60), (x - 11, y - 52)])
    add("#ffb3c7", [(x + 21, y - 46), (x + 20, y - 60), (x + 11, y - 52)])
    add("#ffffff", circle(x, y - 28, 27))
    add("#2f7d32", ellipse(x - 10, y - 32, 5, 7, 0, 24))
    add("#2f7d32", ellipse(x + 10, y - 32, 5, 7, 0, 24))
    add("#1d1d1d", ellipse(x - 10, y - 31, 2.5, 5, 0, 16))
    add("#1d1d1d", ellipse(x + 10, y - 31, 2.5, 5, 0, 16))
    add("#ffffff", circle(x - 8.5, y - 35, 1.6, 10))
    add("#ffffff", circle(x + 11.5, y - 35, 1.6, 10))
    add("#ff7aa2", [(x - 4, y - 22), (x + 4, y - 22), (x, y - 17)])
    add("#7a6a6a", [(x - 0.8, y - 18), (x + 0.8, y - 18), (x + 0.8, y - 14), (x - 0.8, y - 14)])
    add("#7a6a6a", [(x, y - 15), (x - 6, y - 11), (x - 7, y - 12.5), (x, y - 17)])
    add("#7a6a6a", [(x, y - 15), (x + 6, y - 11), (x + 7, y - 12.5), (x, y - 17)])
    for sgn in (-1, 1):  # whiskers as thin polygons
        for dy in (-2, 3):
            add("#9a9aa8", [(x + sgn * 9, y - 19 + dy * 0.4), (x + sgn * 30, y - 22 + dy),
                            (x + sgn * 30, y - 21 + dy), (x + sgn * 9, y - 18 + dy * 0.4)])
    add("#ffb3c7", ellipse(x - 18, y - 20, 5, 3, 0, 16))
    add("#ffb3c7", ellipse(x + 18, y - 20, 5, 3, 0, 16))
    add("#c9c9d6", ellipse(x - 12, y + 38, 11, 7))
    add("#c9c9d6", ellipse(x + 12, y + 38, 11, 7))
    add("#ffffff", ellipse(x - 12, y + 37, 9, 5.5))
    add("#ffffff", ellipse(x + 12, y + 37, 9, 5.5))
    add("#ff5a5a", [(x - 18, y - 4), (x + 18, y - 4), (x + 16, y + 2), (x - 16, y + 2)])  # collar
    add("#ffd23f", circle(x, y + 5, 4, 16))


def add_dog(add, x, y):
    """A standing brown dog facing left, centre of the body at (x, y)."""
    add("#4a9e2f", ellipse(x + 4, y + 44, 52, 8))
    tail = [(x + 40, y - 6)] + cubic((x + 40, y - 6), (x + 56, y - 14), (x + 62, y - 34), (x + 58, y - 44), 10) \
        + [(x + 64, y - 44)] + cubic((x + 64, y - 44), (x + 70, y - 30), (x + 62, y - 6), (x + 42, y + 4), 10)
    add("#8a5226", tail)
    for lx in (-26, -10, 16, 32):
        add("#8a5226", rect(x + lx - 6, y + 8, 12, 34))
        add("#6b3e1b", ellipse(x + lx - 1, y + 42, 9, 5))
    add("#a0642d", ellipse(x + 4, y, 46, 24))
    add("#6b3e1b", ellipse(x + 16, y - 6, 14, 11, -10))
    add("#d9a066", ellipse(x - 6, y + 10, 26, 11))
    # head
    add("#a0642d", circle(x - 38, y - 34, 26))
    add("#d9a066", ellipse(x - 56, y - 24, 18, 13))
    add("#1d1d1d", ellipse(x - 70, y - 30, 6, 5))
    add("#ffffff", circle(x - 72, y - 32, 1.6, 10))
    add("#1d1d1d", ellipse(x - 44, y - 42, 4.5, 5.5, 0, 20))
    add("#ffffff", circle(x - 45.5, y - 44, 1.6, 10))
    add("#6b3e1b", ellipse(x - 18, y - 34, 10, 22, -20))  # floppy ear
    add("#e85a7a", [(x - 60, y - 16), (x - 48, y - 16), (x - 50, y - 8), (x - 56, y - 6), (x - 60, y - 10)])
    add("#3b78ff", [(x - 24, y - 22), (x - 14, y - 14), (x - 18, y - 10), (x - 28, y - 18)])  # collar
    add("#ffd23f", circle(x - 22, y - 12, 4, 16))


def jitter(scene, seed=7, mag=2e-3):
    """Moves every vertex by a tiny random amount so that no scene vertex lies
    exactly on a piece edge (the clipper's one degenerate case)."""
    rnd = random.Random(seed)
    return [(c, [(x + rnd.uniform(-mag, mag), y + rnd.uniform(-mag, mag)) for x, y in p]) for c, p in scene]


# -------------------------------------------------------------- the pieces


def edge_profile(rnd):
    """Knob along a unit edge: (t, h) points, h toward the knob side; t from 0 to 1."""
    c = 0.5 + rnd.uniform(-0.05, 0.05)
    d = rnd.uniform(0.92, 1.04)
    ctl = [
        ((0, 0), (0.25, 0), (c - 0.06, 0.0), (c - 0.09, 0.06)),
        ((c - 0.09, 0.06), (c - 0.13, 0.12), (c - 0.19, 0.24), (c, 0.24)),
        ((c, 0.24), (c + 0.19, 0.24), (c + 0.13, 0.12), (c + 0.09, 0.06)),
        ((c + 0.09, 0.06), (c + 0.06, 0.0), (0.75, 0), (1, 0)),
    ]
    pts = [(0.0, 0.0)]
    beziers = []
    for seg in ctl:
        seg = [(t, h * d) for t, h in seg]
        beziers.append(seg)
        pts += cubic(*seg, n=18)
    return pts, beziers


def build_edges(seed=2024):
    """Global point lists for every interior edge, shared by the two pieces beside it."""
    rnd = random.Random(seed)
    edges = {}
    # vertical edges between column c-1 and c, in row r: run top to bottom at x = c * CELL
    for r in range(ROWS):
        for c in range(1, COLS):
            sign = 1 if rnd.random() < 0.5 else -1
            pts, bez = edge_profile(rnd)
            x0, y0 = c * CELL, r * CELL
            to = lambda t, h: (x0 - sign * h * CELL, y0 + t * CELL)  # noqa: E731
            edges[("v", r, c)] = ([to(t, h) for t, h in pts], [[to(t, h) for t, h in b] for b in bez])
    # horizontal edges between row r-1 and r, in column c: run left to right at y = r * CELL
    for r in range(1, ROWS):
        for c in range(COLS):
            sign = 1 if rnd.random() < 0.5 else -1
            pts, bez = edge_profile(rnd)
            x0, y0 = c * CELL, r * CELL
            to = lambda t, h: (x0 + t * CELL, y0 + sign * h * CELL)  # noqa: E731
            edges[("h", r, c)] = ([to(t, h) for t, h in pts], [[to(t, h) for t, h in b] for b in bez])
    return edges


def piece_outline(edges, r, c):
    """Clockwise outline of piece (r, c): a polygon and the matching smooth path segments."""
    x0, y0, x1, y1 = c * CELL, r * CELL, (c + 1) * CELL, (r + 1) * CELL
    sides = []
    # top: left to right
    sides.append(edges[("h", r, c)] if r > 0 else ([(x0, y0), (x1, y0)], None))
    # right: top to bottom
    sides.append(edges[("v", r, c + 1)] if c + 1 < COLS else ([(x1, y0), (x1, y1)], None))
    # bottom: right to left (shared edge reversed)
    if r + 1 < ROWS:
        pts, bez = edges[("h", r + 1, c)]
        sides.append((pts[::-1], [b[::-1] for b in bez[::-1]]))
    else:
        sides.append(([(x1, y1), (x0, y1)], None))
    # left: bottom to top
    if c > 0:
        pts, bez = edges[("v", r, c)]
        sides.append((pts[::-1], [b[::-1] for b in bez[::-1]]))
    else:
        sides.append(([(x0, y1), (x0, y0)], None))
    poly = []
    for pts, _ in sides:
        poly += pts[:-1]
    return poly, sides


def poly_path(poly, ox, oy):
    return "M" + " L".join(f"{num(x - ox)} {num(y - oy)}" for x, y in poly) + " Z"


def outline_path(sides, ox, oy):
    p = lambda q: f"{num(q[0] - ox)} {num(q[1] - oy)}"  # noqa: E731
    d = "M" + p(sides[0][0][0])
    for pts, bez in sides:
        if bez is None:
            d += " L" + p(pts[-1])
        else:
            for b in bez:
                d += " C" + p(b[1]) + " " + p(b[2]) + " " + p(b[3])
    return d + " Z"


def cut(scene, clip):
    """The scene's polygons intersected with `clip`, back to front, as (colour, polygon) pairs."""
    out = []
    for col, poly in scene:
        for part in intersect(poly, clip):
            out.append((col, part))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "puzzle", "art"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    scene = jitter(build_scene())
    frame = rect(0, 0, PIC_W, PIC_H)
    body = [f'<path d="{poly_path(p, 0, 0)}" fill="{c}"/>' for c, p in cut(scene, frame)]
    svgkit.write_svg(os.path.join(args.out, "picture.svg"), PIC_W, PIC_H, body)

    edges = build_edges()
    layout = []
    for r in range(ROWS):
        for c in range(COLS):
            idx = r * COLS + c
            poly, sides = piece_outline(edges, r, c)
            bx0, by0, bx1, by1 = bbox(poly)
            ox, oy = math.floor(bx0) - MARGIN, math.floor(by0) - MARGIN
            w, h = math.ceil(bx1) + MARGIN - ox, math.ceil(by1) + MARGIN - oy
            body = [f'<path d="{poly_path(p, ox, oy)}" fill="{col}"/>' for col, p in cut(scene, poly)]
            body.append(f'<path d="{outline_path(sides, ox, oy)}" fill="none" stroke="{OUTLINE}" '
                        f'stroke-width="{num(OUTLINE_W)}" stroke-linejoin="round"/>')
            name = f"piece{idx}"
            svgkit.write_svg(os.path.join(args.out, name + ".svg"), w, h, body)
            layout.append({"name": name, "x": ox, "y": oy, "width": w, "height": h})
    slots = [f'<rect x="0" y="0" width="{PIC_W}" height="{PIC_H}" fill="{SLOT_TONES[0]}"/>']
    for r in range(ROWS):
        for c in range(COLS):
            _, sides = piece_outline(edges, r, c)
            slots.append(f'<path d="{outline_path(sides, 0, 0)}" fill="{SLOT_TONES[(r + c) % 2]}" '
                         f'stroke="{SLOT_RIM}" stroke-width="{num(SLOT_RIM_W)}" stroke-linejoin="round"/>')
    svgkit.write_svg(os.path.join(args.out, "slots.svg"), PIC_W, PIC_H, slots)
    with open(os.path.join(args.out, "pieces.json"), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
