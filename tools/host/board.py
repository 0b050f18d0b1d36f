#!/usr/bin/env python3
"""The drawing board ("Scene 1" frame 3) and the controls that "Main" resets.

build() adds the board's symbols and placements to the host library. Run as a
script it writes the board's artwork, assets/host/art/board_*.svg:
python3 tools/host/board.py"""
import math
import os
import sys

from hostlib import *

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svgkit  # noqa: E402
from svgkit import num, nums  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "host", "art")

# The colour buttons C_0 .. C_12 with the four colours that each sets: the
# stroke (crayon tip), then the pen cursor's light, middle and dark parts.
CRAYONS = [
    (0xDEF7F3, 0xE9FCFF, 0xD4E2E5, 0xC5DADE),
    (0x222222, 0x424242, 0x2A2A2A, 0x0E0E0E),
    (0x905128, 0xC7703C, 0xAE6234, 0x6A3C20),
    (0x15AB5A, 0x27FE89, 0x16BF64, 0x0B572E),
    (0x37B40F, 0x60FF26, 0x4BDD17, 0x104D03),
    (0x82B80B, 0xC1FF3C, 0xA3E310, 0x3D640B),
    (0x1E62FF, 0x588CFF, 0x3B76FE, 0x003D5A),
    (0xFF00CD, 0xFF00CD, 0xFF00CD, 0xFF00CD),
    (0x4A3C92, 0x7C6EC1, 0x5C4BB3, 0x34008E),
    (0xCC080B, 0xFE2728, 0xF61114, 0x9A0105),
    (0xFF8022, 0xFF8022, 0xFF8022, 0xFF8022),
    (0x808080, 0x808080, 0x808080, 0x808080),
    (0xFFFC00, 0xFFFC00, 0xFFFC00, 0xFFFC00),
]
# Size controls Size_1Activate .. Size_4Activate and the widths they choose.
WIDTHS = [20, 14, 10, 8]
# The twelve pictures of SWIPE_text_Boutton, in frame order.
PICTURES = ["sun", "heart", "star", "house", "fish", "flower", "tree", "apple", "balloon", "cat",
            "butterfly", "car"]

# Board screen layout: the board takes x 75..725, y 0..405, so every control
# stands outside it: home, sizes and eraser on the left, the picture card and
# its next arrow on the right, the crayons on the easel's tray below.
SIZE_X, SIZE_Y, SIZE_STEP = 9, 80, 62
ERASER = (9, 334)
CARD = (728, 40)
NEXT = (731, 150)
CRAYON_X, CRAYON_Y, CRAYON_STEP = 78, 408, 50


def build():
    board = gf("Scene 1", 3)
    main = gl("Scene 1", "Main")

    shape("BoardBackground", "board_bg.svg")
    place("BoardBackground", None, board, board, 0, 0)
    place("HomeButton", "Home_Button0", board, board, 6, 6)

    shape("BoardSizeLit", "board_size_lit.svg")
    shape("BoardSizeUnlit", "board_size_unlit.svg")
    for n, w in enumerate(WIDTHS, start=1):
        dot = shape("BoardSizeDot%d" % n, "board_dot_%d.svg" % w)
        symbols.append({"class": "BoardSize%d" % n, "kind": "clip", "frames": 2, "layers": [
            {"instances": [{"symbol": "BoardSizeLit", "from": 1, "to": 1},
                           {"symbol": "BoardSizeUnlit", "from": 2, "to": 2}]},
            {"instances": [{"symbol": dot}]}]})
        y = SIZE_Y + (n - 1) * SIZE_STEP
        place("BoardSize%d" % n, "Size_%dActivate" % n, board, board, SIZE_X, y)
        # "Main" prepares the size controls too; there they stay out of sight.
        place("BoardSize%d" % n, "Size_%dActivate" % n, main, main, SIZE_X, y, visible=False)

    button("BoardEraser", "board_eraser.svg")
    place("BoardEraser", "btnErase", board, board, *ERASER)

    for i in range(len(CRAYONS)):
        button("BoardCrayon%d" % i, "board_crayon_%d.svg" % i)
        place("BoardCrayon%d" % i, "C_%d" % i, board, board, CRAYON_X + i * CRAYON_STEP, CRAYON_Y)

    shape("BoardCard", "board_card.svg")
    layers_ = [{"instances": [{"symbol": "BoardCard"}]}, {"instances": []}]
    for f, name in enumerate(PICTURES, start=1):
        pic = shape("BoardPicture%s" % name.capitalize(), "board_pic_%s.svg" % name)
        layers_[1]["instances"].append({"symbol": pic, "from": f, "to": f, "x": 7, "y": 16})
    symbols.append({"class": "BoardPictures", "kind": "clip", "frames": len(PICTURES),
                    "layers": layers_})
    place("BoardPictures", "SWIPE_text_Boutton", board, board, *CARD)

    clip_button("BoardNextArrow", "board_next.svg")
    place("BoardNextArrow", "next_letter_Taa", board, board, *NEXT)

    # The pen cursor: its tip at the origin, under the pointer; the parts
    # A1 (tip) .. A4 (wrapper) are tinted by the colour buttons.
    parts = []
    for part in ("A3", "A2", "A4", "A1"):
        cls = shape("PENClipPart%s" % part, "board_pen_%s.svg" % part.lower())
        parts.append({"instances": [{"symbol": cls, "name": part, "x": 0, "y": -PEN_BOX}]})
    symbols.append({"class": "PENClipParts", "kind": "clip", "frames": 1, "layers": parts})
    symbols.append({"class": "PENClip", "kind": "clip", "frames": 1,
                    "layers": [{"instances": [{"symbol": "PENClipParts", "name": "AA"}]}]})


