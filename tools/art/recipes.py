"""Which drawing each picture name gets: rules by name pattern, tried in order, the first that
matches draws. Every name gets a picture; names no rule knows get a neutral panel."""
import re

from PIL import ImageDraw

import canvas as cv
import figures
import fish
import scenes
import ui
import wheel


def words_of(name):
    base = name.rsplit(".", 1)[0]
    return [w for w in re.split(r"[-_]", base) if w]


def _number(word, prefix):
    m = re.fullmatch(prefix + r"(\d+)", word)
    return int(m.group(1)) if m else None


def draw(name, w, h):
    """The picture named, w × h pixels."""
    words = words_of(name)
    base = name.rsplit(".", 1)[0]
    for pattern, recipe in RULES:
        m = re.fullmatch(pattern, base)
        if m:
            return recipe(w, h, m, words)
    return fallback(w, h, words)


PANEL_WORDS = {"bg", "bar", "box", "lable", "input", "dialog", "countdown", "panel", "stage1", "stage2", "progress",
               "fg", "rank", "title", "amount"}


def fallback(w, h, words):
    if PANEL_WORDS & set(words[1:]):
        return ui.frame_panel(w, h, words)
    char = figures.creature_emoji(words) or ui.icon_for(words[1:])
    if char:
        return ui.plain_icon(w, h, char)
    return ui.frame_panel(w, h, words)


def _fish_body(w, h, m, words):
    return fish.body(w, h, m.group(1))


def _creature(w, h, m, words):
    stage = None
    for word in words:
        for key in ("puffer", "jellyfish", "shell", "egg"):
            n = _number(word, key)
            if n is not None:
                stage = n
    return figures.creature(w, h, words, stage)


def _boss(w, h, m, words):
    return figures.boss(w, h, m.group(1), int(m.group(2)))


def _role(w, h, m, words):
    return figures.role(w, h, int(m.group(1)), int(m.group(2) or 1))


def _digits(w, h, m, words):
    letter = m.group(2) if m.lastindex and m.lastindex >= 2 else None
    return ui.digit_sheet(w, h, m.group(0), letter)


def _word(w, h, m, words):
    return ui.word(w, h, m.group(1), m.group(2) == "cn")


def _title(w, h, m, words):
    return ui.title(w, h, m.group(1), m.group(2) == "cn")


def _target(w, h, m, words):
    kind = m.group(1)
    if kind in fish.COLOURS:
        im = cv.blank(w, h)
        im.alpha_composite(fish.body(w, round(h * 0.88), kind), (0, round(h * 0.06)))
        return im
    if kind == "ice":
        return scenes.ice(w, h, 2)
    return figures.creature(w, h, [kind])


def _icon_button(w, h, m, words):
    return ui.icon_button(w, h, ui.icon_for(words[2:]) or ui.icon_for(words) or "⭐")


def _prop_icon(w, h, m, words):
    char = ui.icon_for(words[1:]) or "🧰"
    if "light" in words:
        return ui.glow(w, h)
    if "fx" in words or "throw" in words:
        return ui.plain_icon(w, h, char)
    return ui.icon_button(w, h, char, ((220, 240, 255), (150, 200, 240)))


def _reward_icon(w, h, m, words):
    char = ui.icon_for(words[2:]) or "🎁"
    if "bg" in words:
        return ui.icon_button(w, h, " ", ((255, 250, 235), (240, 220, 170)))
    if "amount" in words:
        return ui.frame_panel(w, h, ["window"])
    return ui.plain_icon(w, h, char)


def _star(earned):
    return lambda w, h, m, words: ui.star(w, h, earned)


def _glow(w, h, m, words):
    return ui.glow(w, h, "frozen" not in words and "eel" not in words)


def _sea(w, h, m, words):
    n = next((int(x) for x in re.findall(r"\d+", m.group(0))), 1)
    if "map" in words:
        return scenes.chart(w, h, n)
    return scenes.sea(w, h, n, 28 if "game" in words else 12)


def _ice(w, h, m, words):
    return scenes.ice(w, h, int(m.group(1)))


def _fish_state(kind):
    def recipe(w, h, m, words):
        return {"sick": fish.sick, "frozen": fish.frozen}[kind](w, h, m.group(1))
    return recipe


def _mark(w, h, m, words):
    return fish.mark(w, h, m.group(1))


def _sign(sign, back=None):
    return lambda w, h, m, words: ui.sign_button(w, h, sign, *( [back] if back else []))


