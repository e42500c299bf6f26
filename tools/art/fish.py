"""The six colour fish, their special marks and their states.

Each colour has its own body shape and a white sign on its side (red circle, green triangle, blue
square, yellow star, purple diamond, white cross), so the fish stay apart without colour vision.
"""
import math

from PIL import ImageDraw, ImageFilter

import canvas as cv

COLOURS = {"r": (228, 56, 48), "g": (58, 178, 70), "b": (44, 104, 226), "y": (246, 204, 40),
           "p": (150, 70, 200), "w": (236, 236, 240)}

# Body: (length, height) as parts of the picture; tail: "fork", "fan", "round", "point"; sign.
SHAPES = {
    "r": ((0.66, 0.78), "round", "circle"),
    "g": ((0.78, 0.50), "fork", "triangle"),
    "b": ((0.62, 0.88), "point", "square"),
    "y": ((0.68, 0.66), "fan", "star"),
    "p": ((0.72, 0.62), "fork", "diamond"),
    "w": ((0.70, 0.70), "round", "cross"),
}


def sign(draw, kind, cx, cy, r, fill, edge):
    w = max(2, round(r * 0.28))
    if kind == "circle":
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill, outline=edge, width=w)
    elif kind == "triangle":
        draw.polygon(cv.regular(cx, cy + r * 0.15, r * 1.2, 3), fill=fill, outline=edge, width=w)
    elif kind == "square":
        draw.rectangle((cx - r * 0.85, cy - r * 0.85, cx + r * 0.85, cy + r * 0.85), fill=fill, outline=edge, width=w)
    elif kind == "star":
        draw.polygon(cv.star_points(cx, cy, r * 1.25, r * 0.55), fill=fill, outline=edge, width=w)
    elif kind == "diamond":
        draw.polygon(cv.regular(cx, cy, r * 1.2, 4), fill=fill, outline=edge, width=w)
    else:
        t = r * 0.42
        draw.polygon([(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t),
                      (cx + t, cy + t), (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t),
                      (cx - r, cy - t), (cx - t, cy - t)], fill=fill, outline=edge, width=w)


