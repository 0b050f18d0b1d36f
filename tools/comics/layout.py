"""The page and the controls that both comics share.

A page is 800 x 480: a coloured frame around paper, page dots in the header,
a row of two or three panels, and a bottom strip for the arrows. The frame
and paper leave the top-left corner (x and y below 88) empty: the host's home
control, beneath the comic there, shows through and takes the touch. Between
x 240 and 560 below y 430 the advert banner may lie, so the panels end above
it and no control sits there.
"""
from drawkit import INK, at, circle, g, path, polygon, rect
from svgkit import document, el, num  # tools/ is on the path drawkit sets

W, H = 800, 480
NOTCH = 88  # the empty top-left corner, clear of the 80 x 80 the host needs
PANEL_LEFT, PANEL_RIGHT, PANEL_TOP, PANEL_BOTTOM = 16, 784, 104, 412
PANEL_GAP = 12

# Where the controls stand on the page, and their sizes.
PREV_AT = (20, 418)
NEXT_AT = (708, 418)
ARROW_SIZE = (72, 56)
CLOSE_AT = (726, 18)
CLOSE_SIZE = 56


def notched(inset, notch):
    """The page outline, inset from the edges, without its top-left corner."""
    a, b = inset, notch
    return ("M%s,%s V%s H%s V%s H%s V%s Q%s,%s %s,%s Z" % (
        num(a), num(b + 8), num(H - a), num(W - a), num(a), num(b + 8), num(b - 8),
        num(b + 8), num(b + 8), num(b - 8), num(b + 8)))


def panel_boxes(n):
    width = (PANEL_RIGHT - PANEL_LEFT - PANEL_GAP * (n - 1)) / n
    return [(PANEL_LEFT + i * (width + PANEL_GAP), PANEL_TOP, width, PANEL_BOTTOM - PANEL_TOP)
            for i in range(n)]


def page(theme, number, count, scenes):
    """One page: `scenes` are functions (w, h) -> SVG in panel coordinates."""
    # The frame's outline lies just inside the page, which is then exactly 800 x 480.
    parts = [path(notched(1.5, NOTCH - 8), theme["frame"], INK, 3),
             path(notched(10, NOTCH), theme["paper"])]
    # Page dots: where the child is in the story.
    x0 = W / 2 - (count - 1) * 15
    for i in range(count):
        cur = i + 1 == number
        parts.append(circle(x0 + i * 30, 52, 11 if cur else 8,
                            theme["frame"] if cur else "#ffffff", INK, 2.5))
    parts.append(theme["mascot"](x0 - 70, 52))
    parts.append(theme["mascot"](x0 + (count - 1) * 30 + 70, 52, True))
    for (x, y, w, h), scene in zip(panel_boxes(len(scenes)), scenes):
        parts.append(g(scene(w, h), transform=at(x, y)))
        parts.append(rect(x, y, w, h, "none", INK, 5, rx=6))
    return document(W, H, parts)


def arrow(colour, dark, pointing_right, pressed):
    w, h = ARROW_SIZE
    dy = 3 if pressed else 0
    body = colour if not pressed else dark
    tip = [(20, 16), (52, 28), (20, 40)] if pointing_right else [(52, 16), (20, 28), (52, 40)]
    parts = [rect(2, 5, w - 4, h - 6, dark, rx=24),
             rect(2, 2 + dy, w - 4, h - 8, body, INK, 3, rx=24),
             el("ellipse", cx=w / 2, cy=15 + dy, rx=24, ry=7, fill="#ffffff", opacity=0.3),
             polygon([(x, y + dy) for x, y in tip], "#ffffff", INK, 3)]
    return document(w, h, parts)


def close_button(pressed):
    s = CLOSE_SIZE
    c = s / 2
    dy = 2 if pressed else 0
    cross = "M%s,%s L%s,%s M%s,%s L%s,%s" % (
        num(c - 10), num(c - 10 + dy), num(c + 10), num(c + 10 + dy),
        num(c + 10), num(c - 10 + dy), num(c - 10), num(c + 10 + dy))
    parts = [circle(c, c + 1.5, c - 1, "#8c1c1c"),
             circle(c, c + dy, c - 3, "#c23a3a" if pressed else "#ff4d4d", INK, 2.5),
             el("ellipse", cx=c, cy=c - 10 + dy, rx=15, ry=7, fill="#ffffff", opacity=0.3),
             path(cross, "none", "#8c1c1c", 12),
             path(cross, "none", "#ffffff", 6)]
    return document(s, s, parts)
