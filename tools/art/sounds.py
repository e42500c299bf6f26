"""Makes every sound the game plays as OUT/sound/NAME.mp3: synthesised here, encoded with lame.

    sounds.py --names common/SoundNames.cpp --out DIR

The names are the two lists of the game's sound names file. Each sound is built from notes, sweeps
and noise chosen by its name; the noise comes from a generator seeded by the name, so the same
sources give the same bytes. A stamp of the sources' hash skips a run with nothing new.
"""
import argparse
import hashlib
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

RATE = 22050
HERE = Path(__file__).resolve().parent
SCALE = [0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24]   # a major pentatonic, in semitones


def names_in(source):
    text = Path(source).read_text(encoding="utf-8")
    lists = {}
    for key in ("kEffects", "kMusic"):
        body = re.search(key + r"\[\] = \{(.*?)\};", text, re.S).group(1)
        lists[key] = re.findall(r'"([a-z0-9_]+)"', body)
    return lists["kEffects"], lists["kMusic"]


def note(semitones, base=523.25):
    return base * 2 ** (semitones / 12)


class Noise:
    """A small linear congruential generator: the same seed, the same noise."""
    def __init__(self, seed):
        self.state = int(hashlib.sha256(seed.encode()).hexdigest()[:8], 16) or 1

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1


class Track:
    def __init__(self, seconds, seed):
        self.samples = [0.0] * int(seconds * RATE)
        self.noise = Noise(seed)

    def tone(self, start, length, freq, gain=0.5, wave_="sine", end_freq=None, attack=0.005, decay=None):
        end_freq = end_freq or freq
        first = int(start * RATE)
        count = min(int(length * RATE), len(self.samples) - first)
        phase = 0.0
        for i in range(count):
            t = i / RATE
            f = freq + (end_freq - freq) * (i / max(1, count))
            phase += 2 * math.pi * f / RATE
            if wave_ == "square":
                v = 1.0 if math.sin(phase) >= 0 else -1.0
                v *= 0.5
            elif wave_ == "tri":
                v = 2 / math.pi * math.asin(math.sin(phase))
            elif wave_ == "bell":
                v = math.sin(phase) + 0.4 * math.sin(2.76 * phase) + 0.2 * math.sin(5.4 * phase)
                v *= 0.6
            else:
                v = math.sin(phase)
            env = min(1.0, t / attack) if attack > 0 else 1.0
            env *= math.exp(-t / decay) if decay else max(0.0, 1 - t / length)
            self.samples[first + i] += v * env * gain

    def hiss(self, start, length, gain=0.4, smooth=0.0, decay=None):
        first = int(start * RATE)
        count = min(int(length * RATE), len(self.samples) - first)
        last = 0.0
        for i in range(count):
            t = i / RATE
            v = self.noise.next()
            last = last * smooth + v * (1 - smooth)
            env = math.exp(-t / decay) if decay else max(0.0, 1 - t / length)
            self.samples[first + i] += last * env * gain

    def pcm(self):
        peak = max(1e-6, max(abs(v) for v in self.samples))
        scale = min(1.0, 0.9 / peak) * 32767
        return b"".join(struct.pack("<h", int(v * scale)) for v in self.samples)


def arpeggio(t, steps, start=0.0, gap=0.07, length=0.18, base=523.25, wave_="bell", gain=0.5):
    for i, s in enumerate(steps):
        t.tone(start + i * gap, length, note(s, base), gain, wave_, decay=length / 3)


