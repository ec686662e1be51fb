#!/bin/sh
# exit_codes.sh PUPPYDAY SCRIPTS_DIR
# Bad arguments give a message and exit code 2; --help gives the usage and 0.
set -u
game=$1 scripts=$2
fail=0
expect_code() {
  want=$1; shift
  out=$("$game" "$@" 2>&1); got=$?
  if [ "$got" -ne "$want" ]; then echo "puppyday $*: exit $got, want $want"; fail=1; fi
  if [ "$want" -eq 2 ] && ! printf '%s' "$out" | grep -q '^puppyday: '; then echo "puppyday $*: no message"; fail=1; fi
}
expect_code 0 --help
"$game" --help | grep -q -- '--headless' || { echo "--help lists no options"; fail=1; }
expect_code 2 --bogus
expect_code 2 --headless --frame 768
expect_code 2 --headless --frame 0x1024
expect_code 2 --headless --frame 768x1024x
expect_code 2 --headless --seed -1
expect_code 2 --headless --seed 99999999999
expect_code 2 --headless --host interstitial=soon
expect_code 2 --headless --host colour=red
expect_code 2 --headless --host banner
expect_code 2 --headless --trace
expect_code 2 --headless --script /nonexistent/script
expect_code 2 --headless --script "$scripts/bad_command.script"
expect_code 2 --headless --script "$scripts/bad_host.script"
expect_code 2 --headless --assets /nonexistent/assets
expect_code 2 --headless --autoplay --script "$scripts/route.script"
expect_code 2 --headless --autoplay --host icon=no
expect_code 2 --headless --autoplay=yes
exit $fail
