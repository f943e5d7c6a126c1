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
unfinished_save="$XDG_DATA_HOME/morvantelisk/.38KOVO.SAV.unfinished-*"  # a write under way

fail() { echo "FAILED: $*" >&2; exit 1; }

# Polls until the command succeeds.
await() {
  for _ in {1..1200}; do
    "$@" && return
    sleep 0.1
  done
  fail "still waiting for: $*"
}

# SIGTERM, as the desktop sends it at logging out: the game must end within SECONDS.
terminated_within() {
  local game=$1 seconds=$2 waited=0
  kill -TERM "$game"
  while kill -0 "$game" 2>/dev/null; do
    ((++waited <= seconds * 10)) ||
      fail "still running $seconds s after SIGTERM, with: $(pgrep -a -P "$game")"
    sleep 0.1
  done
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
  # It names both places where it looks: beside the program, and where it would be installed.
  local places="neither in $work/resources nor in [^ ]+/share/morvantelisk"
  refuses "^morvantelisk: the game's resources are $places\$" ./alone
}

# A save that is there but cannot be read stops the game, which leaves it as it is.
unreadable_save() {
  export SDL_VIDEODRIVER=offscreen
  mkdir -p "$save"
  refuses '^morvantelisk: cannot read the save .*38KOVO.SAV \(Is a directory\)' "$program"
  [[ -d $save ]] || fail "the save was moved"
  # Nor was it set aside as damaged, nor a write begun, whose temporary is hidden: the folder holds
  # the save alone.
  local beside
  beside=$(ls -A "$(dirname "$save")")
  [[ $beside == 38KOVO.SAV ]] || fail "the save was set aside or written over: $beside"
}

# So does one that is no file, or far larger than any save, and at once: a FIFO
# would hold up the start for good, and /dev/zero would never end.
strange_saves() {
  export SDL_VIDEODRIVER=offscreen
  mkdir -p "$(dirname "$save")"
  mkfifo "$save"
  refuses '^morvantelisk: cannot read the save .*38KOVO.SAV \(not a regular file\)' \
    timeout -s KILL 30 "$program"
  [[ -p $save ]] || fail "the FIFO was moved"
  rm "$save"
  ln -s /dev/zero "$save"
  refuses '^morvantelisk: cannot read the save .*\(not a regular file\)' timeout -s KILL 30 "$program"
  [[ -L $save ]] || fail "the link to /dev/zero was moved"
  rm "$save"
  truncate -s 1G "$save"
  refuses '^morvantelisk: cannot read the save .*\(larger than a save can be\)' \
    timeout -s KILL 30 "$program"
  [[ $(stat -c%s "$save") == 1073741824 ]] || fail "the large save was changed"
}

# Without a home, whose folder would be the default, the game names the option that gives one.
homeless() {
  export SDL_VIDEODRIVER=offscreen
  unset XDG_DATA_HOME
  # A user that the password file does not know: root becomes one, which works in a chroot too;
  # anyone else maps to one in a namespace of users, which a chroot refuses to all but root. Either
  # runs a copy of the game that the user can read wherever the build is (as root, it is often in
  # /root, which no one else may enter).
  local as_stranger=(unshare --user --map-user=54321 --map-group=54321) refusal
  if ((EUID == 0)); then
    as_stranger=(setpriv --reuid=54321 --regid=54321 --clear-groups)
    mkdir game
    cp "$program" game/
    cp -r "$(dirname "$program")/resources" game/
    program=$work/game/morvantelisk
    chmod -R a+rX game
    mkdir stranger
    chmod 777 "$work" stranger
    cd stranger
  elif ! refusal=$("${as_stranger[@]}" true 2>&1); then
    fail "a user other than root becomes a stranger in a namespace of users, which is refused" \
      "here (${refusal:-no reason given}): a chroot refuses one to anyone but root, and so may" \
      "the kernel's settings; run this test as root"
  fi
  refuses '^morvantelisk: .*--data-dir' timeout -s KILL 30 "${as_stranger[@]}" env -u HOME "$program"
  [[ -z $(ls -A) ]] || fail "wrote in the working folder: $(ls -A)"
}

