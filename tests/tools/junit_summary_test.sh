#!/usr/bin/env bash
# The JUnit summary against a real CTest report of a passing, a failing and a skipped test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
summary="$here/../../tools/junit_summary.sh"
source "$here/../checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-junit.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/project" "$work/pictures"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(summary NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "exit 0")
add_test(NAME fails COMMAND sh -c "exit 1")
add_test(NAME skips COMMAND sh -c "exit 77")
set_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
cmake -S "$work/project" -B "$work/build" >/dev/null
(cd "$work/build" && ctest --output-junit "$work/report.xml" >/dev/null 2>&1) || true
touch "$work/pictures/window-light.png"

status=0
line=$("$summary" "$work/report.xml") || status=$?
check "the line counts each kind" "1 passed, 1 failed, 1 skipped|1" "$line|$status"

markdown=$("$summary" --markdown "$work/pictures" "$work/report.xml" || true)
hasLine() { grep -qxF -- "$1" <<<"$markdown" && echo true; }
tick='`'
check "the job summary names the failed test" "true" "$(hasLine "- failed: ${tick}fails$tick")"
check "the job summary names the skipped test" "true" "$(hasLine "- skipped: ${tick}skips$tick")"
check "the job summary names the pictures" "true" "$(hasLine "- ${tick}window-light.png$tick")"

status=0
"$summary" "$work/no-such-report.xml" >/dev/null 2>&1 || status=$?
check "a missing report fails" "1" "$status"

[ "$failures" -eq 0 ] || exit 1
echo "junit summary: all checks passed"
