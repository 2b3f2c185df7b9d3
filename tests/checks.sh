# shellcheck shell=bash
# The checks of the shell tests, sourced by them: each check prints "ok" or "FAILED" with what was
# expected and what came, and counts its failures in `failures`.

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
