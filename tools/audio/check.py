#!/usr/bin/env python3
"""Decodes the files in assets/audio and measures levels, clipping, clicks and loop seams."""
import sys

from dsp import RATE, RAW, decibels, frames, loudness, peak, rms, sox
from generate import ASSETS, catalogue, channels_of
from music import LOUDNESS

BUDGET = 15_000_000  # Bytes.


def seam(channel):
    """The kink where the loop joins, against the sharpest one within 10 ms of it. Well over 1 is a click."""
    reach = frames(0.01)
    joined = channel[-reach:] + channel[:reach]
    kinks = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
    return max(kinks[reach - 2:reach]) / max(kinks[:reach - 2] + kinks[reach:])


def measure(name):
    """Rows of (quantity, value, lowest allowed, highest allowed)."""
    channels = channels_of(name)
    samples = sox([ASSETS / f"{name}.ogg", *RAW, "-"])
    is_music = name.startswith("music/")
    rows = [("seconds", len(samples) / channels / RATE, *((30, 90) if is_music else (0.03, 5))),
            ("peak", decibels(peak(samples)), -20, -0.5),
            ("offset", abs(sum(samples)) / len(samples), 0, 0.01)]
    if is_music or name.startswith("loop/"):
        rows.append(("seam", max(seam(samples[i::channels]) for i in range(channels)), 0, 1.5))
    else:
        rows.append(("ends", max(abs(samples[0]), abs(samples[-1])), 0, 0.05))
    if is_music:
        window = channels * frames(0.5)
        quietest = min(rms(samples[i:i + window]) for i in range(0, len(samples) - window, window))
        rows += [("loudness", loudness(samples, channels), LOUDNESS - 1, LOUDNESS + 1),
                 ("quietest", decibels(quietest), LOUDNESS - 16, 0)]
    return rows


def main():
    files = {str(path.relative_to(ASSETS).with_suffix("")): path.stat().st_size for path in ASSETS.rglob("*.ogg")}
    faults = [f"{name}: has a file or a recipe, but not both" for name in sorted(files.keys() ^ catalogue().keys())]
    for name in sorted(files):
        rows = measure(name)
        print(f"{name:36}", *(f"{quantity} {value:6.2f} " for quantity, value, _, _ in rows))
        faults += [f"{name}: {quantity} {value:.3f} is outside {low} to {high}"
                   for quantity, value, low, high in rows if not low <= value <= high]
    if sum(files.values()) > BUDGET:
        faults.append(f"The files are larger than {BUDGET:,} bytes")
    print(f"{len(files)} clips, {sum(files.values()):,} bytes, {len(faults)} faults", *faults, sep="\n")
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main())
