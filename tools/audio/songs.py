"""The tunes, in the notation of score.py."""
from music import Backing, Song
from score import Drum as D
from score import Voice as V

TOY_BOX = Song(
    tempo=112, swing=0.6, lead=V.MARIMBA, answer=V.CLARINET, doubling=-12,
    verse_chords="C | Am | F | G | C | Am | Dm G | C",
    verse="""E5 G5 . E5 C6 - G5 . | A5 - E5 . C5 D5 E5 . | F5 A5 . F5 C6 - A5 . | G5 - D5 . B4 C5 D5 . |
             E5 G5 . E5 C6 - D6 E6 | C6 - A5 . E5 G5 A5 . | F5 A5 D6 . B5 G5 A5 B5 | C6 - G5 E5 C5 - . .""",
    bridge_chords="F | G | Em | Am | Dm | D7 | G | G7",
    bridge="""A4 - - C5 F5 - E5 C5 | D5 - - B4 G4 - . . | G4 - - B4 E5 - D5 B4 | C5 - - A4 E4 - . . |
              F4 A4 D5 - . E5 F5 - | F#5 - D5 - A4 - C5 - | B4 D5 G5 - . D5 E5 F#5 | G5 . F5 . D5 . B4 .""",
    bass=Backing(V.UPRIGHT_BASS, "A1", "1 - . . 5 - . . | 1 - . 1 5 - 3 ."),
    rhythm=Backing(V.PIZZICATO, "G3", ". . x . . . x . | . . x . . x x ."),
    colour=Backing(V.CELESTA, "C5", ". . . . . 3 5 8 | 5 - - - . . . ."),
    drums={D.KICK: "X...X...|X..xX...", D.RIM: "..X...X.", D.SHAKER: "XxXxXxXx"},
    fill={D.HIGH_BLOCK: "....XX..", D.LOW_BLOCK: "......XX"})

TOWN_SQUARE = Song(
    tempo=104, lead=V.ELECTRIC_PIANO, answer=V.FLUTE,
    verse_chords="FM7 | Dm7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | F",
    verse="""A5 - - C6 - A5 G5 F5 | A5 - - D5 - - . F5 | G5 - - Bb5 - G5 F5 D5 | E5 - - G5 - - . . |
             E5 G5 A5 C6 - - A5 - | F#5 - A5 D6 - - C6 - | Bb5 - G5 D5 E5 - G5 - | F5 - - - . . C5 F5""",
    bridge_chords="BbM7 | Bbm | Am7 | Dm7 | G7 | G7 | Gm7 | C7",
    bridge="""D6 - - - . C6 Bb5 A5 | Bb5 - - F5 - - Db6 - | C6 - - - . A5 G5 E5 | F5 - - A5 - - . . |
              B5 - A5 G5 - D5 F5 - | G5 - - B5 - - D6 - | D6 - C6 Bb5 - G5 A5 Bb5 | C6 - - - G5 - E5 .""",
    bass=Backing(V.UPRIGHT_BASS, "A1", "1 - - 5 5 - - 1"),
    rhythm=Backing(V.NYLON_GUITAR, "A3", "x - . x - . x . | . x - . x - x ."),
    colour=Backing(V.STRINGS, "F4", "x x"),
    drums={D.KICK: "X..xX..x", D.RIM: "X..X..X.|..X..X..", D.MARACAS: "XxxxXxxxXxxxXxxx"},
    fill={D.BONGO: "........X.xX....", D.LOW_CONGA: "............X.X."}, drum_level=-7)

