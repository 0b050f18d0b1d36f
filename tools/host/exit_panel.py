"""The exit panel on the menu screen."""
from hostlib import *


def build():
    MENU = gf("Scene 1", 2)
    # The exit panel, hidden until opened; its hand and boy play when it opens.
    shape("ExitPanelArt", "exit_panel.svg")
    shape("ExitHandArt", "exit_hand.svg")
    shape("ExitBoyArt", "exit_boy.svg")
    symbols.append({"class": "ExitHand", "kind": "clip", "frames": 24, "layers": [{"instances": [
        {"symbol": "ExitHandArt", "from": 1, "to": 24, "x": 0, "y": 0, "tween": True,
         "keys": [{"frame": 12, "y": -12, "tween": True}, {"frame": 24, "y": 0}]}]}]})
    symbols.append({"class": "ExitBoy", "kind": "clip", "frames": 24, "layers": [{"instances": [
        {"symbol": "ExitBoyArt", "from": 1, "to": 24, "x": 0, "y": 0, "tween": True,
         "keys": [{"frame": 12, "rotation": 6, "tween": True}, {"frame": 24, "rotation": 0}]}]}]})
    symbols.append({"class": "ExitPanel", "kind": "clip", "frames": 1, "layers": [{"instances": [
        {"symbol": "ExitPanelArt", "x": 0, "y": 0},
        {"symbol": "ExitHand", "name": "playHand", "x": 500, "y": 250},
        {"symbol": "ExitBoy", "name": "boyMovie", "x": 180, "y": 180}]}]})
    place("ExitPanel", "ExitClipe", MENU, MENU, 0, 0, visible=False)
