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

# ---- A player with a mouse, who goes by the colours of the buttons. Places are in pixels.

start_display() {
  Xvfb -displayfd 3 -screen 0 1136x640x24 -fbdir . -nolisten tcp 3>display 2>/dev/null &
  await test -s display
  DISPLAY=:$(<display)
  export DISPLAY
}

# looks COLOUR X Y. The screen's file ends with its pixels, four bytes each.
looks() {
  local from_end=$(((640 - $3) * 1136 - $2)) r g b
  read -r b g r < <(od -An -tu1 -N3 -j$(($(stat -c%s Xvfb_screen0) - 4 * from_end)) Xvfb_screen0)
  case $1 in
    gold) ((r > 220 && g > 150 && b < 150)) ;;
    red) ((r > 170 && g < 90 && b < 90)) ;;
    pale) ((r > 160 && g > 160 && b > 160)) ;;
  esac
}

click() { xdotool mousemove "$1" "$2" click 1; }

# when COLOUR X Y [COMMAND...] runs the command, or clicks there, and lets the screen catch up.
when() {
  looks "${@:1:3}" || return
  if (($# > 3)); then "${@:4}"; else click "$2" "$3"; fi
  for _ in {1..30}; do
    looks "${@:1:3}" || break
    sleep 0.1
  done
}

# Each of these takes the next step that the screen allows, and succeeds once there is none left.

# The daily reward, Play, and the stake's Play.
reach_table() {
  looks pale 1110 480 || looks gold 741 430 && return  # a hand, or an instant win at once
  when gold 478 500 || when gold 478 440
  false
}

# Continue after an instant win, Pass, Play, or the lowest card if Play is still disabled.
make_move() {
  [[ -f before-move ]] && ! cmp -s "$save" before-move && return
  when gold 741 430 || when red 395 396 move 395 || when gold 741 396 move 741 ||
    when pale 741 396 click 165 560
  false
}
move() { cp "$save" before-move && click "$1" 396; }

# Home offers the game for continuing, and its Escape asks before it exits.
leave() {
  kill -0 "$1" 2>/dev/null || return 0
  when red 380 411 || when red 813 456 xdotool key Escape
  false
}

launch_to_exit() {
  start_display
  # On a display SDL looks for the message bus, whose library keeps a buffer to the end.
  echo leak:libdbus >known-leaks
  LSAN_OPTIONS=suppressions=$work/known-leaks "$program" &
  local game=$!
  await reach_table
  await make_move
  click 42 42
  await leave $game
  wait $game || fail "Exit gave status $?"
  [[ -s $save ]] || fail "there is no save"
}

"$2"
