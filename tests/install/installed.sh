#!/usr/bin/env bash
# The install tests: installs this build as `cmake --install` does for a package and for one
# user, and checks what lands there.
#
#   installed.sh stage BUILD DIR      install into DESTDIR=DIR with the prefix /usr
#   installed.sh prefix BUILD DIR     install with the prefix DIR and no DESTDIR
#   installed.sh package BUILD DIR    make the Debian package in DIR and check what it holds
#   installed.sh lint DIR             lintian finds nothing in it but what the owner must add
#   installed.sh layout DIR           the staged files are exactly the program's own
#   installed.sh types DIR MIMETYPEOF SHELF  the installed types type books and shelves
set -euo pipefail

id=example.tarvisco.folianto
sizes=(16 22 24 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files installed under the prefix, sorted.
expected_files() {
    {
        printf '%s\n' bin/folianto bin/kestrune \
            share/man/man1/folianto.1.gz share/man/man1/kestrune.1.gz \
            "share/applications/$id.desktop" share/applications/example.tarvisco.kestrune.desktop \
            "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
            "share/mime/packages/$id.xml"
        for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x$s/apps/$id.png"; done
    } | sort
}

# The desktop's database tools are stood in for by ones that only record being run: into a
# staging folder none may run, or it would update the databases of the system it runs on.
stage() {
    rm -rf "$2" "$2.tools" "$2.ran"
    mkdir -p "$2.tools"
    for tool in update-mime-database update-desktop-database gtk-update-icon-cache; do
        printf '#!/bin/sh\necho "$0 $*" >>"%s"\n' "$2.ran" >"$2.tools/$tool"
        chmod +x "$2.tools/$tool"
    done
    DESTDIR="$2" PATH="$2.tools:$PATH" cmake --install "$1" --prefix /usr
    [ ! -e "$2.ran" ] || fail "the install into DESTDIR ran: $(cat "$2.ran")"
}

prefix() {
    rm -rf "$2"
    env -u DESTDIR cmake --install "$1" --prefix "$2"
}

# Width and height of a PNG file, from its header.
png_size() {
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}

package() {
    rm -rf "$2"
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2"
    local deb
    deb=$(echo "$2"/folianto_*.deb)
    [ -f "$deb" ] || fail "no package was made"
    [ "$(basename "$deb")" = "folianto_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb" ] ||
        fail "the package is named $(basename "$deb")"
    # And lintian's overrides, which only a package carries.
    diff <({ expected_files | sed 's|^|./usr/|'; echo ./usr/share/lintian/overrides/folianto; } | sort) \
        <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) ||
        fail "the package holds other files (< expected, > held)"
    local depends names
    depends=$(dpkg-deb -f "$deb" Depends)
    names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
    for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6 libc6 qt6-qpa-plugins; do
        grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
    done
    # Built with the stack protector and the fortified library calls: each program makes the
    # protector's call and some checked call. Lintian looks for the second only among the
    # calls it counts, and memcpy is not one of them, though it is Folianto's only checked
    # call (its other calls' sizes are proved at build time or cannot be known then).
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    dpkg-deb -x "$deb" "$tmp"
    local imports footer version
    version=$(dpkg-deb -f "$deb" Version)
    for p in folianto kestrune; do
        imports=$(nm -D --undefined-only "$tmp/usr/bin/$p")
        grep -q ' __stack_chk_fail@' <<<"$imports" || fail "$p is built without the stack protector"
        grep -qE ' __[a-z0-9_]+_chk@' <<<"$imports" || fail "$p is built without fortified calls"
        # Stripped as Debian strips its programs.
        ! readelf -SW "$tmp/usr/bin/$p" | grep -qE ' \.comment ' || fail "$p keeps its .comment section"
        # The manual page's footer names the version the package and the program carry.
        footer=$(zcat "$tmp/usr/share/man/man1/$p.1.gz" | sed -n 's/^\.TH [^"]*"\([^"]*\)".*/\1/p')
        [ "$footer" = "Folianto $version" ] || fail "$p.1 names \"$footer\", the package $version"
    done
}