def effect(name):
    """The sound for one effect name: a family by the name's words, varied by its number."""
    digits = re.findall(r"\d+", name)
    n = int(digits[-1]) if digits else 0
    t = Track(1.0, name)
    if name == "click":
        t = Track(0.06, name); t.tone(0, 0.05, 1400, 0.6, "tri", decay=0.015)
    elif name == "pop":
        t = Track(0.12, name); t.tone(0, 0.1, 900, 0.7, "sine", end_freq=300, decay=0.04)
    elif name in ("swap", "unswap"):
        t = Track(0.25, name)
        a, b = (300, 900) if name == "swap" else (900, 300)
        t.tone(0, 0.22, a, 0.5, "tri", end_freq=b, decay=0.1)
        t.hiss(0, 0.2, 0.15, smooth=0.8)
    elif name.startswith("combo_"):
        t = Track(0.35, name); arpeggio(t, [SCALE[n % 8], SCALE[n % 8 + 2]], gap=0.06, length=0.25)
    elif name.startswith("create_"):
        t = Track(0.5, name); arpeggio(t, [0, 4, 7, 12] if name.endswith("magic") else [7, 12], gap=0.05, base=784)
    elif name == "clear_bomb":
        t = Track(0.7, name); t.hiss(0, 0.65, 0.8, smooth=0.92, decay=0.18); t.tone(0, 0.5, 90, 0.6, end_freq=40)
    elif name == "clear_hv":
        t = Track(0.4, name); t.tone(0, 0.35, 2000, 0.4, "square", end_freq=300, decay=0.12); t.hiss(0, 0.3, 0.2)
    elif name == "clear_magic":
        t = Track(0.8, name); arpeggio(t, [12, 16, 19, 24, 28, 31], gap=0.06, base=784, length=0.3)
    elif name.startswith(("breakice", "breakegg")):
        t = Track(0.3, name)
        t.hiss(0, 0.08, 0.7, decay=0.03); t.hiss(0.06, 0.12, 0.5, smooth=0.3, decay=0.04)
        t.tone(0, 0.15, 2600 if "ice" in name else 700, 0.3, "tri", decay=0.05)
    elif name.startswith("v_"):
        steps = {"v_good": [0, 4, 7], "v_great": [0, 4, 7, 12], "v_excellent": [0, 4, 7, 12, 16],
                 "v_amazing": [0, 4, 7, 12, 16, 19], "v_unbelievable": [0, 4, 7, 12, 16, 19, 24],
                 "v_bonustime": [7, 12, 7, 12, 16, 19, 24]}.get(name, [0, 7])
        t = Track(0.2 + len(steps) * 0.08 + 0.4, name); arpeggio(t, steps, gap=0.08, length=0.4, wave_="tri")
    elif name.startswith("star_"):
        t = Track(0.7, name); arpeggio(t, [SCALE[n + 3]], length=0.6, base=659)
    elif name == "win":
        t = Track(1.6, name); arpeggio(t, [0, 4, 7, 12, 7, 12, 16, 24], gap=0.12, length=0.5, wave_="tri")
    elif name == "fail":
        t = Track(1.2, name); arpeggio(t, [7, 6, 5, 0], gap=0.22, length=0.45, base=392, wave_="tri")
    elif name == "cheer":
        t = Track(1.4, name)
        for i in range(14):
            t.hiss(i * 0.08, 0.3, 0.25, smooth=0.5, decay=0.06)
    elif name in ("highscore", "full", "gamestart", "relife", "getprops", "getstar", "bonus_score", "bonus_fly"):
        steps = {"highscore": [0, 4, 7, 12, 16], "full": [12, 7, 12, 19], "gamestart": [0, 7, 4, 12],
                 "relife": [0, 2, 4, 7, 9, 12], "getprops": [7, 12, 16], "getstar": [12, 19],
                 "bonus_score": [19, 24], "bonus_fly": [0, 12]}[name]
        t = Track(0.3 + len(steps) * 0.07 + 0.3, name); arpeggio(t, steps, gap=0.07, length=0.3)
    elif name.startswith("p_") or name.startswith("sp_"):
        seed = sum(map(ord, name))
        steps = [SCALE[(seed + k * 3) % 8] for k in range(3)]
        t = Track(0.7, name); arpeggio(t, steps, gap=0.09, length=0.35, base=440, wave_="bell")
        t.hiss(0, 0.3, 0.12, smooth=0.85)
    elif name.startswith("boss"):
        t = Track(0.8, name)
        low = {"bossdead": 70, "bosshit": 140, "bosshitfly": 300, "bossskill": 110, "bossskillend": 180}.get(name, 120)
        t.tone(0, 0.7, low, 0.6, "square", end_freq=low * (0.5 if name == "bossdead" else 1.4), decay=0.3)
        t.hiss(0, 0.4, 0.2, smooth=0.9)
    elif name.endswith("move") or name in ("dolphin", "fire", "blackpearl", "shellopen", "lottery"):
        t = Track(0.5, name)
        base = {"eleemove": 880, "fire": 200, "dolphin": 1200, "lottery": 1500}.get(name, 500 + (sum(map(ord, name)) % 7) * 60)
        for i in range(3):
            t.tone(i * 0.1, 0.12, base * (1 + 0.12 * i), 0.4, "square" if name == "eleemove" else "sine",
                   end_freq=base * (1.3 + 0.12 * i), decay=0.04)
        if name == "fire":
            t.hiss(0, 0.45, 0.4, smooth=0.7)
    elif name in ("tips", "nostep", "stepless", "rolesick"):
        t = Track(0.6, name)
        pairs = {"tips": (12, 16), "nostep": (4, 0), "stepless": (7, 7), "rolesick": (3, -2)}[name]
        arpeggio(t, pairs, gap=0.18, length=0.3, base=523 if name == "tips" else 330, wave_="tri")
    else:   # seagrass, coral, grass and venom changes: a soft bubbly chime
        t = Track(0.5, name)
        seed = sum(map(ord, name))
        arpeggio(t, [SCALE[seed % 5], SCALE[seed % 5 + 2]], gap=0.08, length=0.3, base=660, wave_="sine")
        t.hiss(0, 0.2, 0.1, smooth=0.95)
    return t