MEADOW = Song(
    tempo=120, lead=V.WHISTLE, answer=V.HARMONICA, doubling=-12,
    verse_chords="G | G | C | G | Em | C | D | G",
    verse="""D5 . G5 A5 B5 - G5 . | B5 D6 B5 A5 G5 - . . | E5 . G5 A5 C6 - E6 - | D6 - B5 G5 D5 - . . |
             E5 G5 B5 - . A5 G5 B5 | C6 - G5 - E5 G5 A5 C6 | A5 - D6 - F#5 G5 A5 F#5 | G5 - - - G5 . . .""",
    bridge_chords="C | C | G | Em | Am | A7 | D | D7",
    bridge="""E5 - - D5 C5 - G4 - | C5 D5 E5 G5 - - E5 - | D5 - - B4 G4 - B4 D5 | E5 - B4 - - - . . |
              C5 - - B4 A4 - C5 - | C#5 - E5 - G5 - E5 - | F#5 - D5 A4 D5 E5 F#5 - | A5 - F#5 - D5 - C5 .""",
    bass=Backing(V.UPRIGHT_BASS, "C2", "1 . v . | 1 . v 3"),
    rhythm=Backing(V.BANJO, "C3", "1 5 8 3 5 8 3 5"),
    colour=Backing(V.STEEL_GUITAR, "G3", ". . x x . . x ."),
    drums={D.KICK: "X...X...", D.SNARE: "..x...x.", D.TAMBOURINE: "..X...X.", D.SHAKER: "xxxxxxxx"},
    fill={D.HIGH_BLOCK: "....X.X.", D.LOW_BLOCK: ".....X.X"}, drum_level=-7)

OLD_TOWN = Song(
    tempo=126, beats=3, lead=V.ACCORDION, answer=V.VIOLIN,
    verse_chords="Dm | Dm | Gm | Gm | A7 | A7 | Dm A7 A7 | Dm",
    verse="""A4 D5 F5 A5 G#5 A5 | F5 - - E5 D5 . | Bb4 D5 G5 Bb5 A5 Bb5 | G5 - - F5 D5 . |
             C#5 E5 G5 - A5 G5 | E5 - C#5 - A4 . | F5 D5 E5 G5 E5 C#5 | D5 - - - . .""",
    bridge_chords="F | C7 | C7 | F | Bb | F | E7 | A7",
    bridge="""C5 - F5 - A5 - | G5 - - - E5 C5 | Bb5 - - A5 G5 E5 | A5 - - - F5 . |
              D6 - - C6 Bb5 D6 | C6 - A5 - F5 - | B5 - G#5 - E5 D5 | C#5 - E5 - A5 .""",
    bass=Backing(V.TUBA, "C2", "1 . . | v . ."),
    rhythm=Backing(V.NYLON_GUITAR, "A3", ". . x . x ."),
    colour=Backing(V.MUSIC_BOX, "A4", "8 5 3 | 5 - -"),
    drums={D.KICK: "X.....", D.SNARE: "..x.x.|..x.xx", D.HAT: "..X.X.", D.TRIANGLE: "x.....|......"},
    fill={D.TAMBOURINE: "..XxXx"}, drum_level=-9)

HARBOUR = Song(
    tempo=116, lead=V.STEEL_DRUM, answer=V.TRUMPET, doubling=-12,
    verse_chords="D | G | A | D | Bm | G | Em A | D",
    verse="""F#5 . F#5 A5 . F#5 D5 . | G5 . B5 . . G5 B5 D6 | C#6 . A5 E5 . A5 G5 . | F#5 - . D5 . A4 D5 E5 |
             F#5 . F#5 B5 . F#5 D5 . | D5 G5 . B5 . D6 B5 . | G5 . E5 G5 . A5 C#6 . | D6 . A5 F#5 D5 - . .""",
    bridge_chords="G | D | A7 | D | G | D | E7 | A7",
    bridge="""B4 - - D5 - - G5 . | F#5 - - D5 - - A4 . | G4 A4 . C#5 . E5 - C#5 | D5 - - A4 - - . . |
              B4 - - D5 - - G5 . | F#5 - - A5 - - F#5 . | E5 . E5 D5 . B4 G#4 . | A4 . C#5 E5 . G5 - .""",
    bass=Backing(V.FINGER_BASS, "G1", "1 - . 3 - . 5 . | 1 - . 5 - . 8 5"),
    rhythm=Backing(V.CLEAN_GUITAR, "A3", ". . x . . . x x . . x . . . x ."),
    colour=Backing(V.MARIMBA, "D4", "1 . 5 8 . 5 3 ."),
    drums={D.KICK: "X...X...", D.RIM: "...X..X.", D.MARACAS: "X.xxX.xxX.xxX.xx", D.HIGH_CONGA: "..x....x",
           D.LOW_CONGA: "......X.|.....xX."},
    fill={D.BONGO: "........XxXx....", D.COWBELL: "............x.x."})

