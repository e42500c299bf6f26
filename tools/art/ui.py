"""Buttons, panels, bars, stars, digit sheets, words and icons of the screens and popups."""
from PIL import ImageDraw

import canvas as cv

# Icon signs by the words of a picture's name; the first match wins.
ICONS = [
    ("tips", "❗"), ("share", "📣"), ("rate", "👍"), ("help", "❓"), ("feedback", "✉"), ("coin", "🪙"),
    ("dmd", "💎"), ("power", "❤"), ("anchor", "⚓"), ("exchange", "🔄"), ("magic", "🪄"), ("net", "🥅"),
    ("reset", "🔀"), ("double", "✖"), ("elect", "⚡"), ("antidote", "💉"), ("pill", "💊"), ("fire", "🔥"),
    ("hammer", "🔨"), ("incubator", "🐣"), ("shell", "🐚"), ("shovel", "⛏"), ("sonar", "📡"), ("spongia", "🧽"),
    ("step", "👣"), ("sucker", "🧲"), ("super", "🌟"), ("time", "⏱"), ("food", "🍤"), ("fragment", "🧩"),
    ("harvest", "🧺"), ("hand", "✋"), ("feeding", "🍤"), ("lottery", "🎰"), ("props", "🧰"), ("rewards", "🎁"),
    ("recharge", "💳"), ("cost", "💰"), ("bomb", "💣"), ("chain", "⛓"), ("flaunt", "😎"), ("game", "🎮"),
    ("line", "📏"), ("star", "⭐"), ("level", "🏁"), ("unlock", "🔓"), ("update", "⬆"), ("lock", "🔒"),
    ("video", "🎬"), ("forbid", "🚫"), ("forbidden", "🚫"), ("boss", "👹"), ("light", "💡"), ("fish", "🐟"),
    ("attribute", "💪"), ("vs", "⚔"), ("new", "🆕"), ("complete", "✅"), ("completed", "✅"),
    ("selected", "✅"), ("mark", "❌"), ("quit", "🚪"),
    # the features last: their names also hold the words above ("window-fishery-food")
    ("account", "👤"), ("achievement", "🏆"), ("activity", "🎉"), ("bag", "🎒"), ("extension1", "🎁"),
    ("extension2", "🎁"), ("fishery", "🎣"), ("invite", "👥"), ("location", "📍"), ("newbie", "🎓"),
    ("role", "🐬"), ("setting", "⚙"), ("sign", "📅"), ("spin", "🎡"), ("task", "📋"), ("training", "🏋"),
    ("box", "🎁"),
]

FAMILY = {  # faces for panels by the first word of a name: deep blues, on which the white texts read
    "window": ((46, 94, 150), (26, 58, 108), (200, 230, 255)),
    "map": ((40, 96, 160), (22, 60, 120), (220, 240, 255)),
    "game": ((24, 54, 96), (14, 34, 70), (150, 200, 240)),
    "common": ((46, 94, 150), (26, 58, 108), (200, 230, 255)),
    "start": ((34, 80, 140), (20, 50, 100), (170, 220, 255)),
    "login": ((46, 94, 150), (26, 58, 108), (200, 230, 255)),
}

DIGITS = "0123456789"
# Sheets whose first cell is read for "/": the labels write "/N" for a bonus (+N) or a count (×N).
SLASH_SIGNS = {"start-attribute-digit": "+", "window-rewards-digit": "×", "window-rewardsbig-digit": "×"}
DIGIT_COLOURS = {"r": (255, 110, 100), "g": (120, 230, 120), "b": (120, 170, 255), "y": (255, 225, 80),
                 "p": (215, 140, 255), "w": (255, 255, 255)}

WORDS = {  # praise and banners, English and Chinese
    "good": ("Good!", "好!"), "great": ("Great!", "很棒!"), "ex": ("Excellent!", "优秀!"),
    "am": ("Amazing!", "惊人!"), "un": ("Unbelievable!", "难以置信!"), "bonus": ("Bonus Time!", "奖励时间!"),
}
TITLES = {
    "loading": ("Loading…", "加载中…"), "login-title": ("Marivell", "Marivell"), "game-5m": ("+5 Moves", "+5 步"),
    "game-8s": ("+8 Sec", "+8 秒"), "start-move": ("Moves", "步数"), "start-time": ("Time", "时间"),
    "window-upgrade": ("Upgrade!", "升级!"), "window-fishery-exchange": ("Trade", "兑换"),
}


