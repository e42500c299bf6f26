"""Backgrounds and the board's cells: calm, dark-to-mid blues so that the pieces stand out."""
import math

from PIL import ImageDraw, ImageFilter

import canvas as cv


def _hue(number, count):
    """Each numbered background a slightly different sea, from teal to deep blue."""
    t = (number * 7 % count) / max(1, count - 1)
    top = cv.mix((40, 120, 150), (50, 80, 150), t)
    bottom = cv.mix((14, 40, 70), (20, 24, 70), t)
    return top, bottom


def chart(w, h, number):
    """A map tile: the same blue at its top and bottom edges, so the stacked tiles join unseen."""
    edge, middle = (28, 78, 130), cv.mix((40, 110, 160), (34, 90, 150), (number % 4) / 3)
    im = cv.gradient(w, h // 2, edge, middle)
    lower = cv.gradient(w, h - h // 2, middle, edge)
    full = cv.blank(w, h)
    full.paste(im, (0, 0))
    full.paste(lower, (0, h // 2))
    draw = ImageDraw.Draw(full)
    for i in range(14):
        x = (i * 97 + number * 31) % 100 / 100 * w
        y = (i * 53 + number * 17) % 100 / 100 * h
        r = w * (0.006 + (i % 4) * 0.003)
        draw.ellipse((x - r, y - r, x + r, y + r), outline=(220, 240, 255, 50), width=max(1, round(r / 4)))
    for i in range(3):   # soft weed at the sides
        x = w * (0.03 if i % 2 == 0 else 0.95)
        y = h * (0.2 + 0.3 * i)
        draw.ellipse((x - w * 0.05, y - h * 0.08, x + w * 0.05, y + h * 0.08), fill=(40, 120, 110, 70))
    return full


def sea(w, h, number=1, count=12, bubbles=True):
    top, bottom = _hue(number, count)
    im = cv.gradient(w, h, top, bottom)
    draw = ImageDraw.Draw(im)
    # soft light rays and sand at the bottom
    rays = cv.blank(w, h)
    rd = ImageDraw.Draw(rays)
    for i in range(5):
        x = w * (0.1 + 0.2 * i + 0.05 * math.sin(number + i))
        rd.polygon([(x, 0), (x + w * 0.08, 0), (x + w * 0.2, h), (x + w * 0.02, h)], fill=(255, 255, 255, 14))
    im.alpha_composite(rays.filter(ImageFilter.GaussianBlur(w // 60)))
    if bubbles:
        for i in range(18):
            x = (i * 97 + number * 31) % 100 / 100 * w
            y = (i * 53 + number * 17) % 100 / 100 * h
            r = w * (0.006 + (i % 4) * 0.003)
            draw.ellipse((x - r, y - r, x + r, y + r), outline=(220, 240, 255, 60), width=max(1, round(r / 4)))
    sand = cv.blank(w, h)
    sd = ImageDraw.Draw(sand)
    pts = [(0, h)] + [(x, h * 0.93 - h * 0.025 * math.sin(x / w * 6 + number)) for x in range(0, w + 1, max(1, w // 40))]
    sd.polygon(pts + [(w, h)], fill=(190, 160, 110, 110))
    im.alpha_composite(sand)
    return im


def board_cell(w, h, fg=False):
    im = cv.blank(w, h)
    if fg:
        ImageDraw.Draw(im).rounded_rectangle((1, 1, w - 2, h - 2), radius=w // 8, outline=(200, 230, 255, 70),
                                             width=max(1, w // 40))
        return im
    ImageDraw.Draw(im).rounded_rectangle((1, 1, w - 2, h - 2), radius=w // 8, fill=(20, 40, 80, 150))
    return im


def selected(w, h):
    im = cv.blank(w, h)
    ImageDraw.Draw(im).rounded_rectangle((2, 2, w - 3, h - 3), radius=w // 6, outline=(255, 240, 120, 255),
                                         width=max(3, w // 14))
    return im


def ice(w, h, layer):
    """Ice over a cell, whiter and more streaked with each layer."""
    im = cv.blank(w, h)
    a = min(230, 80 + layer * 25)
    cv.rounded(im, (2, 2, w - 3, h - 3), w // 8, (180, 230, 255, a), (240, 252, 255, 255), max(2, w // 24))
    draw = ImageDraw.Draw(im)
    for i in range(layer):
        x = w * (0.2 + 0.12 * i)
        draw.line((x, h * 0.15, x + w * 0.15, h * 0.05 + h * 0.1), fill=(255, 255, 255, 200), width=max(1, w // 40))
    return im


def crack(w, h):
    im = cv.blank(w, h)
    draw = ImageDraw.Draw(im)
    cx, cy = w / 2, h / 2
    for i in range(6):
        a = i * math.pi / 3 + 0.3
        draw.line((cx, cy, cx + w * 0.45 * math.cos(a), cy + h * 0.45 * math.sin(a)), fill=(255, 255, 255, 230),
                  width=max(2, w // 30))
    return im


def door(w, h, which):
    im = cv.blank(w, h)
    cv.rounded(im, (0, 0, w - 1, h - 1), min(w, h) // 3, (150, 100, 50, 255), (80, 50, 20, 255), max(1, min(w, h) // 6))
    if which == 4:
        cv.put_emoji(im, "🚪", 0.8)
    return im


def conveyor(w, h, arrow=False):
    im = cv.blank(w, h)
    draw = ImageDraw.Draw(im)
    if arrow:
        draw.polygon([(w * 0.1, 0), (w * 0.9, h / 2), (w * 0.1, h)], fill=(255, 220, 90, 255), outline=cv.INK)
        return im
    cv.rounded(im, (1, 1, w - 2, h - 2), w // 10, (70, 80, 100, 200), (160, 170, 190, 255), max(1, w // 30))
    for i in range(3):
        x = w * (0.2 + 0.25 * i)
        draw.polygon([(x, h * 0.3), (x + w * 0.15, h * 0.5), (x, h * 0.7)], fill=(255, 220, 90, 220))
    return im


def strip(w, h, colour):
    im = cv.blank(w, h)
    ImageDraw.Draw(im).rounded_rectangle((0, 0, w - 1, h - 1), radius=min(w, h) // 2, fill=colour,
                                         outline=cv.shade(colour, 0.6) + (255,), width=max(1, min(w, h) // 6))
    return im


def shade_shape(w, h, circle):
    im = cv.blank(w, h)
    draw = ImageDraw.Draw(im)
    if circle:
        draw.ellipse((1, 1, w - 2, h - 2), fill=(255, 255, 255, 255))
    else:
        draw.rounded_rectangle((1, 1, w - 2, h - 2), radius=w // 8, fill=(255, 255, 255, 255))
    return im