# --- Artwork -------------------------------------------------------------------

def hexc(rgb):
    return "#%06x" % rgb


svg = svgkit.document
pts = svgkit.points


def background():
    b = ['<rect x="0" y="0" width="800" height="480" fill="#fff1d6"/>']
    # Soft dots on the wall.
    for i, (x, y) in enumerate([(30, 430), (770, 430), (40, 60), (760, 300), (20, 250),
                                (780, 20), (770, 380)]):
        col = ["#ffd6e0", "#d6ecff", "#e2f7d0", "#fff0a8"][i % 4]
        b.append('<circle cx="%d" cy="%d" r="14" fill="%s"/>' % (x, y, col))
    # Side panels behind the controls.
    b.append('<rect x="3" y="74" width="68" height="322" rx="18" fill="#d9efff" '
             'stroke="#9cc9ee" stroke-width="2"/>')
    b.append('<rect x="726" y="34" width="72" height="190" rx="14" fill="#d9efff" '
             'stroke="#9cc9ee" stroke-width="2"/>')
    # The easel's frame and its paper.
    b.append('<rect x="76" y="0" width="648" height="404" rx="12" fill="#8a5526"/>')
    b.append('<rect x="79" y="2" width="642" height="398" rx="10" fill="#c98a4b"/>')
    b.append('<rect x="86" y="9" width="628" height="384" rx="4" fill="#a96d36"/>')
    b.append('<rect x="88" y="11" width="624" height="380" fill="#ffffff"/>')
    # Wood grain on the frame.
    for y in (4, 396):
        b.append('<line x1="110" y1="%d" x2="690" y2="%d" stroke="#b57a3f" stroke-width="1.5" '
                 'stroke-linecap="round"/>' % (y, y))
    # Paper clip at the top.
    b.append('<rect x="384" y="0" width="32" height="20" rx="5" fill="#5a6b7d"/>')
    b.append('<rect x="390" y="4" width="20" height="8" rx="3" fill="#8ea1b5"/>')
    # The tray that holds the crayons.
    b.append('<rect x="70" y="404" width="660" height="76" rx="10" fill="#8a5526"/>')
    b.append('<rect x="72" y="406" width="656" height="70" rx="9" fill="#c98a4b"/>')
    b.append('<rect x="76" y="458" width="648" height="16" rx="6" fill="#a96d36"/>')
    return svg(800, 480, b)


