#!/usr/bin/env bash
# Runs the real program as a player's desktop would. Usage: program.sh PROGRAM CASE
set -euo pipefail
program=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=none
save=$XDG_DATA_HOME/morvantelisk/38KOVO.SAV

fail() { echo "FAILED: $*" >&2; exit 1; }

# Polls until the command succeeds.
await() {
  for _ in {1..1200}; do
    "$@" && return
    sleep 0.1
  done
  fail "still waiting for: $*"
}

# The command must fail, and say why in words that match the pattern.
refuses() {
  local pattern=$1 said
  shift
  said=$("$@" 2>&1) && fail "accepted: $*"
  grep -qE -- "$pattern" <<<"$said" || fail "$* said: $said"
}

command_line() {
  "$program" --help | grep -q -- --demo-ads || fail "--help"
  "$program" --version | grep -qE '^MorvanTelisk [0-9]' || fail "--version"
  refuses 'not expected: --fast' "$program" --fast
  for size in 800 0x600 800x x600 800x600x2 99999x600; do
    refuses 'WIDTHxHEIGHT' "$program" --size "$size"
  done
  refuses 'http or https' "$program" --feed-url file:///etc/passwd
}

cannot_start() {
  refuses '^morvantelisk: there is no display' "$program"
  export SDL_VIDEODRIVER=offscreen
  touch file
  refuses '^morvantelisk: cannot keep the save' "$program" --data-dir file/below
  cp "$program" alone
  refuses "^morvantelisk: the game's resources" ./alone
}

one_copy_at_a_time() {
  export SDL_VIDEODRIVER=offscreen
  for signal in TERM INT; do
    rm -f "$save"
    # A shell has its background jobs ignore SIGINT.
    env --default-signal=INT "$program" --size 480x320 &
    await test -s "$save"
    refuses '^morvantelisk: another copy' "$program"
    kill -"$signal" $!
    wait $! || fail "SIG$signal gave status $?"
  done
}

installed() {
  cmake --install "$(dirname "$program")" --prefix "$work/first" >/dev/null
  mv first moved
  [[ -s moved/share/applications/morvantelisk.desktop ]] || fail "no desktop entry"
  [[ -s moved/share/icons/hicolor/256x256/apps/morvantelisk.png ]] || fail "no icon"

  export SDL_VIDEODRIVER=offscreen
  moved/bin/morvantelisk &
  await test -s "$save"
  kill $!
  wait $! || fail "the installed game gave status $?"
  # It had no other resources to fall back on.
  rm -r moved/share/morvantelisk
  refuses "^morvantelisk: the game's resources" moved/bin/morvantelisk
}

"$2"
