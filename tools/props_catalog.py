#!/usr/bin/env python3
"""Writes the prop entries of assets/catalog/timelines.json and assets/catalog/sprites.json.

The stand-in art of the props in play: the five button icons and their armed lights, the lock of
a locked button, the badge behind the counts and the free mark, and the effect timelines the
Anchor, the Net, the Magic and the Reset play over the board. The Net's board-wide sweep is the
longest; the props wait for their effect's last frame, so the frame counts set the pace.

Run it after changing the prop art: python3 tools/props_catalog.py. Entries that this script does
not make are kept as they are.
"""
from catalog_json import picture, timelines, write

EFFECT, NET_SWEEP = 30, 40   # frame counts


def effect(file, frames, frame, keys):
    timelines[file] = {"frames": frames, "root": {"name": file[:-4], "children": [
        {"name": "Effect", "type": "sprite", "frame": frame, "keys": keys}]}}


for prop in ("net", "anchor", "magic", "exchange", "reset"):
    picture(f"game-props-{prop}.png", 90, 90)
    picture(f"game-props-{prop}-light.png", 90, 90)
picture("window-props-lock.png", 36, 40)
picture("common-rewards-amount.png", 30, 25)

DROP = [{"frame": 0, "position": [0, 120], "opacity": 255}, {"frame": 20, "position": [0, 0]},
        {"frame": 30, "position": [0, 0], "opacity": 0}]
THROW = [{"frame": 0, "scale": 0.3, "opacity": 255}, {"frame": 30, "scale": 1.2, "opacity": 0}]
SWEEP = [{"frame": 0, "scale": 0.2, "opacity": 255}, {"frame": 30, "scale": 1}, {"frame": 40, "scale": 1, "opacity": 0}]
SPARK = [{"frame": 0, "rotation": 0, "scale": 0.5}, {"frame": 30, "rotation": 360, "scale": 1.3, "opacity": 0}]
SPIN = [{"frame": 0, "rotation": 0, "opacity": 255}, {"frame": 30, "rotation": 720, "opacity": 0}]
effect("props-anchor.csb", EFFECT, picture("props-anchor-fx.png", 84, 120), DROP)
effect("props-net0.csb", EFFECT, picture("props-net-throw.png", 100, 100), THROW)
effect("props-net.csb", NET_SWEEP, picture("props-net-fx.png", 700, 700), SWEEP)
effect("props-magic.csb", EFFECT, picture("props-magic-fx.png", 110, 110), SPARK)
effect("props-reset.csb", EFFECT, picture("props-reset-fx.png", 300, 300), SPIN)

write()
