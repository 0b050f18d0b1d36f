"""Shared helpers for the UI artwork generator."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svgkit  # noqa: E402
from svgkit import circle, ellipse, line, path, polyline, rect  # noqa: E402,F401
from svgkit import num  # noqa: E402,F401
from svgkit import polygon as poly  # noqa: E402,F401


def hex2rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def rgb2hex(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def dark(h, k=0.6):
    return rgb2hex(tuple(v * k for v in hex2rgb(h)))


def light(h, k=0.5):
    return rgb2hex(tuple(v + (255 - v) * k for v in hex2rgb(h)))


def g(body, transform=None, **kw):
    return svgkit.group(body, transform=transform, **kw)


def dstroke(d, w, outer, inner="#ffffff", border=None):
    """A stroked shape drawn twice: a dark outline stroke and a lighter core."""
    b = border if border is not None else w * 0.45
    return [path(d, fill="none", stroke=outer, stroke_width=float(w + 2 * b), stroke_linecap="round",
                 stroke_linejoin="round"),
            path(d, fill="none", stroke=inner, stroke_width=float(w), stroke_linecap="round",
                 stroke_linejoin="round")]


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, ro, ri, n=5, rot=-90):
    pts = star_pts(cx, cy, ro, ri, n, rot)
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z"


def heart_path(cx, cy, s):
    """Heart of width about 2s, centred at (cx, cy)."""
    return (f"M{num(cx)} {num(cy + s * 0.95)} "
            f"C{num(cx - s * 0.4)} {num(cy + s * 0.6)} {num(cx - s * 1.05)} {num(cy + s * 0.15)} {num(cx - s * 1.0)} {num(cy - s * 0.35)} "
            f"C{num(cx - s * 0.95)} {num(cy - s * 0.95)} {num(cx - s * 0.2)} {num(cy - s * 1.05)} {num(cx)} {num(cy - s * 0.45)} "
            f"C{num(cx + s * 0.2)} {num(cy - s * 1.05)} {num(cx + s * 0.95)} {num(cy - s * 0.95)} {num(cx + s * 1.0)} {num(cy - s * 0.35)} "
            f"C{num(cx + s * 1.05)} {num(cy + s * 0.15)} {num(cx + s * 0.4)} {num(cy + s * 0.6)} {num(cx)} {num(cy + s * 0.95)} Z")


class Writer:
    def __init__(self, folder):
        self.folder = folder
        self.items = []  # (name, w, h, description)
        os.makedirs(folder, exist_ok=True)

    def put(self, name, w, h, body, desc):
        svgkit.write_svg(os.path.join(self.folder, name), w, h, body)
        self.items.append((name, w, h, desc))


def round_button(s, base, icon, icon_box=100, icon_scale=0.62):
    """A glossy round button of size s x s with an icon drawn in a 100 x 100 box."""
    c = s / 2
    k = s * icon_scale / icon_box
    off = c - icon_box * k / 2
    return [
        circle(c, c + s * 0.03, c - 1, fill=dark(base, 0.45)),
        circle(c, c, c - 2, fill=dark(base, 0.72)),
        circle(c, c - s * 0.01, c - s * 0.08, fill=base),
        ellipse(c, c - s * 0.2, s * 0.3, s * 0.17, fill="#ffffff", opacity=0.28),
        g(icon, transform=f"translate({num(off)},{num(off)}) scale({num(k)})"),
    ]


def rounded_button(w, h, base, icon, r=None, icon_w=100, icon_h=100, scale=None):
    """A glossy rounded-rectangle button with an icon centred in it."""
    r = r if r is not None else min(w, h) * 0.28
    k = scale if scale is not None else min(w, h) * 0.66 / max(icon_w, icon_h)
    ox, oy = (w - icon_w * k) / 2, (h - icon_h * k) / 2
    return [
        rect(1, 4, w - 2, h - 5, r, fill=dark(base, 0.45)),
        rect(1, 1, w - 2, h - 5, r, fill=dark(base, 0.72)),
        rect(4, 4, w - 8, h - 11, r * 0.8, fill=base),
        rect(w * 0.14, 7, w * 0.72, h * 0.26, min(w, h) * 0.12, fill="#ffffff", opacity=0.25),
        g(icon, transform=f"translate({num(ox)},{num(oy)}) scale({num(k)})"),
    ]
