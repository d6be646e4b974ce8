"""Recipes for the sound effects and the short loops. Variants of a kind differ by their random seed."""
from random import choice, uniform

from dsp import Sound, fold, frames, gain, mix, noise, peak, rms, run, scatter, soften_peaks, struck, tone
from score import Drum, Voice, beat, key_of, perform, tune

# Frequency ratios of struck bodies.
BAR = (1, 3.98, 9.2)
BELL = (1, 2, 3.01, 4.2)
DISC = (1, 1.59, 2.31, 2.92)
GLASS = (1, 2.32, 4.25)
PLANK = (1, 1.83, 2.76, 4.1)
SHEET = (1, 1.47, 2.09, 2.56, 3.39, 4.81, 6.3)
BUZZ = (1, 0.2, 0.45, 0.1, 0.2)


def near(value, spread=0.08):
    return value * uniform(1 - spread, 1 + spread)


def hertz(note):
    return 440 * 2 ** ((key_of(note) - 69) / 12)


def chimes(notes, step, ring=0.4, body=BELL):
    return run(step, [struck(ring, hertz(note), body) for note in notes.split()])


def played(voice, seconds, text):
    """One bar on a sampled instrument, or on the drums if `voice` is None."""
    stereo = perform(beat(text, 1) if voice is None else tune(text), voice, seconds)
    return Sound(left + right for left, right in zip(stereo[::2], stereo[1::2])).normal()


def tick(frequency, seconds=0.02):
    return noise(seconds).band(frequency, q=2).decay(0.0003)


def pop(start, end, seconds=0.08):
    return tone(seconds, start, end, (1, 0.15)).decay(0.002)


def thump(frequency, seconds):
    return tone(seconds, near(frequency) * 1.7, frequency * 0.5).decay(0.002).drive(2.5)


def knock(frequency, seconds=0.1):
    return mix((0, 1, struck(seconds, frequency, PLANK)), (0, 0.5, tick(frequency * 4)))


def whoosh(seconds, start, end, top=0.4):
    return noise(seconds).band(near(start), near(end), q=2.2).low(6000).swell(top)


def sparkle(count, seconds):
    notes = "C7 D7 E7 G7 A7 C8".split()
    return scatter(count, seconds, lambda: struck(0.25, hertz(choice(notes)), (1, 2)), fade=0.3)


def clink():
    return mix((0, 1, struck(0.22, uniform(2300, 3300), DISC)), (0, 0.3, tick(6000, 0.008)))


def pebble():
    frequency = uniform(500, 2600)
    return mix((0, 1, tick(frequency, uniform(0.025, 0.07))), (0, 0.35, struck(0.04, frequency * 0.7, PLANK)))


def shard():
    return struck(uniform(0.08, 0.3), uniform(2200, 6200), GLASS)


def bubble():
    frequency = uniform(350, 1400)
    return pop(frequency, frequency * 2.2, uniform(0.04, 0.09))


def crackle(count, seconds):
    return scatter(count, seconds, lambda: tick(uniform(1500, 5500), 0.012), fade=0.3)


def squelch(seconds):
    return noise(seconds).band(near(1700), 320, q=5).flutter(near(38), 0.7).decay(0.004)


def blast(pitch, seconds, brightness, *extras):
    """A crack, a thump, a roar that darkens, a rumble and falling grit, with the bomb's own layers on top."""
    roar = noise(seconds).low(near(brightness), 110).flutter(near(17, 0.3), 0.3).decay(0.003).drive(3)
    return mix((0, 0.6, noise(0.07).band(2200, 700, q=0.6).decay(0.0005)),
               (0, 0.75, thump(pitch, seconds * 0.4)),
               (0, 1, roar),
               (0.04, 0.45, noise(seconds * 1.4).low(260, 70).decay(0.08)),
               (0.18, 0.13, scatter(22, seconds * 0.8, pebble)),
               *extras).drive(1.6).echo(0.9, 0.3)


