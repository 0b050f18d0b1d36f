#!/bin/sh
# Makes the spoken words of the colour lessons and the colours song into
# assets/host/sounds/:
#   lesson_<colour>_intro  "<Colour>! This is <colour>."  (intro; longer than
#                          the intro itself, so it still sounds when the story
#                          starts from the intro stop)
#   lesson_<colour>_1..3   "A <colour> <thing>."          (the story's three things)
#   lesson_<colour>_end    "<Colour>! Well done!"         (ending)
#   song_colours           the chanted colours song over a plucked C-F-G melody
# Mono Ogg Vorbis at modest quality keeps them small. Needs sox and espeak-ng.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/host/sounds"}
. "$here/soundkit.sh"

voice="-v en+f3 -s 120 -p 60"
enc="$mark -r 22050 -c 1 -C 1"

say() { # say FILE TEXT
    speak "$tmp/trim.wav" "$2"
    sox "$tmp/trim.wav" $enc "$out/$1.ogg" fade q 0.01 -0 0.05
}

# colour: three things, in the lessons' order (the artwork draws the same things).
while read -r colour a b c; do
    Colour=$(printf '%s' "$colour" | sed 's/^./\U&/')
    art="A"
    [ "$colour" = orange ] && art="An"
    say "lesson_${colour}_intro" "$Colour! This is $colour."
    n=1
    for thing in "$a" "$b" "$c"; do
        thing=$(printf '%s' "$thing" | tr '_' ' ')
        case "$thing" in
        grapes) say "lesson_${colour}_$n" "$Colour grapes." ;;
        *) say "lesson_${colour}_$n" "$art $colour $thing." ;;
        esac
        n=$((n + 1))
    done
    say "lesson_${colour}_end" "$Colour! Well done!"
done <<'EOF'
red apple strawberry fire_truck
blue whale bird balloon
yellow sun banana duck
green frog tree apple
orange carrot orange pumpkin
purple grapes eggplant butterfly
pink pig flower ice_cream
brown teddy_bear acorn cookie
black cat hat bird
white snowman cloud sheep
grey elephant mouse cloud
EOF

# song_colours (48 s): 120 beats a minute, four beats (2 s) a bar. A plucked
# arpeggio carries the tune; each colour is sung twice on the line's high
# note and then named once more with its thing, lower.
beat=0.5
note() { # note FILE FREQ
    sox -n -r 22050 -c 1 "$1" synth $beat pluck "$2" fade q 0.005 $beat 0.3 vol 0.45
}
i=0
for f in 262 330 392 523 349 440 523 698 392 494 587 784 262 330 392 523; do
    note "$tmp/n$i.wav" $f
    i=$((i + 1))
done
# One chord bar each for C, F, G, C.
sox "$tmp/n0.wav" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/barC.wav"
sox "$tmp/n4.wav" "$tmp/n5.wav" "$tmp/n6.wav" "$tmp/n7.wav" "$tmp/barF.wav"
sox "$tmp/n8.wav" "$tmp/n9.wav" "$tmp/n10.wav" "$tmp/n11.wav" "$tmp/barG.wav"
sox "$tmp/barC.wav" "$tmp/barF.wav" "$tmp/barG.wav" "$tmp/barC.wav" "$tmp/phrase.wav"
# An opening bar, two bars a colour and a closing bar: 24 bars, 48 s.
sox "$tmp/phrase.wav" "$tmp/tune.wav" repeat 5 trim 0 48

sing() { # sing START PITCH TEXT
    espeak-ng -v en+f3 -s 135 -p "$2" -w "$tmp/w.wav" "$3"
    sox "$tmp/w.wav" -r 22050 -c 1 "$tmp/v$k.wav" silence 1 0.02 0.5% pad "$1" 0
    k=$((k + 1))
}
k=0
sing 0.1 70 "Sing the colours with me!"
t=2
for line in "red apple" "blue whale" "yellow sun" "green frog" "orange carrot" "purple grapes" \
    "pink pig" "brown bear" "black cat" "white snowman" "grey elephant"; do
    colour=${line%% *}
    thing=${line#* }
    sing "$t" 85 "$colour, $colour,"
    sing "$((t + 2))" 55 "$colour $thing!"
    t=$((t + 4))
done
sing "$t" 75 "Colours everywhere! Hooray!"
inputs=""
j=0
while [ $j -lt $k ]; do
    inputs="$inputs -v 1 $tmp/v$j.wav"
    j=$((j + 1))
done
sox -m -v 0.8 "$tmp/tune.wav" $inputs "$tmp/mixed.wav" norm -2
sox "$tmp/mixed.wav" "$tmp/song.wav" trim 0 48
sox "$tmp/song.wav" $enc "$out/song_colours.ogg" fade q 0.01 -0 1
