#!/usr/bin/env python3
"""Renders one piece of the game's music to a seamless Ogg Vorbis loop.

    render.py SOUNDFONT IN.mid SECONDS OUT.ogg

FluidSynth plays the MIDI file through the General MIDI sound font; the reverb and the last
notes ring on past the loop's end, so that tail is mixed back onto the loop's start (where the
loop comes round again) before the piece is cut to exactly SECONDS, brought to the loudness of
the others and encoded as mono Ogg Vorbis at 22,050 Hz, small enough for the browser's download.
"""
import warnings
warnings.filterwarnings("ignore", category=DeprecationWarning)
import audioop  # noqa: E402  (deprecated, still in the Python of Debian 12)
import os
import subprocess
import sys
import tempfile
import wave

RATE = 22050


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    soundfont, midi, seconds, out = argv[1], argv[2], float(argv[3]), argv[4]
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "raw.wav")
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", raw, soundfont, midi],
                       check=True, stdout=subprocess.DEVNULL)
        with wave.open(raw, "rb") as w:
            channels, width = w.getnchannels(), w.getsampwidth()
            frames = w.readframes(w.getnframes())
        frame = channels * width
        loop_bytes = int(round(seconds * RATE)) * frame
        body = frames[:loop_bytes].ljust(loop_bytes, b"\0")
        tail = frames[loop_bytes:]
        if tail:
            tail = tail[: len(body)]
            body = audioop.add(tail, body[: len(tail)], width) + body[len(tail):]
        mono = audioop.tomono(body, width, 0.5, 0.5) if channels == 2 else body
        # Every piece about as loud as the others (RMS near -18 dBFS), never clipped.
        rms, peak = audioop.rms(mono, width), audioop.max(mono, width)
        if rms > 0:
            mono = audioop.mul(mono, width, min(4100.0 / rms, 30000.0 / peak))
        loop = os.path.join(work, "loop.wav")
        with wave.open(loop, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(width)
            w.setframerate(RATE)
            w.writeframes(mono)
        subprocess.run(["oggenc", "-Q", "-q", "0", "-o", out, loop], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
