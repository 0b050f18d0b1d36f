#!/bin/sh
# Makes the coloring book's library sounds into assets/coloringbook/sounds/:
# the page's count-up ticks `counter`, the dislike "oh-oh" `DESLIKE`, the
# replay's notes `pian0` .. `pian7` (C major, C4 to C5), and the shell's
# set-button pop `a` and thumbnail sparkle `zzang`. Mono 22050 Hz Ogg Vorbis
# keeps them small. Needs sox (with Ogg support) and espeak-ng.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/coloringbook/sounds"}
. "$here/soundkit.sh"

# Every file: mono, 22050 Hz, modest Vorbis quality.
enc="$mark -r 22050 -c 1 -C 3"

# counter: twelve coin-counter ticks a quarter second apart (about 3 s),
# alternating two pitches so the run feels like it could loop.
sox -n -r 22050 -c 1 "$tmp/tick_hi.wav" synth 0.05 square 1568 fade q 0.002 0.05 0.04 vol 0.35 pad 0 0.2
sox -n -r 22050 -c 1 "$tmp/tick_lo.wav" synth 0.05 square 1175 fade q 0.002 0.05 0.04 vol 0.35 pad 0 0.2
sox "$tmp/tick_hi.wav" "$tmp/tick_lo.wav" "$tmp/pair.wav"
sox "$tmp/pair.wav" $enc "$out/counter.ogg" repeat 5

# DESLIKE: a soft spoken "oh-oh", falling, slowed and softened.
espeak-ng -v en+f3 -s 110 -p 55 -a 120 -w "$tmp/ohoh.wav" "oh oh"
sox "$tmp/ohoh.wav" $enc "$out/DESLIKE.ogg" lowpass 3000 vol 0.8 fade q 0.01 -0 0.1

# pian0 .. pian7: plucked notes of the C major scale, half a second each.
n=0
for f in 261.63 293.66 329.63 349.23 392.00 440.00 493.88 523.25; do
    sox -n $enc "$out/pian$n.ogg" synth 0.5 pluck "$f" lowpass 2500 fade q 0.003 0.5 0.2 vol 0.9
    n=$((n + 1))
done

# a: a short pop, a fast upward sweep.
sox -n $enc "$out/a.ogg" synth 0.09 sine 260:1400 fade q 0.003 0.09 0.06 vol 0.8

# zzang: a sparkle, a bright shimmering chirp with a little room.
sox -n $enc "$out/zzang.ogg" synth 0.5 sine 1800:4200 tremolo 22 70 fade q 0.01 0.5 0.35 \
    vol 0.45 reverb 40 pad 0 0.1 remix -

ls -l "$out"
