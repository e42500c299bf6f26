#!/usr/bin/env python3
"""Writes the role screen's and the fish pond's entries of assets/catalog/sprites.json and timelines.json.

The stand-in art of the role page (player bar, stage, attribute panel, condition row), its carousel
figures and glows; the small role figures of the rankings and the map; of the fish pond (title-bar buttons, harvest counter, bottom bar and its three
action icons, the swimming fish of each growth stage, the food drop); and of the fry purchase and
the fish exchange (stepper, price buttons, offer boxes and their badges).

Run it after changing that art: python3 tools/pond_role_catalog.py. Entries that this script does
not make are kept as they are.
"""
from catalog_json import looping, picture, timelines, write

LOOP = 60   # frames
ROLE_TYPES = 5   # the roles other than the default one
ROLE_LOOKS = 3
FISH_STAGES = 7


def centred(file, frame, size, frames=LOOP, keys=None):
    """The animation `file`: one sprite in the middle of a node of `size`."""
    body = {"name": "Body", "type": "sprite", "frame": frame, "position": [size[0] / 2, size[1] / 2]}
    if keys:
        body["keys"] = keys
    timelines[file] = {"frames": frames, "size": size, "customData": "0,0",
                       "root": {"name": file[:-4], "children": [body]}}


# The role page.
picture("window-role-progress-bg.png", 40, 28)
picture("window-role-progress-fg.png", 300, 28)
picture("window-role-stage1.png", 420, 120)
picture("window-role-stage2.png", 420, 120)
picture("window-role-bg.png", 40, 40)
picture("window-role-max.png", 240, 70)
for number in range(0, ROLE_TYPES + 1):
    picture(f"common-rewards-fragment{number}.png", 60, 60)
picture("common-rewards-fragment.png", 60, 60)
picture("common-rewards-coin.png", 60, 60)
picture("common-rewards-dmd.png", 60, 60)

BREATHE = [{"frame": 0, "scale": 1}, {"frame": 30, "scale": 1.03}, {"frame": 60, "scale": 1}]
centred("window-role0.csb", picture("window-role0-body.png", 220, 300), [280, 316], keys=BREATHE)
for role_type in range(1, ROLE_TYPES + 1):
    for look in range(1, ROLE_LOOKS + 1):
        body = picture(f"window-role{role_type}-{look}-body.png", 200 + 10 * look, 300)
        centred(f"window-role{role_type}-{look}.csb", body, [280, 316], keys=BREATHE)
# The small figures of the ranking rows, the ranking strip and the map's level badge.
SMALL_FIGURE = [73, 90]
centred("window-rank-role0.csb", picture("rank-role0-body.png", 56, 80), SMALL_FIGURE, keys=BREATHE)
for role_type in range(1, ROLE_TYPES + 1):
    for look in range(1, ROLE_LOOKS + 1):
        body = picture(f"rank-role{role_type}-{look}-body.png", 50 + 3 * look, 80)
        centred(f"window-rank-role{role_type}-{look}.csb", body, SMALL_FIGURE, keys=BREATHE)
for number in (1, 2, 3):
    size = [300 - 40 * number, 40 + 10 * number]   # rings on the stage, under and over the figure's feet
    looping(f"role-light{number}.csb", f"role-light{number}.png", size)
looping("role-arrow.csb", "role-arrow.png", [60, 60])
looping("role-btn-light.csb", "role-btn-light.png", [300, 100])

# The fish pond.
picture("window-fishery-exchange-en.png", 120, 60)
picture("window-fishery-exchange-cn.png", 120, 60)
picture("window-fishery-harvest.png", 180, 61)
picture("window-fishery-harvest-max.png", 60, 40)
for action in ("feeding", "food", "hand"):
    picture(f"window-fishery-{action}.png", 110, 90)
    picture(f"window-fishery-{action}-forbidden.png", 110, 90)
SWIM = [{"frame": 0, "rotation": -4}, {"frame": 30, "rotation": 4}, {"frame": 60, "rotation": -4}]
for stage in range(FISH_STAGES):
    body = picture(f"fishery-fish{stage}-body.png", 40 + 10 * stage, 24 + 6 * stage)
    centred(f"fishery-fish{stage}.csb", body, [40 + 10 * stage, 24 + 6 * stage], keys=SWIM)
centred("fishery-food.csb", picture("fishery-food-grains.png", 160, 120), [160, 120], frames=45,
        keys=[{"frame": 0, "opacity": 255}, {"frame": 45, "opacity": 0}])

# The fry purchase and the fish exchange.
picture("window-buy-subtract.png", 56, 56)
picture("window-buy-add.png", 56, 56)
picture("window-buy-bar.png", 20, 20)
picture("btn-coin.png", 44, 40)
picture("btn-harvest.png", 44, 40)
picture("window-bag-harvest.png", 110, 110)
picture("window-bag-food.png", 110, 110)
picture("window-bag-coin.png", 110, 110)
picture("window-bag-dmd.png", 110, 110)

write()
