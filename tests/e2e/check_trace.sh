#!/bin/sh
# check_trace.sh TRACE EXPECT
# Every line of EXPECT is a fixed text that some trace line must contain, the lines found in the
# order given (each in or after the trace line found for the one before). A line "!TEXT" means no trace line
# contains TEXT. Blank lines and lines starting with "#" are skipped.
set -eu
trace=$1
expect=$2
[ -s "$trace" ] || { echo "check_trace: empty or missing trace $trace"; exit 1; }
awk -v expect="$expect" '
  BEGIN {
    n = 0; m = 0
    while ((getline line < expect) > 0) {
      if (line ~ /^[ \t]*$/ || line ~ /^#/) continue
      if (substr(line, 1, 1) == "!") forbidden[++m] = substr(line, 2)
      else wanted[++n] = line
    }
    next_wanted = 1
  }
  {
    for (i = 1; i <= m; i++)
      if (index($0, forbidden[i])) { printf "check_trace: line %d has forbidden %s\n  %s\n", NR, forbidden[i], $0; bad = 1 }
    while (next_wanted <= n && index($0, wanted[next_wanted])) { found_at[next_wanted] = NR; next_wanted++ }
  }
  END {
    if (next_wanted <= n) {
      printf "check_trace: not found (in order): %s\n", wanted[next_wanted]
      if (next_wanted > 1) printf "  after trace line %d: %s\n", found_at[next_wanted - 1], wanted[next_wanted - 1]
      bad = 1
    }
    exit bad ? 1 : 0
  }' "$trace"