RULES = [
    (r"fish-bf-ripple", lambda w, h, m, words: _ring(w, h)),
    (r"fish-jellyfish3-stage(\d)", lambda w, h, m, words: _pips(w, h, int(m.group(1)))),
    (r"fish-([rgbypw])-body", _fish_body),
    (r"game-fish-([rgbypw])-sick", _fish_state("sick")),
    (r"game-fish-frozen-([rgbypw])2", _fish_state("frozen")),
    (r"fish-mark-(.+)", _mark),
    (r"fish-starfish-body", lambda w, h, m, words: fish.starfish(w, h)),
    (r"fish-starfish2-glow", lambda w, h, m, words: fish.starfish(w, h, glow=True)),
    (r"boss-([a-z]+)(\d)-body", _boss),
    (r"boss-anger-mark", lambda w, h, m, words: ui.plain_icon(w, h, "💢")),
    (r"boss-skill-mark", lambda w, h, m, words: ui.plain_icon(w, h, "🌀")),
    (r"boss-shoot(-point)?", lambda w, h, m, words: ui.plain_icon(w, h, "🎯" if m.group(1) else "💥")),
    (r"(?:window-|rank-|window-rank-)?role(\d)(?:-(\d))?-body", _role),
    (r"(game-score-digit)-([rgbypw])", _digits),
    (r"[a-z-]+-digit", _digits),
    (r"word-(good|great|ex|am|un|bonus)-(en|cn)", _word),
    (r"(loading|login-title|game-5m|game-8s|start-move|start-time|window-upgrade|window-fishery-exchange)-(en|cn)",
     _title),
    (r"target-(.+)", _target),
    (r"map-fn-tips", lambda w, h, m, words: ui.plain_icon(w, h, "❗")),
    (r"map-fn-extension2-bg", lambda w, h, m, words: ui.frame_panel(w, h, ["map"])),
    (r"map-fn-.+", _icon_button),
    (r"map-top-(coin|dmd|power)", lambda w, h, m, words: _top_counter(w, h, m.group(1))),
    (r"map-level-bg([12])", lambda w, h, m, words: _level_slot(w, h, m.group(1) == "2")),
    (r"map-level-(boss|step|time)([12])", lambda w, h, m, words: _level_kind(w, h, m.group(1), m.group(2) == "2")),
    (r"(map-level|game-top|window-achievement)-star([12])", lambda w, h, m, words: ui.star(w, h, m.group(2) == "2")),
    (r"window-success-star1", _star(True)),
    (r"map-box(\d)", lambda w, h, m, words: ui.plain_icon(w, h, ["🎁", "🎁", "🧰", "👑"][int(m.group(1)) - 1])),
    (r"(map|game)-bg\d*(-bg)?|login-bg|window-fishery-bg", _sea),
    (r"window-activity-pic", lambda w, h, m, words: _banner(w, h)),
    (r"game-fish-(eel|coral)-bg|game-conch-bg([12])", lambda w, h, m, words: _cell_ground(w, h, m)),
    (r"game-grid-bg", lambda w, h, m, words: scenes.board_cell(w, h)),
    (r"game-grid-fg", lambda w, h, m, words: scenes.board_cell(w, h, fg=True)),
    (r"game-grid-arc", lambda w, h, m, words: scenes.board_cell(w, h, fg=True)),
    (r"game-selected|game-fish-prompt", lambda w, h, m, words: scenes.selected(w, h)),
    (r"game-ice(\d)", _ice),
    (r"fish-ice-crack|fish-crab-shell-break|fish-turtle-crack", lambda w, h, m, words: scenes.crack(w, h)),
    (r"game-door-(\d)", lambda w, h, m, words: scenes.door(w, h, int(m.group(1)))),
    (r"game-conveyor1(-1)?", lambda w, h, m, words: scenes.conveyor(w, h)),
    (r"fish-conveyor-arrow", lambda w, h, m, words: scenes.conveyor(w, h, arrow=True)),
    (r"game-channel\d|game-rope|fish-conch-(begin|end)", lambda w, h, m, words: scenes.strip(w, h, (190, 150, 90, 255))),
    (r"game-wrack-line_\d", lambda w, h, m, words: scenes.strip(w, h, (60, 150, 70, 255))),
    (r"game-boss-flood\d", lambda w, h, m, words: scenes.strip(w, h, (90, 40, 150, 220))),
    (r"fish-line-beam", lambda w, h, m, words: scenes.strip(w, h, (255, 250, 200, 230))),
    (r"course-shade-circle2", lambda w, h, m, words: _ring(w, h)),
    (r"course-shade-(block|circle\d)", lambda w, h, m, words: scenes.shade_shape(w, h, m.group(1) != "block")),
    (r"login-wechat-fg", lambda w, h, m, words: ui.plain_icon(w, h, "💬")),
    (r"player-bg", lambda w, h, m, words: _ring(w, h)),
    (r"player-mask", lambda w, h, m, words: scenes.shade_shape(w, h, True)),
    (r"player-pic", lambda w, h, m, words: ui.icon_button(w, h, "🐠", ((150, 210, 255), (60, 130, 220)))),
    (r"course-bg", lambda w, h, m, words: cv.panel(w, h, (36, 70, 128), (22, 48, 96), (200, 230, 255),
                                                   radius_frac=0.25, width_frac=0.05)),
    (r"course-arrow", lambda w, h, m, words: _arrow(w, h)),
    (r"course-finger", lambda w, h, m, words: ui.plain_icon(w, h, "👆")),
    (r"window-power-(infinite|speed)", lambda w, h, m, words: _power_offer(w, h, m.group(1))),
    (r"window-power-pic|window-countdown2", lambda w, h, m, words: ui.plain_icon(w, h, "❤" if "pic" in words else "⏱")),
    (r"game-props-([a-z]+)-light", lambda w, h, m, words: ui.glow(w, h)),
    (r"game-props-([a-z]+)", lambda w, h, m, words: ui.icon_button(w, h, ui.icon_for([m.group(1)]) or "🧰",
                                                                   ((220, 240, 255), (150, 200, 240)))),
    (r"(window-bag|common-rewards)-fragment(\d)(-null)?", lambda w, h, m, words: _fragment(w, h, m)),
    (r"(window-bag|common-rewards)-power(\d)", lambda w, h, m, words: _power(w, h, m.group(1), m.group(2))),
    (r"(window-bag|common-rewards|props-start)-double", lambda w, h, m, words: _times_two(w, h, m.group(1))),
    (r"loading-spinner", lambda w, h, m, words: _spinner(w, h)),
    (r"props-.+", _prop_icon),
    (r"common-rewards-.+", _reward_icon),
    (r"window-(bag|task|achievement|activity)-(?!bg|bar|lable\d?|box|amount)[a-z0-9]+(-null)?",
     lambda w, h, m, words: _feature_icon(w, h, words)),
    (r"window-set-switch", lambda w, h, m, words: ui.knob(w, h)),
    (r"window-set-(on|off)", lambda w, h, m, words: ui.switch(w, h, m.group(1) == "on")),
    (r"window-set-(share|rate|help|feedback)", _icon_button),
    (r"window-bg", lambda w, h, m, words: ui.popup(w, h)),
    (r"window-rewards-getbg", lambda w, h, m, words: ui.frame_panel(w, h, ["window"])),
    (r"window-success-exp(-null)?", lambda w, h, m, words: _experience(w, h, bool(m.group(1)))),
    (r"window-(newbie|box)-pic", lambda w, h, m, words: ui.frame_panel(w, h, ["window"])),
    (r"window-close", _sign("✕")),
    (r"window-back", _sign("‹")),
    (r"window-buy-add", _sign("+")),
    (r"window-buy-subtract", _sign("−")),
    (r"game-top-pause", _sign("II", ((200, 230, 255), (120, 170, 230)))),
    (r"btn-[a-z]+-[lm]", lambda w, h, m, words: ui.button(w, h, words)),
    (r"btn-(coin|dmd|harvest|share|video|light)", lambda w, h, m, words: ui.plain_icon(w, h, ui.icon_for(words[1:]))),
    (r"window-spin-bg", lambda w, h, m, words: wheel.wheel(w, h)),
    (r"window-spin-(btn|bar)", lambda w, h, m, words: wheel.hub(w, h, m.group(1) == "btn")),
    (r"window-spin-arrow", lambda w, h, m, words: wheel.pointer(w, h)),
    (r"window-rank-([123])", lambda w, h, m, words: ui.plain_icon(w, h, "🥇🥈🥉"[int(m.group(1)) - 1])),
    (r"window-role-attribute(\d)", lambda w, h, m, words: ui.plain_icon(w, h, "❤👣⏱💥🍀💎"[int(m.group(1)) % 6])),
    (r"window-role-arrow", lambda w, h, m, words: _arrow(w, h)),
    (r"window-role-max", lambda w, h, m, words: _label(w, h, "MAX")),
    (r"[a-z0-9-]*(light|glow)\d?", _glow),
    (r"[a-z0-9-]*-line", lambda w, h, m, words: ui.line(w, h)),
]


