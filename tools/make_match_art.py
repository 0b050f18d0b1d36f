#!/usr/bin/env python3
"""Writes the matching game's artwork, assets/host/art/match_*.svg.

Each of the eleven colours gets a balloon and a star (its two targets) and a
counter swatch; the rest are the board, the background, the controls and the
win picture. Run: python3 tools/make_match_art.py
"""
import math
import os

import svgkit
from svgkit import nums

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "host", "art")

# name, fill, outline, face (dark faces on light colours, light on dark ones)
COLOURS = [
    ("white", "#ffffff", "#8b96a3", "#3b2f2f"),
    ("red", "#e53935", "#8e1b19", "#3b1010"),
    ("green", "#43a047", "#1f5e23", "#12351a"),
    ("yellow", "#fdd835", "#b08a00", "#4a3a00"),
    ("orange", "#fb8c00", "#a55400", "#3f2200"),
    ("blue", "#1e88e5", "#0d4f8c", "#ffffff"),
    ("black", "#262626", "#000000", "#ffffff"),
    ("grey", "#9e9e9e", "#5c5c5c", "#2b2b2b"),
    ("brown", "#8d5524", "#4f2c0f", "#ffffff"),
    ("pink", "#f48fb1", "#b2476e", "#4a1a2c"),
    ("purple", "#8e24aa", "#4f1060", "#ffffff"),
]


def svg(w, h, body):
    return svgkit.document(w, h, [body.rstrip("\n")])


def face(cx, cy, col, size=1.0):
    e = 2.6 * size
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n'
            '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n'
            '<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"/>\n'
            % nums(cx - 7 * size, cy - 2 * size, e, col, cx + 7 * size, cy - 2 * size, e, col,
               cx - 7 * size, cy + 5 * size, cx, cy + 12 * size, cx + 7 * size, cy + 5 * size,
               col, 2.6 * size))


def cheeks(cx, cy, size=1.0):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ff6f91" opacity="0.45"/>\n'
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ff6f91" opacity="0.45"/>\n'
            % nums(cx - 12 * size, cy + 5 * size, 3.5 * size, 2.4 * size,
               cx + 12 * size, cy + 5 * size, 3.5 * size, 2.4 * size))


