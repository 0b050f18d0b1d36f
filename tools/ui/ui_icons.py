"""Icons drawn in a 100 x 100 box; `o` is the outline colour."""
import math
from ui_common import (circle, ellipse, rect, path, poly, line, g, dstroke, num, heart_path,
                       rounded_star_path, dark, light)

W = "#ffffff"


def house(o):
    return [
        poly([(50, 10), (92, 48), (80, 48), (80, 88), (20, 88), (20, 48), (8, 48)], fill=W, stroke=o,
             stroke_width=6.0, stroke_linejoin="round"),
        rect(64, 16, 10, 20, fill=W, stroke=o, stroke_width=5.0),
        rect(41, 60, 18, 28, 4, fill="#ff9f1c", stroke=o, stroke_width=4.0),
        circle(54, 75, 2.2, fill=o),
    ]


def cross(o):
    return dstroke("M24 24 L76 76 M76 24 L24 76", 16, o)


def arrow(o, left=False):
    pts = [(10, 38), (52, 38), (52, 16), (92, 50), (52, 84), (52, 62), (10, 62)]
    if left:
        pts = [(100 - x, y) for x, y in pts]
    return [poly(pts, fill=W, stroke=o, stroke_width=6.0, stroke_linejoin="round")]


def play(o):
    return [path("M32 16 L84 50 L32 84 Z", fill=W, stroke=o, stroke_width=7.0, stroke_linejoin="round")]


def info(o):
    return [circle(50, 20, 10, fill=W, stroke=o, stroke_width=5.0),
            path("M36 38 L58 38 L58 78 L66 78 L66 90 L36 90 L36 78 L44 78 L44 50 L36 50 Z", fill=W,
                 stroke=o, stroke_width=5.0, stroke_linejoin="round")]


def check(o):
    return dstroke("M16 52 L40 76 L86 24", 15, o)


def heart(o, col="#ff4d6d"):
    return [path(heart_path(50, 52, 40), fill=col, stroke=o, stroke_width=6.0, stroke_linejoin="round"),
            ellipse(32, 36, 9, 6, fill=W, opacity=0.6)]


THUMB = ("M30 48 L46 22 C50 13 64 14 62 28 L59 42 L82 42 C92 42 94 52 88 58 C94 62 92 71 85 73 "
         "C89 79 84 86 77 86 L42 88 L30 84 Z")


def thumb(o, down=False, col=W):
    body = [rect(10, 44, 20, 46, 5, fill=col, stroke=o, stroke_width=5.0),
            path(THUMB, fill=col, stroke=o, stroke_width=5.0, stroke_linejoin="round"),
            path("M62 58 L86 58 M62 72 L84 72", fill="none", stroke=o, stroke_width=3.5,
                 stroke_linecap="round")]
    if down:
        return [g(body, transform="rotate(180 50 50)")]
    return body


def arc_arrow(o, cx=50, cy=50, r=30, a0=-60, a1=220, w=12, head=18):
    """A thick arc from angle a0 to a1 (degrees; increasing is clockwise on screen), arrowhead at a1."""
    def pt(a, rr=r):
        return cx + rr * math.cos(math.radians(a)), cy + rr * math.sin(math.radians(a))
    x0, y0 = pt(a0)
    x1, y1 = pt(a1)
    dirn = 1 if a1 > a0 else -1
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if dirn > 0 else 0
    d = f"M{num(x0)} {num(y0)} A{num(r)} {num(r)} 0 {large} {sweep} {num(x1)} {num(y1)}"
    ta = math.radians(a1 + 90 * dirn)
    tx, ty = math.cos(ta), math.sin(ta)
    ox, oy = pt(a1, r + head * 0.75)
    ix, iy = pt(a1, r - head * 0.75)
    tip = (x1 + tx * head, y1 + ty * head)
    head_poly = [(ox, oy), tip, (ix, iy)]
    outline, core = dstroke(d, w, o)
    return [outline, poly(head_poly, fill=o, stroke=o, stroke_width=float(w * 0.9), stroke_linejoin="round"),
            core, poly(head_poly, fill=W)]


def replay(o):
    return arc_arrow(o, r=32, a0=-40, a1=230) + [path("M42 36 L64 50 L42 64 Z", fill=W, stroke=o,
                                                      stroke_width=4.0, stroke_linejoin="round")]


