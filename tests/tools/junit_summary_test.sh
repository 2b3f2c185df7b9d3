#!/usr/bin/env bash
# The JUnit summary against a real CTest report of a passing, a failing and skipped tests: the
# counts, and each reason for a skip once with how many tests it skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
summary="$here/../../tools/junit_summary.sh"
source "$here/../checks.sh"
scratchFolder junit

mkdir -p "$work/project" "$work/pictures"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(summary NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "exit 0")
add_test(NAME fails COMMAND sh -c "exit 1")
add_test(NAME skips COMMAND sh -c "echo 'SKIPPED: needs root & a <namespace>'; exit 77")
add_test(NAME skips-too COMMAND sh -c "echo starting; echo 'SKIPPED: needs root & a <namespace>'; exit 77")
add_test(NAME skips-else COMMAND sh -c "echo 'SKIPPED: xclip is not installed'; exit 77")
add_test(NAME skips-silently COMMAND sh -c "exit 77")
set_tests_properties(skips skips-too skips-else skips-silently PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
cmake -S "$work/project" -B "$work/build" >/dev/null
(cd "$work/build" && ctest --output-junit "$work/report.xml" >/dev/null 2>&1) || true
touch "$work/pictures/window-light.png"

status=0
lines=$("$summary" "$work/report.xml") || status=$?
check "each reason once with its count, the commonest first, then the counts" \
  "skipped 2: needs root & a <namespace>
skipped 1: no reason given (see the test log)
skipped 1: xclip is not installed
1 passed, 1 failed, 4 skipped|1" "$lines|$status"

markdown=$("$summary" --markdown "$work/pictures" "$work/report.xml" || true)
hasLine() { grep -qxF -- "$1" <<<"$markdown"; }
tick='`'
checkThat "the job summary names the failed test" hasLine "- failed: ${tick}fails$tick"
checkThat "the job summary names the skipped test" hasLine "- skipped: ${tick}skips$tick"
checkThat "the job summary names the pictures" hasLine "- ${tick}window-light.png$tick"

status=0
lines=$("$summary" "$work/report.xml" "$work/no-such-report.xml") || status=$?
check "a missing report fails, and the last line names it" \
  "1 passed, 1 failed, 4 skipped; no report: $work/no-such-report.xml|1" "$(tail -n 1 <<<"$lines")|$status"
status=0
lines=$("$summary" "$work/no-such-report.xml") || status=$?
check "... as it does when it is the only one" "0 passed, 0 failed; no report: $work/no-such-report.xml|1" \
  "$lines|$status"

testDone "junit summary"
