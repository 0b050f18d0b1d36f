#!/usr/bin/env python3
"""Writes assets/host/host.json: the host timeline, its scenes and the symbols of its screens.

HostMain finds the frames of its scripts by scene and label, or by the scene
frame where a frame has no label, in this timeline; the scenes with their
lengths and labels are in tools/host/hostlib.py. Each screen's part lives in
its own module in tools/host/. Run: python3 tools/make_host_library.py
"""
import os
import sys

import svgkit

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "host"))

import hostlib  # noqa: E402
import about  # noqa: E402
import board  # noqa: E402
import exit_panel  # noqa: E402
import games  # noqa: E402
import hints  # noqa: E402
import lessons  # noqa: E402
import matching  # noqa: E402
import menu  # noqa: E402
import slots  # noqa: E402

OUT = os.path.join(HERE, "..", "assets", "host", "host.json")

for part in (menu, exit_panel, about, hints, slots, lessons, games, matching, board):
    part.build()

hostlib.symbols.append({
    "class": "HostMain", "kind": "clip",
    "scenes": [{"name": n, "frames": c, "labels": l} for n, c, l in hostlib.SCENES],
    "layers": [{"instances": l} for l in hostlib.layers],
    "sounds": hostlib.sounds,
})

svgkit.write_library(OUT, hostlib.symbols)
print("wrote", os.path.relpath(OUT), "with", hostlib.TOTAL, "frames")