def clear(o):
    """Start again: an anticlockwise arrow around an eraser."""
    return arc_arrow(o, r=33, a0=-30, a1=-300) + [
        g([rect(30, 40, 40, 22, 5, fill="#ff8fb8", stroke=o, stroke_width=4.0),
           rect(30, 40, 16, 22, 5, fill="#7ab8ff", stroke=o, stroke_width=4.0)],
          transform="rotate(-30 50 51)")]


def magnifier(o, plus=True):
    body = [line(62, 62, 88, 88, stroke=o, stroke_width=22.0, stroke_linecap="round"),
            line(62, 62, 88, 88, stroke="#ffb347", stroke_width=13.0, stroke_linecap="round"),
            circle(42, 42, 30, fill=light("#9ad7ff", 0.5), stroke=o, stroke_width=7.0),
            circle(42, 42, 24, fill="none", stroke=W, stroke_width=4.0),
            line(29, 42, 55, 42, stroke=o, stroke_width=9.0, stroke_linecap="round")]
    if plus:
        body.append(line(42, 29, 42, 55, stroke=o, stroke_width=9.0, stroke_linecap="round"))
    return body


def star(o, col="#ffd23f"):
    return [path(rounded_star_path(50, 53, 46, 21), fill=col, stroke=o, stroke_width=6.0, stroke_linejoin="round"),
            path(rounded_star_path(44, 44, 12, 5.5), fill=W, opacity=0.55)]


def bag(o, col="#ff6f91"):
    return [path("M34 34 C34 10 66 10 66 34", fill="none", stroke=o, stroke_width=11.0, stroke_linecap="round"),
            path("M34 34 C34 10 66 10 66 34", fill="none", stroke=W, stroke_width=5.0, stroke_linecap="round"),
            path("M18 30 L82 30 L88 90 L12 90 Z", fill=W, stroke=o, stroke_width=6.0, stroke_linejoin="round"),
            path(rounded_star_path(50, 62, 20, 9), fill=col, stroke=o, stroke_width=3.0, stroke_linejoin="round")]


