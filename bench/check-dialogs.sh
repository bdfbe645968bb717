#!/usr/bin/env bash
# The dialog benchmark over a small catalogue: it sees the listing that is over before its first
# tick, and a catalogue the program cannot read ends it with the program's error, not a crash.
# Usage: check-dialogs.sh BENCH_DIALOGS GENCORPUS
set -euo pipefail
bench=$1
gencorpus=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$gencorpus" --synthetic --count 4 "$dir" >/dev/null
out=$("$bench" folder "$dir" 2>/dev/null)
echo "$out"
ms=$(sed -n 's/.*listed whole after \([0-9]*\) ms.*/\1/p' <<<"$out")
[[ -n $ms && $ms -lt 10000 ]]
mkdir "$dir/x.book"
rc=0
out=$("$bench" shelf "$dir" 2>/dev/null) || rc=$?
echo "$out"
[[ $rc -eq 1 && $out == *"reported \"Is a directory: $dir/x.book\""* ]]