def flames(seconds):
    return noise(seconds).band(900, 300, q=0.8).flutter(near(11), 0.45).swell(0.15)


def fuel_blast():
    return blast(62, 1.5, 2600, (0, 0.55, struck(0.7, near(215), SHEET)), (0.05, 0.7, flames(1.5)),
                 (0.3, 0.15, crackle(26, 1.1)))


def crumble(pitch, grain, pieces, seconds):
    """Masonry: the first blow, the crunch, and the pieces that follow."""
    return mix((0, 0.7, thump(pitch, 0.22)),
               (0, 1, noise(seconds * 0.6).band(near(grain), grain * 0.4, q=0.8).flutter(near(43), 0.6).decay()),
               (0.02, 0.9, scatter(pieces, seconds, pebble).low(grain * 3))).drive(1.8).echo(0.3, 0.15)


def throw(pitch, seconds, *extras):
    return mix((0, 1, whoosh(seconds, pitch * 2.4, pitch, top=0.25)), *extras)


def fanfare(seconds, melody, harmony, bass, drums):
    return mix((0, 1, played(Voice.TRUMPET, seconds, melody)), (0, 0.7, played(Voice.BRASS, seconds, harmony)),
               (0, 0.35, played(Voice.GLOCKENSPIEL, seconds, melody)), (0, 0.6, played(Voice.TIMPANI, seconds, bass)),
               (0, 0.4, played(None, seconds, drums)))


def fuse():
    hiss = noise(2).looped(lambda sound: sound.band(5200, q=1.2)).flutter(9, 0.3)
    sparks = mix(*((uniform(0, 2), uniform(0.2, 1), tick(uniform(1800, 6500), 0.01)) for _ in range(110)))
    return mix((0, 0.6, hiss), (0, 1, Sound(fold(sparks, len(hiss)))))


def rocket():
    return mix((0, 1, noise(2).looped(lambda sound: sound.low(420).drive(2)).flutter(26, 0.35)),
               (0, 0.7, noise(2).looped(lambda sound: sound.band(1900, q=1))),
               (0, 0.25, noise(2).looped(lambda sound: sound.band(1250, q=30))))


def engine(firings, exhaust):
    """Four uneven cylinders through an exhaust. `firings` a second must be even, for whole cycles in two seconds."""
    pulses = mix(*(((i + 0.5) / firings, near((1, 0.7, 0.9, 0.6)[i % 4]),
                    mix((0, 1, struck(0.07, exhaust, (1, 2.1, 3.3))), (0, 0.35, tick(exhaust * 6, 0.03))))
                   for i in range(2 * firings)))
    return Sound(fold(pulses, frames(2))).looped(lambda sound: sound.drive(2).low(2600).high(40))