def _top_counter(w, h, kind):
    im = ui.frame_panel(w, h, ["game"])
    icon = cv.emoji({"coin": "🪙", "dmd": "💎", "power": "❤"}[kind], h * 0.8, h * 0.8)
    cv.paste_center(im, icon, h * 0.5, h / 2)
    return im


def _level_slot(w, h, open_):
    im = cv.blank(w, h)
    if open_:
        im.alpha_composite(cv.panel(w, h, (255, 220, 90), (240, 150, 30), (130, 70, 10), radius_frac=0.5))
    else:
        im.alpha_composite(cv.panel(w, h, (170, 180, 200), (110, 120, 140), (60, 64, 80), radius_frac=0.5))
    return im


def _level_kind(w, h, kind, reached):
    im = ui.icon_button(w, h, {"boss": "👹", "step": "👣", "time": "⏱"}[kind])
    return im if reached else cv.greyed(im, 0.9)


def _banner(w, h):
    im = scenes.sea(w, h, 3)
    cv.put_emoji(im, "🎉", 0.5, w * 0.2)
    cv.text(im, "Events", (w * 0.35, h * 0.3, w * 0.95, h * 0.7))
    return im


def _feature_icon(w, h, words):
    char = ui.icon_for(words[2:]) or "⭐"
    im = ui.icon_button(w, h, char)
    return cv.greyed(im) if "null" in words else im


