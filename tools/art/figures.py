"""Creatures, obstacles, bosses and roles: an emoji each, on a backdrop that tells its stage."""
import math

from PIL import ImageDraw

import canvas as cv

# The first word that matches in a picture's name picks its emoji.
CREATURES = [
    ("electricity", "⚡"), ("spark", "⚡"), ("burst", "💥"), ("blast", "💥"), ("ink", "💧"), ("melt", "💧"),
    ("dizzy", "💫"), ("net", "🥅"), ("egg", "🥚"), ("hatch", "🐣"), ("piranha", "🐟"), ("shark", "🦈"),
    ("octopus", "🐙"), ("crab", "🦀"), ("dolphin", "🐬"), ("conch", "🐚"), ("shell", "🦪"), ("coral", "🪸"),
    ("jellyfish", "🪼"), ("turtle", "🐢"), ("puffer", "🐡"), ("eel", "🐍"), ("venom", "🦠"), ("bottle", "🍾"),
    ("cay", "🪨"), ("wrack", "🌿"), ("fire", "🔥"), ("bf", "🦋"), ("butterfly", "🦋"), ("fishbowl", "🫧"),
    ("snail", "🐌"), ("hedgehog", "🦔"), ("seed", "🌱"), ("grains", "🌾"), ("food", "🍤"), ("black", "⚫"),
]

BOSSES = {"coral": "🪸", "crab": "🦀", "jellyfish": "🪼", "merman": "🧜", "monster": "👾", "octopus": "🐙",
          "pagurian": "🦞", "shark": "🦈", "shrimp": "🦐", "starfish": "⭐", "stone": "🗿", "turtle": "🐢"}
BOSS_BACKS = {"coral": (120, 40, 60), "crab": (130, 50, 30), "jellyfish": (90, 40, 120), "merman": (30, 80, 110),
              "monster": (60, 30, 90), "octopus": (110, 30, 70), "pagurian": (120, 60, 20), "shark": (30, 60, 100),
              "shrimp": (130, 70, 40), "starfish": (120, 100, 20), "stone": (70, 70, 80), "turtle": (30, 90, 50)}

ROLES = ["🐠", "🐬", "🐢", "🐙", "🦭", "🐳"]
ROLE_BACKS = [(40, 110, 170), (30, 120, 190), (40, 140, 90), (170, 60, 110), (90, 100, 170), (30, 90, 160)]


def creature_emoji(words):
    for key, char in CREATURES:
        if any(word == key or (word.startswith(key) and word[len(key):].isdigit()) for word in words):
            return char
    return None


def creature(w, h, words, stage=None):
    """A board creature; a stage number shows as that many dots and a stronger shade."""
    im = cv.blank(w, h)
    char = creature_emoji(words) or "🐠"
    part = cv.emoji(char, w * 0.9, h * 0.9)
    if "piranha" in words:
        part = cv.colourize(part, (170, 40, 60))
    if "black" in words:
        d = ImageDraw.Draw(im)
        d.ellipse((w * 0.12, h * 0.12, w * 0.88, h * 0.88), fill=(25, 25, 35, 255), outline=(200, 200, 230, 255),
                  width=max(2, w // 20))
        d.ellipse((w * 0.3, h * 0.25, w * 0.45, h * 0.4), fill=(210, 210, 240, 255))
        return im
    if stage:
        part = stage_tint(part, stage)
    cv.paste_center(im, cv.glow(part, (0, 0, 0, 120), max(1, w // 30)), w / 2, h / 2 + h * 0.02)
    cv.paste_center(im, part)
    if stage:
        pips(im, stage)
    return im


def stage_tint(part, stage):
    return part if stage <= 1 else cv.colourize(part, cv.mix((255, 180, 90), (180, 40, 40), min(1, (stage - 1) / 3)))


def pips(im, count, colour=(255, 255, 255, 255)):
    draw = ImageDraw.Draw(im)
    r = max(2, min(im.width, im.height) * 0.06)
    total = count * r * 2.6
    for i in range(count):
        x = im.width / 2 - total / 2 + r * 1.3 + i * r * 2.6
        y = im.height - r * 1.6
        draw.ellipse((x - r, y - r, x + r, y + r), fill=colour, outline=cv.INK, width=max(1, round(r / 3)))


def boss(w, h, kind, level):
    """A boss: its emoji over a dark shield, with one horn of rage per level."""
    im = cv.blank(w, h)
    back = BOSS_BACKS.get(kind, (80, 40, 80))
    draw = ImageDraw.Draw(im)
    draw.ellipse((w * 0.14, h * 0.06, w * 0.86, h * 0.94), fill=back + (230,), outline=(255, 210, 90, 255),
                 width=max(2, h // 25))
    part = cv.emoji(BOSSES.get(kind, "👾"), w * 0.62, h * 0.7)
    cv.paste_center(im, part, w / 2, h * 0.5)
    for i in range(level):
        a = math.pi + (i + 1) * math.pi / (level + 1)
        cx, cy = w / 2 + w * 0.38 * math.cos(a), h / 2 + h * 0.46 * math.sin(a)
        draw.polygon(cv.star_points(cx, cy, h * 0.09, h * 0.04), fill=(255, 220, 60, 255), outline=cv.INK)
    return im


def role(w, h, number, stage):
    """A role figure: its animal on a round badge; later stages add a ring, then a crown."""
    im = cv.blank(w, h)
    back = ROLE_BACKS[number % len(ROLE_BACKS)]
    draw = ImageDraw.Draw(im)
    side = min(w, h * 0.78)
    cx, cy = w / 2, h * 0.56
    draw.ellipse((cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2), fill=back + (255,),
                 outline=(255, 255, 255, 255), width=max(2, round(side / 24)))
    if stage >= 2:
        draw.ellipse((cx - side / 2 + side * 0.08, cy - side / 2 + side * 0.08, cx + side / 2 - side * 0.08,
                      cy + side / 2 - side * 0.08), outline=(255, 215, 80, 255), width=max(2, round(side / 22)))
    part = cv.emoji(ROLES[number % len(ROLES)], side * 0.7, side * 0.7)
    cv.paste_center(im, part, cx, cy)
    if stage >= 3:
        crown = cv.emoji("👑", side * 0.42, h * 0.25)
        cv.paste_center(im, crown, cx, h * 0.14)
    elif stage == 2:
        cv.paste_center(im, cv.emoji("⭐", side * 0.3, h * 0.2), cx, h * 0.13)
    return im
