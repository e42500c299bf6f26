#!/usr/bin/env python3
"""Writes the win popup's entries of assets/catalog/sprites.json and assets/catalog/timelines.json.

The stand-in art of the won level's popup: its stars, badge, reward bar and buttons, the level-up
panel and the ranking strip, sized so the placeholder layout keeps the intended proportions; and
the half-second burst of an earned star.

Run it after changing that art: python3 tools/win_catalog.py. Entries that this script does not
make are kept as they are.
"""
from catalog_json import sizes, timelines, write

ROLES = 6
ATTRIBUTES = 6

sizes.update({
    "window-success-star1.png": [150, 144],
    "window-success-star-light.png": [200, 200],
    "window-success-new.png": [40, 30],
    "window-success-line.png": [4, 170],
    "window-success-exp.png": [110, 110],
    "window-success-exp-null.png": [110, 110],
    "window-bag-fragment0-null.png": [110, 110],
    "btn-g-l.png": [60, 80],
    "btn-dmd.png": [44, 40],
    "window-upgrade-cn.png": [520, 200],
    "window-upgrade-en.png": [520, 200],
    "window-role-arrow.png": [40, 30],
    "window-start-rank-bg.png": [20, 60],
    "window-start-rank-pic.png": [36, 36],
    "window-start-rank-box.png": [20, 20],
})
for role in range(ROLES):
    sizes["window-bag-fragment%d.png" % role] = [110, 110]
for row in range(ATTRIBUTES):
    sizes["window-role-attribute%d.png" % row] = [40, 40]

timelines.update({
    # An earned star's burst: a light that grows and fades over half a second.
    "success-star.csb": {
        "frames": 30,
        "root": {
            "name": "SuccessStar",
            "children": [{
                "name": "Light",
                "type": "sprite",
                "frame": "window-success-star-light.png",
                "keys": [{"frame": 0, "scale": 0.4, "opacity": 255}, {"frame": 30, "scale": 1.3, "opacity": 0}],
            }],
        },
    },
})

write()
