#!/usr/bin/env bash
# Installs what building, testing and looking at the programs need on a Debian 12 machine:
# Debian packages through apt-get (with sudo when not root) and the one npm package that
# the language table is made from. Quiet and quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev
          unicode-data xvfb xauth xdotool imagemagick fonts-dejavu-core tmux time)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js may come from another Debian source that bundles npm; only add what is absent.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "setup: installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The language registry data (pinned in package.json and package-lock.json).
if [ ! -f node_modules/language-subtag-registry/package.json ]; then
    echo "setup: installing the npm packages"
    npm ci --no-audit --no-fund --loglevel=error
fi
