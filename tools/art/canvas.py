"""Drawing helpers the picture recipes share: emoji, fitted text, shapes and colour changes.

Everything is drawn on RGBA images at the size asked for; the recipes never depend on the clock,
the machine or a random source, so the same sources give the same pixels.
"""
from functools import lru_cache
import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
EMOJI_SIZE = 109   # the one size the colour emoji font holds

INK = (30, 34, 52, 255)
WHITE = (255, 255, 255, 255)


def blank(w, h, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (max(1, w), max(1, h)), colour)


@lru_cache(maxsize=None)
def _emoji(char):
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    im = blank(EMOJI_SIZE * 2, EMOJI_SIZE * 2)
    ImageDraw.Draw(im).text((EMOJI_SIZE // 2, EMOJI_SIZE // 2), char, font=font, embedded_color=True)
    box = im.getbbox()
    return im.crop(box) if box else im


def emoji(char, w, h):
    """The emoji scaled to fit w × h, keeping its shape."""
    src = _emoji(char)
    scale = min(w / src.width, h / src.height)
    size = (max(1, round(src.width * scale)), max(1, round(src.height * scale)))
    return src.resize(size, Image.LANCZOS)


def paste_center(im, part, cx=None, cy=None):
    """The part centred at (cx, cy); what falls outside the image is cut off."""
    cx = im.width / 2 if cx is None else cx
    cy = im.height / 2 if cy is None else cy
    x, y = round(cx - part.width / 2), round(cy - part.height / 2)
    left, top = max(0, -x), max(0, -y)
    right, bottom = min(part.width, im.width - x), min(part.height, im.height - y)
    if left < right and top < bottom:
        im.alpha_composite(part.crop((left, top, right, bottom)), (x + left, y + top))


def put_emoji(im, char, frac=0.86, cx=None, cy=None, shadow=True):
    part = emoji(char, im.width * frac, im.height * frac)
    if shadow:
        paste_center(im, glow(part, (0, 0, 0, 110), max(1, im.width // 30)), cx, (cy or im.height / 2) + im.height * 0.02)
    paste_center(im, part, cx, cy)


def glow(part, colour, radius):
    """A soft shape of the part's outline in one colour, for shadows and halos."""
    # Drawn on a margin of twice the blur: cut at the part's own edges, the halo would end in a box.
    pad = 2 * math.ceil(radius)
    mask = Image.new("L", (part.width + 2 * pad, part.height + 2 * pad))
    mask.paste(part.getchannel("A"), (pad, pad))
    mask = mask.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(radius))
    out = Image.new("RGBA", mask.size, colour[:3] + (0,))
    out.putalpha(mask.point(lambda a: a * colour[3] // 255))
    return out


@lru_cache(maxsize=None)
def font(size, cjk=False):
    return ImageFont.truetype(CJK_FONT if cjk else BOLD_FONT, max(4, size))


def has_cjk(text):
    return any(ord(c) > 0x2E80 for c in text)


def text(im, words, box=None, fill=WHITE, outline=INK, stroke=None, size=None):
    """Bold text fitted into box (x0, y0, x1, y1), centred, with a dark outline for any background."""
    x0, y0, x1, y1 = box or (0, 0, im.width, im.height)
    draw = ImageDraw.Draw(im)
    cjk = has_cjk(words)
    size = size or int((y1 - y0) * 0.8)
    while True:
        f = font(size, cjk)
        s = stroke if stroke is not None else max(1, size // 9)
        l, t, r, b = draw.textbbox((0, 0), words, font=f, stroke_width=s)
        if (r - l <= x1 - x0 and b - t <= y1 - y0) or size <= 6:
            break
        size = int(size * 0.92)
    x = (x0 + x1 - (r - l)) / 2 - l
    y = (y0 + y1 - (b - t)) / 2 - t
    draw.text((x, y), words, font=f, fill=fill, stroke_width=s, stroke_fill=outline)


@lru_cache(maxsize=None)
def ink_box(char, size, stroke):
    """Where the outlined character's ink lies from the point it is drawn at: (left, top, right,
    bottom). Pillow's text boxes span the advance, wider than the ink of most digits."""
    pad = size + stroke
    mask = Image.new("L", (pad * 3, pad * 3))
    ImageDraw.Draw(mask).text((pad, pad), char, font=font(size), fill=255, stroke_width=stroke, stroke_fill=255)
    l, t, r, b = mask.getbbox() or (pad, pad, pad, pad)
    return l - pad, t - pad, r - pad, b - pad


def largest_size(chars, w, h, stroke):
    """The largest font size at which the ink of every one of the characters, outlined, fits in w × h."""
    size = 2 * h   # no glyph's ink is taller than twice the font size
    while size > 6:
        boxes = [ink_box(c, size, stroke) for c in chars]
        if all(r - l <= w and b - t <= h for l, t, r, b in boxes):
            break
        size -= 1
    return size


def glyph(im, char, box, fill, outline, stroke, size):
    """One outlined character with its ink centred in box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    l, t, r, b = ink_box(char, size, stroke)
    x = round((x0 + x1 - (r - l)) / 2 - l)
    y = round((y0 + y1 - (b - t)) / 2 - t)
    ImageDraw.Draw(im).text((x, y), char, font=font(size), fill=fill, stroke_width=stroke, stroke_fill=outline)


def rounded(im, box, radius, fill, outline=None, width=0):
    ImageDraw.Draw(im).rounded_rectangle(box, radius=max(0, radius), fill=fill, outline=outline, width=width)


def gradient(w, h, top, bottom):
    """A vertical gradient between two RGB(A) colours."""
    top = tuple(top) + (255,) * (4 - len(top))
    bottom = tuple(bottom) + (255,) * (4 - len(bottom))
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize((w, h))


def panel(w, h, top, bottom, edge, radius_frac=0.22, width_frac=0.06):
    """A rounded panel with a gradient face and an edge."""
    im = blank(w, h)
    r = round(min(w, h) * radius_frac)
    mask = blank(w, h)
    rounded(mask, (0, 0, w - 1, h - 1), r, WHITE)
    face = gradient(w, h, top, bottom)
    im.paste(face, (0, 0), mask.getchannel("A"))
    e = max(1, round(min(w, h) * width_frac))
    rounded(im, (e // 2, e // 2, w - 1 - e // 2, h - 1 - e // 2), r, None, edge, e)
    return im


def shade(rgb, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in rgb[:3])


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a[:3], b[:3]))


def colourize(part, rgb):
    """The part's shading kept, its colours replaced by rgb from dark to light."""
    grey = part.convert("L")
    dark, light = shade(rgb, 0.35), mix(rgb, (255, 255, 255), 0.45)
    lut = [mix(dark, rgb, min(1, v / 150)) if v < 150 else mix(rgb, light, (v - 150) / 105) for v in range(256)]
    out = Image.merge("RGB", [grey.point([c[i] for c in lut]) for i in range(3)]).convert("RGBA")
    out.putalpha(part.getchannel("A"))
    return out


def greyed(part, factor=0.8):
    grey = part.convert("L").point(lambda v: round(v * factor))
    out = Image.merge("RGBA", (grey, grey, grey, part.getchannel("A")))
    return out


def faded(part, alpha):
    out = part.copy()
    out.putalpha(part.getchannel("A").point(lambda a: a * alpha // 255))
    return out


def star_points(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, sides, turn=-math.pi / 2):
    return [(cx + r * math.cos(turn + i * 2 * math.pi / sides), cy + r * math.sin(turn + i * 2 * math.pi / sides))
            for i in range(sides)]


def radial(w, h, inner, outer):
    """A round glow: inner colour at the centre fading to outer at the edge."""
    im = blank(w, h)
    steps = 24
    draw = ImageDraw.Draw(im)
    for i in range(steps, 0, -1):
        t = i / steps
        c = tuple(round(a + (b - a) * t) for a, b in zip(inner, outer))
        draw.ellipse((w / 2 - w / 2 * t, h / 2 - h / 2 * t, w / 2 + w / 2 * t, h / 2 + h / 2 * t), fill=c)
    return im.filter(ImageFilter.GaussianBlur(max(1, min(w, h) // 40)))