def balloon(fill, line, fc):
    return svg(52, 74,
               '<path d="M26 57 C31 61 22 66 27 73" fill="none" stroke="#6d6d6d" stroke-width="2" '
               'stroke-linecap="round"/>\n'
               '<polygon points="21,58 31,58 26,51" fill="%s" stroke="%s" stroke-width="2" '
               'stroke-linejoin="round"/>\n'
               '<ellipse cx="26" cy="28" rx="23.5" ry="26.5" fill="%s" stroke="%s" stroke-width="3"/>\n'
               '<ellipse cx="16" cy="15" rx="5" ry="8.5" fill="#ffffff" opacity="0.5" '
               'transform="rotate(30 16 15)"/>\n' % (fill, line, fill, line)
               + cheeks(26, 30) + face(26, 29, fc))


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for k in range(2 * n):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / n
        pts.append("%s,%s" % nums(cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


def star(fill, line, fc):
    return svg(62, 62,
               '<polygon points="%s" fill="%s" stroke="%s" stroke-width="3.5" '
               'stroke-linejoin="round"/>\n' % (star_points(31, 33, 29, 14.5), fill, line)
               + '<ellipse cx="22" cy="18" rx="3.5" ry="6" fill="#ffffff" opacity="0.5" '
               'transform="rotate(35 22 18)"/>\n'
               + cheeks(31, 33, 0.8) + face(31, 32, fc, 0.8))


def counter(fill, line):
    # A paint blob of the colour with a white badge for the number.
    return svg(60, 60,
               '<ellipse cx="27" cy="30" rx="24" ry="23" fill="#000000" opacity="0.18"/>\n'
               '<path d="M26 4 C38 3 50 11 50 24 C51 33 47 41 41 46 C34 52 18 53 11 46 '
               'C4 40 2 29 5 20 C8 11 16 5 26 4 Z" fill="%s" stroke="%s" stroke-width="3" '
               'stroke-linejoin="round"/>\n'
               '<ellipse cx="18" cy="16" rx="6" ry="4" fill="#ffffff" opacity="0.45" '
               'transform="rotate(-30 18 16)"/>\n'
               '<circle cx="44" cy="44" r="14" fill="#ffffff" stroke="#4a4a4a" stroke-width="2.5"/>\n'
               % (fill, line))


TICK = svg(28, 28,
           '<path d="M6 15 L12 21 L23 7" fill="none" stroke="#2e9d32" stroke-width="5" '
           'stroke-linecap="round" stroke-linejoin="round"/>\n')


def background():
    body = ['<rect x="0" y="0" width="800" height="480" fill="#a8defc"/>\n']
    # Rolling hills behind the counter shelf.
    body.append('<path d="M0 360 C120 320 230 345 330 370 C450 330 600 320 800 360 L800 480 '
                'L0 480 Z" fill="#8fd16a"/>\n')
    body.append('<path d="M0 400 C160 370 300 395 420 405 C560 380 690 375 800 400 L800 480 '
                'L0 480 Z" fill="#6cbf48"/>\n')
    # Bunting across the top, in the game's colours.
    body.append('<path d="M0 4 Q200 40 400 8 Q600 40 800 4" fill="none" stroke="#7a5c3e" '
                'stroke-width="2.5"/>\n')
    for n in range(20):
        x = 10 + n * 40
        t = (x % 400) / 400.0
        y0, y1 = (4, 8) if x < 400 else (8, 4)
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * 40 + t * t * y1
        col = COLOURS[n % 11][1] if COLOURS[n % 11][0] not in ("white", "black", "grey") \
            else "#ffd54f"
        body.append('<polygon points="%s,%s %s,%s %s,%s" fill="%s" stroke="#ffffff" '
                    'stroke-width="1.5" stroke-linejoin="round"/>\n'
                    % nums(x - 11, y, x + 11, y + 1, x, y + 22, col))
    # The shelf the counters stand on.
    body.append('<rect x="28" y="390" width="744" height="80" rx="24" fill="#ffffff" '
                'opacity="0.75" stroke="#ffffff" stroke-width="3"/>\n')
    # Confetti dots on the sky.
    for k, (x, y) in enumerate([(190, 60), (300, 50), (520, 58), (700, 80), (60, 110),
                                (760, 200), (40, 300), (770, 330)]):
        body.append('<circle cx="%d" cy="%d" r="5" fill="%s" opacity="0.8"/>\n'
                    % (x, y, COLOURS[(k * 3 + 1) % 11][1]))
    return svg(800, 480, "".join(body))


def board():
    body = ['<rect x="4" y="8" width="632" height="288" rx="34" fill="#000000" opacity="0.12"/>\n',
            '<rect x="2" y="2" width="632" height="288" rx="34" fill="#7fc4f0"/>\n',
            '<rect x="10" y="10" width="616" height="272" rx="28" fill="#eef8ff"/>\n']
    for k in range(16):
        body.append('<circle cx="%d" cy="%d" r="3" fill="#cfe9fb"/>\n'
                    % (40 + k * 37, 22 if k % 2 else 270))
    return svg(640, 300, "".join(body))


CLOUD = svg(120, 56,
            '<path d="M20 50 C4 50 2 30 18 28 C16 12 40 8 48 20 C56 4 86 6 88 24 C106 20 116 36 '
            '106 46 C104 50 100 50 96 50 Z" fill="#ffffff" stroke="#d6eefc" stroke-width="2"/>\n')

START = svg(76, 76,
            '<circle cx="38" cy="40" r="35" fill="#b85c00"/>\n'
            '<circle cx="38" cy="37" r="34" fill="#ff9f1c"/>\n'
            '<circle cx="38" cy="36" r="29" fill="#ffb74d"/>\n'
            '<ellipse cx="38" cy="22" rx="20" ry="10" fill="#ffffff" opacity="0.3"/>\n'
            '<polygon points="30,21 30,51 55,36" fill="#ffffff" stroke="#b85c00" stroke-width="3" '
            'stroke-linejoin="round"/>\n')

HINT = svg(56, 40,
           '<polygon points="4,20 24,4 24,13 52,13 52,27 24,27 24,36" fill="#ff5277" '
           'stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>\n')


def level(fill, line, stars):
    body = ['<rect x="2" y="5" width="108" height="58" rx="16" fill="%s"/>\n' % line,
            '<rect x="2" y="2" width="108" height="56" rx="16" fill="%s"/>\n' % fill,
            '<rect x="10" y="6" width="92" height="16" rx="8" fill="#ffffff" opacity="0.25"/>\n']
    for k in range(stars):
        cx = 56 + (k - (stars - 1) / 2.0) * 22
        body.append('<polygon points="%s" fill="#ffeb3b" stroke="%s" stroke-width="1.5" '
                    'stroke-linejoin="round"/>\n' % (star_points(cx, 17, 10, 4.5), line))
    return svg(112, 64, "".join(body))


def win_rays():
    body = []
    for k in range(12):
        a0 = k * math.pi / 6 - 0.12
        a1 = k * math.pi / 6 + 0.12
        body.append('<polygon points="170,150 %s,%s %s,%s" fill="%s" opacity="0.55"/>\n'
                    % nums(170 + 170 * math.cos(a0), 150 + 150 * math.sin(a0),
                       170 + 170 * math.cos(a1), 150 + 150 * math.sin(a1),
                       "#fff59d" if k % 2 else "#ffcc80"))
    for k, (x, y) in enumerate([(40, 60), (300, 50), (60, 240), (290, 250), (170, 18),
                                (20, 150), (320, 150), (110, 280), (240, 284)]):
        body.append('<rect x="%d" y="%d" width="12" height="7" rx="2" fill="%s" '
                    'transform="rotate(%d %d %d)"/>\n'
                    % (x, y, COLOURS[(k * 2 + 1) % 11][1], k * 37, x + 6, y + 3))
    return svg(340, 300, "".join(body))


def win_star():
    return svg(220, 210,
               '<polygon points="%s" fill="#e09b00" stroke="#e09b00" stroke-width="10" '
               'stroke-linejoin="round"/>\n' % star_points(110, 116, 100, 48)
               + '<polygon points="%s" fill="#ffd54f" stroke="#ffb300" stroke-width="6" '
               'stroke-linejoin="round"/>\n' % star_points(110, 110, 98, 47)
               + '<ellipse cx="80" cy="62" rx="12" ry="20" fill="#ffffff" opacity="0.5" '
               'transform="rotate(35 80 62)"/>\n'
               + cheeks(110, 118, 2.4) + face(110, 112, "#5d3a00", 2.6))


def main():
    files = {"match_bg.svg": background(), "match_board.svg": board(), "match_cloud.svg": CLOUD,
             "match_start.svg": START, "match_hint.svg": HINT, "match_tick.svg": TICK,
             "match_easy.svg": level("#4caf50", "#2e7d32", 1),
             "match_difficult.svg": level("#ef5350", "#b71c1c", 3),
             "match_win_rays.svg": win_rays(), "match_win_star.svg": win_star()}
    for name, fill, line, fc in COLOURS:
        files["match_balloon_%s.svg" % name] = balloon(fill, line, fc)
        files["match_star_%s.svg" % name] = star(fill, line, fc)
        files["match_counter_%s.svg" % name] = counter(fill, line)
    for name, text in sorted(files.items()):
        svgkit.write(os.path.join(OUT, name), text)
    print("wrote", len(files), "files")


if __name__ == "__main__":
    main()