DESERT = Song(
    tempo=100, lead=V.OBOE, answer=V.SITAR, doubling=-12,
    verse_chords="D | D | Eb | D | Gm | Cm | Eb | D",
    verse="""D5 - - Eb5 F#5 - G5 F#5 | A5 - - - . . . . G5 A5 G5 F#5 Eb5 - D5 - | Eb5 - G5 - Bb5 - A5 G5 |
             F#5 - Eb5 F#5 D5 - - . | G5 - - A5 Bb5 - D6 - | C6 - - - Bb5 C6 Bb5 A5 G5 - - - Eb5 - - - |
             G5 - Bb5 G5 Eb5 - F#5 Eb5 | D5 - - - - - . .""",
    bridge_chords="Gm | Gm | Cm | D | Gm | Eb | Cm | D",
    bridge="""G4 G4 D5 . Bb4 A4 G4 . | Bb4 C5 D5 Eb5 D5 - - . | C5 C5 G5 . Eb5 D5 C5 . | A4 Bb4 A4 G4 F#4 - - . |
              G4 Bb4 D5 G5 - F#5 G5 . | Eb5 - D5 Eb5 Bb4 - G4 . | C5 Eb5 D5 C5 - Bb4 A4 G4 | F#4 G4 A4 - D4 - - .""",
    bass=Backing(V.FRETLESS_BASS, "G1", "1 - . 1 5 - 1 ."),
    rhythm=Backing(V.NYLON_GUITAR, "C3", "1 5 . 5 8 . 5 1"),
    colour=Backing(V.STRINGS, "G3", "x"),
    drums={D.LOW_CONGA: "X...X...", D.KICK: "x...x...", D.BONGO: "..X...X...xxX.x.", D.TAMBOURINE: ".x.x..X.",
           D.TRIANGLE: "x.......|........"},
    fill={D.HIGH_CONGA: "........xxXxxxXx"}, drum_level=-5)

DOWNTOWN = Song(
    tempo=108, lead=V.ALTO_SAX, answer=V.BRASS,
    verse_chords="Em7 | A7 | Em7 | A7 | CM7 | Bm7 | Am7 B7 | Em7",
    verse="""E4 . G4 A4 . . B4 . D5 - B4 . . . . . | . . E5 . C#5 . A4 G4 . . A4 - - . . . |
             E4 . G4 A4 . . B4 . D5 - E5 . G5 - E5 . | . . F#5 . E5 . C#5 A4 - - - . . . . . |
             G5 - - E5 - - B4 . C5 . E5 . G5 - . . | F#5 - - D5 - - A4 . B4 . D5 . F#5 - . . |
             E5 . C5 A4 . . C5 . B4 . D#5 . F#5 . A5 . | G5 - E5 . D5 B4 . E5 - - - . . . . .""",
    bridge_chords="Am7 | D7 | GM7 | CM7 | Am7 | Bm7 | CM7 | B7",
    bridge="""C5 - . E5 . G5 - . | F#5 . . D5 . . A4 C5 | B4 - . D5 . F#5 - . | E5 . . C5 . . G4 B4 |
              A4 . C5 . E5 G5 - . | B4 . D5 . F#5 A5 - . | G5 - - E5 - - G5 - | F#5 . F#5 . . D#5 B4 .""",
    bass=Backing(V.FINGER_BASS, "E1", "1 - . 1 . . 8 . 1 . 1 . 5 . 7 8"),
    rhythm=Backing(V.ELECTRIC_PIANO, "G3", "x - - . . . x . . . . x - . . ."),
    colour=Backing(V.MUTED_GUITAR, "E3", ". . 8 8 . 5 . 7 . . 8 8 . 5 7 ."),
    drums={D.KICK: "X..x....X.x.....", D.SNARE: "....X.......X...|....X....x..X..x", D.HAT: "X.xxX.x.X.xxX...",
           D.OPEN_HAT: ".......x"},
    fill={D.HIGH_TOM: "..........XX....", D.LOW_TOM: ".............XXX"}, drum_level=-4)