def _ring(w, h):
    im = cv.blank(w, h)
    d = ImageDraw.Draw(im)
    for i, a in enumerate((230, 150, 80)):
        k = 0.1 + i * 0.13
        d.ellipse((w * k, h * k, w * (1 - k), h * (1 - k)), outline=(220, 245, 255, a), width=max(2, w // 18))
    return im


def _pips(w, h, count):
    im = cv.blank(w, h)
    d = ImageDraw.Draw(im)
    for i in range(count):
        x0 = i * w / count
        d.ellipse((x0 + 1, 1, x0 + w / count - 1, h - 1), fill=(255, 120, 200, 255), outline=cv.INK)
    return im


def _arrow(w, h):
    im = cv.blank(w, h)
    ImageDraw.Draw(im).polygon([(0, 0), (w - 1, 0), (w / 2, h - 1)], fill=(80, 200, 90, 255), outline=cv.INK)
    return im


def _label(w, h, words):
    im = cv.panel(w, h, (255, 220, 90), (240, 150, 30), (130, 70, 10), radius_frac=0.4)
    cv.text(im, words, (w * 0.1, h * 0.15, w * 0.9, h * 0.85))
    return im


def _fragment(w, h, m):
    """A role's fragment: its animal on a puzzle piece; "-null" greyed."""
    im = cv.blank(w, h)
    cv.put_emoji(im, "🧩", 0.9)
    cv.paste_center(im, cv.emoji(figures.ROLES[int(m.group(2)) % 6], w * 0.5, h * 0.5))
    return cv.greyed(im) if m.group(3) else im


def _power(w, h, family, count):
    im = ui.icon_button(w, h, "❤") if family == "window-bag" else ui.plain_icon(w, h, "❤")
    cv.text(im, count, (w * 0.3, h * 0.28, w * 0.7, h * 0.72))
    return im


def _spinner(w, h):
    im = cv.blank(w, h)
    d = ImageDraw.Draw(im)
    for i in range(12):
        a = i * 30
        d.arc((w * 0.08, h * 0.08, w * 0.92, h * 0.92), a, a + 18, fill=(255, 255, 255, 60 + i * 16),
              width=max(3, w // 9))
    return im


def _power_offer(w, h, kind):
    im = ui.icon_button(w, h, "❤")
    cv.text(im, "∞" if kind == "infinite" else "»", (w * 0.25, h * 0.25, w * 0.75, h * 0.7))
    return im


def _cell_ground(w, h, m):
    """Ground that lies under a piece: the eel's house, coral, the snail's way."""
    kind = m.group(1) or "conch"
    face = {"eel": (90, 70, 150, 200), "coral": (230, 110, 140, 170), "conch": (200, 170, 110, 170)}[kind]
    im = cv.blank(w, h)
    cv.rounded(im, (2, 2, w - 3, h - 3), w // 8, face, (255, 255, 255, 160), max(2, w // 30))
    sign = {"eel": "🏠", "coral": "🪸", "conch": "🐾"}[kind]
    part = cv.faded(cv.emoji(sign, w * 0.5, h * 0.5), 150)
    cv.paste_center(im, part, w * 0.72, h * 0.72)
    if kind == "conch" and m.group(2) == "2":
        ImageDraw.Draw(im).line((w * 0.15, h / 2, w * 0.85, h / 2), fill=(255, 240, 200, 200), width=max(2, w // 14))
    return im


def _times_two(w, h, family):
    """Double points: a gold "×2" on the booster's badge."""
    im = ui.plain_icon(w, h, "⭐") if family == "common-rewards" else ui.icon_button(w, h, "⭐")
    cv.text(im, "×2", (w * 0.2, h * 0.28, w * 0.8, h * 0.72), (255, 255, 255, 255), (150, 60, 0, 255))
    return im


def _experience(w, h, empty):
    """The role's experience won: a medal, greyed when none was won."""
    im = ui.icon_button(w, h, "🏅")
    return cv.greyed(im) if empty else im
