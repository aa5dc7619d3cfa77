#!/usr/bin/env bash
# usage: bench/save_contention.sh [BUILD_DIR] [ROUNDS]
# Wins kept when copies of the game (build/drive, each a process of its own) share one save
# folder while another copy holds its lock, ROUNDS times each (default 3):
#   slow     a copy whose every sync takes 4 s wins planet index 3's mission 1; half a second
#            after it began, another copy wins planet index 8's mission 1
#   stopped  a copy stopped (SIGSTOP, as Ctrl+Z does) inside its save, after its read of the
#            file, while three copies win in turn; resumed after them
#   sixteen  sixteen copies started at once, each winning another planet, every sync a quarter
#            of a second
# Once every copy has ended, one more copy wins a mission of its own and saves, and the file is
# read: it prints the wins on disk of the wins made, and the longest wall time of a copy that
# saved while another held the lock (a mission alone takes well under a second here), or of the
# sixteen together.
# The slow disk is tests/preload's slow_fsync, built with the tests.
set -euo pipefail
usage() { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; }
case ${1:-} in
  -h | --help) usage; exit 0 ;;
  -*) usage >&2; exit 2 ;;
esac
case ${2:-3} in
  *[!0-9]* | 0) usage >&2; exit 2 ;;
esac
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
rounds=${2:-3}
drive=$build/drive
slow=$build/tests/preload/libslow_fsync.so
[ -x "$drive" ] && [ -f "$slow" ] || { echo "build drive and slow_fsync in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# win DIR PLANET MISSION [ENV...]: one copy's run, in the background; its pid in $!
win() {
  local dir=$1 p=$2 m=$3
  shift 3
  env "$@" "$drive" --save-dir "$dir" --seed 1 --mission "$p" "$m" --autopilot \
    --ship ship_lv1_b3 --weapon 11 >>"$work/out" 2>>"$work/err" &
}
# won DIR PLANET MISSION: whether the file holds a grade for it
won() {
  grep -q "\"ranking$2\":\"$(printf '%*s' $(($3 - 1)) '' | tr ' ' '.')[2-5]" "$1/tarvek.json"
}
# runtime of a command, in ms
ms() { local t0 t1; t0=$(date +%s%N); "$@"; t1=$(date +%s%N); echo $(((t1 - t0) / 1000000)); }
one() { win "$@"; wait $!; }
# the copy that ends it all: a win of planet index 19 once every other copy has ended
last() { one "$1" 19 1; }
holding() { ! flock -n -x "$1" true; }  # DIR: some process holds the folder's lock

report() { # NAME KEPT MADE MS WHAT
  printf '%-8s wins on disk %3d of %3d   %s: %5d ms\n' "$1" "$2" "$3" "$5" "$4"
}
met="the longest run of a copy that met the lock"

kept=0 made=0 longest=0
for r in $(seq "$rounds"); do
  d=$work/slow$r && mkdir -p "$d"
  win "$d" 3 1 LD_PRELOAD="$slow" QF_FSYNC_DELAY_MS=4000
  holder=$!
  sleep 0.5
  t=$(ms one "$d" 8 1)
  ((t > longest)) && longest=$t
  wait $holder
  last "$d"
  for w in "3 1" "8 1" "19 1"; do won "$d" $w && kept=$((kept + 1)); made=$((made + 1)); done
done
report slow $kept $made $longest "$met"

kept=0 made=0 longest=0
for r in $(seq "$rounds"); do
  d=$work/stop$r && mkdir -p "$d"
  win "$d" 3 1 LD_PRELOAD="$slow" QF_FSYNC_DELAY_MS=1500
  holder=$!
  until holding "$d" && ls "$d" | grep -q '^tarvek\.json\.\(new\|tmp\)\.'; do sleep 0.01; done
  kill -STOP $holder
  for w in "8 1" "5 6" "1 2"; do
    t=$(ms one "$d" $w)
    ((t > longest)) && longest=$t
  done
  kill -CONT $holder
  wait $holder
  last "$d"
  for w in "3 1" "8 1" "5 6" "1 2" "19 1"; do won "$d" $w && kept=$((kept + 1)); made=$((made + 1)); done
done
report stopped $kept $made $longest "$met"

kept=0 made=0 longest=0
for r in $(seq "$rounds"); do
  d=$work/sixteen$r && mkdir -p "$d"
  pids=()
  for p in $(seq 0 15); do
    win "$d" $p 1 LD_PRELOAD="$slow" QF_FSYNC_DELAY_MS=250
    pids+=($!)
  done
  t0=$(date +%s%N)
  wait "${pids[@]}"
  t=$((($(date +%s%N) - t0) / 1000000))
  ((t > longest)) && longest=$t
  last "$d"
  for p in $(seq 0 15) 19; do won "$d" $p 1 && kept=$((kept + 1)); made=$((made + 1)); done
done
report sixteen $kept $made $longest "the longest time from their start until all ended"
echo "what the copies said on stderr:"
sort "$work/err" | uniq -c | sed 's/^/  /'