# The package judged as Debian's archive judges one, its info-level tags included: each is
# mended or overridden with its reason in the package's own overrides file, so that lintian
# finds nothing but that it has no copyright file and no changelog, which need the owner's
# licence and release history. Exits with 77 (skipped) where lintian is not installed.
lint() {
    command -v lintian >/dev/null || {
        echo "lintian is not installed: not checked"
        exit 77
    }
    local deb out unexpected
    deb=$(echo "$1"/folianto_*.deb)
    [ -f "$deb" ] || fail "no package in $1"
    # Its tags are judged here, not by its exit status, so that two of them can stay.
    out=$(lintian --no-cfg --ignore-lintian-env --fail-on none -I --tag-display-limit 0 "$deb")
    echo "$out"
    # Each line is the level, the package, the tag and what the tag is about; N: lines are
    # notes. An override that no longer matches is itself an info-level tag.
    unexpected=$(
        grep -E '^[A-MO-Z]: ' <<<"$out" |
            grep -vE '^E: [^ ]+: (no-copyright-file|no-changelog)( |$)'
    ) || true
    [ -z "$unexpected" ] || fail "lintian finds more than the missing copyright file and changelog:
$unexpected"
}

layout() {
    local root=$1/usr
    # Nothing else: in particular no database of the desktop, which belongs to the system.
    diff <(expected_files) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
        fail "the staged files differ from the expected ones (< expected, > staged)"
    for p in bin/folianto bin/kestrune; do
        [ -x "$root/$p" ] || fail "$p is not executable"
    done
    for s in "${sizes[@]}"; do
        local got
        got=$(png_size "$root/share/icons/hicolor/${s}x$s/apps/$id.png")
        [ "$got" = "${s}x$s" ] || fail "the ${s}x$s icon is $got"
    done
    # Each entry starts a program that is installed and shows the icon that is installed.
    for entry in "$root"/share/applications/*.desktop; do
        local exec icon
        exec=$(sed -n 's/^Exec=\([^ ]*\) %f$/\1/p' "$entry")
        icon=$(sed -n 's/^Icon=//p' "$entry")
        [ -n "$exec" ] && [ -x "$root/bin/$exec" ] || fail "$(basename "$entry"): Exec names no installed program"
        [ "$icon" = "$id" ] || fail "$(basename "$entry"): Icon=$icon"
    done
}

types() {
    local share=$1/share
    # Made by the install step itself, as for a user who installs into ~/.local.
    [ -f "$share/mime/mime.cache" ] || fail "the install step made no MIME database"
    grep -qx "application/x-tarvisco-book=$id.desktop;" "$share/applications/mimeinfo.cache" ||
        fail "the desktop database does not open books with Folianto"
    grep -qx "application/x-tarvisco-shelf=example.tarvisco.kestrune.desktop;" \
        "$share/applications/mimeinfo.cache" || fail "the desktop database does not open shelves with Kestrune"

    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    cp "$3" "$tmp/Books.shelf"
    cp "$3" "$tmp/packed"
    cp "$3" "$tmp/LOUD.SHELF"
    printf '\xef\xbb\xbf[File information]\r\n' >"$tmp/Notes.book"
    printf '\xef\xbb\xbf[File information]\r\n' >"$tmp/SHOUT.BOOK"
    printf '@@ File created by someone else.\r\n' >"$tmp/other"
    # File, its type, the type's comment, and the type the file dialogs list it with (by its
    # name alone, so a shelf without its extension is a plain "File" there).
    local expected
    expected=$(
        cat <<'EOF'
Books.shelf	application/x-tarvisco-shelf	Folianto bookshelf	Folianto bookshelf
LOUD.SHELF	application/x-tarvisco-shelf	Folianto bookshelf	Folianto bookshelf
Notes.book	application/x-tarvisco-book	Folianto book	Folianto book
SHOUT.BOOK	application/x-tarvisco-book	Folianto book	Folianto book
other	text/plain	plain text document	File
packed	application/x-tarvisco-shelf	Folianto bookshelf	File
EOF
    )
    # The prefix's database over the standard types: under CTest the tests' own, not the
    # machine's, where the programs may be installed already.
    local got standard=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
    got=$(cd "$tmp" && XDG_DATA_DIRS="$share:$standard" "$2" Books.shelf LOUD.SHELF \
        Notes.book SHOUT.BOOK other packed)
    diff <(echo "$expected") <(echo "$got") || fail "the files are typed otherwise (< expected, > got)"
}

"$@"
