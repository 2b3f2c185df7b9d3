#!/usr/bin/env bash
# The end-to-end test stopped by TERM to its process group, as CTest or an interrupted
# scripts/test stops it, while the app waits on a hung fixture tool: the fixture tools lead
# process groups of their own, and none of them, nor any folder of the run, is left behind.
# Usage: end_to_end_interrupt_test.sh ZANDREL TOOLS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
source "$here/../../tools/wait_until.sh"
source "$here/../../tools/process_groups.sh"
[ "$(id -u)" -eq 0 ] || skipTest "binding fixtures over /usr/sbin needs root (sudo scripts/test runs them, and leaves the build folders yours)"
scratchFolder e2e-interrupt
mkdir "$work/tmp"

startInGroup "$work/output" env -u ZANDREL_ARTIFACTS TMPDIR="$work/tmp" \
  "$here/end_to_end_test.sh" all-hung untimed "$1" "$2"
testPid=$started

# The fixture tools' groups as the run records them, once the hardware report, the second tool,
# has started: the listing's run is over by then and the report's hangs.
groups=""
secondToolStarted() {
  local log
  for log in "$work"/tmp/zandrel-e2e.*/groups.log; do
    [ -f "$log" ] && [ "$(wc -l <"$log")" -ge 2 ] && groups=$(cat "$log") && return 0
  done
  return 1
}
waitUntil 30 secondToolStarted || true
checkThat "the hung hardware report started" test -n "$groups"

kill -TERM -- "-$testPid"
testEnded() { ! kill -0 "$testPid" 2>/dev/null; }
waitUntil 10 testEnded || true
checkThat "the test ends on TERM" testEnded
kill -9 -- "-$testPid" 2>/dev/null || true
wait "$testPid" 2>/dev/null || true

# A killed process is gone once it is next scheduled; a moment is allowed for that.
groupsLeft() {
  local group
  for group in $groups; do
    if anyRunning "$group"; then
      echo "$group"
    fi
  done
}
noGroupsLeft() { [ -z "$(groupsLeft)" ]; }
waitUntil 2 noGroupsLeft || true
check "no fixture tool's group is left" "" "$(groupsLeft)"
check "no folder of the run is left" "" "$(ls -A "$work/tmp")"

showOutput() { echo "--- the interrupted test's output" && cat "$work/output"; }
testDone "interrupted end to end" showOutput
