#!/usr/bin/env python3
"""Writes the training screens' entries of assets/catalog/timelines.json and assets/catalog/sprites.json.

The stand-in art of the training page (its mode buttons, light counter, help and exchange
buttons and the bar behind the buttons), the result popup's role figure and the light exchange's
boxes and buttons, with the two looping animations: the stars over the page's role figures and
the figure of the result popup.

Run it after changing the training art: python3 tools/training_catalog.py. Entries that this
script does not make are kept as they are.
"""
from catalog_json import glow_loop, picture, timelines, write

# The training page: nine-slice pictures stretched to their places.
picture("window-training-time.png", 330, 330)
picture("window-training-step.png", 330, 330)
picture("window-training-light.png", 180, 70)
picture("window-fishery-help.png", 64, 64)
for language in ("cn", "en"):
    picture(f"window-fishery-exchange-{language}.png", 120, 64)
timelines["vip-star.csb"] = glow_loop("vip-star.csb", picture("vip-star.png", 300, 300), [330, 330])

# The result popup's figure over the light box.
picture("window-training-role.png", 300, 260)
timelines["training-role.csb"] = glow_loop("training-role.csb", "window-training-role.png", [300, 260])

# The light exchange.
picture("window-convert-box.png", 60, 60)
picture("window-convert-btn.png", 40, 71)
picture("btn-light.png", 40, 40)

write()