def family(words):
    return FAMILY.get(words[0], FAMILY["window"]) if words else FAMILY["window"]


def icon_for(words):
    for key, char in ICONS:
        if any(word == key or (word.startswith(key) and word[len(key):].isdigit()) for word in words):
            return char
    return None


def digit_sheet(w, h, name, colour_letter=None):
    """The sheet `name` (without its extension) as the character-map labels read it: one cell a
    character, w ÷ their count wide, the sign in the cell of "/" first where the sheet has one. The
    digits share the largest size at which each, outlined, fills its cell, so a number reads as one
    word and not as spaced-out figures."""
    chars = SLASH_SIGNS.get(name, "") + DIGITS
    im = cv.blank(w, h)
    cell = w // len(chars)
    fill = DIGIT_COLOURS.get(colour_letter or "w", (255, 255, 255))
    if name in ("game-score-digit", "window-start-digit"):
        fill = (255, 220, 70)
    stroke = max(2, h // 14)
    size = cv.largest_size(DIGITS, cell - 2, h - 2, stroke)
    for i, c in enumerate(chars):
        cv.glyph(im, c, (i * cell + 1, 1, (i + 1) * cell - 1, h - 1), fill + (255,), cv.INK, stroke,
                 size if c in DIGITS else min(size, cv.largest_size(c, cell - 2, h - 2, stroke)))
    return im


def word(w, h, key, chinese):
    en, cn = WORDS.get(key, (key, key))
    im = cv.blank(w, h)
    cv.text(im, cn if chinese else en, (w * 0.03, h * 0.08, w * 0.97, h * 0.92), (255, 214, 60, 255),
            (120, 30, 60, 255), stroke=max(3, h // 12))
    return im


def title(w, h, key, chinese):
    en, cn = TITLES[key]
    im = cv.blank(w, h)
    if key == "login-title":
        cv.paste_center(im, cv.emoji("🐠", w * 0.3, h * 0.42), w / 2, h * 0.25)
        cv.text(im, en, (w * 0.04, h * 0.48, w * 0.96, h * 0.96), (255, 230, 90, 255), (20, 50, 110, 255),
                stroke=max(4, h // 22))
        return im
    cv.text(im, cn if chinese else en, (w * 0.04, h * 0.08, w * 0.96, h * 0.92), cv.WHITE, (20, 40, 80, 255))
    return im


def star(w, h, earned):
    im = cv.blank(w, h)
    draw = ImageDraw.Draw(im)
    fill = (255, 206, 40, 255) if earned else (120, 130, 150, 255)
    edge = (150, 80, 0, 255) if earned else (60, 64, 80, 255)
    r = min(w, h) / 2 - 1
    draw.polygon(cv.star_points(w / 2, h / 2 + r * 0.06, r, r * 0.48), fill=fill, outline=edge,
                 width=max(2, round(r / 7)))
    if earned:
        draw.polygon(cv.star_points(w / 2 - r * 0.12, h / 2 - r * 0.1, r * 0.32, r * 0.15), fill=(255, 250, 200, 255))
    return im


def button(w, h, words):
    """A coloured button face; code lays its label over it."""
    colours = {"g": ((110, 210, 90), (40, 150, 50)), "r": ((250, 110, 90), (200, 50, 40)),
               "b": ((100, 170, 250), (40, 100, 210)), "forbid": ((180, 180, 185), (120, 120, 128))}
    key = next((k for k in ("forbid", "g", "r", "b") if k in words), "b")
    top, bottom = colours[key]
    # The screens stretch these between caps of under a quarter of the width: the corners, edge
    # included, must end inside them, or the stretched middle shows a bent edge.
    return cv.panel(w, h, top, bottom, cv.shade(bottom, 0.6), radius_frac=0.18, width_frac=0.07)


def icon_button(w, h, char, back=None, words=()):
    """A round badge with its sign: the map's feature buttons, props, rewards."""
    im = cv.blank(w, h)
    top, bottom = back or ((255, 250, 235), (240, 220, 170))
    face = cv.panel(w, h, top, bottom, (120, 80, 40), radius_frac=0.5, width_frac=0.05)
    im.alpha_composite(face)
    cv.put_emoji(im, char, 0.7)
    return im


def plain_icon(w, h, char):
    im = cv.blank(w, h)
    cv.put_emoji(im, char, 0.92)
    return im


CREAM = ((252, 246, 232), (238, 226, 200), (120, 90, 60))


def popup(w, h):
    """The popups' nine-slice frame: a blue title band over the top half of the picture, which the
    slicing keeps at its height, and a cream body for the dark texts."""
    im = cv.panel(w, h, CREAM[0], CREAM[1], CREAM[2], radius_frac=0.3, width_frac=0.04)
    band = cv.panel(w, h // 2, (60, 130, 200), (30, 90, 160), (200, 230, 255), radius_frac=0.6, width_frac=0.08)
    im.alpha_composite(band.crop((0, 0, w, h // 2 - 4)), (0, 0))
    return im


def frame_panel(w, h, words):
    top, bottom, edge = family(words)
    if words[:1] == ["window"] and ({"dialog", "white", "message", "tips"} & set(words)):
        top, bottom, edge = CREAM
    if words == ["window", "bar"]:
        top, bottom, edge = (236, 224, 198), (222, 206, 176), (170, 140, 100)
    if "white" in words:
        top = bottom = (255, 255, 255)
    if "black" in words:
        return cv.blank(w, h, (0, 0, 0, 150))
    if "progress" in words and "fg" in words or "fg" in words and "top" in words:
        return cv.panel(w, h, (120, 230, 110), (50, 170, 60), (30, 90, 30), radius_frac=0.5, width_frac=0.08)
    if "progress" in words:
        return cv.panel(w, h, (40, 40, 60), (70, 70, 90), (20, 20, 30), radius_frac=0.5, width_frac=0.08)
    if "title" in words:
        return cv.panel(w, h, (80, 150, 220), (40, 100, 180), (250, 250, 255), radius_frac=0.35)
    # corners small enough to lie inside the nine-slice caps the screens give these panels
    return cv.panel(w, h, top, bottom, edge, radius_frac=0.15, width_frac=0.05 if min(w, h) > 30 else 0.08)


def line(w, h):
    im = cv.blank(w, h)
    ImageDraw.Draw(im).rounded_rectangle((0, 0, w - 1, h - 1), radius=h // 2, fill=(190, 160, 120, 220))
    return im


def glow(w, h, warm=True):
    return cv.radial(w, h, (255, 250, 200, 220) if warm else (200, 240, 255, 220), (255, 255, 255, 0))


def switch(w, h, on):
    """The switch's track; the code writes ON or OFF on it."""
    if on:
        return cv.panel(w, h, (110, 210, 90), (40, 150, 50), (20, 90, 30), radius_frac=0.5)
    return cv.panel(w, h, (190, 190, 195), (130, 130, 140), (70, 70, 80), radius_frac=0.5)


def knob(w, h):
    im = cv.blank(w, h)
    d = ImageDraw.Draw(im)
    d.ellipse((1, 1, w - 2, h - 2), fill=(250, 250, 252, 255), outline=(110, 110, 120, 255), width=max(2, w // 16))
    return im


def sign_button(w, h, sign, back=((255, 250, 235), (240, 210, 150))):
    """A button whose sign is drawn text: close ×, back ‹, plus, minus, pause."""
    im = cv.panel(w, h, back[0], back[1], (120, 70, 30), radius_frac=0.5, width_frac=0.07)
    cv.text(im, sign, (w * 0.18, h * 0.14, w * 0.82, h * 0.86), (120, 60, 20, 255), cv.WHITE)
    return im
