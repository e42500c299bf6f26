#!/usr/bin/env python3
"""Writes the events page's and the invitation popup's entries of assets/catalog/sprites.json.

The stand-in art of the two screens: the tab strip and its tabs, the guide bubble, the page panel,
the step rows and boxes, and the invitation popup's input frames, disabled button and section line.

Run it after changing that art: python3 tools/events_catalog.py. Entries that this script does not
make are kept as they are.
"""
from catalog_json import picture, write

# The invitation popup.
picture("window-input.png", 30, 60)
picture("window-invite-line.png", 700, 6)

# The events page: the strip with one tab per present, the selected tab in the second frame.
picture("window-white-bg.png", 10, 10)
picture("window-activity-lable1.png", 150, 170)
picture("window-activity-lable2.png", 150, 170)
for present in ("sign", "task", "achievement", "recharge", "cost"):
    picture(f"window-activity-{present}.png", 110, 110)
picture("window-dialog.png", 100, 130)
picture("window-bag-box.png", 40, 40)

write()
