#!/bin/sh
# A host that cannot read its library or an asset the library needs must end
# at once, in the window and headless, with a non-zero status and a message
# on standard error that names the file and the reason.
#   broken_assets.sh APP ASSETS WORK
# For each case the app runs from WORK/CASE/bin, beside a copy of ASSETS
# made of links, with one file taken away or spoiled.
set -u
app=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
assets=$(cd "$2" && pwd)
work=$3
failed=0

# DIR becomes a folder of links to the entries of SRC.
mirror() {
    mkdir -p "$2"
    for entry in "$1"/* "$1"/.[!.]*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        ln -s "$entry" "$2/$(basename "$entry")"
    done
}

# Makes REL under the copy WORK/CASE/bin/assets a plain file of its own (its
# folders real folders), so it can be spoiled without touching ASSETS.
own() {
    copy=$1 rel=$2
    dir=$copy
    src=$assets
    rest=$rel
    while [ "${rest#*/}" != "$rest" ]; do
        part=${rest%%/*}
        rest=${rest#*/}
        src=$src/$part
        rm "$dir/$part"
        mirror "$src" "$dir/$part"
        dir=$dir/$part
    done
    rm -f "$dir/$rest"
}

# check CASE REL ACTION REASON: ACTION is "missing" or the bytes the file gets.
check() {
    name=$1 rel=$2 action=$3 reason=$4
    root=$work/$name
    rm -rf "$root"
    mkdir -p "$root/bin"
    ln "$app" "$root/bin/crayonbox" 2>/dev/null || cp "$app" "$root/bin/crayonbox"
    ln -s "$(dirname "$app")/libcrayonbox_platform.so" "$root/bin/"
    mirror "$assets" "$root/bin/assets"
    own "$root/bin/assets" "$rel"
    [ "$action" = missing ] || printf '%s' "$action" >"$root/bin/assets/$rel"
    printf 'frames 3\n' >"$root/start.scen"
    for mode in headless window; do
        if [ $mode = headless ]; then
            set -- --headless --scenario "$root/start.scen" --data-dir "$root/data"
        else
            set -- --data-dir "$root/data"
        fi
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 \
            "$root/bin/crayonbox" "$@" >"$root/out" 2>"$root/err"
        status=$?
        problem=
        if [ $status -eq 124 ]; then
            problem="still running after 30 s"
        elif [ $status -eq 0 ]; then
            problem="exit status 0"
        elif ! grep -q "$root/bin/assets/$rel" "$root/err"; then
            problem="standard error does not name $rel"
        elif ! grep -q "$reason" "$root/err"; then
            problem="standard error does not say \"$reason\""
        fi
        if [ -n "$problem" ]; then
            echo "FAIL $name ($mode): $problem; standard error:"
            cat "$root/err"
            failed=1
        else
            echo "ok $name ($mode): status $status: $(head -n 1 "$root/err")"
        fi
    done
    rm -rf "$root"
}

check library-missing host/host.json missing "cannot open"
check library-not-json host/host.json '{"symbols": [' "JSON"
check picture-missing host/art/menu_bg.svg missing "cannot open"
check picture-not-svg host/art/menu_bg.svg '<svg' "XML\|SVG\|svg"
exit $failed