SNOW_PEAKS = Song(
    tempo=116, swing=0.58, lead=V.CELESTA, answer=V.HORN, doubling=-24,
    verse_chords="Eb | Gm | Ab | Eb | Fm | Cm | Ab Bb | Eb",
    verse="""Bb5 - Eb6 - G6 F6 Eb6 - | D6 - Bb5 - G5 - - . | C6 - Eb6 - Ab6 G6 F6 Eb6 | G6 - Eb6 - Bb5 - - . |
             Ab5 C6 F6 - Eb6 C6 Ab5 - | G5 C6 Eb6 - D6 C6 G5 - | C6 Eb6 Ab6 - F6 D6 Bb5 D6 | Eb6 - - - - - . .""",
    bridge_chords="Cm | Ab | Eb | Bb | Cm | Ab | F7 | Bb7",
    bridge="""G4 - - - C5 - G4 - | Ab4 - - G4 Eb4 - - . | Eb4 - G4 - Bb4 - G4 - | F4 - - - - - . . |
              G4 - - - C5 - D5 - | Eb5 - - C5 Ab4 - - . | A4 - C5 - F4 - A4 - | Bb4 - - - Ab4 - F4 .""",
    bass=Backing(V.UPRIGHT_BASS, "Bb1", "1 . 5 ."),
    rhythm=Backing(V.HARP, "Eb3", "1 5 8 5 3 5 8 5"),
    colour=Backing(V.STRINGS, "Bb4", "x x"),
    drums={D.SLEIGH_BELLS: "X.XxX.Xx", D.KICK: "X...x...", D.LOW_BLOCK: "..x.....", D.HIGH_BLOCK: "......x."},
    fill={D.TRIANGLE: "....x.X."}, drum_level=-9)

IRONWORKS = Song(
    tempo=126, lead=V.DRIVEN_GUITAR, answer=V.TROMBONE,
    verse_chords="Cm | Cm | Ab | Bb | Cm | Cm | Fm G | Cm",
    verse="""C4 . C4 Eb4 . G4 F#4 G4 | . C5 - Bb4 G4 - . . | Ab4 . Ab4 Eb4 . C4 Eb4 Ab4 | Bb4 - - F4 - - D4 . |
             C4 . C4 Eb4 . G4 F#4 G4 | . C5 - D5 Eb5 - C5 . | Ab4 C5 Ab4 F4 G4 . B4 D5 | C5 - - G4 C4 . . .""",
    bridge_chords="Fm | Fm | Cm | Cm | Ab | Db | G | G7",
    bridge="""F3 - - Ab3 C4 - - . | F4 . Eb4 . C4 Ab3 - . | G3 - - C4 Eb4 - - . | G4 . F4 . Eb4 C4 - . |
              Ab3 - C4 - Eb4 - Ab4 - | F4 - - Db4 - - Ab3 . | G3 . B3 . D4 . G4 . | G4 G4 . F4 . D4 B3 .""",
    bass=Backing(V.PICKED_BASS, "F1", "1 1 8 1 1 1 8 5"),
    rhythm=Backing(V.ORGAN, "G3", "x . . x . . x ."),
    colour=Backing(V.XYLOPHONE, "C5", "1 . 5 . 1 . 5 8"),
    drums={D.KICK: "X..xX...|X..xXx..", D.SNARE: "..X...X.", D.HAT: "XxXxXxXx", D.AGOGO: ".x...x..",
           D.RIDE_BELL: "...x....|...x...x"},
    fill={D.LOW_TOM: "........XxXx....", D.FLOOR_TOM: "............XxXX"}, drum_level=-3)

