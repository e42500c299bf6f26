#!/usr/bin/env python3
"""Writes the board's entries of assets/catalog/timelines.json and assets/catalog/sprites.json.

The board pieces' timelines, with their frame counts, a small node tree and the keyframes that
move it, and the size of every picture (which tools/art/ draws): colour fish carry a body
"fish-<letter>-body.png" and the specials and states a mark of their own ("fish-mark-…").

Run it after changing the board art: python3 tools/board_catalog.py. Entries that this script
does not make are kept as they are; the committed catalogs are what the asset builder copies.
"""
from catalog_json import picture, timelines, write

LETTERS = "rgbypw"
LOOP, REPLAY, TRANSITION = 40, 20, 20   # frame counts
RECOVERY, COVER, RELEASE = 24, 20, 40   # a fish's thaw or healing, a 2 × 2 quarter's cover, a release


def sprite(name, frame, position=None, keys=None, opacity=None):
    node = {"name": name, "type": "sprite", "frame": frame}
    if position:
        node["position"] = position
    if opacity is not None:
        node["opacity"] = opacity
    if keys:
        node["keys"] = keys
    return node


def timeline(file, frames, children, size=None):
    entry = {"frames": frames}
    if size:
        entry["size"] = size
    entry["root"] = {"name": file[:-4], "children": children}
    timelines[file] = entry


# Key frames shared by many pieces.
WIGGLE = [{"frame": 0, "rotation": 0}, {"frame": 5, "rotation": -10}, {"frame": 10, "rotation": 10},
          {"frame": 15, "rotation": -5}, {"frame": 20, "rotation": 0}]
PULSE = [{"frame": 0, "scale": 1}, {"frame": 20, "scale": 1.06}, {"frame": 40, "scale": 1}]
BURST = [{"frame": 0, "scale": 0.6, "opacity": 255}, {"frame": 20, "scale": 1.25, "opacity": 0}]
GROW = [{"frame": 0, "scale": 0}, {"frame": 20, "scale": 1}]
SWAY = [{"frame": 0, "rotation": 0}, {"frame": 10, "rotation": -8}, {"frame": 30, "rotation": 8}, {"frame": 40, "rotation": 0}]
SPIN = [{"frame": 0, "rotation": 0}, {"frame": 40, "rotation": 360}]
FLICKER = [{"frame": 0, "opacity": 255, "scale": 1}, {"frame": 10, "opacity": 90, "scale": 0.8},
           {"frame": 20, "opacity": 255, "scale": 1.1}, {"frame": 30, "opacity": 120, "scale": 0.9},
           {"frame": 40, "opacity": 255, "scale": 1}]
GLIMMER = [{"frame": 0, "opacity": 255}, {"frame": 20, "opacity": 140}, {"frame": 40, "opacity": 255}]


def transition(file, frame, w, h):
    timeline(file, TRANSITION, [sprite("Burst", picture(frame, w, h), keys=BURST)])


# Colour fish: the body in the fish's colour, the special or state as a mark of its own shape.
line_h = picture("fish-mark-line-h.png", 78, 14)
line_v = picture("fish-mark-line-v.png", 14, 78)
bomb = picture("fish-mark-bomb.png", 34, 34)
sad = picture("fish-mark-sad.png", 30, 8)
colourful = picture("fish-mark-colourful.png", 18, 18)
frozen = picture("fish-mark-frozen.png", 22, 22)
paralysis = picture("fish-mark-paralysis.png", 24, 24)
for c in LETTERS:
    body = picture(f"fish-{c}-body.png", 68, 60)
    timeline(f"fish-{c}.csb", REPLAY, [sprite("Body", body, keys=WIGGLE)])
    timeline(f"fish-{c}-line-h.csb", LOOP, [sprite("Body", body, keys=PULSE), sprite("Mark", line_h)])
    timeline(f"fish-{c}-line-v.csb", LOOP, [sprite("Body", body, keys=PULSE), sprite("Mark", line_v)])
    timeline(f"fish-{c}-bomb.csb", LOOP, [sprite("Body", body, keys=PULSE), sprite("Mark", bomb)])
    timeline(f"fish-sick-{c}.csb", REPLAY, [sprite("Body", body, keys=WIGGLE), sprite("Mark", sad, [0, -16])])
    timeline(f"fish-color-{c}.csb", LOOP, [sprite("Body", body, keys=PULSE), sprite("Mark", colourful, [0, 14])])
    # Freezing: the mark grows over the fish; the fish rests on the last frame.
    timeline(f"fish-frozen-{c}.csb", TRANSITION, [sprite("Body", body), sprite("Mark", frozen, [-20, 16], GROW)])
    picture(f"game-fish-{c}-sick.png", 68, 60)
    picture(f"game-fish-frozen-{c}2.png", 68, 60)