def apps_grid(o):
    cols = ["#ff4d4d", "#ffb000", "#3cb44b", "#2f80ff", "#a259ff", "#ff6fb5", "#00c2c7", "#ff8c1a", "#7bd33b"]
    out = []
    for i, c in enumerate(cols):
        x, y = 10 + (i % 3) * 28, 10 + (i // 3) * 28
        out.append(rect(x, y, 24, 24, 6, fill=c, stroke=o, stroke_width=3.0))
    return out


def globe(o):
    return [circle(50, 50, 40, fill="#5ec8ff", stroke=o, stroke_width=6.0),
            path("M30 24 C40 30 34 40 44 44 C52 48 44 58 36 60 C28 62 22 52 14 48 C16 36 22 28 30 24 Z",
                 fill="#7bd33b"),
            path("M62 58 C70 54 80 58 86 62 C82 74 74 82 64 88 C62 78 56 66 62 58 Z", fill="#7bd33b"),
            ellipse(50, 50, 17, 40, fill="none", stroke=W, stroke_width=4.0),
            line(50, 10, 50, 90, stroke=W, stroke_width=4.0),
            line(10, 50, 90, 50, stroke=W, stroke_width=4.0),
            path("M17 30 L83 30 M17 70 L83 70", fill="none", stroke=W, stroke_width=4.0),
            circle(50, 50, 40, fill="none", stroke=o, stroke_width=6.0)]


def smiley(o):
    return [circle(50, 50, 40, fill="#ffd23f", stroke=o, stroke_width=6.0),
            ellipse(36, 40, 6, 9, fill=o), ellipse(64, 40, 6, 9, fill=o),
            circle(34, 37, 2.2, fill=W), circle(62, 37, 2.2, fill=W),
            path("M28 58 C36 78 64 78 72 58", fill="none", stroke=o, stroke_width=7.0, stroke_linecap="round"),
            ellipse(24, 60, 7, 4.5, fill="#ff8fa3"), ellipse(76, 60, 7, 4.5, fill="#ff8fa3")]


def share(o):
    pts = [(72, 22), (26, 50), (72, 78)]
    body = [path("M72 22 L26 50 L72 78", fill="none", stroke=o, stroke_width=14.0, stroke_linejoin="round"),
            path("M72 22 L26 50 L72 78", fill="none", stroke=W, stroke_width=6.0, stroke_linejoin="round")]
    for x, y in pts:
        body.append(circle(x, y, 14, fill=W, stroke=o, stroke_width=6.0))
    return body


def power(o):
    return dstroke("M32 28 A30 30 0 1 0 68 28", 12, o) + dstroke("M50 12 L50 48", 12, o)


def door_exit(o):
    return [rect(40, 10, 46, 82, 4, fill="#b5651d", stroke=o, stroke_width=5.0),
            path("M40 10 L66 18 L66 86 L40 92 Z", fill="#8b4513", stroke=o, stroke_width=4.0,
                 stroke_linejoin="round"),
            circle(60, 54, 3.5, fill="#ffd23f"),
            poly([(6, 52), (28, 32), (28, 44), (46, 44), (46, 60), (28, 60), (28, 72)], fill=W, stroke=o,
                 stroke_width=5.0, stroke_linejoin="round")]


def shuffle(o):
    a = "M10 30 C40 30 52 70 78 70"
    b = "M10 70 C40 70 52 30 78 30"
    out = []
    for d in (a, b):
        out += dstroke(d, 11, o)
    for y in (30, 70):
        out.append(poly([(74, y - 16), (94, y), (74, y + 16)], fill=W, stroke=o, stroke_width=5.0,
                        stroke_linejoin="round"))
    return out


def notes(o, col=W):
    return [path("M36 20 L80 10 L80 70", fill="none", stroke=o, stroke_width=14.0, stroke_linejoin="round"),
            path("M36 76 L36 20 L80 10 L80 70", fill="none", stroke=col, stroke_width=7.0,
                 stroke_linejoin="round"),
            path("M36 20 L36 76", fill="none", stroke=o, stroke_width=14.0),
            path("M36 20 L36 76", fill="none", stroke=col, stroke_width=7.0),
            ellipse(26, 78, 14, 10, fill=col, stroke=o, stroke_width=5.0, transform="rotate(-20 26 78)"),
            ellipse(70, 72, 14, 10, fill=col, stroke=o, stroke_width=5.0, transform="rotate(-20 70 72)"),
            path("M38 27 L78 18", fill="none", stroke=o, stroke_width=4.0)]


def brush(o, tip="#ff4d6d"):
    return [g([rect(44, 2, 14, 52, 7, fill="#c97b3a", stroke=o, stroke_width=4.0),
               rect(42, 50, 18, 14, 2, fill="#d8dde6", stroke=o, stroke_width=4.0),
               path("M42 64 L60 64 C62 78 58 90 51 98 C44 90 40 78 42 64 Z", fill=tip, stroke=o,
                    stroke_width=4.0, stroke_linejoin="round")],
              transform="rotate(35 50 50) translate(0,-4)"),
            path("M8 86 C20 72 32 92 44 82", fill="none", stroke=tip, stroke_width=8.0, stroke_linecap="round"),
            circle(80, 20, 6, fill="#ffd23f", stroke=o, stroke_width=2.5),
            circle(86, 40, 5, fill="#2f80ff", stroke=o, stroke_width=2.5)]


PUZZLE = ("M14 30 L38 30 C34 20 40 12 50 12 C60 12 66 20 62 30 L86 30 L86 52 C76 48 68 54 68 62 "
          "C68 70 76 76 86 72 L86 92 L14 92 L14 72 C24 76 32 70 32 62 C32 54 24 48 14 52 Z")


def puzzle(o, col="#ffb000"):
    return [path(PUZZLE, fill=col, stroke=o, stroke_width=6.0, stroke_linejoin="round"),
            ellipse(30, 40, 8, 5, fill=W, opacity=0.55)]


def crayon(x, y, length, width, col, o, angle=0):
    """A crayon lying along +x from (x, y), tip at the right end."""
    tipl = width * 1.1
    body = [rect(x, y - width / 2, length - tipl, width, width * 0.2, fill=col, stroke=o, stroke_width=3.0),
            rect(x + length * 0.18, y - width / 2, length * 0.12, width, fill=dark(col, 0.7)),
            rect(x + length * 0.55, y - width / 2, length * 0.12, width, fill=dark(col, 0.7)),
            poly([(x + length - tipl, y - width / 2), (x + length, y), (x + length - tipl, y + width / 2)],
                 fill=light(col, 0.25), stroke=o, stroke_width=3.0, stroke_linejoin="round"),
            poly([(x + length - tipl * 0.35, y - width * 0.16), (x + length, y),
                  (x + length - tipl * 0.35, y + width * 0.16)], fill=dark(col, 0.8))]
    return [g(body, transform=f"rotate({num(angle)} {num(x)} {num(y)})")] if angle else body


def crayon_book(o):
    return [rect(14, 12, 70, 80, 6, fill="#2f80ff", stroke=o, stroke_width=5.0),
            rect(14, 12, 14, 80, 4, fill="#1c5fd1", stroke=o, stroke_width=4.0),
            rect(36, 22, 40, 34, 4, fill=W, stroke=o, stroke_width=3.0),
            path("M40 50 L50 36 L58 46 L62 40 L72 50 Z", fill="#7bd33b"),
            circle(66, 30, 4, fill="#ffd23f")] + \
        crayon(30, 76, 62, 12, "#ff4d4d", o, angle=-28)


def comic(o, cols, bubble=True):
    body = [rect(6, 14, 88, 72, 6, fill=W, stroke=o, stroke_width=5.0)]
    panels = [(12, 20, 36, 28), (52, 20, 36, 28), (12, 52, 76, 28)]
    for (x, y, w, h), c in zip(panels, cols):
        body.append(rect(x, y, w, h, 3, fill=c, stroke=o, stroke_width=3.0))
    body.append(circle(30, 36, 7, fill="#ffd23f", stroke=o, stroke_width=2.0))
    body.append(path("M58 44 L66 30 L74 44 Z", fill="#7bd33b", stroke=o, stroke_width=2.0))
    if bubble:
        body.append(path("M56 60 C56 54 82 54 82 60 C82 66 72 68 66 67 L58 74 L60 66 C57 65 56 62 56 60 Z",
                         fill=W, stroke=o, stroke_width=2.5, stroke_linejoin="round"))
        body.append(ellipse(30, 68, 9, 7, fill="#ff8c1a", stroke=o, stroke_width=2.0))
    return body


def gamepad(o):
    return [path("M22 32 L78 32 C92 32 98 52 96 66 C94 80 84 84 76 76 L66 66 L34 66 L24 76 C16 84 6 80 4 66 "
                 "C2 52 8 32 22 32 Z", fill=W, stroke=o, stroke_width=5.0, stroke_linejoin="round"),
            rect(18, 44, 22, 8, 2, fill=o), rect(25, 37, 8, 22, 2, fill=o),
            circle(70, 42, 5.5, fill="#ff4d4d", stroke=o, stroke_width=2.0),
            circle(80, 51, 5.5, fill="#2f80ff", stroke=o, stroke_width=2.0),
            circle(60, 51, 5.5, fill="#ffd23f", stroke=o, stroke_width=2.0),
            circle(70, 60, 5.5, fill="#3cb44b", stroke=o, stroke_width=2.0)]


def matching(o):
    return [g([rect(8, 18, 42, 58, 6, fill=W, stroke=o, stroke_width=4.0),
               path(heart_path(29, 47, 13), fill="#ff4d6d", stroke=o, stroke_width=2.5)],
              transform="rotate(-12 29 47)"),
            g([rect(50, 24, 42, 58, 6, fill=W, stroke=o, stroke_width=4.0),
               path(heart_path(71, 53, 13), fill="#ff4d6d", stroke=o, stroke_width=2.5)],
              transform="rotate(12 71 53)"),
            path("M36 88 C44 96 58 96 66 88", fill="none", stroke=o, stroke_width=5.0, stroke_linecap="round"),
            poly([(60, 82), (70, 86), (63, 94)], fill=o)]


def swap(o):
    return arc_arrow(o, r=30, a0=200, a1=330, w=10, head=14) + arc_arrow(o, r=30, a0=20, a1=150, w=10, head=14)


def dollar_coin(o="#a66b00"):
    return [circle(50, 50, 44, fill="#f5b400", stroke=o, stroke_width=5.0),
            circle(50, 50, 34, fill="#ffd23f", stroke="#e0a000", stroke_width=3.0),
            path("M64 34 C60 28 40 26 38 38 C36 50 64 48 62 62 C60 74 40 72 35 65", fill="none", stroke=o,
                 stroke_width=7.0, stroke_linecap="round"),
            line(50, 20, 50, 80, stroke=o, stroke_width=6.0, stroke_linecap="round"),
            ellipse(34, 30, 9, 5, fill="#ffffff", opacity=0.6, transform="rotate(-35 34 30)")]