def crayon(c1, c2, c3, c4):
    """A 44 x 70 standing crayon in the button's colours: tip, highlight, body, wrapper."""
    b = ['<ellipse cx="22" cy="67" rx="17" ry="3" fill="#000000" opacity="0.2"/>']
    b.append('<polygon points="16,6 28,6 36,22 8,22" fill="%s"/>' % hexc(c1))
    b.append('<rect x="8" y="21" width="28" height="45" rx="3" fill="%s"/>' % hexc(c3))
    b.append('<rect x="12" y="24" width="5" height="39" rx="2" fill="%s"/>' % hexc(c2))
    b.append('<rect x="12" y="24" width="5" height="39" rx="2" fill="#ffffff" opacity="0.35"/>')
    b.append('<rect x="8" y="32" width="28" height="22" fill="%s"/>' % hexc(c4))
    b.append('<rect x="8" y="32" width="28" height="22" fill="#000000" opacity="0.15"/>')
    for y in (36, 50):
        b.append('<line x1="10" y1="%d" x2="34" y2="%d" stroke="#ffffff" stroke-width="2" '
                 'opacity="0.6" stroke-linecap="round"/>' % (y, y))
    b.append('<circle cx="22" cy="43" r="4" fill="#ffffff" opacity="0.6"/>')
    b.append('<path d="M16 6 L28 6 L36 22 L36 63 Q36 66 33 66 L11 66 Q8 66 8 63 L8 22 Z" '
             'fill="none" stroke="#000000" stroke-width="1.5" opacity="0.35" '
             'stroke-linejoin="round"/>')
    b.append('<rect x="16" y="3" width="12" height="4" rx="2" fill="%s"/>' % hexc(c1))
    return svg(44, 70, b)


def size_back(lit):
    if lit:
        body = ['<circle cx="28" cy="28" r="27" fill="#ffb400"/>',
                '<circle cx="28" cy="28" r="23" fill="#ffe066"/>',
                '<ellipse cx="28" cy="17" rx="14" ry="6" fill="#ffffff" opacity="0.45"/>']
    else:
        body = ['<circle cx="28" cy="28" r="26" fill="#b9c4cf"/>',
                '<circle cx="28" cy="28" r="23" fill="#ffffff"/>']
    return svg(56, 56, body)


def dot(width):
    return svg(56, 56, ['<circle cx="28" cy="28" r="%s" fill="#2b3a67"/>' % num(width / 2)])


def eraser():
    b = ['<circle cx="28" cy="28" r="26" fill="#b9c4cf"/>',
         '<circle cx="28" cy="28" r="23" fill="#ffffff"/>',
         '<polygon points="10,34 30,14 44,28 24,48" fill="#ff8fb1"/>',
         '<polygon points="10,34 20,24 34,38 24,48" fill="#4d8fe0"/>',
         '<polygon points="20,24 22,22 36,36 34,38" fill="#ffffff" opacity="0.7"/>',
         '<polygon points="30,14 44,28 42,30 28,16" fill="#ffffff" opacity="0.4"/>',
         '<circle cx="40" cy="44" r="2" fill="#ff8fb1"/>',
         '<circle cx="45" cy="39" r="1.5" fill="#ff8fb1"/>']
    return svg(56, 56, b)


def next_arrow():
    b = ['<circle cx="32" cy="33.9" r="31" fill="#2f7a12"/>',
         '<circle cx="32" cy="32" r="30" fill="#4fae24"/>',
         '<circle cx="32" cy="31.4" r="26.9" fill="#74d13e"/>',
         '<ellipse cx="32" cy="19.2" rx="19.2" ry="10.9" fill="#ffffff" opacity="0.28"/>',
         '<polygon points="18,26 34,26 34,16 50,32 34,48 34,38 18,38" fill="#ffffff" '
         'stroke="#2f7a12" stroke-width="2" stroke-linejoin="round"/>']
    return svg(64, 64, b)


def card():
    b = ['<rect x="1" y="1" width="68" height="96" rx="9" fill="#ffffff" stroke="#ff9f1c" '
         'stroke-width="2"/>',
         '<rect x="12" y="84" width="46" height="6" rx="3" fill="#ffd9a3"/>']
    return svg(70, 98, b)


OUT = 'stroke="#3a2a1a" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'


