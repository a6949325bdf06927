#!/usr/bin/env bash
# Checks a built package as Debian checks its own before they are handed out: lintian with its
# pedantic and informational tags, where every tag shown must be one README.md explains, and
# hardening-check on the game: bash packaging/check-package.sh tessaro_<version>_<arch>.deb
set -euo pipefail
package=$1

# The tags README.md explains (Install, "What lintian and hardening-check say"): none for the
# release build.
explained=()

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! tags=$(lintian --fail-on none --pedantic --display-info --no-tag-display-limit "$package" 2>"$scratch/lintian.log"); then
    cat "$scratch/lintian.log" >&2
    echo "check-package.sh: lintian could not check $package (scripts/install-deps.sh package installs it)" >&2
    exit 1
fi
echo "lintian --pedantic -I:"
echo "${tags:-  no tags}"
unexplained=$(grep -E '^[EWIPX]: ' <<<"$tags" | awk '{ print $3 }' | sort -u \
    | grep -vxF -f <(printf '%s\n' "${explained[@]:-}") || true)
if [[ -n "$unexplained" ]]; then
    echo "check-package.sh: lintian tags README.md does not explain:" >&2
    printf '  %s\n' $unexplained >&2
    exit 1
fi

# Control-flow protection cannot show in this game: README.md says why.
dpkg-deb --extract "$package" "$scratch/root"
hardening-check --nocfprotection "$scratch/root/usr/games/tessaro"
