#!/usr/bin/env python3
"""Writes the lesson entries of assets/catalog/sprites.json.

The stand-in sizes of the lesson overlays' pictures: the hole cut at a cell (a nine-slice picture
with an 85-point square, so it also stretches over the prop bar and a prop button) and the spot and
ring cut at the limit label and the target icons.

Run it after changing the lesson art: python3 tools/lesson_catalog.py. Entries that this script
does not make are kept as they are.
"""
from catalog_json import sizes, write

sizes.update({
    "course-shade-block.png": [85, 85],
    "course-shade-circle1.png": [140, 140],
    "course-shade-circle2.png": [150, 150],
})

write()