def star_points(cx, cy, r1, r2, n=5):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / n
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def picture(name):
    """A 56 x 56 picture to copy."""
    b = []
    if name == "sun":
        for i in range(8):
            a = i * math.pi / 4
            b.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#ff9f1c" '
                     'stroke-width="4" stroke-linecap="round"/>'
                     % nums(28 + 17 * math.cos(a), 28 + 17 * math.sin(a),
                        28 + 25 * math.cos(a), 28 + 25 * math.sin(a)))
        b.append('<circle cx="28" cy="28" r="13" fill="#ffd21f" %s/>' % OUT)
        b.append('<circle cx="23" cy="26" r="1.8" fill="#3a2a1a"/>')
        b.append('<circle cx="33" cy="26" r="1.8" fill="#3a2a1a"/>')
        b.append('<path d="M22 32 Q28 37 34 32" fill="none" %s/>' % OUT)
    elif name == "heart":
        b.append('<path d="M28 48 C10 36 4 26 8 17 C12 9 23 9 28 18 C33 9 44 9 48 17 '
                 'C52 26 46 36 28 48 Z" fill="#e8262b" %s/>' % OUT)
        b.append('<ellipse cx="17" cy="20" rx="4" ry="3" fill="#ffffff" opacity="0.5"/>')
    elif name == "star":
        b.append('<polygon points="%s" fill="#ffd21f" %s/>' % (pts(star_points(28, 30, 24, 10)),
                                                              OUT))
    elif name == "house":
        b.append('<rect x="12" y="26" width="32" height="24" fill="#ffcf8a" %s/>' % OUT)
        b.append('<polygon points="8,28 28,8 48,28" fill="#e8262b" %s/>' % OUT)
        b.append('<rect x="24" y="36" width="9" height="14" fill="#8b5a2b" %s/>' % OUT)
        b.append('<rect x="15" y="31" width="7" height="7" fill="#a8dcff" %s/>' % OUT)
        b.append('<rect x="35" y="31" width="7" height="7" fill="#a8dcff" %s/>' % OUT)
    elif name == "fish":
        b.append('<polygon points="40,28 52,18 52,38" fill="#ff8a1c" %s/>' % OUT)
        b.append('<ellipse cx="25" cy="28" rx="19" ry="12" fill="#ffb347" %s/>' % OUT)
        b.append('<circle cx="15" cy="25" r="2.5" fill="#3a2a1a"/>')
        b.append('<path d="M28 20 Q32 28 28 36" fill="none" %s/>' % OUT)
    elif name == "flower":
        b.append('<line x1="28" y1="30" x2="28" y2="54" stroke="#3fae2a" stroke-width="4" '
                 'stroke-linecap="round"/>')
        b.append('<ellipse cx="36" cy="46" rx="7" ry="3.5" fill="#3fae2a"/>')
        for i in range(6):
            a = i * math.pi / 3
            b.append('<circle cx="%s" cy="%s" r="7.5" fill="#ff7eb6" %s/>'
                     % nums(28 + 10 * math.cos(a), 22 + 10 * math.sin(a), OUT))
        b.append('<circle cx="28" cy="22" r="6" fill="#ffd21f" %s/>' % OUT)
    elif name == "tree":
        b.append('<rect x="24" y="34" width="8" height="18" fill="#8b5a2b" %s/>' % OUT)
        b.append('<circle cx="28" cy="22" r="16" fill="#3fae2a" %s/>' % OUT)
        b.append('<circle cx="22" cy="20" r="2.5" fill="#e8262b"/>')
        b.append('<circle cx="33" cy="26" r="2.5" fill="#e8262b"/>')
        b.append('<circle cx="30" cy="14" r="2.5" fill="#e8262b"/>')
    elif name == "apple":
        b.append('<path d="M28 16 C20 10 8 14 9 28 C10 42 20 50 28 46 C36 50 46 42 47 28 '
                 'C48 14 36 10 28 16 Z" fill="#e8262b" %s/>' % OUT)
        b.append('<path d="M28 16 Q27 10 30 6" fill="none" stroke="#8b5a2b" stroke-width="3" '
                 'stroke-linecap="round"/>')
        b.append('<ellipse cx="36" cy="9" rx="6" ry="3" fill="#3fae2a"/>')
        b.append('<ellipse cx="18" cy="24" rx="3" ry="5" fill="#ffffff" opacity="0.45"/>')
    elif name == "balloon":
        b.append('<path d="M28 40 Q24 46 30 50 Q34 53 28 56" fill="none" stroke="#3a2a1a" '
                 'stroke-width="1.5" stroke-linecap="round"/>')
        b.append('<ellipse cx="28" cy="22" rx="14" ry="18" fill="#2a6cf0" %s/>' % OUT)
        b.append('<polygon points="25,41 31,41 28,37" fill="#2a6cf0" %s/>' % OUT)
        b.append('<ellipse cx="22" cy="15" rx="3" ry="5" fill="#ffffff" opacity="0.5"/>')
    elif name == "cat":
        b.append('<polygon points="12,24 14,6 26,16" fill="#9a9a9a" %s/>' % OUT)
        b.append('<polygon points="44,24 42,6 30,16" fill="#9a9a9a" %s/>' % OUT)
        b.append('<circle cx="28" cy="30" r="18" fill="#9a9a9a" %s/>' % OUT)
        b.append('<circle cx="21" cy="27" r="2.5" fill="#3a2a1a"/>')
        b.append('<circle cx="35" cy="27" r="2.5" fill="#3a2a1a"/>')
        b.append('<polygon points="26,33 30,33 28,36" fill="#ff7eb6"/>')
        for dy in (-2, 2):
            b.append('<line x1="8" y1="%d" x2="20" y2="%d" stroke="#3a2a1a" stroke-width="1"/>'
                     % (35 + dy, 35))
            b.append('<line x1="48" y1="%d" x2="36" y2="%d" stroke="#3a2a1a" stroke-width="1"/>'
                     % (35 + dy, 35))
    elif name == "butterfly":
        b.append('<ellipse cx="17" cy="20" rx="12" ry="11" fill="#8e3bd1" %s/>' % OUT)
        b.append('<ellipse cx="39" cy="20" rx="12" ry="11" fill="#8e3bd1" %s/>' % OUT)
        b.append('<ellipse cx="19" cy="38" rx="9" ry="8" fill="#ff7eb6" %s/>' % OUT)
        b.append('<ellipse cx="37" cy="38" rx="9" ry="8" fill="#ff7eb6" %s/>' % OUT)
        b.append('<ellipse cx="28" cy="29" rx="3.5" ry="16" fill="#3a2a1a"/>')
        b.append('<path d="M27 14 Q22 6 18 5 M29 14 Q34 6 38 5" fill="none" stroke="#3a2a1a" '
                 'stroke-width="1.5" stroke-linecap="round"/>')
    elif name == "car":
        b.append('<path d="M16 26 L21 16 L37 16 L43 26 Z" fill="#a8dcff" %s/>' % OUT)
        b.append('<rect x="5" y="26" width="46" height="14" rx="5" fill="#e8262b" %s/>' % OUT)
        b.append('<line x1="29" y1="16" x2="29" y2="26" stroke="#3a2a1a" stroke-width="2"/>')
        b.append('<circle cx="16" cy="41" r="6" fill="#333333" %s/>' % OUT)
        b.append('<circle cx="40" cy="41" r="6" fill="#333333" %s/>' % OUT)
        b.append('<circle cx="16" cy="41" r="2" fill="#cccccc"/>')
        b.append('<circle cx="40" cy="41" r="2" fill="#cccccc"/>')
    return svg(56, 56, b)