def music(name):
    """A calm looping tune: four bars of chords under a pentatonic line, played twice."""
    beat = 0.5
    chords = [[0, 4, 7], [-3, 0, 4], [-7, -3, 0], [-5, -1, 2]]
    melody = [0, 2, 4, 7, 4, 2, 0, -3, -1, 0, 2, 4, 2, 0, -1, -5]
    if name.endswith("menu"):   # the map's tune: slower chords, a higher line
        chords = [[0, 4, 7], [-5, -1, 2], [-3, 0, 4], [-7, -3, 0]]
        melody = [7, 4, 2, 4, 7, 9, 7, 4, 2, 0, 2, 4, 2, -1, 0, 0]
        beat = 0.6
    t = Track(beat * 32, name)
    for rep in range(2):
        for bar, chord in enumerate(chords):
            start = (rep * 16 + bar * 4) * beat
            for s in chord:
                t.tone(start, beat * 4, note(s - 12, 392), 0.12, "sine", attack=0.3, decay=1.5)
        for i, s in enumerate(melody):
            t.tone((rep * 16 + i) * beat, beat * 0.9, note(s, 392), 0.2, "tri", attack=0.02, decay=0.35)
    return t


def encode(track, target):
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "sound.wav"
        with wave.open(str(raw), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(track.pcm())
        subprocess.run(["lame", "--quiet", "-b", "64", "-m", "m", str(raw), str(target)], check=True)


def sources_hash(names_file):
    digest = hashlib.sha256(Path(__file__).read_bytes())
    digest.update(Path(names_file).read_bytes())
    digest.update(subprocess.run(["lame", "--version"], capture_output=True).stdout)
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--names", required=True)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()
    if not shutil.which("lame"):
        print("sounds: lame is missing; install Debian's package lame (scripts/setup does)", file=sys.stderr)
        return 1
    effects, tunes = names_in(args.names)
    stamp = args.out / "sounds.stamp"
    digest = sources_hash(args.names)
    if stamp.exists() and stamp.read_text() == digest:
        stamp.touch()   # the build compares its time with the sources'
        return 0
    folder = args.out / "sound"
    folder.mkdir(parents=True, exist_ok=True)
    jobs = [(n, effect) for n in effects] + [(n, music) for n in tunes]

    def make(job):
        name, recipe = job
        encode(recipe(name), folder / (name + ".mp3"))

    with ThreadPoolExecutor(min(8, os.cpu_count() or 1)) as pool:
        list(pool.map(make, jobs))
    stamp.write_text(digest)
    print(f"sounds: {len(jobs)} made into {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