timeline("fish-starfish.csb", LOOP, [sprite("Body", picture("fish-starfish-body.png", 72, 72), keys=PULSE)])
timeline("fish-eel-electricity.csb", LOOP, [sprite("Mark", paralysis, [20, 16], [
    {"frame": 0, "opacity": 255}, {"frame": 20, "opacity": 140}, {"frame": 40, "opacity": 255}])])
picture("game-fish-frozen-light.png", 68, 16)

# Creatures, obstacles and collectables.
for stage, side in ((1, 56), (2, 66), (3, 76)):
    timeline(f"fish-puffer{stage}.csb", REPLAY,
             [sprite("Body", picture(f"fish-puffer{stage}-body.png", side, side), keys=WIGGLE)])
for stage in (1, 2):
    transition(f"fish-puffer{stage}-evolution.csb", "fish-puffer-burst.png", 80, 80)
shark = picture("fish-shark-body.png", 78, 44)
timeline("fish-shark.csb", LOOP, [sprite("Body", shark, keys=PULSE)])
timeline("fish-shark-dizzy.csb", LOOP, [sprite("Body", shark, keys=SWAY),
                                        sprite("Stars", picture("fish-dizzy-stars.png", 40, 12), [0, 28], SPIN)])
for layers in range(2, 7):   # the crack of the layer just lost
    transition(f"fish-ice{layers}.csb", "fish-ice-crack.png", 83, 83)
for i in range(1, 7):
    picture(f"game-ice{i}.png", 83, 83)
picture("game-frozen-bg.png", 80, 80)
crab = picture("fish-crab-body.png", 50, 26)
for stage, (w, h) in ((1, (72, 50)), (2, (64, 44)), (3, (56, 38))):
    timeline(f"fish-crab{stage}.csb", LOOP,
             [sprite("Shell", picture(f"fish-crab-shell{stage}.png", w, h), [0, 8]),
              sprite("Body", crab, [0, -20], [{"frame": 0, "position": [0, -20]}, {"frame": 20, "position": [0, -16]},
                                              {"frame": 40, "position": [0, -20]}])])
for stage in (1, 2):
    transition(f"fish-crab{stage}-evolution.csb", "fish-crab-shell-break.png", 76, 60)
eel = picture("fish-eel-body.png", 80, 30)
timeline("fish-eel1.csb", LOOP, [sprite("Body", eel, keys=PULSE)])
timeline("fish-eel2.csb", LOOP, [sprite("Body", eel, keys=PULSE),
                                 sprite("Spark", picture("fish-eel-spark.png", 30, 30), keys=FLICKER)])
picture("game-fish-eel-bg.png", 83, 83)
for stage, (w, h) in enumerate(((76, 64), (70, 58), (64, 52), (58, 46)), start=1):
    timeline(f"fish-shell{stage}.csb", LOOP, [sprite("Body", picture(f"fish-shell{stage}-body.png", w, h), keys=PULSE)])
