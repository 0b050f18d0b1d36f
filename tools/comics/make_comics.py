#!/usr/bin/env python3
"""Writes the artwork and library files of the comics modules of slots 3 and 4:
assets/comics/s3 (the little red hen) and assets/comics/s4 (the rainbow fish).

Run after changing a drawing: python3 tools/comics/make_comics.py
"""
import os

import fish
import hen
import layout
from svgkit import write, write_library, write_markdown  # tools/ is on the path drawkit sets

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets", "comics")

COMICS = [
    # (folder, class prefix, story, library file)
    ("s3", "ComicsS3", hen, "comics_s3.json"),
    ("s4", "ComicsS4", fish, "comics_s4.json"),
]


def build(folder_name, prefix, story, library):
    folder = os.path.join(ASSETS, folder_name)
    os.makedirs(folder, exist_ok=True)
    theme = story.THEME
    count = len(story.PAGES)
    symbols = []
    files = []

    def shape(cls, svg):
        symbols.append({"class": cls, "kind": "shape", "svg": svg})

    for i, scenes in enumerate(story.PAGES):
        svg = "page%d.svg" % (i + 1)
        write(os.path.join(folder, svg), layout.page(theme, i + 1, count, scenes))
        shape("%sPage%d" % (prefix, i + 1), svg)
        files.append((svg, "%d x %d" % (layout.W, layout.H),
                      "page %d, %d panels: %s" % (i + 1, len(scenes), story.DESCRIPTIONS[i])))

    controls = [("Prev", "btn_prev", layout.PREV_AT, "previous-page arrow (bottom left)"),
                ("Next", "btn_next", layout.NEXT_AT, "next-page arrow (bottom right)"),
                ("Close", "btn_close", layout.CLOSE_AT, "close control: a white X on red (top right)")]
    for kind, _, _, what in controls:
        for state, pressed in (("up", False), ("down", True)):
            svg = "%s_%s.svg" % (kind.lower(), state)
            if kind == "Close":
                write(os.path.join(folder, svg), layout.close_button(pressed))
                size = "%d x %d" % (layout.CLOSE_SIZE, layout.CLOSE_SIZE)
            else:
                write(os.path.join(folder, svg), layout.arrow(theme["arrow"], theme["arrow_dark"],
                                                kind == "Next", pressed))
                size = "%d x %d" % layout.ARROW_SIZE
            shape("%s%s%s" % (prefix, kind, state.capitalize()), svg)
            files.append((svg, size, what + (", pressed" if pressed else "")))
        symbols.append({"class": prefix + kind, "kind": "button", "up": prefix + kind + "Up",
                        "down": prefix + kind + "Down"})

    pages = [{"symbol": "%sPage%d" % (prefix, i + 1), "name": "page", "from": i + 1,
              "to": i + 1, "x": 0, "y": 0} for i in range(count)]
    buttons = [{"symbol": prefix + kind, "name": name, "x": x, "y": y}
               for kind, name, (x, y), _ in controls]
    symbols.append({"class": prefix + "Main", "kind": "clip", "frames": count,
                    "layers": [{"instances": pages}, {"instances": buttons}]})

    write_library(os.path.join(folder, library), symbols)

    doc = ["# %s artwork" % prefix, "",
           story.__doc__.strip().splitlines()[0], "",
           "Written by tools/comics/make_comics.py; %s is its library file (root class %sMain, "
           "one page per frame)." % (library, prefix), "",
           "| file | size (px) | shows |", "|---|---|---|"]
    doc += ["| %s | %s | %s |" % f for f in files]
    write_markdown(os.path.join(folder, "README.md"), doc)
    print("wrote", os.path.relpath(folder), "with", count, "pages")


if __name__ == "__main__":
    for c in COMICS:
        build(*c)