# The pen cursor drawn as a crayon lying at 45 degrees, tip at the bottom-left
# corner of a PEN_BOX square; the parts carry the colours that "Main" starts with.
PEN_BOX = 64


def pen_point(u, v):
    a = math.sqrt(0.5)
    return (u * a + v * a, PEN_BOX - u * a + v * a)


def pen_part(part):
    p = lambda *uv: pts([pen_point(u, v) for u, v in uv])  # noqa: E731
    if part == "a1":  # the tip: the stroke colour
        body = ['<polygon points="%s" fill="#1e62ff"/>' % p((0, -1.5), (20, -8), (20, 8), (0, 1.5))]
    elif part == "a2":  # highlight along the body
        body = ['<polygon points="%s" fill="#588cff"/>' % p((22, -7), (74, -7), (74, -2), (22, -2))]
    elif part == "a3":  # the body, with a rounded end
        end = pen_point(72, 0)
        body = ['<polygon points="%s" fill="#3b76fe"/>' % p((19, -8), (72, -8), (72, 8), (19, 8)),
                '<circle cx="%s" cy="%s" r="8" fill="#3b76fe"/>' % nums(end)]
    else:  # "a4": the paper wrapper
        body = ['<polygon points="%s" fill="#003d5a"/>' % p((34, -8.5), (60, -8.5), (60, 8.5),
                                                            (34, 8.5))]
    return svg(PEN_BOX, PEN_BOX, body)


def write_art():
    files = {"board_bg.svg": background(), "board_size_lit.svg": size_back(True),
             "board_size_unlit.svg": size_back(False), "board_eraser.svg": eraser(),
             "board_next.svg": next_arrow(), "board_card.svg": card()}
    for w in WIDTHS:
        files["board_dot_%d.svg" % w] = dot(w)
    for i, colours in enumerate(CRAYONS):
        files["board_crayon_%d.svg" % i] = crayon(*colours)
    for name in PICTURES:
        files["board_pic_%s.svg" % name] = picture(name)
    for part in ("a1", "a2", "a3", "a4"):
        files["board_pen_%s.svg" % part] = pen_part(part)
    for name, text in files.items():
        svgkit.write(os.path.join(ART, name), text)
    print("wrote", len(files), "board artwork files")


if __name__ == "__main__":
    write_art()
