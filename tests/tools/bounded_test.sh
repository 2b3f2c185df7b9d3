#!/usr/bin/env bash
# The CI scripts' bounds: retry stops at the first success or after its last attempt, and bounded
# ends a command and everything it started once its time is up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/ci/bounded.sh"
source "$here/../checks.sh"
scratchFolder bounded

# Fails until it has been called N times, counting calls in a file.
succeedsOnCall() {
  local calls
  calls=$(($(cat "$work/calls" 2>/dev/null || echo 0) + 1))
  echo "$calls" >"$work/calls"
  [ "$calls" -ge "$1" ]
}

rm -f "$work/calls"
status=0
retry 5 0 succeedsOnCall 3 2>/dev/null || status=$?
check "retry stops at the first success" "0 3" "$status $(cat "$work/calls")"

rm -f "$work/calls"
status=0
retry 2 0 succeedsOnCall 9 2>/dev/null || status=$?
check "retry gives up after its last attempt" "1 2" "$status $(cat "$work/calls")"

status=0
bounded 5 sh -c 'exit 3' || status=$?
check "bounded passes the status on" "3" "$status"

start=$SECONDS
status=0
bounded 1 sh -c "sleep 30 & echo \$! >'$work/child'; sleep 30" 2>/dev/null || status=$?
check "bounded ends a command at its bound" "124" "$status"
checkThat "... within seconds (it took $((SECONDS - start)) s)" test $((SECONDS - start)) -le 4
child=$(cat "$work/child")
# A process in state Z has ended; only its parent's wait is left. Orphaned, it stays a zombie
# until init reaps it, which may take a second or two, and kill -0 still finds it.
childGone() { ! anyRunning -- "$child"; }
waitGone=0
for _ in $(seq 20); do
  childGone && { waitGone=1; break; }
  sleep 0.1
done
check "bounded ends what the command started" "1" "$waitGone"

testDone "bounded and retry"