picture("game-fish-shell5.png", 70, 40)
timeline("fish-coral.csb", REPLAY, [sprite("Body", picture("fish-coral-seed.png", 50, 50), keys=WIGGLE)])
timeline("fish-coral-evolution.csb", TRANSITION, [sprite("Grow", picture("fish-coral-grow.png", 83, 83), keys=GROW)])
picture("game-fish-coral-bg.png", 83, 83)
timeline("fish-turtle1.csb", LOOP, [sprite("Egg", picture("fish-turtle-egg1.png", 56, 66), keys=PULSE)])
timeline("fish-turtle2.csb", LOOP, [sprite("Egg", picture("fish-turtle-egg2.png", 56, 66), keys=PULSE),
                                    sprite("Crack", picture("fish-turtle-crack.png", 40, 8))])
for stage in (1, 2):
    transition(f"fish-turtle{stage}-evolution.csb", "fish-turtle-hatch.png", 70, 70)
picture("game-fish-turtle3.png", 60, 50)
timeline("fish-bottle.csb", REPLAY, [sprite("Body", picture("fish-bottle-body.png", 36, 70), keys=WIGGLE)])
conch = picture("fish-conch-body.png", 66, 56)
timeline("fish-conch.csb", LOOP, [sprite("Body", conch, keys=PULSE)])
timeline("fish-conch2.csb", LOOP, [sprite("Body", conch, keys=PULSE),
                                   sprite("Glow", picture("fish-conch-glow.png", 28, 28), keys=FLICKER)])
picture("game-conch-bg1.png", 83, 83)
picture("game-conch-bg2.png", 83, 83)
# The snail way's begin and end lie as strips along the cell's bottom, under the piece.
timeline("fish-conch-mark.csb", LOOP, [sprite("Begin", picture("fish-conch-begin.png", 70, 12), [0, -34], GLIMMER)])
timeline("fish-conch-mark2.csb", LOOP, [sprite("End", picture("fish-conch-end.png", 70, 12), [0, -34], GLIMMER)])
picture("game-wrack.png", 83, 24)
timeline("fish-wrack.csb", LOOP, [sprite("Body", picture("fish-wrack-stack.png", 70, 76), keys=PULSE)])
timeline("fish-dolphin.csb", LOOP, [sprite("Body", picture("fish-dolphin-body.png", 150, 110), keys=PULSE)],
         [167, 167])
# A quarter's cover shows the whole piece through it; its corner mark shows which quarter it is.
timeline("fish-dolphin-eel.csb", LOOP, [sprite("Net", picture("fish-dolphin-net.png", 83, 83), opacity=150),
                                        sprite("Corner", picture("fish-dolphin-net-corner.png", 22, 22), [-28, 28],
                                               PULSE)])
timeline("fish-fire.csb", LOOP, [sprite("Body", picture("fish-fire-body.png", 150, 150), keys=PULSE)], [167, 167])
picture("game-fire-ice.png", 83, 83)
timeline("fish-bf.csb", LOOP, [sprite("Body", picture("fish-bf-body.png", 70, 50), keys=[
    {"frame": 0, "scale": 1}, {"frame": 10, "scale": 0.8}, {"frame": 20, "scale": 1}, {"frame": 30, "scale": 0.8},
    {"frame": 40, "scale": 1}])])
picture("game-black.png", 50, 50)
picture("game-black-bag.png", 70, 60)
timeline("fish-venom.csb", REPLAY, [sprite("Body", picture("fish-venom-body.png", 74, 74), keys=WIGGLE)])
octopus = picture("fish-octopus-body.png", 72, 72)
timeline("fish-octopus.csb", LOOP, [sprite("Body", octopus, keys=PULSE)])
timeline("fish-octopus-dizzy.csb", LOOP, [sprite("Body", octopus, keys=SWAY),
                                          sprite("Stars", "fish-dizzy-stars.png", [0, 30], SPIN)])
picture("game-conveyor1.png", 83, 83)
picture("game-conveyor1-1.png", 83, 83)
timeline("fish-conveyor.csb", LOOP, [sprite("Arrow", picture("fish-conveyor-arrow.png", 22, 40), [11, 0], [
    {"frame": 0, "position": [11, 0]}, {"frame": 40, "position": [31, 0]}])])
