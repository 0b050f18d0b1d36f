"""Hint pairs (a still picture and the animation that takes its place for a
while), their triggers, and the two small clips of the about screen."""
from hostlib import *

from about import RATE


def hint_pair(prefix, svg, anim_cls, trigger_cls, show_frame, frames, keys, centre=None):
    """Symbols of one hint pair: the picture (a button with no handler), its
    animation (resting on an empty frame 1, the art moving from frame 2 until
    the picture comes back) and its trigger (74 empty frames). With `centre`
    (cx, cy) the art turns and grows about that point of itself."""
    art = shape(prefix + "HintArt", svg)
    picture = prefix + "HintPicture"
    symbols.append({"class": picture, "kind": "button", "up": art})
    first = dict(keys[0])
    del first["frame"]
    moving = {"symbol": art, "from": 2, "to": show_frame - 1, "x": 0, "y": 0}
    if centre:
        cx, cy = centre
        held = prefix + "HintCentred"
        symbols.append({"class": held, "kind": "clip", "frames": 1, "layers": [
            {"instances": [{"symbol": art, "x": -cx, "y": -cy}]}]})
        moving.update({"symbol": held, "x": cx, "y": cy})
        keys = [dict(k, y=k["y"] + cy) if "y" in k else k for k in keys]
        first = dict(keys[0])
        del first["frame"]
    moving.update(first)
    moving["keys"] = keys[1:]
    symbols.append({"class": anim_cls, "kind": "clip", "frames": frames,
                    "layers": [{"instances": [moving]}]})
    symbols.append({"class": trigger_cls, "kind": "clip", "frames": 74, "layers": []})
    return picture, anim_cls, trigger_cls


def taps(last, step, dy):
    """Keyframes of a bob: up by dy and back every `step` frames."""
    out, f, up = [], 2, False
    while f < last:
        out.append({"frame": f, "y": dy if up else 0, "tween": True})
        up = not up
        f += step
    out.append({"frame": last, "y": 0})
    return out


def build_menu():
    """The menu screen's pair, placed by the exit panel's module so that it
    lies beneath the panel."""
    MENU = gl("Scene 1", "EXitPanel")
    # A hand over lesson 1 that taps at it for a while.
    picture, anim, trigger = hint_pair("Menu", "hint_hand.svg", "Symbol33hintsxxxcopy_116",
                                       "Symbol33bnjjjcopy_115", 150, 160, taps(149, 9, -12))
    place(picture, "h1nt1", MENU, MENU, 128, 28)
    place(anim, "h1nt1xxx", MENU, MENU, 128, 28)
    place(trigger, None, MENU, MENU, 0, 0)


def build():
    ABOUT = gl("Scene 1", "about11")
    # About screen: a star over the rate button that spins and grows.
    picture, anim, trigger = hint_pair("About", "hint_star.svg", "Symbol33hintsxxx22_119",
                                       "Symbol33bnjjjcopy2_118", 150, 160, [
                                           {"frame": 2, "rotation": 0, "tween": True},
                                           {"frame": 40, "rotation": 180, "scale": 1.3,
                                            "tween": True},
                                           {"frame": 110, "rotation": 540, "scale": 1.3,
                                            "tween": True},
                                           {"frame": 149, "rotation": 720, "scale": 1.0}],
                                       centre=(22, 22))
    star = (RATE[0] + 14, RATE[1] - 48)
    place(picture, "h1nt12", ABOUT, ABOUT, *star)
    place(anim, "h1nt1xxx2", ABOUT, ABOUT, *star)
    place(trigger, None, ABOUT, ABOUT, 0, 0)

    # The two-button clip: `a` bounces a music note (frames 3 to 5, with a
    # toot), `b` stops it.
    button("ToyPlayButton", "hint_toy_play.svg")
    button("ToyStopButton", "hint_toy_stop.svg")
    shape("ToyNote", "hint_toy_note.svg")
    symbols.append({"class": "Symbol1copy57_106", "kind": "clip", "frames": 5,
                    "sounds": {"3": ["hint_toot"]},
                    "layers": [
                        {"instances": [{"symbol": "ToyPlayButton", "name": "a", "x": 0, "y": 0},
                                       {"symbol": "ToyStopButton", "name": "b", "x": 64, "y": 0}]},
                        {"instances": [{"symbol": "ToyNote", "from": 3, "to": 5, "x": 130,
                                        "y": 10, "keys": [{"frame": 4, "y": 0},
                                                          {"frame": 5, "y": -8}]}]}]})
    place("Symbol1copy57_106", None, ABOUT, ABOUT, 600, 14)

    # The our-apps panel: coloured tiles that roll over the developer link.
    shape("RollTiles", "hint_roll.svg")
    symbols.append({"class": "AppsRoll", "kind": "clip", "frames": 48, "layers": [{"instances": [
        {"symbol": "RollTiles", "from": 1, "to": 48, "x": 0, "y": 0, "tween": True,
         "keys": [{"frame": 24, "x": 30, "tween": True}, {"frame": 48, "x": 0}]}]}]})
    button("OurAppsLink", "hint_ourapps.svg")
    symbols.append({"class": "Symbol8u53ree_145", "kind": "clip", "frames": 24, "layers": [
        {"instances": [{"symbol": "AppsRoll", "name": "ADSRoll1", "x": 4, "y": 0}]},
        {"instances": [{"symbol": "OurAppsLink", "name": "ourApps43eec", "x": 0, "y": 32}]}]})
    place("Symbol8u53ree_145", None, ABOUT, ABOUT, 16, 14)
