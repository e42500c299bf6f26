#!/usr/bin/env python3
"""Writes the daily screens' entries of assets/catalog/sprites.json.

The stand-in art of the lottery wheel, the sign-in calendar, the daily tasks and the achievements:
the wheel with its pointer and button, the calendar cells and heading, the row icons and stars,
the row button and the countdown box, sized so the placeholder layout keeps the intended
proportions.

Run it after changing that art: python3 tools/daily_catalog.py. Entries that this script does not
make are kept as they are.
"""
from catalog_json import sizes, write

TASK_WORDS = ["rate", "share", "rewards", "magic", "bomb", "line", "chain", "game", "star", "props", "lottery",
              "training", "food", "flaunt", "invite"]
ACHIEVEMENT_WORDS = ["sign", "invite", "lottery", "props", "unlock", "update", "level", "training", "light", "fish",
                     "harvest"]
# Small reward pictures of the wheel's and the calendar's prizes that no other screen names.
REWARD_WORDS = ["food", "power1", "power3", "power5", "anchor", "net", "magic", "exchange", "reset", "double", "props"]

sizes.update({
    "window-spin-bg.png": [600, 600],
    "window-spin-arrow.png": [70, 96],
    "window-spin-btn.png": [190, 190],
    "window-spin-bar.png": [190, 190],
    "window-fishery-bar.png": [10, 10],
    "window-countdown.png": [158, 50],
    "window-sign-bg.png": [86, 90],
    "window-sign-complete.png": [60, 50],
    "window-sign-line.png": [620, 8],
    "window-sign-lable.png": [60, 40],
    "btn-forbid-l.png": [60, 80],
    "btn-g-m.png": [40, 56],
    "window-task-bg.png": [30, 30],
    "window-achievement-bg.png": [118, 118],
    "window-achievement-star1.png": [34, 32],
    "window-achievement-star2.png": [34, 32],
})
for word in TASK_WORDS:
    sizes["window-task-%s.png" % word] = [90, 90]
for word in ACHIEVEMENT_WORDS:
    sizes["window-achievement-%s.png" % word] = [90, 90]
for word in REWARD_WORDS:
    sizes["common-rewards-%s.png" % word] = [56, 56]

write()
