#!/usr/bin/env bash
# Sums up CTest's JUnit reports (ctest --output-junit). Prints each reason tests were skipped for,
# once, with how many it skipped ("skipped 17: binding fixtures over /usr/sbin needs root (sudo scripts/test runs them)"), then
# one line, "N passed, N failed", with ", N skipped" after it when any test was skipped and
# "; no report: REPORT" naming each report that is missing or empty. A skipped
# test's reason is the text after "SKIPPED: " in its output. With --markdown FOLDER it prints a
# job summary instead: the counts, the failed and skipped tests by name, and the pictures in
# FOLDER. Exits 1 when a test failed or a report is missing, else 0. Runs on bash 3.2, macOS's own.
# Usage: junit_summary.sh [--markdown FOLDER] REPORT...
set -euo pipefail

markdownFolder=""
if [ "${1:-}" = "--markdown" ]; then
  markdownFolder=$2
  shift 2
fi

# One "STATUS<tab>NAME<tab>REASON" line per test case. CTest writes each <testcase ...> opening tag
# on a line of its own, and a test's output in <system-out> after it.
testCases() { # testCases REPORT
  awk '
    function unescape(text) {
      gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
      gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
      return text
    }
    function flush() { if (name != "") print status "\t" name "\t" reason; name = "" }
    /<testcase name="/ {
      flush()
      name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
      status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
      reason = ""
      next
    }
    name != "" && reason == "" && /SKIPPED: / {
      reason = $0; sub(/.*SKIPPED: /, "", reason); sub(/<\/system-out>.*/, "", reason)
      reason = unescape(reason)
    }
    END { flush() }
  ' "$1"
}

passed=0 failed=0 skipped=0 missing=0
failedNames=() skippedNames=() reasons="" missingReports=""
for report in "$@"; do
  if [ ! -s "$report" ]; then
    missing=$((missing + 1))
    missingReports+="${missingReports:+, }$report"
    continue
  fi
  while IFS="$(printf '\t')" read -r status name reason; do
    case "$status" in
      run) passed=$((passed + 1)) ;;
      fail)
        failed=$((failed + 1))
        failedNames+=("$name")
        ;;
      *)
        skipped=$((skipped + 1))
        skippedNames+=("$name")
        reasons+="${reason:-no reason given (see the test log)}"$'\n'
        ;;
    esac
  done < <(testCases "$report")
done

line="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || line+=", $skipped skipped"
[ "$missing" -eq 0 ] || line+="; no report: $missingReports"

if [ -z "$markdownFolder" ]; then
  # Each reason once, the commonest first.
  if [ -n "$reasons" ]; then
    printf '%s' "$reasons" | sort | uniq -c | sort -k1,1nr -k2 |
      sed 's/^ *\([0-9]*\) /skipped \1: /'
  fi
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
    echo "In the run's artifacts, with the JUnit reports and the logs."
  else
    echo "None were made."
  fi
fi
[ "$failed" -eq 0 ] && [ "$missing" -eq 0 ]
