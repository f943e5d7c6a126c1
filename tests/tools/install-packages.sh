#!/usr/bin/env bash
# As a user who is not root, on a Debian without sudo, where a package is missing: the installer
# must say which, and how to install them as root, rather than fail on a command that is not there.
# Usage: install-packages.sh CHECKOUT
set -euo pipefail
checkout=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A PATH of the few commands that the installer needs: a dpkg that knows of no package, an apt-get
# that must never be reached, and no sudo.
mkdir "$work/bin"
for command in bash awk dirname env cat; do ln -s "$(command -v $command)" "$work/bin/"; done
printf '#!/bin/sh\necho "dpkg-query: no packages found" >&2; exit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho reached >"%s/apt-get-ran"; exit 1\n' "$work" >"$work/bin/apt-get"
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"

# A copy of the installer and its list, which the user can read wherever the checkout is (as root,
# it is often in /root, which no one else may enter).
mkdir -p "$work/checkout/tools"
cp "$checkout/tools/install-packages" "$work/checkout/tools/"
cp "$checkout/packages.txt" "$work/checkout/"

as_user=()
if ((EUID == 0)); then
  chmod -R a+rX "$work"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
said=$("${as_user[@]}" env -i PATH="$work/bin" "$work/checkout/tools/install-packages" play 2>&1) &&
  fail "it passed with packages missing: $said"
[[ ! -e $work/apt-get-ran ]] || fail "it ran apt-get as a user"
grep -q 'These packages are missing: .*libsdl2-dev' <<<"$said" || fail "no list of packages: $said"
grep -q 'apt-get install .*cmake' <<<"$said" || fail "no command to run as root: $said"
! grep -qi 'command not found' <<<"$said" || fail "$said"