picture("game-channel1.png", 50, 8)
picture("game-channel2.png", 10, 10)
picture("game-door-1.png", 83, 10)
picture("game-door-2.png", 42, 83)
picture("game-door-3.png", 42, 83)
picture("game-door-4.png", 83, 83)
picture("game-door-light.png", 83, 83)
timeline("fish-jellyfish1.csb", LOOP, [sprite("Body", picture("fish-jellyfish1-body.png", 66, 72), keys=PULSE)])
pink = picture("fish-jellyfish2-body.png", 66, 72)
timeline("fish-jellyfish2-1.csb", LOOP, [sprite("Body", pink, keys=PULSE)])
timeline("fish-jellyfish2-2.csb", LOOP, [sprite("Body", pink, keys=PULSE),
                                         sprite("Spot", picture("fish-jellyfish2-spot.png", 26, 26))])
jelly = picture("fish-jellyfish3-body.png", 66, 72)
for stage in range(1, 5):
    timeline(f"fish-jellyfish3-{stage}.csb", LOOP, [
        sprite("Body", jelly, keys=PULSE),
        sprite("Stage", picture(f"fish-jellyfish3-stage{stage}.png", 12 * stage, 12), [0, -22])])
for file in ("fish-jellyfish2-evolution1.csb", "fish-jellyfish2-evolution2.csb", "fish-jellyfish3-evolution1.csb",
             "fish-jellyfish3-evolution2.csb", "fish-jellyfish3-evolution3.csb"):
    transition(file, "fish-jellyfish-burst.png", 76, 76)
picture("game-rope.png", 84, 8)
timeline("fish-piranha.csb", LOOP, [sprite("Body", picture("fish-piranha-body.png", 120, 110), keys=PULSE)],
         [133, 135])
timeline("fish-cay.csb", REPLAY, [sprite("Body", picture("fish-cay-body.png", 80, 70), keys=WIGGLE)])

# What clears leave behind: a fish thaws or heals with its mark fading, a quarter's cover falls
# away, a broken 2 × 2 piece plays its release, and the fire's fireballs burst on the ice.
FADE = [{"frame": 0, "opacity": 255, "scale": 1}, {"frame": RECOVERY, "opacity": 0, "scale": 1.4}]
for c in LETTERS:
    body = f"fish-{c}-body.png"
    for state, mark, at in (("frozen", frozen, [-20, 16]), ("sick", sad, [0, -16]), ("eel", paralysis, [20, 16])):
        timeline(f"fish-{state}-{c}-remove.csb", RECOVERY, [sprite("Body", body), sprite("Mark", mark, at, FADE)])
timeline("fish-eel-electricity-remove.csb", RECOVERY,
         [sprite("Burst", picture("fish-eel-electricity-burst.png", 60, 60), keys=BURST)])
COVER_OFF = [{"frame": 0, "opacity": 255, "scale": 1}, {"frame": COVER, "opacity": 0, "scale": 1.3}]
timeline("fish-dolphin-eel-remove.csb", COVER, [sprite("Net", "fish-dolphin-net.png", keys=COVER_OFF)])
timeline("fish-fire-ice.csb", COVER, [sprite("Ice", picture("fish-fire-ice-melt.png", 83, 83), keys=COVER_OFF)])
timeline("fish-fire-bomb.csb", COVER, [sprite("Blast", picture("fish-fire-blast.png", 60, 60), keys=BURST)])
timeline("fish-dolphin-call.csb", RELEASE, [sprite("Body", "fish-dolphin-body.png", keys=[
    {"frame": 0, "position": [0, 0], "opacity": 255}, {"frame": RELEASE, "position": [0, 120], "opacity": 0}])],
         [167, 167])
timeline("fish-fire-spin.csb", RELEASE, [sprite("Body", "fish-fire-body.png", keys=[
    {"frame": 0, "rotation": 0, "opacity": 255}, {"frame": RELEASE, "rotation": 720, "opacity": 0}])], [167, 167])
picture("game-fish-eel-light.png", 83, 83)
picture("game-fire-bomb.png", 40, 40)

