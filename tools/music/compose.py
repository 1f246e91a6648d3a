#!/usr/bin/env python3
"""The game's music, written as General MIDI pieces.

    compose.py OUT_DIR            writes OUT_DIR/<Name>.mid for every piece
    compose.py --list             prints each piece's name and length in seconds

Each piece is a loop of whole bars: sections (an opening, a contrasting middle, a return) over
chord progressions of the scene's key and mode, a lead melody built from a motif that each
section varies, a counter line, a pad, a bass and, where the scene moves, drums. A seeded random
generator makes the same notes on every build. The build renders the files with FluidSynth and a
General MIDI sound font (tools/music/render.sh).
"""
import random
import struct
import sys

TICKS = 480  # per quarter note

# General MIDI programs (0-based)
PIANO, CELESTA, GLOCK, MARIMBA, XYLO = 0, 8, 9, 12, 13
NYLON, STEEL, ACOUSTIC_BASS, FINGER_BASS, PICK_BASS = 24, 25, 32, 33, 34
STRINGS, SLOW_STRINGS, PIZZICATO, HARP, TIMPANI = 48, 49, 45, 46, 47
CHOIR, TRUMPET, TROMBONE, HORN, BRASS = 52, 56, 57, 60, 61
OBOE, BASSOON, CLARINET, FLUTE, RECORDER, PICCOLO = 68, 70, 71, 73, 74, 72
WARM_PAD, BANJO, KALIMBA, VIBES = 89, 105, 108, 11

