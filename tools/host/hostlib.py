"""Shared state and helpers of the host library generator: the timeline's
scenes, and functions that add symbols and placed instances."""

# (scene name, frames, labels as scene frames). HostMain finds its frames by
# these scene names and labels in the written timeline, so each label's
# place is written here alone; the screens place their artwork by label too.
SCENES = [
    ("Start", 1, {}),
    ("Scene 1", 1280, {"Main": 1, "EXitPanel": 2, "about11": 4,
                       "pak_A1": 10, "pak_A2": 13, "pak_A3": 16, "pak_A4": 19}),
    ("Scene 2", 541, {"ende": 538}),
    ("Scene 3", 466, {"ende3": 449}),
    ("Scene 4", 668, {"ende4": 658}),
    ("Scene 5", 474, {"ende5": 463}),
    ("Scene 6", 562, {"ende6": 552}),
    ("Scene 7", 759, {"ende7": 750}),
    ("Scene 8", 411, {"ende8": 400}),
    ("Scene 9", 559, {"ende9": 552}),
    ("Scene 10", 781, {"ende10": 770}),
    ("Scene 11", 507, {"ende11": 493}),
    ("Scene 12", 835, {"ende12": 827}),
    ("Scene 19", 2347, {}),
    ("Scene games", 13, {"AColore": 2}),
    ("Scene 15", 1, {}),
]

first = {}
g = 1
for name, count, _ in SCENES:
    first[name] = g
    g += count
TOTAL = g - 1


def gf(scene, frame):
    """Global frame of a scene frame."""
    return first[scene] + frame - 1


def gl(scene, label):
    """Global frame of a scene's label."""
    for name, _, labels in SCENES:
        if name == scene:
            return gf(scene, labels[label])
    raise KeyError(scene)


symbols = []


def shape(cls, svg):
    symbols.append({"class": cls, "kind": "shape", "svg": "art/" + svg})
    return cls


def button(cls, svg):
    look = shape(cls + "_look", svg)
    symbols.append({"class": cls, "kind": "button", "up": look})
    return cls


def clip_button(cls, svg):
    """A clip used as a control (the artwork's movie-clip buttons)."""
    look = shape(cls + "_look", svg)
    symbols.append({"class": cls, "kind": "clip", "frames": 1,
                    "layers": [{"instances": [{"symbol": look}]}]})
    return cls


def text(cls, w, h, txt, size, color="#ffffff", bold=True, align="center"):
    symbols.append({"class": cls, "kind": "text", "width": w, "height": h, "text": txt,
                    "size": size, "color": color, "bold": bold, "align": align})
    return cls


layers = []

# Sounds that frames of the host timeline start: global frame (as text) -> names.
sounds = {}


def place(symbol, name, frm, to, x, y, scale=None, visible=True):
    inst = {"symbol": symbol, "from": frm, "to": to, "x": x, "y": y}
    if name:
        inst["name"] = name
    if scale is not None:
        inst["scale"] = scale
    if not visible:
        inst["visible"] = False
    layers.append([inst])


