#!/usr/bin/env python3
"""Writes the start-of-play and bonus-time entries of assets/catalog/timelines.json and
assets/catalog/sprites.json.

The stand-in art of the props taken into a level (one timeline each, its screen-wide panel named
"Panel_1", or "Panel_2" for the fire, the incubator and the pill), the role's bonus
"start-attribute.csb" with its picture and "/n" digits, the bonus-time banner, and the pictures
of the boss's projectile and the turtle's forbid mark. Lengths: every prop 60 frames (1 s), the
bonus 90, the banner 72.

Run it after changing this art: python3 tools/start_catalog.py. Entries that this script does not
make are kept as they are.
"""
from catalog_json import picture, timelines, write

PROP_FRAMES, BONUS_FRAMES, BANNER_FRAMES = 60, 90, 72
PROPS = {"step": 1, "time": 1, "double": 1, "elect1": 1, "sonar": 1, "antidote": 1, "fire": 2, "hammer": 1,
         "incubator": 2, "shovel": 1, "pill": 2, "spongia": 1, "shell": 1, "sucker": 1, "super": 1}


def fade_keys(frames):
    """Grows in over the first third, holds, fades out over the last third."""
    return [{"frame": 0, "opacity": 0, "scale": 0.6}, {"frame": frames // 3, "opacity": 255, "scale": 1},
            {"frame": frames * 2 // 3, "opacity": 255}, {"frame": frames, "opacity": 0}]


for name, panel in PROPS.items():
    file = f"props-{name}.csb"
    art = picture(f"props-start-{name}.png", 240, 240)
    timelines[file] = {"frames": PROP_FRAMES, "size": [240, 240], "root": {"name": file[:-4], "children": [
        {"name": f"Panel_{panel}", "type": "node", "size": [240, 240], "children": [
            {"name": "Sprite_1", "type": "sprite", "frame": art, "position": [120, 120], "keys": fade_keys(PROP_FRAMES)}
        ]}]}}

# The role's bonus: a picture naming moves or time and "/n" in 47 × 70 digits from "/".
for limit in ("time", "move"):
    for language in ("cn", "en"):
        picture(f"start-{limit}-{language}.png", 200, 70)
picture("start-attribute-panel.png", 420, 120)
picture("start-attribute-icon.png", 72, 72)
picture("start-attribute-digit.png", 11 * 47, 70)
timelines["start-attribute.csb"] = {
    "frames": BONUS_FRAMES, "size": [420, 120], "customData": "0,40", "clips": {"in": [0, 30], "out": [60, 90]},
    "root": {"name": "StartAttribute", "children": [
        {"name": "Panel_2", "type": "node", "size": [420, 120], "keys": fade_keys(BONUS_FRAMES), "children": [
            {"name": "Sprite_1", "type": "sprite", "frame": "start-attribute-icon.png", "position": [60, 60]},
            {"name": "AtlasLabel_1", "type": "atlas", "position": [240, 60], "charMap": "start-attribute-digit.png",
             "itemWidth": 47, "itemHeight": 70, "startChar": "/", "text": "/0"}]}]}}

# The bonus-time banner.
for suffix, art in (("", "en"), ("-cn", "cn")):
    file = f"word-bonus{suffix}.csb"
    frame = picture(f"word-bonus-{art}.png", 480, 120)
    timelines[file] = {"frames": BANNER_FRAMES, "size": [480, 120], "root": {"name": file[:-4], "children": [
        {"name": "Sprite_1", "type": "sprite", "frame": frame, "keys": fade_keys(BANNER_FRAMES)}]}}

picture("boss-shoot.png", 32, 32)
picture("boss-shoot-point.png", 40, 40)
picture("game-target-forbid.png", 36, 36)

write()
