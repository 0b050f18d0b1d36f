#!/bin/sh
# Makes the sounds of the games menu and the colour quiz into assets/host/sounds/:
#   quiz_welcome   "Let's play a colour game!"       (the games menu's mascot)
#   quiz_<colour>  "Where is <colour>?"               (each quiz item's question)
#   quiz_right     a rising chime, then "Yes! Well done!"
#   quiz_wrong     a soft low boop, then "Oops! Try again."
# Mono Ogg Vorbis at modest quality keeps them small. Needs sox and espeak-ng.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/host/sounds"}
. "$here/soundkit.sh"

voice="-v en+f3 -s 125 -p 60"
enc="$mark -r 22050 -c 1 -C 1"

speak "$tmp/welcome.wav" "Let's play a colour game!"
sox "$tmp/welcome.wav" $enc "$out/quiz_welcome.ogg" fade q 0.01 -0 0.05

for colour in red blue yellow green orange purple pink brown black white grey; do
    speak "$tmp/q.wav" "Where is $colour?"
    sox "$tmp/q.wav" $enc "$out/quiz_$colour.ogg" fade q 0.01 -0 0.05
done

# Right: three quick rising bell notes (C E G) and the praise.
for n in C5:0.12 E5:0.12 G5:0.3; do
    sox -n -r 22050 -c 1 "$tmp/note_${n%%:*}.wav" synth "${n#*:}" pluck "${n%%:*}" vol 0.6
done
sox "$tmp/note_C5.wav" "$tmp/note_E5.wav" "$tmp/note_G5.wav" "$tmp/chime.wav"
speak "$tmp/yes.wav" "Yes! Well done!"
sox "$tmp/chime.wav" "$tmp/yes.wav" $enc "$out/quiz_right.ogg" fade q 0.01 -0 0.05

# Wrong: a gentle falling boop, never harsh, and the encouragement.
sox -n -r 22050 -c 1 "$tmp/boop.wav" synth 0.3 sine 330-196 vol 0.5 fade q 0.02 0.3 0.1
speak "$tmp/again.wav" "Oops! Try again."
sox "$tmp/boop.wav" "$tmp/again.wav" $enc "$out/quiz_wrong.ogg" fade q 0.01 -0 0.05
