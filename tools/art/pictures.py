"""Draws every picture the catalogs name into OUT/hd (catalog size) and OUT/fhd (twice it).

    pictures.py --catalog assets/catalog --out DIR

The same sources give the same bytes; a stamp of the sources' hash skips a run with nothing new.
"""
import argparse
import hashlib
import json
import os
import sys
from multiprocessing import Pool
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import recipes  # noqa: E402

# Pictures the code names that the sprite catalog does not size: the digit sheets of rewards ("/"
# and 0-9), the lesson's bubble, finger and lights, and the lives popup's parts.
EXTRA_SIZES = {
    "window-rewards-digit.png": (220, 28), "window-rewardsbig-digit.png": (253, 34),
    "course-bg.png": (60, 60), "course-arrow.png": (36, 30), "course-finger.png": (70, 90),
    "course-tap-light.png": (120, 120), "course-drag-light.png": (60, 60), "window-countdown2.png": (40, 44),
    "window-message-bg.png": (40, 40), "window-power-bg.png": (172, 78), "window-power-infinite.png": (110, 110),
    "window-power-pic.png": (48, 44), "window-power-speed.png": (110, 110), "window-rewards-getbg.png": (20, 20),
    "window-tips-bg.png": (10, 10), "player-bg.png": (124, 124), "player-mask.png": (108, 108),
    "player-pic.png": (100, 100),
}
SUPERSAMPLE_BELOW = 260   # small pictures are drawn larger and scaled down, for smooth edges


def catalog_pictures(catalog_dir):
    sizes = json.loads((catalog_dir / "sprites.json").read_text(encoding="utf-8"))["sizes"]
    pictures = {name: tuple(size) for name, size in sizes.items()}
    for name, size in EXTRA_SIZES.items():
        pictures.setdefault(name, size)
    return pictures


def render(job):
    name, (w, h), out = job
    big = 2 if max(w, h) * 2 < SUPERSAMPLE_BELOW else 1
    image = recipes.draw(name, w * 2 * big, h * 2 * big)
    fhd = image if big == 1 else image.resize((w * 2, h * 2), Image.LANCZOS)
    hd = fhd.resize((w, h), Image.LANCZOS)
    for folder, picture in (("fhd", fhd), ("hd", hd)):
        path = Path(out) / folder / name
        if name.endswith(".jpg"):
            picture.convert("RGB").save(path, "JPEG", quality=88)
        else:
            picture.save(path, "PNG", compress_level=6)
    return name


def sources_hash(catalog_dir, pictures):
    digest = hashlib.sha256()
    for path in sorted(HERE.glob("*.py")) + [HERE / "LICENSES.txt"]:
        digest.update(path.name.encode() + path.read_bytes())
    digest.update(json.dumps(sorted(pictures.items())).encode())
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--catalog", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()

    pictures = catalog_pictures(args.catalog)
    stamp = args.out / "pictures.stamp"
    digest = sources_hash(args.catalog, pictures)
    if stamp.exists() and stamp.read_text() == digest:
        stamp.touch()   # the build compares its time with the sources'
        return 0
    for folder in ("hd", "fhd"):
        (args.out / folder).mkdir(parents=True, exist_ok=True)
    jobs = [(name, size, str(args.out)) for name, size in sorted(pictures.items())]
    with Pool(args.jobs) as pool:
        for _ in pool.imap_unordered(render, jobs, chunksize=8):
            pass
    (args.out / "LICENSES-art.txt").write_bytes((HERE / "LICENSES.txt").read_bytes())
    stamp.write_text(digest)
    print(f"pictures: {len(jobs)} drawn into {args.out}/hd and {args.out}/fhd")
    return 0


if __name__ == "__main__":
    sys.exit(main())
