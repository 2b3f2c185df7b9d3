# shellcheck shell=bash
# The shell tests' helpers, sourced by them: checks, each printing "ok" or "FAILED" with what was
# expected and what came and counting its failures in `failures`; and skips.

failures=0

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
