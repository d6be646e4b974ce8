#!/usr/bin/env python3
"""Makes the game's sounds and music in assets/audio."""
import argparse
import random
import shutil
import sys
from functools import partial
from multiprocessing import Pool
from pathlib import Path

import effects
import music
from dsp import RAW, sox
from score import SOUND_FONT
from songs import SONGS

ASSETS = Path(__file__).resolve().parents[2] / "assets" / "audio"


def catalogue():
    """Every clip's name, with the call that makes its samples."""
    clips = {}
    for kind, songs in SONGS.items():
        clips |= {f"music/{kind}_{n}": partial(music.render, song) for n, song in enumerate(songs)}
    for kind, (level, recipes) in effects.LOOPS.items():
        clips |= {f"loop/{kind}_{n}": partial(effects.loop, recipe, level) for n, recipe in enumerate(recipes)}
    for bank, kinds in effects.EFFECTS.items():
        for kind, (variants, level, recipe) in kinds.items():
            clips |= {f"{bank}/{kind}_{n}": partial(effects.one_shot, recipe, level) for n in range(variants)}
    return clips


def channels_of(name):
    """Effects are mono, so that they can be placed in the world."""
    return 2 if name.startswith("music/") else 1


def write(folder, name):
    random.seed(name)  # A clip is the same whichever others are made with it.
    path = folder / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    quality = 10 if name.startswith("loop/") else 4  # Coding noise shows as a step where a smooth hum joins.
    sox([*RAW, "-c", channels_of(name), "-", "-C", quality, "--comment", "", path], catalogue()[name]())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="?", default="", help="make only the clips whose names contain this text")
    parser.add_argument("--out", type=Path, default=ASSETS)
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()
    if not (shutil.which("sox") and shutil.which("fluidsynth") and SOUND_FONT.exists()):
        sys.exit("Install the packages sox, fluidsynth and musescore-general-soundfont-small.")

    names = [name for name in catalogue() if options.only in name]
    if not names:
        sys.exit(f"No clip's name contains '{options.only}'.")
    with Pool(options.jobs) as pool:
        pool.map(partial(write, options.out), names, chunksize=1)
    print(f"Wrote {len(names)} clips to {options.out}")


if __name__ == "__main__":
    main()
