#!/usr/bin/env python3
"""Writes the level display's entries of assets/catalog/timelines.json and assets/catalog/sprites.json.

The stand-in art around the board: the sizes of the backgrounds, the top bar, the goal icons, the
digit sheets, the target panel and the boss's health bar, chosen so that the placeholder layout
keeps the intended proportions (the level backgrounds are tall enough that the board ends some
200 points above the bottom of the 768 × 1366 design); and the role, boss and fish-bowl timelines
with the "x,y" offsets that put each figure in the role area above the board.

Run it after changing the display art: python3 tools/display_catalog.py. Entries that this script
does not make are kept as they are.
"""
from catalog_json import picture, timelines, write

BACKGROUNDS = 28
ROLE_TYPES = 5      # the roles other than the default one
ROLE_LOOKS = 3
BOSS_LOOKS = {"shrimp": 4, "crab": 4, "turtle": 5, "monster": 5, "shark": 5, "starfish": 5, "stone": 5,
              "merman": 5, "pagurian": 6, "octopus": 4, "coral": 3, "jellyfish": 3}
IDLE, ATTACK, SKILL, STRIKE, END = 60, 80, 60, 40, 60   # frame counts; the boss's hit waits for attack frame 66
FIGURE_PLACE = "130,0"   # from the role area's side edge and its bottom


def sprite(name, frame, position, keys=None):
    node = {"name": name, "type": "sprite", "frame": frame, "position": position}
    if keys:
        node["keys"] = keys
    return node


def figure(file, frames, size, children, clips=None):
    entry = {"frames": frames, "size": size, "customData": FIGURE_PLACE}
    if clips:
        entry["clips"] = clips
    entry["root"] = {"name": file[:-4], "children": children}
    timelines[file] = entry


# The backgrounds and the top bar.
for number in range(1, BACKGROUNDS + 1):
    picture(f"game-bg{number}-bg.jpg", 768, 270)
picture("game-bg.jpg", 768, 1000)
picture("game-top-bg.png", 250, 120)
picture("game-top-pause.png", 56, 56)
picture("game-top-progress-bg.png", 30, 20)
picture("game-top-progress-fg.png", 425, 12)
picture("game-top-star1.png", 34, 34)
picture("game-top-light.png", 40, 40)
picture("game-target-completed.png", 40, 40)
picture("game-grid-arc.png", 16, 16)
for kind in ("r", "g", "b", "y", "p", "w", "puffer", "shark", "ice", "crab", "eel", "turtle", "bottle", "conch",
             "black", "venom", "jellyfish"):
    picture(f"target-{kind}.png", 80, 80)
# Digit sheets: ten cells of the label's cell size.
picture("window-dmd-digit.png", 330, 44)
picture("window-start-digit.png", 600, 80)
picture("window-target-bg.png", 20, 20)
picture("game-boss-flood1.png", 30, 19)
picture("game-boss-flood2.png", 128, 13)

# Figures: the node's origin is the figure's bottom middle.
BREATHE = [{"frame": 0, "scale": 1}, {"frame": 30, "scale": 1.04}, {"frame": 60, "scale": 1}]
stars = picture("figure-dizzy-stars.png", 60, 18)


def role(stem, body):
    figure(f"{stem}.csb", IDLE, [140, 150], [sprite("Body", body, [0, 75], BREATHE)])
    figure(f"{stem}-attack.csb", ATTACK, [140, 150], [sprite("Body", body, [0, 75], [
        {"frame": 0, "position": [0, 75]}, {"frame": 40, "position": [40, 80]}, {"frame": 80, "position": [0, 75]}])])
    figure(f"{stem}-dizzy.csb", IDLE, [140, 150],
           [sprite("Body", body, [0, 75]), sprite("Stars", stars, [0, 155], BREATHE)])


role("role0", picture("role0-body.png", 110, 150))
for role_type in range(1, ROLE_TYPES + 1):
    for look in range(1, ROLE_LOOKS + 1):
        role(f"role{role_type}-{look}", picture(f"role{role_type}-{look}-body.png", 110 + 5 * look, 150))

IDLE_CLIPS = {"animation0": [0, 30], "animation1": [30, 60]}
WAVE = [{"frame": 0, "rotation": 0}, {"frame": 30, "rotation": 0}, {"frame": 40, "rotation": -8},
        {"frame": 50, "rotation": 8}, {"frame": 60, "rotation": 0}]
anger = picture("boss-anger-mark.png", 40, 30)
skill = picture("boss-skill-mark.png", 70, 70)
for kind, looks in BOSS_LOOKS.items():
    for look in range(1, looks + 1):
        stem = f"boss-{kind}{look}"
        body = picture(f"boss-{kind}{look}-body.png", 130 + 5 * look, 100)
        figure(f"{stem}.csb", IDLE, [150, 100], [sprite("Body", body, [0, 50], WAVE)], IDLE_CLIPS)
        figure(f"{stem}-strike.csb", STRIKE, [150, 100], [sprite("Body", body, [0, 50], [
            {"frame": 0, "rotation": 0}, {"frame": 10, "rotation": 12}, {"frame": 40, "rotation": 0}])])
        figure(f"{stem}-end.csb", END, [150, 100], [sprite("Body", body, [0, 50], [
            {"frame": 0, "opacity": 255, "scale": 1}, {"frame": 60, "opacity": 0, "scale": 0.6}])])
        if kind == "shrimp":   # the shrimp's idle file serves for anger and skill too
            continue
        figure(f"{stem}-anger.csb", IDLE, [150, 100],
               [sprite("Body", body, [0, 50], WAVE), sprite("Anger", anger, [40, 90])], IDLE_CLIPS)
        figure(f"{stem}-skill.csb", SKILL, [150, 100], [sprite("Body", body, [0, 50]), sprite("Skill", skill, [0, 50], [
            {"frame": 0, "scale": 0.2}, {"frame": 60, "scale": 1.6}])])

figure("fishbowl-normal.csb", IDLE, [120, 130], [sprite("Bowl", picture("fishbowl-body.png", 120, 130), [0, 65],
                                                        BREATHE)])

write()