def body(w, h, letter, face="happy"):
    """A fish facing left in its colour, with its sign."""
    rgb = COLOURS[letter]
    (lx, ly), tail, mark = SHAPES[letter]
    im = cv.blank(w, h)
    draw = ImageDraw.Draw(im)
    edge = cv.shade(rgb, 0.45) + (255,)
    line = max(2, round(min(w, h) * 0.045))
    bx0, bx1 = w * 0.05, w * (0.05 + lx)
    by0, by1 = h * (0.5 - ly / 2), h * (0.5 + ly / 2)
    cy = h / 2
    tx = bx1 - w * 0.06
    tw = w * 0.95
    if tail == "fork":
        pts = [(tx, cy), (tw, h * 0.12), (w * 0.83, cy), (tw, h * 0.88)]
    elif tail == "fan":
        pts = [(tx, cy)] + [(tx + (tw - tx) * math.cos(a), cy + h * 0.42 * math.sin(a)) for a in
                            [i * math.pi / 12 - math.pi / 2.4 for i in range(11)]]
    elif tail == "round":
        pts = [(tx, cy - h * 0.08), (tw, h * 0.2), (tw, h * 0.8), (tx, cy + h * 0.08)]
    else:
        pts = [(tx, cy), (tw, h * 0.22), (w * 0.9, cy), (tw, h * 0.78)]
    draw.polygon(pts, fill=cv.shade(rgb, 0.82) + (255,), outline=edge, width=line)
    # the fin on the back
    draw.polygon([(w * 0.28, by0 + h * 0.08), (w * 0.48, by0 - h * 0.06 + h * 0.02), (w * 0.6, by0 + h * 0.1)],
                 fill=cv.shade(rgb, 0.8) + (255,), outline=edge, width=line)
    if letter == "b":
        draw.polygon([(bx0, cy), ((bx0 + bx1) / 2, by0), (bx1, cy), ((bx0 + bx1) / 2, by1)],
                     fill=rgb + (255,), outline=edge, width=line)
    else:
        draw.ellipse((bx0, by0, bx1, by1), fill=rgb + (255,), outline=edge, width=line)
    # a light belly
    draw.chord((bx0 + w * 0.06, cy, bx1 - w * 0.06, by1 - h * 0.05), 10, 170,
               fill=cv.mix(rgb, (255, 255, 255), 0.35) + (255,))
    # the eye and mouth
    ex, ey, er = bx0 + (bx1 - bx0) * 0.24, cy - (by1 - by0) * 0.16, min(w, h) * 0.085
    draw.ellipse((ex - er, ey - er, ex + er, ey + er), fill=cv.WHITE, outline=cv.INK, width=max(1, line // 2))
    pr = er * 0.55
    draw.ellipse((ex - pr - er * 0.2, ey - pr, ex + pr - er * 0.2, ey + pr), fill=cv.INK)
    mx, my = bx0 + w * 0.05, cy + (by1 - by0) * 0.12
    if face == "sad":
        draw.arc((mx - w * 0.03, my, mx + w * 0.07, my + h * 0.1), 200, 340, fill=cv.INK, width=line)
    else:
        draw.arc((mx - w * 0.03, my - h * 0.08, mx + w * 0.07, my + h * 0.02), 20, 160, fill=cv.INK, width=line)
    sign_fill = cv.WHITE if letter != "w" else (70, 70, 90, 255)
    sign(draw, mark, bx0 + (bx1 - bx0) * 0.6, cy + (by1 - by0) * 0.04, min(w, h) * 0.16, sign_fill, cv.INK)
    return im


def sick(w, h, letter):
    """The sad state: the fish greyed green with a frown and a tear."""
    im = body(w, h, letter, face="sad")
    tint = cv.colourize(im, cv.mix(COLOURS[letter], (110, 130, 100), 0.2))
    draw = ImageDraw.Draw(tint)
    x, y, r = w * 0.18, h * 0.5, min(w, h) * 0.07
    draw.ellipse((x - r, y, x + r, y + 2 * r), fill=(110, 190, 255, 255), outline=cv.INK, width=1)
    # the sign stays readable on the greyed body
    sign(draw, SHAPES[letter][2], w * 0.05 + w * SHAPES[letter][0][0] * 0.6, h * 0.52, min(w, h) * 0.16,
         cv.WHITE if letter != "w" else (70, 70, 90, 255), cv.INK)
    return tint


def frozen(w, h, letter):
    """The frozen state: the fish behind a block of ice."""
    im = cv.blank(w, h)
    im.alpha_composite(body(w, h, letter))
    ice = cv.blank(w, h)
    cv.rounded(ice, (1, 1, w - 2, h - 2), min(w, h) * 0.18, (190, 235, 255, 120), (235, 250, 255, 255),
               max(2, round(min(w, h) * 0.06)))
    draw = ImageDraw.Draw(ice)
    draw.line((w * 0.15, h * 0.25, w * 0.35, h * 0.12), fill=(255, 255, 255, 230), width=max(2, w // 20))
    draw.line((w * 0.7, h * 0.88, w * 0.88, h * 0.7), fill=(255, 255, 255, 200), width=max(2, w // 25))
    im.alpha_composite(ice)
    return im


def mark(w, h, kind):
    """The signs laid over a fish: specials and states."""
    im = cv.blank(w, h)
    draw = ImageDraw.Draw(im)
    line = max(2, round(min(w, h) * 0.14))
    if kind in ("line-h", "line-v"):
        horizontal = kind == "line-h"
        long, short = (w, h) if horizontal else (h, w)
        def p(a, b):
            return (a, b) if horizontal else (b, a)
        mid = short / 2
        head = short * 0.95
        shaft = short * 0.2
        pts = [p(0, mid), p(head, 0), p(head, mid - shaft), p(long - head, mid - shaft), p(long - head, 0),
               p(long, mid), p(long - head, short), p(long - head, mid + shaft), p(head, mid + shaft), p(head, short)]
        draw.polygon(pts, fill=(255, 255, 255, 255), outline=cv.INK, width=max(1, round(short * 0.1)))
    elif kind == "bomb":
        cv.put_emoji(im, "💣", 0.95)
    elif kind == "colourful":
        for i, c in enumerate([(255, 60, 60), (255, 200, 0), (60, 200, 80), (60, 120, 255), (190, 80, 230)]):
            a0 = i * 72
            draw.pieslice((1, 1, w - 2, h - 2), a0, a0 + 72, fill=c + (255,))
        draw.ellipse((1, 1, w - 2, h - 2), outline=cv.WHITE, width=max(1, w // 9))
    elif kind == "frozen":
        cx, cy, r = w / 2, h / 2, min(w, h) * 0.45
        for i in range(3):
            a = i * math.pi / 3
            dx, dy = r * math.cos(a), r * math.sin(a)
            draw.line((cx - dx, cy - dy, cx + dx, cy + dy), fill=(40, 90, 170, 255), width=line + 2)
            draw.line((cx - dx, cy - dy, cx + dx, cy + dy), fill=(215, 245, 255, 255), width=line)
    elif kind == "paralysis":
        cv.put_emoji(im, "⚡", 0.98)
    elif kind == "sad":
        draw.arc((w * 0.1, h * 0.1, w * 0.9, h * 2.2), 200, 340, fill=cv.INK, width=max(2, h // 3))
    else:
        cv.put_emoji(im, "✨", 0.9)
    return im


def starfish(w, h, glow=False):
    """The colour sweep: a rainbow starfish that belongs to no colour."""
    im = cv.blank(w, h)
    if glow:
        im.alpha_composite(cv.radial(w, h, (255, 250, 200, 230), (255, 200, 255, 0)))
        return im
    draw = ImageDraw.Draw(im)
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.48
    draw.polygon(cv.star_points(cx, cy, r, r * 0.5), fill=(255, 255, 255, 255), outline=cv.INK, width=max(2, w // 24))
    colours = [(240, 60, 60), (250, 190, 30), (60, 190, 80), (50, 120, 240), (170, 80, 220)]
    for i, c in enumerate(colours):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        pts = [(cx, cy), (cx + r * 0.92 * math.cos(a - 0.22), cy + r * 0.92 * math.sin(a - 0.22)),
               (cx + r * 0.92 * math.cos(a + 0.22), cy + r * 0.92 * math.sin(a + 0.22))]
        draw.polygon(pts, fill=c + (255,))
    draw.ellipse((cx - r * 0.22, cy - r * 0.22, cx + r * 0.22, cy + r * 0.22), fill=cv.WHITE, outline=cv.INK, width=2)
    return im.filter(ImageFilter.SMOOTH)
