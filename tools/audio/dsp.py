"""A small mono synthesiser. Times are seconds, frequencies hertz, levels decibels below full scale."""
import math
import random
import subprocess
from array import array
from operator import add, mul

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(level):
    return 20 * math.log10(max(level, 1e-9))


def rms(samples):
    return math.sqrt(sum(map(mul, samples, samples)) / len(samples))


def peak(samples):
    return max(max(samples), -min(samples))


def sox(arguments, samples=()):
    """Pipes samples through sox, in its repeatable mode so that the same input gives the same bytes."""
    done = subprocess.run(["sox", "-R", "-V1", *map(str, arguments)], input=array("f", samples).tobytes(),
                          stdout=subprocess.PIPE, check=True)
    return array("f", done.stdout)


def loudness(samples, channels):
    """The mean level as the ear weighs it: less of the deep bass, more of the treble."""
    raw = [*RAW, "-c", channels, "-"]
    return decibels(rms(sox([*raw, *raw, "vol", 0.5, "highpass", 60, "treble", 4, 1500], samples)) * 2)


def fold(samples, length):
    """Lays whatever rings on past `length` over the beginning, which makes a loop without a seam."""
    loop = list(samples[:length]) + [0.0] * (length - len(samples))
    tail = samples[length:2 * length]
    loop[:len(tail)] = map(add, loop, tail)
    return loop


def soften_peaks(samples, knee=0.55, ceiling=0.8):
    """Leaves headroom for the encoder's overshoot. It keeps no state, so a loop stays seamless."""
    room = ceiling - knee
    return [x if -knee < x < knee else math.copysign(knee + room * math.tanh((abs(x) - knee) / room), x)
            for x in samples]


def glide(start, end, count):
    """`count` values from `start` to `end` in equal musical steps."""
    ratio = (end or start) / start
    return (start * ratio ** (i / count) for i in range(count))


class Sound(list):
    """Samples, with operations that each return a new sound."""

    def times(self, factor):
        return Sound(x * factor for x in self)

    def normal(self):
        return self.times(1 / peak(self))

    def decay(self, attack=0.001):
        """Rises in `attack`, then dies away to silence at its end."""
        count, rise = len(self), frames(attack)
        return Sound(x * min(1, i / rise) * math.exp(-5 * i / count) * (1 - (i / count) ** 4)
                     for i, x in enumerate(self)).normal()

    def swell(self, top=0.5):
        """Grows until the share `top` of its length, then fades."""
        shares = (i / len(self) for i in range(len(self)))
        return Sound(x * math.sin(math.pi / 2 * (t / top if t < top else (1 - t) / (1 - top))) ** 2
                     for t, x in zip(shares, self)).normal()

    def flutter(self, rate, depth):
        return Sound(x * (1 - depth * math.sin(math.pi * rate * i / RATE) ** 2) for i, x in enumerate(self))

    def drive(self, amount):
        """Saturates: the added overtones let a small speaker carry a low thump."""
        return Sound(math.tanh(x * amount) for x in self.normal()).normal()

    def low(self, start, end=None, q=0.7):
        return self._filter(0, start, end, q)

    def band(self, start, end=None, q=1.5):
        return self._filter(1, start, end, q)

    def high(self, start, end=None, q=0.7):
        return self._filter(2, start, end, q)

    def _filter(self, output, start, end, q):
        """A trapezoidal state-variable filter, which stays stable while its cutoff sweeps."""
        result, first, second = Sound(), 0.0, 0.0
        for x, cutoff in zip(self, glide(start, end, len(self))):
            g = math.tan(math.pi * cutoff / RATE)
            band = (first + g * (x - second)) / (1 + g * (g + 1 / q))
            low = second + g * band
            first, second = 2 * band - first, 2 * low - second
            result.append((low, band, x - band / q - low)[output])
        return result.normal()

    def echo(self, seconds, amount):
        """Adds a dull, diffuse tail of `seconds`, as off the walls of a street."""
        dry = self + [0.0] * frames(seconds)
        layers = [(0, 1, self)]
        for delay in (1433, 1949, 2423, 3169, 3907):
            feedback = gain(-60 * delay / frames(seconds))
            wet, smooth = Sound([0.0] * len(dry)), 0.0
            for i in range(delay, len(dry)):
                smooth += 0.35 * (dry[i - delay] + feedback * wet[i - delay] - smooth)
                wet[i] = smooth
            layers.append((0, amount / 2, wet))
        return mix(*layers)

    def looped(self, process):
        """Applies a filter as if the sound had always been repeating."""
        return Sound(process(Sound(self + self))[len(self):])


def mix(*layers):
    """Sums layers of (start, gain, sound)."""
    result = Sound([0.0] * max(frames(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        span = slice(frames(start), frames(start) + len(sound))
        result[span] = [x + level * y for x, y in zip(result[span], sound)]
    return result.normal()


def noise(seconds):
    return Sound(random.uniform(-1, 1) for _ in range(frames(seconds)))


def tone(seconds, start, end=None, overtones=(1,)):
    result, phase = Sound(), 0.0
    for frequency in glide(start, end, frames(seconds)):
        result.append(sum(level * math.sin(phase * n) for n, level in enumerate(overtones, 1)))
        phase += math.tau * frequency / RATE
    return result


def struck(seconds, frequency, modes):
    """A struck body. `modes` are its frequency ratios; the higher ones are weaker and die sooner."""
    return mix(*((0, 0.7 ** n, tone(seconds / (1 + 0.45 * n), frequency * ratio).decay(0.0005))
                 for n, ratio in enumerate(modes) if frequency * ratio < 15000))


def scatter(count, seconds, make, fade=0.15):
    """`count` pieces from `make()` that thin out over `seconds` and weaken to the share `fade`."""
    shares = (((i + random.random()) / count) ** 1.5 for i in range(count))
    return mix(*((t * seconds, fade ** t * random.uniform(0.5, 1), make()) for t in shares))


def run(step, sounds):
    """The sounds one after another, `step` apart."""
    return mix(*((i * step, 1, sound) for i, sound in enumerate(sounds)))
