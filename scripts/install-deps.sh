#!/usr/bin/env bash
# Installs the Debian packages named as arguments, or with none every package
# the build, the app and the tests need; skips what is present.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config clang-14 libclang-rt-14-dev clang-format
      libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfreetype-dev libjpeg-dev
      libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev
      libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
      python3 sox libsox-fmt-base xvfb xdotool)
[ $# -eq 0 ] || pkgs=("$@")
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