# The creature turn and the board's mechanisms: a colour fish's change played as two halves (frames
# 0-30 and 30-60), the butterfly's trade, the octopus spreading venom, the snails' cloths, the
# shark's bite, the piranha's and the seagrass grower's frames.
EXCHANGE = 60
for c in LETTERS:
    timeline(f"fish-color-{c}-exchange.csb", EXCHANGE, [sprite("Body", f"fish-{c}-body.png", keys=[
        {"frame": 0, "scale": 1, "opacity": 255}, {"frame": 30, "scale": 0.2, "opacity": 0},
        {"frame": 60, "scale": 1, "opacity": 255}])])
timeline("fish-bf-exchange.csb", TRANSITION, [sprite("Ripple", picture("fish-bf-ripple.png", 60, 60), keys=BURST)])
timeline("fish-octopus2.csb", LOOP, [sprite("Body", octopus, keys=[
    {"frame": 0, "scale": 1}, {"frame": 20, "scale": 1.2}, {"frame": 40, "scale": 1}]),
    sprite("Ink", picture("fish-octopus-ink.png", 40, 40), [0, -20], BURST)])
timeline("fish-conch-cloth1.csb", REPLAY, [sprite("Cloth", picture("fish-conch-cloth.png", 80, 80), keys=WIGGLE)])
timeline("fish-conch-cloth2.csb", REPLAY, [sprite("Cloth", "fish-conch-cloth.png", keys=WIGGLE),
                                           sprite("Glow", "fish-conch-glow.png")])
picture("game-fish-shark-eat.png", 60, 50)
picture("game-fish-piranha7.png", 120, 110)
picture("game-wrack-c.png", 40, 40)
for name, frames, (w, h) in (("game-wrack-c", 5, (40, 40)), ("game-wrack-line", 3, (84, 20)),
                             ("game-wrack-create", 6, (60, 60))):
    for n in range(1, frames + 1):
        picture(f"{name}_{n}.png", w, h)

# The marks of plain colour fish.
picture("game-target-digit.png", 190, 26)
picture("game-light.png", 30, 30)
picture("game-auxiliary-step.png", 30, 30)
picture("game-auxiliary-time.png", 30, 30)

# Clear effects and removals: only their lengths hold up the board.
timeline("fish-line.csb", 20, [sprite("Beam", picture("fish-line-beam.png", 756, 40), keys=BURST)])
timeline("fish-bomb.csb", 24, [sprite("Blast", picture("fish-bomb-blast.png", 300, 300), keys=BURST)])
timeline("fish-starfish2.csb", 30, [sprite("Glow", picture("fish-starfish2-glow.png", 160, 160), keys=BURST)])
for file in ("fish-remove.csb", "fish-eel-bg-remove.csb", "fish-ice1.csb", "fish-bottle-remove.csb",
             "fish-wrack-remove.csb", "fish-venom-remove.csb", "fish-cay-remove.csb"):
    transition(file, "fish-remove-burst.png", 84, 84)

# Score figures: digit sheets of ten characters from "0", the goal's bright digits, the training
# popups and the earned star.
for c in LETTERS:
    picture(f"game-score-digit-{c}.png", 230, 33)
picture("game-score-digit.png", 330, 44)
for popup in ("game-8s-cn.png", "game-8s-en.png", "game-5m-cn.png", "game-5m-en.png"):
    picture(popup, 120, 48)
picture("game-top-star2.png", 34, 34)

# The praise word after a combo and the hint's blinking prompt over a cell.
PRAISE = 60
PRAISE_KEYS = [{"frame": 0, "scale": 0.4, "opacity": 0}, {"frame": 12, "scale": 1.1, "opacity": 255},
               {"frame": 45, "scale": 1, "opacity": 255}, {"frame": PRAISE, "scale": 1.2, "opacity": 0}]
for word in ("good", "great", "ex", "am", "un"):
    for language in ("cn", "en"):
        timeline(f"word-{word}-{language}.csb", PRAISE,
                 [sprite("Word", picture(f"word-{word}-{language}.png", 300, 90), keys=PRAISE_KEYS)])
picture("game-fish-prompt.png", 83, 83)

write()
