"""The note notation, and its performance by FluidSynth.

Bars are parted by `|`, and a bar's words share its time equally. `-` holds the word before it and `.` is a rest.
A tune's words are notes (`C4` is middle C, `F#5`, `Bb3`), joined by `+` to sound together. An accompaniment's words
follow the harmony: `1`, `3`, `5`, `7` and `8` are steps of the chord, `v` is the fifth below, `x` the whole chord.
A drum's bar has one letter to a step: `X` loud, `x` soft.
"""
import random
import re
import struct
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

from dsp import RATE

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RING_OUT = 4  # Seconds rendered after the last note.

# General MIDI programs and percussion keys.
Voice = IntEnum("Voice", dict(
    ELECTRIC_PIANO=4, CELESTA=8, GLOCKENSPIEL=9, MUSIC_BOX=10, MARIMBA=12, XYLOPHONE=13, ORGAN=16,
    ACCORDION=21, HARMONICA=22, NYLON_GUITAR=24, STEEL_GUITAR=25, CLEAN_GUITAR=27, MUTED_GUITAR=28, DRIVEN_GUITAR=29,
    UPRIGHT_BASS=32, FINGER_BASS=33, PICKED_BASS=34, FRETLESS_BASS=35, SYNTH_BASS=38, VIOLIN=40, PIZZICATO=45, HARP=46,
    TIMPANI=47, STRINGS=48, TRUMPET=56, TROMBONE=57, TUBA=58, HORN=60, BRASS=61, ALTO_SAX=65,
    OBOE=68, CLARINET=71, FLUTE=73, SHAKUHACHI=77, WHISTLE=78, SQUARE=80, SAW=81, WARM_PAD=89,
    SITAR=104, BANJO=105, KOTO=107, STEEL_DRUM=114))
Drum = IntEnum("Drum", dict(
    KICK=36, RIM=37, SNARE=38, CLAP=39, FLOOR_TOM=41, HAT=42, LOW_TOM=45, OPEN_HAT=46, HIGH_TOM=48, CRASH=49,
    RIDE_BELL=53, TAMBOURINE=54, COWBELL=56, BONGO=60, HIGH_CONGA=63, LOW_CONGA=64, AGOGO=68, MARACAS=70, CLAVES=75,
    HIGH_BLOCK=76, LOW_BLOCK=77, TRIANGLE=81, SHAKER=82, SLEIGH_BELLS=83))

# Semitones of the steps 1, 3, 5 and 7; a triad has no seventh.
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "M7": (0, 4, 7, 11),
          "sus": (0, 5, 7)}


@dataclass
class Note:
    start: float  # Bars.
    length: float
    key: int
    velocity: int = 88


def split_name(name):
    """`Bbm7` gives (10, "m7"), and `C#5` gives (1, "5")."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return "C.D.EF.G.A.B".index(letter) + {"": 0, "#": 1, "b": -1}[accidental], rest


def key_of(name):
    semitone, octave = split_name(name)
    return semitone + 12 * (int(octave) + 1)


def words(text):
    """[start, length, word] for everything that sounds, in bars."""
    result, resting = [], True
    for bar, line in enumerate(text.split("|")):
        steps = line.split()
        for i, word in enumerate(steps):
            if word == "-" and not resting:
                result[-1][1] += 1 / len(steps)
            elif word not in "-.":
                result.append([bar + i / len(steps), 1 / len(steps), word])
            resting = word == "." or (word == "-" and resting)
    return result


def tune(text):
    return [Note(start, length, key_of(name)) for start, length, word in words(text) for name in word.split("+")]


def repeat(pattern, bars):
    cycle = pattern.split("|")
    return [cycle[bar % len(cycle)] for bar in range(bars)]


def accompany(pattern, harmony, lowest):
    """Plays `pattern` over `harmony`. Roots and whole chords keep to the octave above the note `lowest`."""
    changes, floor, notes = words(harmony), key_of(lowest), []
    for start, length, word in words("|".join(repeat(pattern, harmony.count("|") + 1))):
        semitone, quality = split_name([name for at, _, name in changes if at <= start + 1e-6][-1])
        chord = CHORDS[quality]
        root = floor + (semitone - floor) % 12
        if word == "x":
            keys = [floor + (semitone + step - floor) % 12 for step in chord]
        else:
            keys = [root + {"v": -5, "8": 12, **dict(zip("1357", (*chord, 12)))}[word]]
        notes += [Note(start, length, key, 78) for key in keys]
    return notes


def beat(patterns, bars):
    return [Note(bar + i / len(line), 1 / len(line), drum, 100 if hit == "X" else 66)
            for drum, pattern in patterns.items() for bar, line in enumerate(repeat(pattern, bars))
            for i, hit in enumerate(line) if hit != "."]


def midi_file(notes, voice, bar_seconds, pan, reverb):
    """One instrument (the drums if `voice` is None) as a MIDI file of 1,000 ticks to the second."""
    channel = 9 if voice is None else 0
    events = [(0, [0xC0 | channel, voice or 0]), (0, [0xB0 | channel, 10, 64 + round(63 * pan)]),
              (0, [0xB0 | channel, 91, reverb])]
    for note in sorted(notes, key=lambda note: note.start):
        on, off = (round(1000 * bar_seconds * at) for at in (note.start, note.start + 0.92 * note.length))
        accent = 8 if note.start % 0.5 == 0 else 0
        events += [(on, [0x90 | channel, note.key, note.velocity + accent + random.randint(-5, 5)]),
                   (off, [0x80 | channel, note.key, 0])]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 1000 * RING_OUT, [0xB0 | channel, 123, 0]))

    track, now = bytearray(), 0
    for tick, message in events:
        wait, now = tick - now, tick
        track += bytes([0x80 | wait >> shift & 0x7F for shift in (14, 7) if wait >> shift] + [wait & 0x7F] + message)
    track += b"\x00\xFF\x2F\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(notes, voice, bar_seconds, pan=0, reverb=50):
    """Interleaved stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        midi.write_bytes(midi_file(notes, voice, bar_seconds, pan, reverb))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-g0.4", f"-r{RATE}", "-Traw", "-Ofloat", "-F", raw,
                        "-osynth.dynamic-sample-loading=1", "-osynth.lock-memory=0", "-osynth.default-soundfont=",
                        "-osynth.reverb.room-size=0.55", "-osynth.reverb.damp=0.4", "-osynth.reverb.level=0.7",
                        SOUND_FONT, midi], check=True, stdout=subprocess.DEVNULL)
        return array("f", raw.read_bytes())
