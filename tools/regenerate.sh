#!/usr/bin/env bash
# Remakes every generated asset from its generator, byte for byte: the
# artwork, the library files and the sounds. Installs what the generators need.
#   tools/regenerate.sh               everything
#   tools/regenerate.sh --no-sounds   everything but the sounds (no speech tools)
#   tools/regenerate.sh --check       regenerates all but the sounds in a scratch
#                                     copy of the tree and fails, listing what
#                                     changed, unless the tree already holds
#                                     exactly what the generators make
set -euo pipefail
cd "$(dirname "$0")/.."

sounds=yes
case "${1:-}" in
"") ;;
--no-sounds) sounds=no ;;
--check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # The tree as it stands, committed or not (but never what git ignores).
    git ls-files -z --cached --others --exclude-standard |
        tar -c --null -T - --ignore-failed-read -f - | tar -x -C "$scratch"
    git -C "$scratch" init -q
    git -C "$scratch" add -A
    git -C "$scratch" -c user.name=regenerate -c user.email=regenerate@localhost \
        -c commit.gpgsign=false commit -q --no-verify -m "tree before regenerating"
    "$scratch/tools/regenerate.sh" --no-sounds >/dev/null
    if [ -n "$(git -C "$scratch" status --porcelain)" ]; then
        echo "regenerate: these files differ from what their generators make" \
            "(run tools/regenerate.sh and commit the result):" >&2
        git -C "$scratch" status --short >&2
        git -C "$scratch" --no-pager diff --stat >&2
        git -C "$scratch" --no-pager diff | head -n 60 >&2
        exit 1
    fi
    echo "regenerate: the generated assets match their generators"
    exit 0
    ;;
*)
    echo "usage: $0 [--no-sounds | --check]" >&2
    exit 2
    ;;
esac

if [ "$sounds" = yes ]; then
    scripts/install-deps.sh python3 sox libsox-fmt-base espeak-ng
else
    scripts/install-deps.sh python3
fi
# Bytecode caches would land beside the generators as untracked files.
export PYTHONDONTWRITEBYTECODE=1

# In dependency order: the UI artwork reads the puzzle's pieces.json, the page
# library reads the pages, and the book library reads the page library.
python3 tools/make_puzzle_pieces.py
python3 tools/ui/make_ui.py
python3 tools/make_match_art.py
python3 tools/host/board.py
python3 tools/host/lesson_art.py
python3 tools/make_host_library.py
python3 tools/comics/make_comics.py
for page_maker in tools/pages/make_set*_pages.py; do
    python3 "$page_maker"
done
python3 coloringbook/tools/make_page_library.py
python3 coloringbook/tools/make_book_library.py

if [ "$sounds" = yes ]; then
    for sound_maker in tools/make_*_sounds.sh; do
        sh "$sound_maker" >/dev/null
    done
fi