BLOSSOM_VALLEY = Song(
    tempo=92, lead=V.KOTO, answer=V.SHAKUHACHI,
    verse_chords="Am | Am | F | G | Am | C | Dsus Em | Am",
    verse="""A4 - C5 D5 E5 - G5 E5 | A5 - - G5 E5 - - . | C5 - D5 C5 A4 - C5 - |
             D5 - - - . . . . G4 A4 C5 D5 G5 - D5 - | E5 - G5 A5 C6 - A5 G5 |
             E5 - - D5 C5 - E5 G5 | A5 G5 D5 - E5 D5 G4 - | A4 - - - A4+E5 - - .""",
    bridge_chords="F | G | Em | Am | F | C | Dsus | Esus",
    bridge="""A5 - - - C6 - A5 - | G5 - - - - - D5 . | E5 - G5 - - - A5 G5 | E5 - - - - - . . |
              C5 - D5 - A5 - - G5 | E5 - G5 - C6 - - . | D6 - - C6 A5 - G5 - | A5 - - - E5 - - .""",
    bass=Backing(V.UPRIGHT_BASS, "A1", "1 - - . 5 - 1 ."),
    rhythm=Backing(V.HARP, "D3", "1 5 8 . 5 8 5 ."),
    colour=Backing(V.WARM_PAD, "A3", "x x"),
    drums={D.FLOOR_TOM: "X..x....|X..x..x.", D.CLAVES: "..x...x.", D.SHAKER: ".x.x.x.x",
           D.TRIANGLE: "x.......|........"},
    fill={D.LOW_TOM: "........x.xxX.X."}, drum_level=-8)

MOON_BASE = Song(
    tempo=118, lead=V.SQUARE, answer=V.CELESTA,
    verse_chords="A | B | A | B | F#m | D | F G | A",
    verse="""E5 - - A5 - - C#5 E5 | D#5 - - F#5 - - B4 . | E5 - - A5 - - B5 C#6 | B5 - F#5 - D#5 - - . |
             C#5 - F#5 - A5 - G#5 A5 | F#5 - - D5 - - A4 . | C5 F5 A5 - D5 G5 B5 - | A5 - - - - - . .""",
    bridge_chords="DM7 | C#m7 | Bm7 | C#m7 | FM7 | G | Esus | E",
    bridge="""F#5 A5 C#6 - . A5 F#5 . | E5 G#5 B5 - . G#5 E5 . | D5 F#5 A5 - . B5 D6 . | C#6 - - G#5 - - . . |
              A5 C6 E6 - . C6 A5 . | B5 - D6 - . B5 G5 . | A5 - B5 - E6 - - . | G#5 - B5 - E5 - - .""",
    bass=Backing(V.SYNTH_BASS, "F1", "1 . 1 8 . 1 8 1"),
    rhythm=Backing(V.SAW, "E3", "1 . 5 . 8 . 5 3 . 5 8 . 5 . 3 ."),
    colour=Backing(V.WARM_PAD, "E4", "x x"),
    drums={D.KICK: "X.X.X.X.", D.CLAP: "..x...x.", D.OPEN_HAT: ".x.x.x.x", D.SHAKER: "xx.xxx.xxx.xxx.x"},
    fill={D.HIGH_TOM: "........x.x.....", D.LOW_TOM: "............x.xx"}, drum_level=-5)

SONGS = {
    "menu": [TOY_BOX, TOWN_SQUARE],
    "world": [MEADOW, OLD_TOWN, HARBOUR, DESERT, DOWNTOWN, SNOW_PEAKS, IRONWORKS, BLOSSOM_VALLEY, MOON_BASE],
}
