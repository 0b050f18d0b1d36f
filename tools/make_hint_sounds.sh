#!/bin/sh
# Makes the two-button clip's toot `hint_toot` into assets/host/sounds/: two
# rising soft-square notes, mono 22050 Hz Ogg Vorbis. Needs sox with Ogg support.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/host/sounds"}
. "$here/soundkit.sh"

sox -n -r 22050 -c 1 "$tmp/lo.wav" synth 0.18 square 523 fade q 0.01 0.18 0.06 vol 0.3 lowpass 2500
sox -n -r 22050 -c 1 "$tmp/hi.wav" synth 0.3 square 784 fade q 0.01 0.3 0.15 vol 0.3 lowpass 2500
sox "$tmp/lo.wav" "$tmp/hi.wav" $mark -r 22050 -c 1 -C 3 "$out/hint_toot.ogg"
