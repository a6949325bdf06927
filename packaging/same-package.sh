#!/usr/bin/env bash
# Two packages made from one commit, in two folders and under two umasks, must be the same to the
# byte; where they are not, this says which files, archive entries and modes differ:
# bash packaging/same-package.sh first.deb second.deb
set -euo pipefail
first=$1
second=$2

if cmp -s "$first" "$second"; then
    echo "Both builds gave the same package: $(sha256sum "$first" | cut -d' ' -f1)"
    exit 0
fi

echo "same-package.sh: the two builds gave different packages, $first and $second:" >&2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for side in first second; do
    dpkg-deb --raw-extract "${!side}" "$scratch/$side"
    dpkg-deb --fsys-tarfile "${!side}" | TZ=UTC tar --list --verbose --full-time >"$scratch/$side.entries"
done
diff -r --brief "$scratch/first" "$scratch/second" >&2 || true
diff "$scratch/first.entries" "$scratch/second.entries" >&2 || true
exit 1