# A copy whose largest resource has one byte flipped says which it is, and fails.
damaged_resources() {
  export SDL_VIDEODRIVER=offscreen
  mkdir copy
  cp "$program" copy/
  cp -r "$(dirname "$program")/resources" copy/
  largest=$(find copy/resources -type f -printf '%s %p\n' | sort -n | tail -1 | cut -d' ' -f2)
  printf '\x55' | dd of="$largest" bs=1 seek=1000 conv=notrunc status=none
  refuses "^morvantelisk: the game's resource [^ ]+ is damaged$" copy/morvantelisk
}

# A feed with a notice of 600 KB, which must neither hold up SIGTERM nor write outside the data.
hostile_feed() {
  export SDL_VIDEODRIVER=offscreen
  mkdir www
  python3 -c 'import json; print(json.dumps({"Code": -1, "Message": "lá bài " * 90000}))' >www/feed
  # Unbuffered, or the line that names the port waits in python's buffer.
  python3 -u -m http.server --bind 127.0.0.1 --directory www 0 >server.log 2>&1 &
  await grep -qE 'port [0-9]+' server.log
  port=$(grep -oE 'port [0-9]+' server.log | head -1 | cut -d' ' -f2)
  touch before
  "$program" --size 480x320 --feed-url "http://127.0.0.1:$port/feed" &
  local game=$!
  await grep -q 'GET /feed' server.log
  sleep 2
  terminated_within $game 2
  wait $game || fail "SIGTERM gave status $?"
  written=$(find . -newer before -type f ! -path './data/*' ! -path './www/*' ! -name server.log)
  [[ -z $written ]] || fail "written outside the data folder: $written"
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

# pixel X Y prints its blue, green and red. The screen's file ends with its pixels, four bytes each.
pixel() {
  local from_end=$(((640 - $2) * 1136 - $1))
  od -An -tu1 -N3 -j$(($(stat -c%s Xvfb_screen0) - 4 * from_end)) Xvfb_screen0
}

# looks COLOUR X Y
looks() {
  local r g b
  read -r b g r < <(pixel "$2" "$3")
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

# How to play's opener stays in the foreground for as long as the browser it started, which outlasts
# the game: the next start must find the data folder free all the same.
opener_outlives_the_game() {
  start_display
  mkdir bin
  printf '#!/bin/sh\necho $$ >"%s/opener"\nexec sleep 60\n' "$work" >bin/xdg-open
  chmod +x bin/xdg-open
  echo leak:libdbus >known-leaks
  PATH=$work/bin:$PATH LSAN_OPTIONS=suppressions=$work/known-leaks "$program" &
  local game=$! opener
  await when gold 478 500  # the daily reward
  await looks gold 568 470 # home's Play
  click 40 42              # the menu
  await looks gold 14 270  # its rim
  click 160 202            # How to play
  await test -s opener
  opener=$(<opener)
  [[ $(ps -o sid= -p "$opener") != $(ps -o sid= -p $game) ]] ||
    fail "the opener is in the game's session, where a Ctrl-C would end it"
  kill -TERM $game
  wait $game || fail "SIGTERM gave status $?"
  kill -0 "$opener" || fail "the opener ended with the game"

  rm -f "$save"
  LSAN_OPTIONS=suppressions=$work/known-leaks "$program" 2>second.log &
  game=$!
  await eval '[[ -s $save ]] || ! kill -0 $game 2>/dev/null'
  kill -0 $game 2>/dev/null || fail "the second start ended: $(<second.log)"
  kill -TERM $game
  wait $game || fail "the second game gave status $?"
  kill "$opener"
}

# A disk that refuses every save. The desktop that asks the game to end, as at logging out, is
# answered within a few seconds, on the standard error and in the player's language, with no box to
# wait on. The player who closes the window is told in a box, which lets go of everything of the
# game and goes with it.
box_at_exit() {
  local faults=$(readlink -f "$1") close_window=$2 game box
  start_display
  mkdir faults
  touch faults/refuse
  export DISK_FAULTS=$work/faults LD_PRELOAD=$faults ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0
  "$program" 2>game.log &
  game=$!
  await grep -q 'Cannot write' game.log
  terminated_within $game 5
  wait $game && fail "the game said that all was saved"
  grep -q '^morvantelisk: Ổ đĩa không nhận lần lưu cuối' game.log || fail "it said: $(<game.log)"

  for ending in KILL TERM; do
    : >game.log
    "$program" 2>game.log &
    game=$!
    await grep -q 'Cannot write' game.log
    await "$close_window" MorvanTelisk
    await grep -q '^morvantelisk: Ổ đĩa không nhận lần lưu cuối' game.log
    await eval 'box=$(pgrep -P $game)'
    kill -"$ending" $game
    wait $game && fail "the game ended well after SIG$ending" || true
    await eval "! kill -0 $box 2>/dev/null"
  done

  rm faults/refuse
  "$program" 2>game.log &
  await test -s "$save"
  kill -0 $! || fail "the next start ended: $(<game.log)"
  kill -TERM $!
  wait $! || fail "the next start gave status $?"
}

# A disk that takes 20 s for each save: SIGTERM, as at logging out, ends the game within a few
# seconds all the same, and the save from before stays as it was. The player who closes the window
# waits 10 s at the most, and is told in a box that the last moves are not kept.
slow_disk_at_exit() {
  local faults close_window=$2 game
  faults=$(readlink -f "$1")
  export SDL_VIDEODRIVER=offscreen
  "$program" --size 480x320 &
  await test -s "$save"
  kill -TERM $!
  wait $! || fail "the first game gave status $?"
  cp "$save" before

  mkdir faults
  touch faults/slow-sync
  DISK_FAULTS=$work/faults LD_PRELOAD=$faults ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 \
    "$program" --size 480x320 2>game.log &
  game=$!
  await eval 'compgen -G "$unfinished_save" >/dev/null'
  terminated_within $game 6
  wait $game && fail "the game said that all was saved"
  grep -q '^morvantelisk: Trò chơi đã thoát trước khi ổ đĩa nhận lần lưu cuối' game.log ||
    fail "the game said: $(<game.log)"
  cmp -s "$save" before || fail "the save changed"

  unset SDL_VIDEODRIVER
  start_display
  DISK_FAULTS=$work/faults LD_PRELOAD=$faults ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 \
    "$program" --size 480x320 2>game.log &
  game=$!
  await eval 'compgen -G "$unfinished_save" >/dev/null'
  await "$close_window" MorvanTelisk
  SECONDS=0
  await grep -q '^morvantelisk: Trò chơi đã thoát trước khi ổ đĩa nhận lần lưu cuối' game.log
  ((SECONDS <= 13)) || fail "the player waited $SECONDS s"
  await eval 'pgrep -P $game >/dev/null'
  ((SECONDS <= 16)) || fail "the box came $SECONDS s after the window closed, when the save was taken"
  kill -TERM $game
  wait $game && fail "the game said that all was saved"
  cmp -s "$save" before || fail "the save changed"

  unset DISPLAY
  export SDL_VIDEODRIVER=offscreen
  rm faults/slow-sync
  "$program" --size 480x320 2>game.log &
  game=$!
  await eval '! compgen -G "$unfinished_save" >/dev/null || ! kill -0 $game 2>/dev/null'
  kill -0 $game 2>/dev/null || fail "the next start ended: $(<game.log)"
  kill -TERM $game
  wait $game || fail "the next start gave status $?, saying: $(<game.log)"
}

# ---- Killed at random moments of play, and started again on the same save, again and again.

# A player who goes on with the saved game whenever there is one. Each call takes one step, if the
# screen offers one, and names in `moment` what it saw.
play_on() {
  local x y before
  if looks pale 958 42; then # the table's statistics button
    moment=table
    if looks gold 741 430; then
      moment="game over" x=741 y=430 # the next deal
    elif looks red 395 396; then
      x=395 y=396
    elif looks gold 741 396; then
      x=741 y=396
    elif looks pale 741 396; then
      # Play is disabled until a card is raised: the lowest, which is at the left of the hand.
      for ((x = 150; x < 1000; x += 10)); do
        looks pale "$x" 560 && break
      done
      ((x += 10, y = 560))
    else
      return 0
    fi
  elif looks red 708 455 && looks pale 40 42; then # home's menu button, which a dialog dims
    moment=home x=708 y=455 continued=1
  elif looks gold 478 500; then
    # The daily reward's button reaches lower than the stake chooser's.
    if looks gold 568 530; then moment=home; else moment=betting; fi
    x=478 y=500
  elif looks gold 478 440 && looks pale 40 42; then
    moment=home x=478 y=440
  elif looks gold 620 476; then
    moment=home x=410 y=476 # out of money: the chips that need no video
  else
    return 0
  fi
  before=$(pixel "$x" "$y")
  click "$x" "$y"
  for _ in {1..20}; do
    [[ $(pixel "$x" "$y") == "$before" ]] || break
    sleep 0.1
  done
}

# The journal's entries, the oldest first (see tests/support/desktop/SaveJournal.cpp).
entries() { find journal -name '[0-9]*' ! -name '*.placed' | sort; }

# What the kill left must be the last save that was put in place, or the one before it if the
# kill came as the last was put there; and the game must read it whole.
check_save() {
  local last previous
  last=$(entries | tail -1)
  previous=$(entries | tail -2 | head -1)
  rm -f reading
  [[ -n $last ]] || return 0 # killed before the first save
  [[ -s $save ]] || fail "kill $kill left no save"
  if ! cmp -s "$save" "$last"; then
    [[ ! -e $last.placed && $previous != "$last" ]] && cmp -s "$save" "$previous" ||
      fail "kill $kill left a save that was never put in place"
  fi
  "$reader" "$save" >reading || fail "kill $kill left a save that the game cannot read"
}

# Once Continue was pressed, the first other game that the program saved must go on from the one
# that the last kill left.
check_resumed() {
  local entry game
  [[ -n $offered && $continued == 1 ]] || return 0
  game=$(grep '^game' offered.reading)
  while read -r entry; do
    "$reader" "$entry" >entry.reading || fail "the program put in place a save it cannot read"
    [[ $(grep '^game' entry.reading) == "$game" ]] && continue
    "$reader" "$entry" offered.sav >/dev/null || fail "Continue did not resume the game"
    ((++resumed))
    return 0
  done < <(entries | tail -n +$((first_entry + 1)))
}

# killed_at_random_moments READER JOURNAL KILLS LONGEST_MS [SEED]
killed_at_random_moments() {
  reader=$(readlink -f "$1")
  local journal=$(readlink -f "$2") kills=$3 longest=$4 seed=${5:-$((RANDOM * 32768 + RANDOM))}
  local delay status held first_entry offered="" moment continued resumed=0 line
  declare -A moments
  RANDOM=$seed
  echo "seed $seed: $kills kills, each within $longest ms of the start"
  start_display
  mkdir journal
  export SAVE_JOURNAL=$work/journal ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0

  for ((kill = 1; kill <= kills; ++kill)); do
    delay=$(((RANDOM * 32768 + RANDOM) % longest + 1))
    first_entry=$(entries | wc -l) moment=launch continued=0
    # The status comes by a file: over hundreds of runs, waiting for the program by its number
    # once left the shell waiting for good. In the foreground, timeout kills the program alone and
    # waits until it is gone; killing its group, it would die with it and answer at once, while the
    # program still held its data folder, so that the next start found it taken.
    rm -f status
    (
      timeout --foreground -s KILL "$((delay / 1000)).$(printf %03d $((delay % 1000)))" \
        env LD_PRELOAD="$journal" "$program" 2>>program.log && echo 0 >status || echo $? >status
    ) 2>/dev/null & # and quietly, for the shell would report the kill
    until [[ -s status ]]; do
      play_on
      sleep 0.1
    done
    status=$(<status)
    ((status == 128 + 9)) || { tail -n 5 program.log >&2; fail "kill $kill: the program ended by itself with status $status"; }

    check_save
    check_resumed
    offered="" line="no save yet"
    if [[ -f reading ]]; then
      held=$(awk '/^held/ { print $2 }' reading)
      if [[ $moment == table ]] && grep -q ' over 1$' reading; then
        moment="game over" # before its results are shown
      elif [[ $moment == table ]] && ((${held:-52} < 52)); then
        moment=mid-game
      fi
      if grep -q '^continue 1' reading; then
        cp "$save" offered.sav && cp reading offered.reading && offered=offered.sav
      fi
      line="$(grep '^money' reading), ${held:-no} cards held"
    fi
    moments[$moment]=$((${moments[$moment]:-0} + 1))
    echo "kill $kill after $delay ms, $moment: $line"
  done
  for moment in launch home betting table mid-game "game over"; do
    echo "$moment: ${moments[$moment]:-0}"
  done
  echo "resumed by Continue: $resumed"
  echo "temporary files left: $(find "$(dirname "$save")" -name '.38KOVO.SAV.unfinished-*' | wc -l)"
}

"${@:2}"
