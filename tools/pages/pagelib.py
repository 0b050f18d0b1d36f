"""Tiny toolkit to author coloring pages: regions of closed shapes plus a line
layer that outlines only the visible part of every region boundary."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svgkit  # noqa: E402
from svgkit import num, nums  # noqa: E402,F401

W, H = 600, 400
LW = 3.5


def pt(p):
    return svgkit.pt(*p)


# ---------------------------------------------------------------- shapes
class Shape:
    """kind in rect/circle/ellipse/polygon/path; subs: list of closed subpaths,
    each a list of segments ('M',p) ('L',p) ('C',c1,c2,p) in absolute coords."""

    def __init__(self, kind, subs, attrs=None):
        self.kind, self.subs, self.attrs = kind, subs, attrs or {}

    # -- svg
    def element(self, extra):
        a = self.attrs
        if self.kind == "rect":
            s = '<rect x="%s" y="%s" width="%s" height="%s"' % tuple(num(a[k]) for k in ("x", "y", "w", "h"))
            if a.get("rx"):
                s += ' rx="%s"' % num(a["rx"])
        elif self.kind == "circle":
            s = '<circle cx="%s" cy="%s" r="%s"' % (num(a["cx"]), num(a["cy"]), num(a["r"]))
        elif self.kind == "ellipse":
            s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"' % (num(a["cx"]), num(a["cy"]), num(a["rx"]), num(a["ry"]))
        elif self.kind == "polygon":
            s = '<polygon points="%s"' % " ".join(num(p[0]) + "," + num(p[1]) for p in a["pts"])
        else:
            s = '<path d="%s"' % self.d()
        return s + " " + extra + "/>"

    def d(self):
        out = []
        for sub in self.subs:
            for seg in sub:
                if seg[0] == "M":
                    out.append("M" + pt(seg[1]))
                elif seg[0] == "L":
                    out.append("L" + pt(seg[1]))
                else:
                    out.append("C" + pt(seg[1]) + " " + pt(seg[2]) + " " + pt(seg[3]))
            out.append("Z")
        return " ".join(out)

    # -- geometry
    def transformed(self, m):
        a, b, c, d_, e, f = m

        def T(p):
            return (a * p[0] + c * p[1] + e, b * p[0] + d_ * p[1] + f)

        subs = [[(s[0],) + tuple(T(p) for p in s[1:]) for s in sub] for sub in self.subs]
        return Shape("path", subs)

    def rot(self, deg, cx, cy):
        r = math.radians(deg)
        co, si = math.cos(r), math.sin(r)
        return self.transformed((co, si, -si, co, cx - co * cx + si * cy, cy - si * cx - co * cy))

    def move(self, dx, dy):
        return self.transformed((1, 0, 0, 1, dx, dy))

    def mirror_x(self, cx=300):
        return self.transformed((-1, 0, 0, 1, 2 * cx, 0))

    def flat(self, step=1.0, close=True):
        """polylines, one per subpath (closed back to the start unless close=False)"""
        polys = []
        for sub in self.subs:
            pts = []
            cur = None
            for seg in sub:
                if seg[0] == "M":
                    cur = seg[1]
                    pts.append(cur)
                elif seg[0] == "L":
                    p = seg[1]
                    n = max(1, int(math.hypot(p[0] - cur[0], p[1] - cur[1]) / step))
                    for i in range(1, n + 1):
                        t = i / n
                        pts.append((cur[0] + (p[0] - cur[0]) * t, cur[1] + (p[1] - cur[1]) * t))
                    cur = p
                else:
                    c1, c2, p = seg[1], seg[2], seg[3]
                    ln = (math.hypot(c1[0] - cur[0], c1[1] - cur[1]) + math.hypot(c2[0] - c1[0], c2[1] - c1[1])
                          + math.hypot(p[0] - c2[0], p[1] - c2[1]))
                    n = max(2, int(ln / step))
                    for i in range(1, n + 1):
                        t = i / n
                        u = 1 - t
                        pts.append((u * u * u * cur[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p[0],
                                    u * u * u * cur[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p[1]))
                    cur = p
            # close
            if close and pts and (abs(pts[-1][0] - pts[0][0]) > 1e-6 or abs(pts[-1][1] - pts[0][1]) > 1e-6):
                p, q = pts[-1], pts[0]
                n = max(1, int(math.hypot(q[0] - p[0], q[1] - p[1]) / step))
                for i in range(1, n + 1):
                    t = i / n
                    pts.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
            polys.append(pts)
        return polys


class Occ:
    """point-in-shape tester (nonzero winding) for a shape"""

    def __init__(self, shape):
        self.polys = shape.flat(2.0)
        xs = [p[0] for pl in self.polys for p in pl]
        ys = [p[1] for pl in self.polys for p in pl]
        self.bb = (min(xs), min(ys), max(xs), max(ys))

    def inside(self, x, y):
        b = self.bb
        if x < b[0] or x > b[2] or y < b[1] or y > b[3]:
            return False
        wn = 0
        for pl in self.polys:
            n = len(pl)
            for i in range(n):
                x1, y1 = pl[i]
                x2, y2 = pl[(i + 1) % n]
                if y1 <= y:
                    if y2 > y and (x2 - x1) * (y - y1) - (x - x1) * (y2 - y1) > 0:
                        wn += 1
                elif y2 <= y and (x2 - x1) * (y - y1) - (x - x1) * (y2 - y1) < 0:
                    wn -= 1
        return wn != 0


def rect(x, y, w, h, rx=0):
    if rx:
        k = 0.5523 * rx
        subs = [[("M", (x + rx, y)), ("L", (x + w - rx, y)), ("C", (x + w - rx + k, y), (x + w, y + rx - k), (x + w, y + rx)),
                 ("L", (x + w, y + h - rx)), ("C", (x + w, y + h - rx + k), (x + w - rx + k, y + h), (x + w - rx, y + h)),
                 ("L", (x + rx, y + h)), ("C", (x + rx - k, y + h), (x, y + h - rx + k), (x, y + h - rx)),
                 ("L", (x, y + rx)), ("C", (x, y + rx - k), (x + rx - k, y), (x + rx, y))]]
    else:
        subs = [[("M", (x, y)), ("L", (x + w, y)), ("L", (x + w, y + h)), ("L", (x, y + h)), ("L", (x, y))]]
    return Shape("rect", subs, dict(x=x, y=y, w=w, h=h, rx=rx))


def _ell_subs(cx, cy, rx, ry):
    k = 0.5523
    return [[("M", (cx + rx, cy)),
             ("C", (cx + rx, cy + k * ry), (cx + k * rx, cy + ry), (cx, cy + ry)),
             ("C", (cx - k * rx, cy + ry), (cx - rx, cy + k * ry), (cx - rx, cy)),
             ("C", (cx - rx, cy - k * ry), (cx - k * rx, cy - ry), (cx, cy - ry)),
             ("C", (cx + k * rx, cy - ry), (cx + rx, cy - k * ry), (cx + rx, cy))]]


def circle(cx, cy, r):
    return Shape("circle", _ell_subs(cx, cy, r, r), dict(cx=cx, cy=cy, r=r))


def ellipse(cx, cy, rx, ry, rot=0):
    s = Shape("ellipse", _ell_subs(cx, cy, rx, ry), dict(cx=cx, cy=cy, rx=rx, ry=ry))
    return s.rot(rot, cx, cy) if rot else s


def polygon(*pts):
    if len(pts) == 1:
        pts = pts[0]
    pts = [tuple(p) for p in pts]
    segs = [("M", pts[0])] + [("L", p) for p in pts[1:]] + [("L", pts[0])]
    return Shape("polygon", [segs], dict(pts=pts))


def path(d):
    """absolute/relative M L H V C S Q Z -> Shape (Q converted to C)"""
    toks = re.findall(r"[MLHVCSQZmlhvcsqz]|-?\d*\.?\d+(?:e-?\d+)?", d)
    i = 0
    subs, cur, start, cmd = [], (0, 0), (0, 0), None
    sub = None
    lastc = None

    def num():
        nonlocal i
        v = float(toks[i])
        i += 1
        return v

    while i < len(toks):
        t = toks[i]
        if re.match(r"[A-Za-z]", t):
            cmd = t
            i += 1
            if cmd in "Zz":
                if sub:
                    sub.append(("L", start))
                    subs.append(sub)
                    sub = None
                cur = start
                continue
        rel = cmd.islower()
        C = cmd.upper()
        ox, oy = (cur if rel else (0, 0))
        if C == "M":
            p = (num() + ox, num() + oy)
            if sub:
                sub.append(("L", start))
                subs.append(sub)
            sub = [("M", p)]
            cur = start = p
            cmd = "l" if rel else "L"
            lastc = None
        elif C == "L":
            p = (num() + ox, num() + oy)
            sub.append(("L", p)); cur = p; lastc = None
        elif C == "H":
            p = (num() + (cur[0] if rel else 0), cur[1])
            sub.append(("L", p)); cur = p; lastc = None
        elif C == "V":
            p = (cur[0], num() + (cur[1] if rel else 0))
            sub.append(("L", p)); cur = p; lastc = None
        elif C == "C":
            c1 = (num() + ox, num() + oy); c2 = (num() + ox, num() + oy); p = (num() + ox, num() + oy)
            sub.append(("C", c1, c2, p)); cur = p; lastc = c2
        elif C == "S":
            c1 = (2 * cur[0] - lastc[0], 2 * cur[1] - lastc[1]) if lastc else cur
            c2 = (num() + ox, num() + oy); p = (num() + ox, num() + oy)
            sub.append(("C", c1, c2, p)); cur = p; lastc = c2
        elif C == "Q":
            q = (num() + ox, num() + oy); p = (num() + ox, num() + oy)
            c1 = (cur[0] + 2 / 3 * (q[0] - cur[0]), cur[1] + 2 / 3 * (q[1] - cur[1]))
            c2 = (p[0] + 2 / 3 * (q[0] - p[0]), p[1] + 2 / 3 * (q[1] - p[1]))
            sub.append(("C", c1, c2, p)); cur = p; lastc = None
        else:
            raise ValueError(C)
    if sub:
        sub.append(("L", start))
        subs.append(sub)
    return Shape("path", subs)


def _catmull(pts, closed, tension=1.0):
    n = len(pts)
    segs = [("M", pts[0])]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else p2
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        segs.append(("C", c1, c2, p2))
    return segs


def blob(*pts, tension=1.0):
    """smooth closed curve through points"""
    if len(pts) == 1:
        pts = pts[0]
    return Shape("path", [_catmull(list(pts), True, tension)])


def ribbon(pts, w0, w1=None, cap=True):
    """closed band of width w0..w1 along a smooth centre line"""
    if w1 is None:
        w1 = w0
    # resample centre line smoothly
    cl = Shape("path", [_catmull(list(pts), False)]).flat(3.0, close=False)[0]
    n = len(cl)
    L, R = [], []
    for i, p in enumerate(cl):
        a = cl[max(0, i - 1)]
        b = cl[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2
        L.append((p[0] + nx * w, p[1] + ny * w))
        R.append((p[0] - nx * w, p[1] - ny * w))
    sel = lambda lst: lst[::3] + ([lst[-1]] if (len(lst) - 1) % 3 else [])
    return Shape("path", [_catmull_open_join(sel(L), sel(R)[::-1], cap)])


def _catmull_open_join(left, right_rev, cap):
    # left side smooth, end cap round-ish, right side smooth, start cap
    segs = _catmull(left, False)
    e0, e1 = left[-1], right_rev[0]
    if cap:
        mx, my = (e0[0] + e1[0]) / 2, (e0[1] + e1[1]) / 2
        # bulge outward along the line direction
        d = (left[-1][0] - left[-2][0], left[-1][1] - left[-2][1])
        ln = math.hypot(*d) or 1
        r = math.hypot(e1[0] - e0[0], e1[1] - e0[1]) / 2
        bx, by = mx + d[0] / ln * r * 1.3, my + d[1] / ln * r * 1.3
        segs.append(("C", (e0[0] + d[0] / ln * r * 1.3, e0[1] + d[1] / ln * r * 1.3),
                     (e1[0] + d[0] / ln * r * 1.3, e1[1] + d[1] / ln * r * 1.3), e1))
    else:
        segs.append(("L", e1))
    rs = _catmull(right_rev, False)[1:]
    segs += rs
    s0, s1 = right_rev[-1], left[0]
    if cap:
        d = (left[0][0] - left[1][0], left[0][1] - left[1][1])
        ln = math.hypot(*d) or 1
        r = math.hypot(s1[0] - s0[0], s1[1] - s0[1]) / 2
        segs.append(("C", (s0[0] + d[0] / ln * r * 1.3, s0[1] + d[1] / ln * r * 1.3),
                     (s1[0] + d[0] / ln * r * 1.3, s1[1] + d[1] / ln * r * 1.3), s1))
    else:
        segs.append(("L", s1))
    return segs


def arc_segs(cx, cy, r, a0, a1, first=True):
    """cubic segments along a circle from angle a0 to a1 (degrees, y down)"""
    segs = []
    n = max(1, int(math.ceil(abs(a1 - a0) / 45)))
    da = math.radians(a1 - a0) / n
    k = 4 / 3 * math.tan(da / 4)
    a = math.radians(a0)
    p = (cx + r * math.cos(a), cy + r * math.sin(a))
    if first:
        segs.append(("M", p))
    else:
        segs.append(("L", p))
    for i in range(n):
        b = a + da
        q = (cx + r * math.cos(b), cy + r * math.sin(b))
        c1 = (p[0] - k * r * math.sin(a), p[1] + k * r * math.cos(a))
        c2 = (q[0] + k * r * math.sin(b), q[1] - k * r * math.cos(b))
        segs.append(("C", c1, c2, q))
        a, p = b, q
    return segs


def band(cx, cy, r0, r1, a0, a1):
    """annular sector between radii r0<r1 from angle a0 to a1"""
    segs = arc_segs(cx, cy, r1, a0, a1)
    segs += arc_segs(cx, cy, r0, a1, a0, first=False)
    segs.append(("L", segs[0][1]))
    return Shape("path", [segs])


def sector(cx, cy, r, a0, a1):
    segs = [("M", (cx, cy))] + arc_segs(cx, cy, r, a0, a1, first=False) + [("L", (cx, cy))]
    return Shape("path", [segs])


def star(cx, cy, r0, r1, n, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180 * i / n)
        r = r1 if i % 2 == 0 else r0
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def union_subs(*shapes):
    return Shape("path", [s for sh in shapes for s in sh.subs])


# ---------------------------------------------------------------- scenery shared by the sets
YELLOW, ORANGE, CLOUD_WHITE, SKY_BLUE = "#e3dd00", "#ea9a00", "#fcfcfc", "#6edbf3"


def petals(cx, cy, r, n=5, pr=None, rot=-90):
    """n round petals of radius pr on a circle of radius r, as one shape"""
    pr = pr or r * 0.62
    sh = []
    for i in range(n):
        a = math.radians(rot + 360 * i / n)
        sh.append(circle(cx + r * math.cos(a), cy + r * math.sin(a), pr))
    return union_subs(*sh)


def cloud(cx, cy, s=1.0):
    """a puffy cloud: one flat base and three puffs, one outline"""
    return union_subs(ellipse(cx, cy + 8 * s, 62 * s, 22 * s), circle(cx - 28 * s, cy, 22 * s),
                      circle(cx + 2 * s, cy - 12 * s, 28 * s), circle(cx + 32 * s, cy + 2 * s, 20 * s))


def clouds(P, where, col=CLOUD_WHITE):
    """one region per cloud, so that one tap fills the cloud it lands on"""
    for (x, y, s) in where:
        P.region(col, cloud(x, y, s))


def each(P, col, shapes):
    """one region per shape: scattered things (stars, spots) that a tap fills one at a time"""
    for s in shapes:
        P.region(col, s)


def sun_rays(P, cx, cy, r0, r1, n=10, w=3.5):
    for i in range(n):
        a = 2 * math.pi * i / n
        P.line("M%s %s L%s %s" % nums(cx + r0 * math.cos(a), cy + r0 * math.sin(a),
                                          cx + r1 * math.cos(a), cy + r1 * math.sin(a)), w)


def sun(P, cx, cy, r=30, col=YELLOW):
    """a round sun with ten rays drawn as lines on the sky"""
    P.region(col, circle(cx, cy, r))
    sun_rays(P, cx, cy, r + 10, r + 24)


def sky(P, sun_at, where, col=SKY_BLUE):
    """the whole page as sky, a sun (none when sun_at is None) and its clouds"""
    P.region(col, rect(0, 0, 600, 400))
    if sun_at:
        sun(P, sun_at[0], sun_at[1])
    clouds(P, where)


def flower(P, x, y, col, r=18, petal=0.68, heart=0.5):
    """five petals round a yellow heart (an orange one on yellow petals)"""
    P.region(col, petals(x, y, r, 5, r * petal))
    P.region(ORANGE if col == YELLOW else YELLOW, circle(x, y, r * heart))


def turn(deg, cx, cy):
    """affine matrix for Page.xf: turn by deg (clockwise on the page) about (cx, cy)"""
    r = math.radians(deg)
    co, si = math.cos(r), math.sin(r)
    return (co, si, -si, co, cx - co * cx + si * cy, cy - si * cx - co * cy)


def wavy(y, amp, wl, bottom=400, x0=0, x1=600):
    """water from x0 to x1 whose top waves about y, down to bottom"""
    d = "M%d %d" % (x0, y)
    x = x0
    up = True
    while x < x1:
        d += " Q%s %s %s %s" % nums(x + wl / 4, y - amp if up else y + amp, x + wl / 2, y)
        x += wl / 2
        up = not up
    return path(d + " L%d %d L%d %d Z" % (x, bottom, x0, bottom))


def ell_band(cx, cy, rx, ry, x1, x2, bulge=6):
    """vertical stripe of an ellipse between x1 and x2, with gently curved sides"""
    def yt(x, sgn):
        return cy + sgn * ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))
    n = 12
    top = [(x1 + (x2 - x1) * i / n, yt(x1 + (x2 - x1) * i / n, -1)) for i in range(n + 1)]
    def side(x, down):
        y0, y1 = yt(x, -1), yt(x, 1)
        pts = []
        for i in range(1, n):
            t = i / n
            y = y0 + (y1 - y0) * t
            pts.append((x + bulge * math.sin(math.pi * t), y))
        return pts if down else pts[::-1]
    bot = [(x2 - (x2 - x1) * i / n, yt(x2 - (x2 - x1) * i / n, 1)) for i in range(n + 1)]
    return polygon(top + side(x2, True) + bot + side(x1, False))


def fish(P, cx, cy, col, fin, left=False, s=1.0):
    """a little fish looking right (left when left): its tail, body and eye"""
    body = ellipse(cx, cy, 30 * s, 18 * s)
    tail = polygon((cx - 24 * s, cy), (cx - 48 * s, cy - 18 * s), (cx - 48 * s, cy + 18 * s))
    ex = cx + 15 * s
    if left:
        tail = tail.mirror_x(cx)
        ex = cx - 15 * s
    P.region(fin, tail)
    P.region(col, body)
    P.dot(circle(ex, cy - 4 * s, 3.5 * s))


def pickets(y0, y1, x0=0, x1=600, step=46, w=18, point=8):
    """pointed fence posts from x0 to x1, their tops at y0 and feet at y1"""
    sh = []
    x = x0
    while x + w <= x1:
        sh.append(polygon((x, y1), (x, y0 + point), (x + w / 2, y0), (x + w, y0 + point), (x + w, y1)))
        x += step
    return sh


def fence(P, col, y0, y1, x0, x1, step, w, rails, point=8):
    """posts and their rails (y, height) as one region: a fence is one thing to fill"""
    P.region(col, union_subs(*pickets(y0, y1, x0, x1, step, w, point), *[rect(x0 - 10, y, x1 - x0 + 10, h) for (y, h) in rails]))


def horse(P, coat, mane, muzzle="#eec070", hoof="#404040", xf=None):
    """a horse standing and looking right, hooves at y 350 and nose at x 518 on the
    unscaled page; xf (an affine matrix) scales and moves it"""
    P.xf = xf
    P.region(mane, ribbon([(184, 194), (158, 212), (146, 252), (154, 304)], 28, 14))   # tail
    legs = (([(236, 236), (228, 282), (240, 304), (238, 338)], 30), ([(396, 236), (402, 290), (400, 338)], 30),
            ([(206, 232), (194, 280), (208, 302), (206, 338)], 32), ([(370, 240), (366, 290), (370, 338)], 30))
    for (pts, w) in legs:
        P.region(coat, ribbon(pts, w, 20, cap=False))
        x = pts[-1][0]
        P.region(hoof, rect(x - 13, 334, 26, 16, 4))
    body = blob((186, 184), (250, 166), (330, 168), (388, 176), (418, 214), (404, 256),
                (344, 272), (262, 272), (198, 262), (168, 224))
    neck = path("M346 196 C356 144 378 104 408 76 L454 98 C444 140 432 184 414 228 Z")
    P.region(coat, body, neck)
    P.region(mane, ribbon([(410, 68), (392, 96), (374, 128), (358, 160), (346, 186)], 26, 16))
    P.region(coat, polygon((412, 72), (420, 34), (438, 66)))                   # ear
    P.region(coat, blob((402, 74), (432, 60), (462, 82), (500, 122), (518, 150), (502, 172),
                        (472, 168), (444, 132), (416, 110)))                   # head
    P.region(muzzle, ellipse(498, 152, 24, 18, 45))
    P.dot(ellipse(506, 148, 4, 6, 45))
    P.line("M484 170 C492 174 500 174 508 170", 3)
    P.region(mane, blob((404, 70), (428, 64), (440, 80), (420, 90), (406, 86)))   # forelock
    P.region(CLOUD_WHITE, circle(446, 98, 9))                                  # eye
    P.dot(circle(448, 99, 4.5))
    P.xf = None


# ---------------------------------------------------------------- lines


def rdp(pts, eps):
    if len(pts) < 3:
        return pts
    a, b = pts[0], pts[-1]
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy)
    best, bi = -1, 0
    for i in range(1, len(pts) - 1):
        p = pts[i]
        if ln < 1e-9:
            d = math.hypot(p[0] - a[0], p[1] - a[1])
        else:
            d = abs(dx * (a[1] - p[1]) - dy * (a[0] - p[0])) / ln
        if d > best:
            best, bi = d, i
    if best <= eps:
        return [a, b]
    return rdp(pts[: bi + 1], eps)[:-1] + rdp(pts[bi:], eps)


def _length(pts):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:]))


def polyline_d(pts):
    pts = rdp(pts, 0.25)
    return "M" + pt(pts[0]) + " " + " ".join("L" + pt(p) for p in pts[1:])


class Page:
    def __init__(self, name):
        self.name = name
        self.regions = []  # (color, [shapes], outline?)
        self.details = []  # (z, kind, shape/d, width, filled)

    xf = None  # affine matrix applied to everything added while set

    def _x(self, s):
        return s.transformed(self.xf) if self.xf else s

    def _xd(self, d):
        if not self.xf:
            return d
        sh = path(d).transformed(self.xf)
        sh.subs = [sub[:-1] for sub in sh.subs]  # open strokes: drop the closing segment
        return sh.d().replace(" Z", "").replace("Z", "")

    def region(self, color, *shapes, outline=True):
        # one shape per subpath, so that the outline between overlapping parts is hidden
        parts = []
        for s in map(self._x, shapes):
            parts += [s] if len(s.subs) == 1 else [Shape("path", [sub]) for sub in s.subs]
        self.regions.append((color.lower(), parts, outline))
        return len(self.regions) - 1

    def line(self, d, width=3.0, clip=True):
        """an open detail stroke (path data); clipped by regions added later"""
        self.details.append((len(self.regions) - 1 if clip else 10 ** 6, "open", self._xd(d), width, False))

    def dot(self, shape, clip=True):
        """a black filled detail (pupil, nostril)"""
        self.details.append((len(self.regions) - 1 if clip else 10 ** 6, "fill", self._x(shape), 0, True))

    def _occluders(self):
        occ = []
        for ri, (c, shapes, _) in enumerate(self.regions):
            for si, s in enumerate(shapes):
                occ.append((ri, si, Occ(s)))
        return occ

    def svg(self):
        occ = self._occluders()
        out = []
        for ri, (c, shapes, _) in enumerate(self.regions):
            out.append('  <g id="r%02d" data-color="%s">' % (ri + 1, c))
            for s in shapes:
                out.append("    " + s.element('fill="#ffffff" stroke="none"'))
            out.append("  </g>")
        sa = 'fill="none" stroke="#000000" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"'
        out.append('  <g id="lines">')
        for ri, (c, shapes, outline) in enumerate(self.regions):
            if not outline:
                continue
            for si, s in enumerate(shapes):
                later = [o for (r2, s2, o) in occ if r2 > ri or (r2 == ri and s2 != si)]
                for el in self._visible(s, later, sa % num(LW)):
                    out.append("    " + el)
        for z, kind, obj, w, filled in self.details:
            later = [o for (r2, s2, o) in occ if r2 > z]
            if kind == "fill":
                vis = [o for o in later if o.inside(*_centroid(obj))]
                if not vis:
                    out.append("    " + obj.element('fill="#000000" stroke="none"'))
            else:
                runs = self._open_runs(obj, later)
                for r in runs:
                    out.append('    <path d="%s" %s/>' % (r, sa % num(w)))
        out.append('    <rect x="1.5" y="1.5" width="597" height="397" %s/>' % (sa % "3"))
        out.append("  </g>")
        return svgkit.document(W, H, out)

    def write(self, file):
        svgkit.write(file, self.svg())

    def _visible(self, s, later, attrs):
        res = []
        hidden_any = False
        runs_all = []
        for poly in s.flat(1.0):
            vis = [not _on_border(p) and not any(o.inside(p[0], p[1]) for o in later) for p in poly]
            if all(vis):
                runs_all.append(None)
                continue
            hidden_any = True
            runs_all.append(_runs(poly, vis, closed=True))
        if not hidden_any:
            return [s.element(attrs)]
        for poly, runs in zip(s.flat(1.0), runs_all):
            if runs is None:
                res.append('<path d="%s Z" %s/>' % (polyline_d(poly), attrs))
            else:
                for r in runs:
                    if len(r) >= 2 and _length(r) >= 2.5:
                        res.append('<path d="%s" %s/>' % (polyline_d(r), attrs))
        return res

    def _open_runs(self, d, later):
        sh = path(d)
        res = []
        # open path: flatten without the closing segment
        for sub in sh.subs:
            poly = Shape("path", [sub[:-1]]).flat(1.0, close=False)[0]
            vis = [not any(o.inside(p[0], p[1]) for o in later) for p in poly]
            for r in _runs(poly, vis, closed=False):
                if len(r) >= 2 and _length(r) >= 2.5:
                    res.append(polyline_d(r))
        return res

    # -- checks
    def topmost(self, x, y, occ=None):
        occ = occ or self._occluders()
        best = None
        for ri, si, o in occ:
            if o.inside(x, y):
                best = ri
        return best


def _on_border(p):
    return p[0] <= 0.6 or p[1] <= 0.6 or p[0] >= W - 0.6 or p[1] >= H - 0.6


def _centroid(s):
    pl = s.flat(2.0)[0]
    return (sum(p[0] for p in pl) / len(pl), sum(p[1] for p in pl) / len(pl))


def _runs(poly, vis, closed):
    runs, cur = [], []
    for p, v in zip(poly, vis):
        if v:
            cur.append(p)
        elif cur:
            runs.append(cur)
            cur = []
    if cur:
        if closed and runs and vis[0]:
            runs[0] = cur + runs[0]
        else:
            runs.append(cur)
    return runs
