#!/bin/sh
# Makes the matching game's library sounds into assets/host/sounds/: the
# eleven spoken colour names (whiteA .. purpleA), the chime that follows a
# name `AfterColor`, the wrong tap's "uh-oh" `xx1` and the win's fanfare with
# a spoken "Well done!" `good1`. Mono 22050 Hz Ogg Vorbis keeps them small.
# Needs sox (with Ogg support) and espeak-ng.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/host/sounds"}
. "$here/soundkit.sh"

enc="$mark -r 22050 -c 1 -C 3"

# Colour names: a bright, friendly voice, spoken slowly and trimmed of the
# silence espeak leaves around a word.
for c in white red green yellow orange blue black grey brown pink purple; do
    espeak-ng -v en+f3 -s 120 -p 60 -a 140 -w "$tmp/$c.wav" "$c"
    sox "$tmp/$c.wav" "$tmp/${c}_trim.wav" silence 1 0.02 1% reverse silence 1 0.02 1% reverse
    sox "$tmp/${c}_trim.wav" $enc "$out/${c}A.ogg" fade q 0.005 -0 0.03
done

note() { # name frequency seconds
    sox -n -r 22050 -c 1 "$tmp/$1.wav" synth "$3" pluck "$2" fade q 0.003 "$3" 0.08 vol 0.8
}

# AfterColor: a rising three-note sparkle.
note n1 1046.50 0.12
note n2 1318.51 0.12
note n3 1567.98 0.35
sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" $enc "$out/AfterColor.ogg"

# xx1: a soft falling "uh-oh" of two low tones, not harsh.
sox -n -r 22050 -c 1 "$tmp/u1.wav" synth 0.16 triangle 392 fade q 0.01 0.16 0.05 vol 0.7
sox -n -r 22050 -c 1 "$tmp/u2.wav" synth 0.3 triangle 294:262 fade q 0.01 0.3 0.12 vol 0.7
sox "$tmp/u1.wav" "$tmp/u2.wav" $enc "$out/xx1.ogg"

# good1: a fanfare arpeggio, then "Well done!".
note f1 523.25 0.14
note f2 659.25 0.14
note f3 783.99 0.14
note f4 1046.50 0.5
espeak-ng -v en+f3 -s 130 -p 65 -a 150 -w "$tmp/well.wav" "Well done!"
sox "$tmp/well.wav" -r 22050 -c 1 "$tmp/well22.wav" silence 1 0.02 1%
sox "$tmp/f1.wav" "$tmp/f2.wav" "$tmp/f3.wav" "$tmp/f4.wav" "$tmp/well22.wav" $enc "$out/good1.ogg"
