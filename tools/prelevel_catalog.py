#!/usr/bin/env python3
"""Writes the pre-level popup's, the ranking page's and the section chest's entries of
assets/catalog/sprites.json and assets/catalog/timelines.json.

The stand-in art of the popup before a level (limit badge, goal box, prop slots, tick, empty slot,
the boosters' large pictures), of the ranking page (rank line, own-rank badge, medals, row
background), of the chest popup (header, bars, reward cells, the taken mark and the chest's glow)
and the list buttons and badges they share.

Run it after changing that art: python3 tools/prelevel_catalog.py. Entries that this script does not
make are kept as they are.
"""
from catalog_json import looping, sizes, write

# The boosters a slot can offer, by their picture word.
SLOT_BOOSTERS = ["step", "time", "double", "elect", "sonar", "antidote", "fire", "hammer", "incubator", "shovel",
                 "pill", "spongia", "shell", "sucker", "super"]
# The rewards the chest grades pay, by their picture word.
CHEST_REWARDS = ["coin", "fragment", "dmd"]

sizes.update({
    "window-level-boss.png": [44, 44],
    "window-level-time.png": [44, 44],
    "window-level-step.png": [44, 44],
    "window-start-box.png": [40, 40],
    "window-level-null.png": [120, 120],
    "window-bag-amount.png": [50, 45],
    "window-start-selected.png": [56, 50],
    "window-rank-line.png": [640, 6],
    "window-rank-lable.png": [70, 50],
    "window-activity-bg.png": [40, 40],
    "window-rank-1.png": [70, 74],
    "window-rank-2.png": [70, 74],
    "window-rank-3.png": [70, 74],
    "window-box-pic.png": [60, 200],
    "window-activity-bar.png": [40, 180],
    "common-rewards-bg.png": [76, 76],
    "window-newbie-complete.png": [56, 50],
})
for word in SLOT_BOOSTERS:
    sizes["window-bag-%s.png" % word] = [160, 140]
for word in CHEST_REWARDS:
    sizes["common-rewards-%s.png" % word] = [56, 56]

# The glow behind the chest on the chest popup's header.
looping("box-light.csb", "box-light.png", [200, 200])

write()
