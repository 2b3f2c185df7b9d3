#!/usr/bin/env bash
# Sums up CTest's JUnit reports (ctest --output-junit). Prints one line, "N passed, N failed",
# with ", N skipped" after it when any test was skipped. With --markdown FOLDER it prints a job
# summary instead: the counts, the failed and skipped tests by name, and the pictures in FOLDER.
# Exits 1 when a test failed or a report is missing, else 0. Runs on bash 3.2, macOS's own.
# Usage: junit_summary.sh [--markdown FOLDER] REPORT...
set -euo pipefail

markdownFolder=""
if [ "${1:-}" = "--markdown" ]; then
  markdownFolder=$2
  shift 2
fi

passed=0 failed=0 skipped=0 missing=0
failedNames=() skippedNames=()
for report in "$@"; do
  if [ ! -s "$report" ]; then
    echo "no test report at $report" >&2
    missing=$((missing + 1))
    continue
  fi
  # One "STATUS NAME" line per test case; CTest writes each <testcase ...> opening tag on a line.
  while read -r status name; do
    case "$status" in
      run) passed=$((passed + 1)) ;;
      fail)
        failed=$((failed + 1))
        failedNames+=("$name")
        ;;
      *)
        skipped=$((skipped + 1))
        skippedNames+=("$name")
        ;;
    esac
  done < <(sed -n 's/.*<testcase name="\([^"]*\)".* status="\([a-z]*\)".*/\2 \1/p' "$report")
done

line="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || line+=", $skipped skipped"

if [ -z "$markdownFolder" ]; then
  echo "$line"
else
  echo "### Tests: $line"
  [ "$missing" -eq 0 ] || echo "- $missing test report(s) missing: the tests did not run to the end"
  # The ${a[@]+...} form, because bash 3.2 (macOS's own) takes an empty array for an unset one.
  for name in ${failedNames[@]+"${failedNames[@]}"}; do echo "- failed: \`$name\`"; done
  for name in ${skippedNames[@]+"${skippedNames[@]}"}; do echo "- skipped: \`$name\`"; done
  echo
  echo "### Pictures of the window"
  pictures=""
  if [ -d "$markdownFolder" ]; then
    pictures=$(find "$markdownFolder" -maxdepth 1 -name '*.png' -exec basename {} \; | sort)
  fi
  if [ -n "$pictures" ]; then
    while read -r picture; do echo "- \`$picture\`"; done <<<"$pictures"
    echo
    echo "In the run's artifacts, with the JUnit report and the logs."
  else
    echo "None were made."
  fi
fi
[ "$failed" -eq 0 ] && [ "$missing" -eq 0 ]
