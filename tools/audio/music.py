"""Arranges a song as verse, bridge and a fuller verse, and mixes it into a loop."""
from dataclasses import dataclass, replace

from dsp import fold, frames, gain, loudness, soften_peaks
from score import Voice, accompany, beat, perform, tune

LOUDNESS = -22  # Of every finished track, so that a crossfade keeps its level; well under the blasts.
SECTION = 8  # Bars.


@dataclass
class Backing:
    voice: Voice
    lowest: str
    pattern: str


@dataclass
class Song:
    tempo: int
    lead: Voice  # Plays the verses.
    answer: Voice  # Plays the bridge, and doubles the last verse.
    verse: str
    verse_chords: str
    bridge: str
    bridge_chords: str
    bass: Backing
    rhythm: Backing
    colour: Backing  # Joins at the bridge.
    drums: dict
    fill: dict  # Added to the last bar of each section.
    beats: int = 4
    swing: float = 0.5  # Where in the beat its second half begins.
    doubling: int = 0  # Semitones from the lead to the answer in the last verse.
    drum_level: float = -6  # Decibels against the lead.


def later(notes, bars, semitones=0, softer=0):
    return [replace(note, start=note.start + bars, key=note.key + semitones, velocity=note.velocity - softer)
            for note in notes]


def swung(notes, song):
    def warp(bars):
        whole, part = divmod(bars * song.beats, 1)
        part = 2 * part * song.swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - song.swing)
        return (whole + part) / song.beats

    return [replace(note, start=warp(note.start), length=warp(note.start + note.length) - warp(note.start))
            for note in notes]


def arrange(song):
    """Rows of (notes, voice, decibels against the lead, pan, reverb)."""
    for text in (song.verse, song.verse_chords, song.bridge, song.bridge_chords):
        if text.count("|") + 1 != SECTION:
            raise ValueError(f"not {SECTION} bars: {text}")
    harmony = "|".join((song.verse_chords, song.bridge_chords, song.verse_chords))
    bass, rhythm, colour = (accompany(backing.pattern, harmony, backing.lowest)
                            for backing in (song.bass, song.rhythm, song.colour))
    verse, drums = tune(song.verse), beat(song.drums, 3 * SECTION)
    for section in (1, 2, 3):
        drums += later(beat(song.fill, 1), section * SECTION - 1)
    answer = later(tune(song.bridge), SECTION) + later(verse, 2 * SECTION, song.doubling, softer=26)
    return [(verse + later(verse, 2 * SECTION), song.lead, -1.5, -0.12, 60),
            (answer, song.answer, -3.5, 0.18, 60),
            (bass, song.bass.voice, -3.5, 0, 10),
            (rhythm, song.rhythm.voice, -6.5, 0.4, 45),
            ([note for note in colour if note.start >= SECTION], song.colour.voice, -12, -0.45, 80),
            (drums, None, song.drum_level, 0, 30)]


def render(song):
    """Interleaved stereo. Each instrument is measured and set to its level, however loud its samples are."""
    bar_seconds = 60 / song.tempo * song.beats
    length = 2 * frames(3 * SECTION * bar_seconds)
    total = [0.0] * length
    for notes, voice, level, pan, reverb in arrange(song):
        stem = fold(perform(swung(notes, song), voice, bar_seconds, pan, reverb), length)
        factor = gain(-30 + level - loudness(stem, 2))
        total = [x + factor * y for x, y in zip(total, stem)]
    factor = gain(LOUDNESS - loudness(total, 2))
    return soften_peaks(factor * x for x in total)
