"""The exit panel on the menu screen: yes, no, the developer-page link and
three promotion slots whose texts and pictures come from the web."""
from hostlib import *

from hints import build_menu as menu_hints, hint_pair
from menu import place_wait_panel

INK = "#1d3557"


def html_text(cls, w, h, size, color):
    symbols.append({"class": cls, "kind": "text", "width": w, "height": h, "text": "",
                    "html": True, "size": size, "color": color, "bold": False,
                    "align": "center"})
    return cls


def build():
    MENU = gl("Scene 1", "EXitPanel")
    menu_hints()
    place_wait_panel()
    shape("ExitPanelArt", "exit_panel.svg")
    shape("ExitHandArt", "exit_hand.svg")
    shape("ExitBoyArt", "exit_boy.svg")
    # The hand waves from its wrist; the boy sways.
    symbols.append({"class": "ExitHand", "kind": "clip", "frames": 24, "layers": [{"instances": [
        {"symbol": "ExitHandArt", "from": 1, "to": 24, "x": 0, "y": 0, "tween": True,
         "keys": [{"frame": 8, "rotation": 12, "tween": True},
                  {"frame": 16, "rotation": -10, "tween": True}, {"frame": 24, "rotation": 0}]}]}]})
    symbols.append({"class": "ExitBoy", "kind": "clip", "frames": 24, "layers": [{"instances": [
        {"symbol": "ExitBoyArt", "from": 1, "to": 24, "x": 0, "y": 0, "tween": True,
         "keys": [{"frame": 12, "rotation": 4, "y": -6, "tween": True},
                  {"frame": 24, "rotation": 0, "y": 0}]}]}]})
    clip_button("ExitYesButton", "exit_yes.svg")
    clip_button("ExitNoButton", "exit_no.svg")
    clip_button("ExitOurApps", "exit_ourapps.svg")
    clip_button("ExitSlotFrame", "exit_slot.svg")
    button("ExitArrowButton", "exit_arrow.svg")
    text("ExitQuestion", 380, 40, "Do you want to leave?", 28, color=INK)
    text("ExitYesLabel", 100, 28, "Yes", 20, color="#1f7a2e")
    text("ExitNoLabel", 100, 28, "No", 20, color="#c83a3a")
    text("ExitMoreApps", 120, 24, "More apps", 16, color="#1d5fb8")
    symbols.append({"class": "ExitInfoLine", "kind": "text", "width": 505, "height": 30,
                    "text": "", "size": 12, "color": "#3d4a5c", "bold": False,
                    "align": "center"})

    inst = [
        {"symbol": "ExitPanelArt", "x": 0, "y": 0},
        {"symbol": "ExitBoy", "name": "boyMovie", "x": 118, "y": 66, "scale": 0.84},
        {"symbol": "ExitQuestion", "x": 210, "y": 64},
        {"symbol": "ExitYesButton", "name": "button_yes", "x": 285, "y": 112},
        {"symbol": "ExitNoButton", "name": "button_No", "x": 425, "y": 112},
        {"symbol": "ExitYesLabel", "x": 285, "y": 212},
        {"symbol": "ExitNoLabel", "x": 425, "y": 212},
        {"symbol": "ExitHand", "name": "playHand", "x": 566, "y": 100},
        {"symbol": "ExitMoreApps", "x": 85, "y": 248},
        {"symbol": "ExitOurApps", "name": "ourApps1m1", "x": 100, "y": 276},
    ]
    for n in range(1, 4):
        x = 205 + (n - 1) * 165
        cls = html_text("ExitSlotText%d" % n, 165, 30, 10, INK)
        inst += [
            {"symbol": "ExitSlotFrame", "name": "demo%dAx" % n, "x": x, "y": 262},
            {"symbol": "ExitArrowButton", "name": "btnLoad%dAx" % n, "x": x + 134, "y": 262},
            {"symbol": cls, "name": "textA%d" % n, "x": x - 4, "y": 365},
        ]
    inst.append({"symbol": "ExitInfoLine", "name": "infoBox", "x": 200, "y": 400})
    # The panel's hint: a heart under the developer link that hops up to it.
    picture, anim, trigger = hint_pair("Exit", "hint_heart.svg", "Symbol33hintsxxx_151",
                                       "Symbol33bnjjj_150", 200, 210, [
                                           {"frame": 2, "y": 0, "tween": True},
                                           {"frame": 60, "y": -70, "scale": 1.4, "tween": True},
                                           {"frame": 130, "y": -70, "scale": 1.0, "tween": True},
                                           {"frame": 199, "y": 0}],
                                       centre=(20, 18))
    inst += [
        {"symbol": picture, "name": "h1nt12", "x": 126, "y": 384},
        {"symbol": anim, "name": "h1nt1xxx2", "x": 126, "y": 384},
        {"symbol": trigger, "x": 0, "y": 0},
    ]
    symbols.append({"class": "Symbol3copy29_123", "kind": "clip", "frames": 2,
                    "layers": [{"instances": [i]} for i in inst]})
    place("Symbol3copy29_123", "ExitClipe", MENU, MENU, 0, 0, visible=False)
