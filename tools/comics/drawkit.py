"""The comics' drawing shortcuts on top of tools/svgkit.py: every shape takes
its fill, stroke and stroke width as plain arguments, and strokes have round
caps and joins, so the drawings stay short."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svgkit  # noqa: E402
from svgkit import num, nums  # noqa: E402,F401  (nums for the drawings)

INK = "#3b2a20"  # the outline colour of every drawing


def g(*children, transform=None, **attrs):
    return svgkit.group(children, sep="", transform=transform, **attrs)


def at(x, y, s=1.0, flip=False, rotate=0.0):
    """A transform placing a drawing made around its own origin."""
    t = "translate(%s,%s)" % (num(x), num(y))
    if rotate:
        t += " rotate(%s)" % num(rotate)
    sx = -s if flip else s
    if sx != 1 or s != 1:
        t += " scale(%s,%s)" % (num(sx), num(s))
    return t


def rect(x, y, w, h, fill, stroke=None, sw=None, rx=None, opacity=None):
    return svgkit.rect(x, y, w, h, rx, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)


def circle(cx, cy, r, fill, stroke=None, sw=None, opacity=None):
    return svgkit.circle(cx, cy, r, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None):
    return svgkit.ellipse(cx, cy, rx, ry, fill=fill, stroke=stroke, stroke_width=sw,
                          opacity=opacity)


def polygon(points, fill, stroke=None, sw=None, opacity=None):
    return svgkit.polygon(points, fill=fill, stroke=stroke, stroke_width=sw,
                          stroke_linejoin="round" if stroke else None, opacity=opacity)


def polyline(points, stroke, sw, opacity=None):
    return svgkit.polyline(points, fill="none", stroke=stroke, stroke_width=sw,
                           stroke_linecap="round", stroke_linejoin="round", opacity=opacity)


def line(x1, y1, x2, y2, stroke, sw, opacity=None):
    return svgkit.line(x1, y1, x2, y2, stroke=stroke, stroke_width=sw, stroke_linecap="round",
                       opacity=opacity)


def path(d, fill="none", stroke=None, sw=None, opacity=None):
    return svgkit.path(d, fill=fill, stroke=stroke, stroke_width=sw,
                       stroke_linecap="round" if stroke else None,
                       stroke_linejoin="round" if stroke else None, opacity=opacity)


def star(cx, cy, r_out, r_in, n=5, turn=-90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def sparkle(x, y, r, fill, stroke=INK):
    """A four-pointed twinkle."""
    k = r * 0.28
    p = [(x, y - r), (x + k, y - k), (x + r, y), (x + k, y + k), (x, y + r), (x - k, y + k),
         (x - r, y), (x - k, y - k)]
    return polygon(p, fill, stroke, max(1.0, r * 0.12))


def heart(x, y, s, fill):
    d = ("M0,6 C-4,-2 -14,-2 -14,-10 C-14,-17 -5,-19 0,-12 C5,-19 14,-17 14,-10 "
         "C14,-2 4,-2 0,6 Z")
    return g(path(d, fill, INK, 2), transform=at(x, y, s))


def wave_path(x0, x1, y, amp, waves):
    """A wavy top edge from x0 to x1 around y, as path commands after an M."""
    out = []
    step = (x1 - x0) / waves
    for i in range(waves):
        xa = x0 + i * step
        out.append("Q%s,%s %s,%s" % (num(xa + step / 2), num(y - amp if i % 2 == 0 else y + amp),
                                     num(xa + step), num(y)))
    return " ".join(out)


def eye(x, y, r, mood, look=1.0):
    """An eye in profile. mood: normal, wow, happy, sad."""
    if mood == "happy":
        d = "M%s,%s Q%s,%s %s,%s" % (num(x - r), num(y + r * 0.3), num(x), num(y - r * 1.3),
                                     num(x + r), num(y + r * 0.3))
        return path(d, "none", INK, r * 0.45)
    big = 1.25 if mood == "wow" else 1.0
    parts = [circle(x, y, r * big, "#ffffff", INK, r * 0.25),
             circle(x + r * 0.3 * look, y, r * (0.38 if mood == "wow" else 0.55), INK),
             circle(x + r * 0.45 * look, y - r * 0.25, r * 0.16, "#ffffff")]
    if mood == "sad":
        parts.append(line(x - r * 1.1 * look, y - r * 1.15, x + r * 0.9 * look, y - r * 1.75,
                          INK, r * 0.3))
        parts.append(path("M%s,%s q%s,%s 0,%s q%s,%s 0,%s Z" % (
            num(x - r * 0.2), num(y + r * 1.4), num(r * 0.5), num(r * 0.7), num(r * 0.8),
            num(-r * 0.5), num(-r * 0.1), num(-r * 0.8)), "#8fd3ff", INK, r * 0.15))
    return "".join(parts)
