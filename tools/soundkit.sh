# Sourced by the sound makers (tools/make_*_sounds.sh) after they set `out` to
# the folder they write: makes that folder and a scratch folder `tmp` that is
# removed on exit, runs every sox in repeatable mode (without -R sox seeds its
# dither and the Ogg stream serial number from the clock, so each run would
# write different bytes), and gives them speak.
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SOX_OPTS=-R
export SOX_OPTS

speak() { # speak WAV TEXT: TEXT in the espeak-ng voice $voice, trimmed of the silence around it
    espeak-ng $voice -w "$tmp/speech.wav" "$2"
    sox "$tmp/speech.wav" "$1" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
}
