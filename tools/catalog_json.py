"""Writing the catalogs in assets/catalog/ the way every catalog script does.

A script records its pictures' stand-in sizes in `sizes` and its animations in `timelines`, then
calls write(): its entries replace their old forms and every other entry stays as it is.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIMELINES = os.path.join(ROOT, "assets", "catalog", "timelines.json")
SPRITES = os.path.join(ROOT, "assets", "catalog", "sprites.json")

sizes = {}       # picture name → [width, height], for sprites.json
timelines = {}   # animation file → its timeline, for timelines.json


def dump(value, indent=0, lead=0, width=118):
    """JSON with every object or array that fits on its line written on one line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if indent + lead + len(flat) <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for key, item in value.items():
            name = json.dumps(key, ensure_ascii=False) + ": "
            items.append(inner + name + dump(item, indent + 2, len(name), width))
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return "[\n" + ",\n".join(inner + dump(item, indent + 2, 0, width) for item in value) + "\n" + pad + "]"


def merged(kept, made):
    """The entries made here replace their old forms; the others stay, first and in their order."""
    return {**{k: v for k, v in kept.items() if k not in made}, **dict(sorted(made.items()))}


def update(path, change):
    with open(path, encoding="utf-8") as f:
        catalog = json.load(f)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(change(catalog)) + "\n")


def glow_loop(file, frame, size, frames=60):
    """The animation `file`: one sprite that fades and swells a little and back, looping."""
    return {
        "frames": frames, "size": size, "customData": "0,0",
        "root": {"name": file[:-4], "children": [{
            "name": "Glow", "type": "sprite", "frame": frame,
            "keys": [{"frame": 0, "opacity": 255, "scale": 1}, {"frame": frames // 2, "opacity": 150, "scale": 1.08},
                     {"frame": frames, "opacity": 255, "scale": 1}]}]}}


def picture(name, w, h):
    """Records the picture's size; answers its name, for the timelines that show it."""
    sizes[name] = [w, h]
    return name


def looping(file, frame, size, frames=60):
    """The glowing loop `file` over the picture `frame`, both of `size`."""
    timelines[file] = glow_loop(file, picture(frame, *size), size, frames)


def write():
    if timelines:
        update(TIMELINES, lambda catalog: merged(catalog, timelines))
    if sizes:
        update(SPRITES, lambda catalog: {**catalog, "sizes": merged(catalog.get("sizes", {}), sizes)})
