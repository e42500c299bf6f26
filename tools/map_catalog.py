#!/usr/bin/env python3
"""Writes the map's and the login scene's entries of assets/catalog/sprites.json and timelines.json.

The stand-in art of the map: the level buttons and their icons, stars and digits, the role badge,
the twelve background tiles, the top bar, the feature and extension buttons; the current level's
glow and the four star chests as looping animations; and the login scene's pictures.

Run it after changing the map's art: python3 tools/map_catalog.py. Entries that this script does
not make are kept as they are.
"""
from catalog_json import looping, picture, write

# The chart: buttons drawn at 200 wide in the map file's units keep scale 1.
for lock in (1, 2):
    picture(f"map-level-bg{lock}.png", 120, 120)
    for kind in ("step", "time", "boss"):
        picture(f"map-level-{kind}{lock}.png", 56, 56)
    picture(f"map-level-star{lock}.png", 40, 40)
picture("map-level-digit.png", 240, 32)
picture("map-role-bg.png", 84, 96)
for number in range(1, 13):
    picture(f"map-bg{number}.jpg", 768, 1024)
picture("window-fishery-bg.jpg", 768, 1024)
picture("window-activity-pic.jpg", 640, 300)

# The top bar and the buttons over the chart.
picture("map-top-power.png", 150, 64)
picture("map-top-coin.png", 150, 66)
picture("map-top-dmd.png", 150, 64)
for name in ("role", "achievement", "fishery", "training", "sign", "spin", "task", "invite", "activity", "newbie",
             "setting", "account", "bag", "location"):
    picture(f"map-fn-{name}.png", 100, 100)
picture("map-fn-tips.png", 30, 30)
picture("map-fn-extension1.png", 100, 100)
picture("map-fn-extension2.png", 100, 100)
picture("map-fn-extension2-bg.png", 110, 90)

# The login scene.
picture("login-bg.jpg", 768, 1366)
picture("login-wechat-bg.png", 60, 108)
picture("login-wechat-fg.png", 64, 56)


looping("map-level.csb", "map-level-light.png", [150, 150])
for box in range(1, 5):
    looping(f"map-box{box}.csb", f"map-box{box}.png", [110, 90])
looping("power-light.csb", "power-light.png", [64, 64])

write()
