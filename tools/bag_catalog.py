#!/usr/bin/env python3
"""Writes the bag's and the map lists' entries of assets/catalog/sprites.json.

The stand-in art of the bag (the item pictures that no other screen names and the bubble), of the
beginner-task banner and of the level-jump list's lock, sized so the placeholder layout keeps the
intended proportions.

Run it after changing that art: python3 tools/bag_catalog.py. Entries that this script does not
make are kept as they are.
"""
from catalog_json import sizes, write

ITEM_WORDS = ["light", "power1", "power3", "power5", "anchor", "net", "magic", "exchange", "reset"]

sizes.update({
    "window-bag-lable.png": [300, 80],
    "window-newbie-pic.png": [60, 200],
    "window-location-lock.png": [40, 48],
})
for word in ITEM_WORDS:
    sizes["window-bag-%s.png" % word] = [120, 120]

write()
