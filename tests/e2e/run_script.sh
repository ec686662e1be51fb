#!/bin/sh
# run_script.sh PUPPYDAY SCRIPT EXPECT [puppyday options...]
# Runs the game headless on SCRIPT with a fresh data folder and checks its trace against EXPECT.
set -eu
game=$1 script=$2 expect=$3
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/puppyday-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$game" --headless --data-dir "$work/data" --script "$script" --trace "$work/trace.jsonl" --seed 7 "$@"
sh "$(dirname "$0")/check_trace.sh" "$work/trace.jsonl" "$expect"
