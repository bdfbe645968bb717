#!/usr/bin/env bash
# Remakes resources/langs/LANGS, the committed language registry text, from the npm package
# pinned in resources/langs/package-lock.json with the committed generator. Exits 0 when the
# file is unchanged; when the remade text differs it is written over the file and the script
# exits 1, so that a changed edition is seen and committed on purpose.
# For the maintainer only: it installs Node.js and npm when they are missing; the build and
# the tests never need them.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "remake-langs: installing nodejs npm"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        nodejs npm >/dev/null
fi

# The package is installed apart from the project, so that no node_modules is left behind.
work=$(mktemp -d "${TMPDIR:-/tmp}/remake-langs.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp resources/langs/package.json resources/langs/package-lock.json "$work/"
(cd "$work" && npm ci --no-audit --no-fund --loglevel=error)

node resources/langs/langs-generate.js "$work/node_modules/language-subtag-registry/data/json" \
    "$work/LANGS"
if cmp -s "$work/LANGS" resources/langs/LANGS; then
    echo "remake-langs: resources/langs/LANGS is up to date"
    exit 0
fi
cp "$work/LANGS" resources/langs/LANGS
echo "remake-langs: resources/langs/LANGS changed; review and commit it" >&2
exit 1
