"""The lottery wheel: twelve sectors clockwise from the top, each showing its prize."""
import math

from PIL import ImageDraw

import canvas as cv

# Sector 0 first, clockwise from the pointer; sector 5 (spin again) carries the page's own text.
PRIZES = [("🪙", "8000"), ("❤", "1"), ("🍤", "60"), ("🥅", "1"), ("🌟", "×2"), (None, ""), ("🪙", "3000"),
          ("❤", "5"), ("🧩", "60"), ("🪄", "1"), ("🔀", "1"), ("💎", "100")]
FACES = [(255, 236, 180), (180, 225, 255)]


def wheel(w, h):
    im = cv.blank(w, h)
    draw = ImageDraw.Draw(im)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(150, 70, 30, 255))
    inner = r * 0.93
    for i in range(12):
        start = -90 + i * 30
        face = (120, 200, 120) if i == 5 else FACES[i % 2]
        draw.pieslice((cx - inner, cy - inner, cx + inner, cy + inner), start, start + 30, fill=face + (255,),
                      outline=(150, 70, 30, 255), width=max(2, w // 200))
    for i, (char, amount) in enumerate(PRIZES):
        if not char:
            continue
        a = math.radians(-90 + i * 30 + 15)
        ix, iy = cx + inner * 0.78 * math.cos(a), cy + inner * 0.78 * math.sin(a)
        icon = cv.emoji(char, r * 0.2, r * 0.2)
        cv.paste_center(im, icon, ix, iy)
        tx, ty = cx + inner * 0.56 * math.cos(a), cy + inner * 0.56 * math.sin(a)
        s = r * 0.085
        cv.text(im, amount, (tx - s * 1.6, ty - s * 0.7, tx + s * 1.6, ty + s * 0.7), cv.WHITE, cv.INK)
    for i in range(24):
        a = math.radians(i * 15)
        bx, by = cx + r * 0.965 * math.cos(a), cy + r * 0.965 * math.sin(a)
        d = r * 0.025
        draw.ellipse((bx - d, by - d, bx + d, by + d), fill=(255, 240, 150, 255))
    return im


def hub(w, h, enabled):
    im = cv.blank(w, h)
    top, bottom = ((255, 120, 90), (210, 40, 40)) if enabled else ((190, 190, 195), (130, 130, 140))
    im.alpha_composite(cv.panel(w, h, top, bottom, (255, 240, 200), radius_frac=0.5, width_frac=0.06))
    cv.text(im, "SPIN", (w * 0.18, h * 0.32, w * 0.82, h * 0.68))
    return im


def pointer(w, h):
    im = cv.blank(w, h)
    ImageDraw.Draw(im).polygon([(w * 0.1, 0), (w * 0.9, 0), (w / 2, h - 2)], fill=(230, 40, 40, 255),
                               outline=(255, 255, 255, 255), width=max(2, w // 14))
    return im
