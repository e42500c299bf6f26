#!/usr/bin/env python3
"""Writes the in-level popups' entries of assets/catalog/timelines.json and assets/catalog/sprites.json.

The stand-in art of the pause popup, the leave confirmation, the lose popup and the continue offer:
the sizes of their pictures (the wide buttons, the goal box, the badge, the fail digits and signs,
the offer's box and button pictures) and the two looping animations of the confirmation.

Run it after changing the popups' art: python3 tools/popup_catalog.py. Entries that this script
does not make are kept as they are.
"""
from catalog_json import looping, picture, write

# The wide buttons: nine-slice pictures stretched to 280 × 80.
for colour in ("g", "b", "r"):
    picture(f"btn-{colour}-l.png", 60, 80)
picture("btn-dmd.png", 44, 40)
picture("btn-share.png", 44, 40)
picture("btn-video.png", 48, 40)

# The lose popup.
picture("window-power-line.png", 640, 6)
picture("window-power-lable.png", 70, 50)
picture("window-box-bg.png", 40, 40)
picture("window-fail-digit.png", 330, 44)   # ten cells of 33 × 44 from "0"
picture("window-fail-line.png", 30, 44)
picture("window-fail-completed.png", 36, 36)
picture("window-fail-mark.png", 36, 36)
picture("window-start-vs.png", 90, 70)

# The continue offer.
picture("window-buy-bg.png", 40, 40)
picture("window-bag-step.png", 160, 140)
picture("window-bag-time.png", 160, 140)


# The leave confirmation: a lost life in a level, the training's end in training.
looping("quit-power-light.csb", "quit-power-light.png", [184, 184])
looping("training-quit.csb", "training-quit.png", [184, 184])

write()