KICK, SNARE, CLOSED_HAT, OPEN_HAT, CRASH, SHAKER, TAMB, TOM_LO, TOM_HI, RIDE, CLAP = (
    36, 38, 42, 46, 49, 70, 54, 45, 50, 51, 39)

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, channel, program=None, volume=100, pan=64, reverb=50):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        for cc, value in ((7, volume), (10, pan), (91, reverb)):
            self.events.append((0, 0, bytes([0xB0 | channel, cc, value])))

    def note(self, tick, length, pitch, velocity):
        if not 0 <= pitch <= 127:
            return
        velocity = max(1, min(127, int(velocity)))
        self.events.append((tick, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((tick + max(1, int(length)), 1, bytes([0x80 | self.channel, pitch, 0])))

    def encode(self):
        data = b""
        last = 0
        for tick, _, message in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += vlq(tick - last) + message
            last = tick
        data += vlq(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data


def midi_file(tracks, bpm, bars, beats_per_bar):
    tempo = Track(0)
    tempo.events = [(0, 0, b"\xff\x51\x03" + struct.pack(">I", int(60_000_000 / bpm))[1:]),
                    (0, 0, b"\xff\x58\x04" + bytes([beats_per_bar, 2, 24, 8]))]
    # The end of the loop, so the file lasts exactly its bars.
    tempo.events.append((bars * beats_per_bar * TICKS, 0, b"\xff\x01\x04loop"))
    chunks = [tempo.encode()] + [t.encode() for t in tracks]
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS) + b"".join(chunks)


class Piece:
    """One scene's piece: key, mode, tempo, instruments and a form of sections."""

    def __init__(self, name, bpm, root, mode, form, progressions, lead, counter, pad, bass, drums,
                 beats=4, seed=1, swing=0.0, lead_octave=1, density=0.7, lead_volume=100):
        self.name, self.bpm, self.root, self.mode = name, bpm, root, mode
        self.form, self.progressions = form, progressions
        self.lead, self.counter, self.pad, self.bass, self.drums = lead, counter, pad, bass, drums
        self.beats, self.seed, self.swing = beats, seed, swing
        self.lead_octave, self.density, self.lead_volume = lead_octave, density, lead_volume

    def bars(self):
        return sum(len(self.progressions[s.rstrip("'")]) for s in self.form)

    def seconds(self):
        return self.bars() * self.beats * 60.0 / self.bpm

    def degree_pitch(self, degree, octave=0):
        scale = self.mode
        return self.root + 12 * (octave + degree // 7) + scale[degree % 7]

    def chord_tones(self, chord):
        return [chord, chord + 2, chord + 4]  # degrees of a triad on the scale

    def render(self):
        rng = random.Random(self.seed)
        bar_ticks = self.beats * TICKS
        lead = Track(0, self.lead, self.lead_volume, 70, 60)
        counter = Track(1, self.counter, 72, 40, 60) if self.counter is not None else None
        pad = Track(2, self.pad, 62, 88, 80) if self.pad is not None else None
        bass = Track(3, self.bass, 96, 64, 30)
        drums = Track(9, None, 84, 64, 30) if self.drums else None
        motifs = {}
        tick = 0
        for index, section in enumerate(self.form):
            base = section.rstrip("'")
            varied = section.endswith("'")
            progression = self.progressions[base]
            if base not in motifs:
                motifs[base] = self.make_motif(rng)
            motif = motifs[base]
            last_section = index == len(self.form) - 1
            for bar, chord in enumerate(progression):
                start = tick + bar * bar_ticks
                final_bar = last_section and bar == len(progression) - 1
                self.lead_bar(lead, rng, start, chord, motif[bar % len(motif)], varied, final_bar)
                if counter:
                    self.counter_bar(counter, rng, start, chord, bar)
                if pad:
                    for d in self.chord_tones(chord):
                        pad.note(start, bar_ticks - 10, self.degree_pitch(d, -1), 52)
                self.bass_bar(bass, start, chord, bar, final_bar)
                if drums:
                    self.drum_bar(drums, rng, start, bar, len(progression), base, final_bar)
            tick += len(progression) * bar_ticks
        tracks = [t for t in (lead, counter, pad, bass, drums) if t]
        return midi_file(tracks, self.bpm, self.bars(), self.beats)

    def make_motif(self, rng):
        # Two bars of rhythm (in eighths) and melodic steps, repeated over a section with its
        # notes fitted to each chord.
        motif = []
        for _ in range(2):
            cells = []
            position = 0
            while position < self.beats * 2:
                length = rng.choice([1, 1, 2, 2, 2, 3, 4]) if rng.random() < self.density else 2
                length = min(length, self.beats * 2 - position)
                rest = rng.random() < 0.12 and position > 0
                cells.append((position, length, rng.choice([-2, -1, -1, 0, 1, 1, 2, 3]), rest))
                position += length
            motif.append(cells)
        return motif

    def lead_bar(self, track, rng, start, chord, cells, varied, final_bar):
        eighth = TICKS // 2
        tones = self.chord_tones(chord)
        degree = tones[0] + 7 * self.lead_octave
        if final_bar:
            track.note(start, self.beats * TICKS - 40, self.degree_pitch(7 * self.lead_octave), 84)
            return
        for position, length, step, rest in cells:
            if varied and rng.random() < 0.3:
                step += rng.choice([-1, 1])
            degree += step
            strong = position % 4 == 0
            if strong:  # a strong beat lands on a chord tone
                candidates = [t + 7 * o for t in tones for o in range(self.lead_octave - 1, self.lead_octave + 2)]
                degree = min(candidates, key=lambda c: abs(c - degree))
            degree = max(7 * self.lead_octave - 3, min(7 * self.lead_octave + 9, degree))
            if rest:
                continue
            offset = int(self.swing * eighth) if position % 2 == 1 else 0
            velocity = 92 if strong else 76
            track.note(start + position * eighth + offset, length * eighth - 30, self.degree_pitch(degree),
                       velocity + rng.randint(-6, 6))

    def counter_bar(self, track, rng, start, chord, bar):
        # An arpeggio under the tune: chord tones up and down in eighths, or held notes.
        eighth = TICKS // 2
        tones = self.chord_tones(chord) + [chord + 7]
        pattern = [0, 1, 2, 3, 2, 1, 2, 1] if bar % 2 == 0 else [0, 2, 1, 3, 1, 2, 0, 2]
        for i in range(self.beats * 2):
            track.note(start + i * eighth, eighth - 20, self.degree_pitch(tones[pattern[i % 8]], 0),
                       58 + (8 if i % 2 == 0 else 0) + rng.randint(-4, 4))

    def bass_bar(self, track, start, chord, bar, final_bar):
        root = self.degree_pitch(chord, -2)
        fifth = self.degree_pitch(chord + 4, -2)
        if final_bar:
            track.note(start, self.beats * TICKS - 40, self.degree_pitch(0, -2), 96)
            return
        if self.beats == 3:
            track.note(start, TICKS - 20, root, 96)
            track.note(start + TICKS, TICKS - 20, fifth, 78)
            track.note(start + 2 * TICKS, TICKS - 20, fifth, 78)
            return
        steps = [root, fifth, root + 12, fifth] if bar % 2 == 0 else [root, root, fifth, root + 12]
        for beat in range(self.beats):
            track.note(start + beat * TICKS, TICKS - 30, steps[beat % 4], 94 if beat % 2 == 0 else 80)

    def drum_bar(self, track, rng, start, bar, bars, section, final_bar):
        eighth = TICKS // 2
        style = self.drums
        if bar == 0 and section != self.form[0]:
            track.note(start, TICKS, CRASH, 90)
        if final_bar:
            track.note(start, TICKS, CRASH, 96)
            track.note(start, TICKS, KICK, 100)
            return
        for i in range(self.beats * 2):
            t = start + i * eighth + (int(self.swing * eighth) if i % 2 else 0)
            beat = i // 2
            if style == "light":
                if i % 2 == 0:
                    track.note(t, 60, SHAKER, 62 + rng.randint(-6, 6))
                if i == 0:
                    track.note(t, 60, KICK, 70)
                if beat == 2 and i % 2 == 0:
                    track.note(t, 60, TAMB, 56)
            else:
                track.note(t, 60, CLOSED_HAT, (70 if i % 2 == 0 else 52) + rng.randint(-5, 5))
                if beat in (0, 2) and i % 2 == 0:
                    track.note(t, 80, KICK, 100)
                if beat in (1, 3) and i % 2 == 0:
                    track.note(t, 80, SNARE, 92)
                if style == "boss" and i in (3, 7):
                    track.note(t, 80, KICK, 88)
        if bar == bars - 1 and style != "light":  # a fill into the next section
            for k, tom in enumerate((TOM_HI, TOM_HI, TOM_LO, TOM_LO)):
                track.note(start + (self.beats - 1) * TICKS + k * (TICKS // 4), 60, tom, 80 + 4 * k)


def pieces():
    # Chords are scale degrees (0 = I, 3 = IV, 4 = V, 5 = vi ...).
    return [
        Piece("Menu", 96, 60, MAJOR, ["A", "A'", "B", "A"],
              {"A": [0, 5, 3, 4, 0, 5, 1, 4], "B": [3, 4, 2, 5, 3, 4, 3, 4]},
              FLUTE, NYLON, STRINGS, ACOUSTIC_BASS, "light", seed=11, swing=0.1),
        Piece("Map", 112, 65, MAJOR, ["A", "B", "A'", "C", "A"],
              {"A": [0, 3, 4, 0, 5, 3, 1, 4], "B": [3, 0, 3, 4, 3, 0, 1, 4], "C": [5, 2, 3, 0, 5, 2, 1, 4]},
              MARIMBA, PIZZICATO, None, ACOUSTIC_BASS, "light", seed=23, swing=0.15),
        Piece("Capture", 120, 62, DORIAN, ["A", "A'", "B", "A"],
              {"A": [0, 0, 3, 3, 0, 0, 6, 4], "B": [2, 3, 4, 3, 2, 3, 4, 4]},
              CLARINET, PIZZICATO, WARM_PAD, FINGER_BASS, "light", seed=37, density=0.85),
        Piece("Fight", 138, 57, MINOR, ["A", "A'", "B", "A", "C"],
              {"A": [0, 5, 6, 4, 0, 5, 3, 4], "B": [3, 4, 0, 5, 3, 4, 6, 4], "C": [5, 6, 0, 0, 5, 6, 4, 4]},
              TRUMPET, STRINGS, None, PICK_BASS, "band", seed=41, density=0.85),
        Piece("FightBoss", 150, 50, MINOR, ["A", "A'", "B", "A", "B'"],
              {"A": [0, 0, 5, 4, 0, 0, 6, 4], "B": [3, 4, 5, 4, 3, 4, 6, 6]},
              BRASS, STRINGS, CHOIR, PICK_BASS, "boss", seed=53, density=0.9, lead_octave=1),
        Piece("FightWin", 126, 60, MAJOR, ["A", "A'"],
              {"A": [0, 3, 4, 0, 3, 4, 0, 0]},
              TRUMPET, STRINGS, None, ACOUSTIC_BASS, "band", seed=61),
        Piece("FightLose", 76, 57, MINOR, ["A", "A'"],
              {"A": [0, 5, 3, 4, 0, 5, 4, 0]},
              OBOE, None, SLOW_STRINGS, ACOUSTIC_BASS, None, seed=67, density=0.4),
        Piece("Ending", 84, 62, MAJOR, ["A", "B", "A'", "C", "A"],
              {"A": [0, 4, 5, 3, 0, 4, 3, 4], "B": [3, 0, 3, 4, 5, 3, 1, 4], "C": [5, 3, 0, 4, 5, 3, 4, 4]},
              PIANO, HARP, SLOW_STRINGS, ACOUSTIC_BASS, None, beats=3, seed=71, density=0.5),
    ]


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        for p in pieces():
            print(f"{p.name} {p.seconds():.1f}")
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    for p in pieces():
        with open(f"{argv[1]}/{p.name}.mid", "wb") as f:
            f.write(p.render())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