# bank -> kind -> (variants, level of its loudest tenth of a second, recipe)
EFFECTS = {
    "interface": {
        "click_select": (3, -22, lambda: mix((0, 1, pop(near(560, 0.05), 1050)), (0, 0.2, tick(2600)))),
        "click_close": (2, -23, lambda: mix((0, 1, pop(near(700, 0.05), 300, 0.11)), (0, 0.2, tick(1800)))),
        "click_locked": (2, -20, lambda: run(0.09, [knock(near(260, 0.03)), knock(near(205, 0.03), 0.15)])),
        "result_win": (1, -13, lambda: fanfare(
            2.0, "G4 C5 E5 G5 - E5 A5 - B5 C6 - - - - - -",
            "E4 G4 C5 C4+G4+E5 - . C4+A4+F5 - D4+G4+D5 C4+G4+E5 - - - - - -", "C3 . . C3 . . F2 . G2 C3 - - - - - -",
            {Drum.SNARE: "xxxX..X.x.......", Drum.CRASH: ".........X......"})),
        "result_fail": (1, -16, lambda: mix(
            (0, 1, played(Voice.CLARINET, 1.7, "G4 - Eb4 F4 - D4 B3 - C4 - - -")),
            (0, 0.7, played(Voice.TUBA, 1.7, "C3 - . Ab2 - . G2 - C2 - - -")), (1.13, 0.4, thump(80, 0.3)))),
        "new_level": (1, -14, lambda: mix((0.5, 0.2, sparkle(12, 0.9)), (0, 1, fanfare(
            1.3, "D5 . D5 E5 F#5 G5 - - - -", "A4+F#4 . A4+F#4 . . G4+B4+D5 - - - -", "D3 . D3 . . G2 - - - -",
            {Drum.SNARE: "x.xxx.....", Drum.CRASH: ".....X...."})))),
        "reward_show": (1, -19, lambda: mix((0, 0.6, pop(400, 900)), (0.015, 1, chimes("G5", 0)))),
        "loot_case_open": (1, -16, lambda: mix(
            (0, 0.8, knock(520)), (0.09, 1, knock(300, 0.18)), (0.1, 0.4, whoosh(0.45, 400, 3000, 0.6)),
            (0.22, 0.8, chimes("C5 G5 C6 E6 G6", 0.055, 0.8)), (0.45, 0.3, sparkle(10, 0.6))).echo(0.7, 0.25)),
        "merge_equipment": (1, -16, lambda: mix(
            (0, 0.8, struck(0.6, 880, SHEET)), (0, 0.6, thump(130, 0.2)), (0.1, 0.8, chimes("A5 E6 A6", 0.07, 0.7)))),
        "merge_equipment_begin": (1, -20, lambda: mix(
            (0, 1, tone(0.8, 220, 880, BUZZ).flutter(16, 0.6).swell(0.85)), (0, 0.6, whoosh(0.8, 400, 3500, 0.85)))),
        "unlock_show": (1, -16, lambda: mix(
            (0, 1, played(Voice.HARP, 0.5, "F4 A4 C5 F5 G5 A5 C6 F6")),
            (0.45, 0.7, played(Voice.CELESTA, 0.8, "F5+A5+C6+F6")), (0.45, 0.25, sparkle(10, 0.7)))),
        "unlock_move": (1, -21, lambda: mix((0, 1, whoosh(0.55, 500, 2800, 0.55)), (0.1, 0.25, sparkle(6, 0.4)))),
        "unlock_finish": (1, -17, lambda: mix((0, 0.8, thump(170, 0.14)), (0.01, 1, chimes("C6 F6", 0.08, 0.7)))),
        "progress_lvl_new": (1, -18, lambda: chimes("C5 E5 A5 C6", 0.065, 0.4, BAR).echo(0.4, 0.2)),
        "keys": (2, -22, lambda: scatter(8, 0.28, lambda: struck(0.16, uniform(2400, 4300), SHEET), fade=0.5)),
        "fortune_step": (2, -24, lambda: knock(near(620, 0.02), 0.06)),
        "fortune_spin": (1, -20, lambda: mix(
            (0, 1, whoosh(1.1, 1800, 400, 0.15).flutter(13, 0.6)),
            (0, 0.6, scatter(14, 0.7, lambda: knock(900, 0.04))))),
        "fortune_done": (1, -15, lambda: mix(
            (0, 1, chimes("G5 C6 E6 C6 E6 G6 C7", 0.075, 0.7)), (0.45, 0.3, sparkle(9, 0.5))).echo(0.7, 0.25)),
        "chest_stage_move": (1, -21, lambda: mix(
            (0, 0.7, whoosh(0.45, 350, 1100).flutter(30, 0.4)), (0.38, 1, knock(210, 0.18)))),
    },
    "currency": {
        "generic_collect": (2, -20, lambda: mix(
            (0, 0.7, pop(near(480), 1000)), (0.03, 1, chimes("E6 A6", 0.05, 0.25, BAR)))),
        "coins_collect": (3, -20, lambda: mix((0, 1, scatter(7, 0.32, clink, 0.5)), (0, 0.45, chimes("G6 C7", 0.06)))),
        "gems_collect": (3, -20, lambda: mix(
            (0, 1, chimes("A6 C7 E7", 0.05, 0.5, GLASS)), (0.1, 0.5, sparkle(5, 0.3)))),
        "stones_collect": (2, -22, lambda: mix((0, 1, scatter(5, 0.22, pebble, 0.6)), (0.05, 0.5, pop(400, 800)))),
        "energy_deduct": (1, -22, lambda: tone(0.3, 900, 200, BUZZ).flutter(45, 0.5).decay(0.004)),
        "coins_deduct": (2, -22, lambda: mix((0, 0.9, knock(380)), (0.03, 1, scatter(4, 0.2, clink, 0.4)))),
        "gems_deduct": (2, -22, lambda: mix((0, 1, chimes("E7 C7 G6", 0.055, 0.35, GLASS)), (0, 0.3, shard()))),
        "stones_deduct": (2, -23, lambda: mix((0, 1, scatter(4, 0.2, pebble, 0.5)), (0.05, 0.5, pop(600, 280)))),
        "no_currency": (1, -19, lambda: run(0.14, [tone(0.16, 262, 250, BUZZ).swell(0.1),
                                                   tone(0.28, 208, 185, BUZZ).swell(0.08)])),
    },
    "game_interface": {
        "whoosh": (2, -20, lambda: whoosh(0.4, 450, 2200, 0.5)),
    },
    "explosion": {
        "gen": (3, -11, lambda: blast(95, 0.95, 3600, (0, 0.6, squelch(0.35)))),
        "black": (3, -10, lambda: blast(62, 1.6, 3000, (0.07, 0.5, thump(50, 0.8)))),
        "ball": (3, -10, lambda: blast(72, 1.0, 1500, (0, 0.9, struck(0.8, near(170), SHEET)),
                                       (0.03, 0.5, scatter(26, 0.8, pebble)))),
        "mul": (3, -12, lambda: blast(135, 0.6, 5200, (0.08, 0.65, scatter(
            5, 0.4, lambda: mix((0, 1, tick(uniform(900, 2000), 0.08)), (0, 0.6, thump(210, 0.08))), 0.5)))),
        "rocket": (3, -10, lambda: blast(80, 1.35, 7500, (0, 0.3, tone(0.3, near(1900), 250).decay()),
                                         (0.15, 0.25, crackle(36, 0.9)))),
        "bonus": (3, -11, lambda: blast(105, 0.9, 5000, (0.08, 0.35, sparkle(14, 0.9)), (0.25, 0.3, crackle(40, 0.8)))),
        "barrel": (2, -10, fuel_blast),
    },
    "bomb_put": {
        "gen": (3, -17, lambda: mix((0, 1, squelch(0.24)), (0, 0.6, thump(160, 0.1)), (0.06, 0.3, bubble()))),
        "black": (2, -18, lambda: mix((0, 1, thump(130, 0.14)), (0, 0.7, struck(0.18, near(430), SHEET)))),
        "ball": (2, -17, lambda: mix((0, 1, thump(90, 0.25)), (0, 0.8, struck(0.4, near(260), SHEET)))),
        "mul": (2, -19, lambda: run(0.045, [knock(near(pitch)) for pitch in (340, 430, 520)])),
        "rocket": (2, -19, lambda: mix((0, 1, knock(near(300))), (0, 0.6, struck(0.2, near(760), SHEET)))),
        "bonus": (2, -19, lambda: mix((0, 1, pop(near(260), 620, 0.14)), (0.02, 0.4, sparkle(3, 0.12)))),
        "barrel": (2, -17, lambda: mix(
            (0, 0.7, thump(110, 0.2)), (0, 1, struck(0.5, near(185), SHEET).flutter(14, 0.4)))),
    },
    "bomb_shot": {
        "gen": (2, -21, lambda: throw(650, 0.3, (0, 0.3, bubble()))),
        "black": (2, -21, lambda: throw(480, 0.36, (0, 0.3, crackle(12, 0.3)))),
        "ball": (2, -19, lambda: throw(260, 0.5, (0, 0.4, thump(90, 0.15)))),
        "mul": (2, -21, lambda: throw(600, 0.36).flutter(22, 0.6)),
        "rocket": (2, -17, lambda: mix((0, 0.7, thump(140, 0.15)), (0, 1, whoosh(0.8, 500, 3200, 0.12).drive(2)))),
        "bonus": (2, -21, lambda: throw(800, 0.32, (0.03, 0.3, sparkle(4, 0.25)))),
        "barrel": (2, -20, lambda: throw(300, 0.5, (0, 0.3, struck(0.3, near(185), SHEET))).flutter(9, 0.5)),
    },
    "break": {
        "brick": (3, -17, lambda: crumble(150, 1700, 20, 0.6)),
        "concrete": (3, -16, lambda: crumble(80, 700, 30, 0.9)),
        "generic": (3, -18, lambda: mix((0, 1, crumble(125, 1100, 8, 0.35)),
                                        (0, 0.7, scatter(5, 0.35, lambda: knock(uniform(300, 700)))))),
        "glass": (3, -19, lambda: mix((0, 0.9, noise(0.22).high(2800).low(10000).decay()), (0, 0.4, knock(near(900))),
                                      (0.005, 1, scatter(34, 0.75, shard))).echo(0.3, 0.15)),
        "metal": (3, -17, lambda: mix(
            (0, 1, struck(0.9, near(310, 0.2), SHEET).flutter(near(9), 0.3)), (0, 0.6, tick(2800, 0.08)),
            (0.07, 0.6, scatter(6, 0.5, lambda: struck(0.3, uniform(500, 1400), SHEET)))).drive(1.5).echo(0.4, 0.2)),
        "wood": (3, -17, lambda: mix(
            (0, 1, crackle(16, 0.13).low(4500)), (0.01, 0.9, knock(near(190), 0.2)),
            (0.09, 0.7, scatter(8, 0.48, lambda: knock(uniform(240, 680)), 0.25))).drive(2).echo(0.25, 0.15)),
    },
    "world": {
        "water_splash": (3, -18, lambda: mix(
            (0, 0.7, pop(near(130), 380, 0.16)),
            (0, 1, noise(0.75).band(near(1300), 3600, q=0.7).low(7000).decay(0.02)),
            (0.08, 0.45, scatter(24, 0.75, bubble)))),
        "gas_explosion": (1, -10, fuel_blast),
        "map_open": (2, -23, lambda: mix((0, 1, whoosh(0.3, 900, 3000).flutter(34, 0.6)), (0.22, 0.5, pop(500, 900)))),
        "map_close": (2, -23, lambda: mix((0, 1, whoosh(0.26, 2800, 800).flutter(34, 0.6)), (0.2, 0.6, knock(280)))),
    },
}

# kind -> (level, one recipe for each variant)
LOOPS = {
    "fuse": (-26, [fuse]),
    "rocket": (-19, [rocket]),
    "engine": (-23, [lambda: engine(34, 120), lambda: engine(46, 165), lambda: engine(26, 90)]),
}


def at_level(sound, level):
    """Brings the loudest tenth of a second to `level`, as far as the peaks allow."""
    window = frames(0.1)
    padded = sound + [0.0] * window
    loudest = max(rms(padded[i:i + window]) for i in range(0, len(sound), window // 4))
    return soften_peaks(sound.times(min(gain(level) / loudest, 1 / peak(sound))))


def one_shot(recipe, level):
    """Cuts the inaudible tail, and fades the ends so that neither clicks."""
    sound = recipe().high(30)
    end = max(i for i, x in enumerate(sound) if abs(x) > gain(-50))
    rise, fall = frames(0.0005), min(frames(0.1), end // 4)
    faded = Sound(x * min(1, i / rise, (end - i) / fall) for i, x in enumerate(sound[:end]))
    return at_level(faded, level) + [0.0] * frames(0.01)


def loop(recipe, level):
    return at_level(recipe(), level)
