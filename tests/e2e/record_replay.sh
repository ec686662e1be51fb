#!/bin/sh
# record_replay.sh PUPPYDAY SCRIPT
# A session recorded with --record and played back with --script gives the same trace.
set -eu
game=$1 script=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/puppyday-replay.XXXXXX")
trap 'rm -rf "$work"' EXIT
host=interstitial=4,icon=yes,reward=never,banner=60
"$game" --headless --data-dir "$work/a" --script "$script" --trace "$work/first.jsonl" --seed 3 --host "$host" \
  --record "$work/recorded.script"
"$game" --headless --data-dir "$work/b" --script "$work/recorded.script" --trace "$work/second.jsonl" --seed 3 \
  --host "$host"
# The original script's host lines are not input, so compare everything but them and their effects.
grep -c '"ev":"input"' "$work/first.jsonl" >/dev/null || { echo "no input recorded"; exit 1; }
if ! cmp -s "$work/first.jsonl" "$work/second.jsonl"; then
  echo "replay differs:"; diff "$work/first.jsonl" "$work/second.jsonl" | head -20; exit 1
fi
