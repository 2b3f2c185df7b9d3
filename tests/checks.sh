# shellcheck shell=bash
# The shell tests' helpers, sourced by them: a scratch folder and the cleanups registered where
# what they undo is made; checks, each printing "ok" or "FAILED" with what was expected and what
# came and counting its failures in `failures`; skips; and the test's one ending.
#
# A test's programs inherit its TMPDIR, and scripts/test finds what they leave running (daemons in
# sessions of their own) by a TMPDIR at or inside its run's own folder: a child given a TMPDIR of
# its own must get one inside the test's (its scratch folder, say), or it escapes that cleanup.

failures=0

# Cleanups, run when the test ends however it ends, the last registered first.
cleanups=()
runCleanups() {
  local i
  for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do
    eval "${cleanups[i]}" || true
  done
}
# Registers COMMAND to run when the test ends. Usage: whenFinished COMMAND [ARGUMENT...]
whenFinished() {
  cleanups+=("$(printf '%q ' "$@")")
  trap runCleanups EXIT
}

# Makes the test's scratch folder, in `work`, removed when the test ends, after every other
# cleanup. Usage: scratchFolder NAME
scratchFolder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-$1.XXXXXX")
  whenFinished rm -rf "$work"
}

# The test's last line: when every check passed, "WHAT: all checks passed"; otherwise it ends the
# test with status 1, after running COMMAND, which shows what to look into (an output the checks
# read). Usage: testDone WHAT [COMMAND [ARGUMENT...]]
testDone() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed"
    if [ $# -gt 1 ]; then
      "${@:2}" || true
    fi
    exit 1
  fi
  echo "$1: all checks passed"
}

# Usage: check DESCRIPTION EXPECTED ACTUAL
check() {
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    echo "  expected: $(printf '%q' "$2")"
    echo "  actual:   $(printf '%q' "$3")"
    failures=$((failures + 1))
  fi
}

# Passes when COMMAND succeeds. Usage: checkThat DESCRIPTION COMMAND [ARGUMENT...]
checkThat() {
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
  else
    echo "FAILED: $description"
    echo "  this did not hold: $*"
    failures=$((failures + 1))
  fi
}

# Runs one named step of a test: prints its title, then runs it. Usage: step TITLE COMMAND...
step() {
  echo "== $1"
  "${@:2}"
}

# Skips the test (exit 77, which CTest reports as skipped), except in CI, where everything the
# test needs is installed and a skip would hide a failure.
skipTest() {
  echo "SKIPPED: $*"
  if [ "${CI:-}" = "true" ]; then
    echo "CI must run this test." >&2
    exit 1
  fi
  exit 77
}

requireCommands() {
  local command
  for command in "$@"; do
    command -v "$command" >/dev/null || skipTest "$command is not installed"
  done
}
