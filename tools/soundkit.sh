# Sourced by the sound makers (tools/make_*_sounds.sh) after they set `out` to
# the folder they write: makes that folder and a scratch folder `tmp` that is
# removed on exit, and runs every sox in repeatable mode. Without -R sox seeds
# its dither and the Ogg stream serial number from the clock, so each run
# would write different bytes.
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SOX_OPTS=-R
export SOX_OPTS
