#!/usr/bin/env bash
# Installs the Debian packages that building and testing need on a Debian 12 machine, through
# apt-get (with sudo when not root). Quiet and quick when everything is already there.
#   scripts/setup.sh            what building, running and testing need (testing includes
#                               starting the program under real window managers on a
#                               virtual display: Xvfb, openbox, fluxbox, icewm, wmctrl)
#   scripts/setup.sh window     also the tools to look at and drive the window on the virtual
#                               display (xdotool, ImageMagick, tmux)
#   scripts/setup.sh bench      also GNU time, for the benchmarks' memory figures
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev
          unicode-data fonts-dejavu-core librsvg2-bin desktop-file-utils appstream shared-mime-info
          lintian libxcb1-dev xvfb xauth x11-utils openbox fluxbox icewm wmctrl)
for group in "$@"; do
    case "$group" in
    window) packages+=(xdotool imagemagick tmux) ;;
    bench) packages+=(time) ;;
    *)
        echo "setup: unknown group \"$group\" (window, bench)" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "setup: installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
