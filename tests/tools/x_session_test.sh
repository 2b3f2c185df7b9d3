#!/usr/bin/env bash
# A test that skips (exit 77) after setting its EXIT trap stays a skip, and its trap still cleans
# up: the pattern of the end-to-end test, with an X session that cannot start because Xvfb is
# missing.
set -euo pipefail
session=$(cd "$(dirname "$0")/../../tools" && pwd)/x_session.sh
checks=$(cd "$(dirname "$0")/.." && pwd)/checks.sh
source "$(dirname "$0")/../checks.sh"

# Only what the test itself needs is on its PATH, so Xvfb is not found.
bin=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-skip-bin.XXXXXX")
trap 'rm -rf "$bin"' EXIT
ln -s "$(command -v mktemp)" "$(command -v rm)" "$bin/"

work=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-skip-work.XXXXXX")
status=0
# shellcheck disable=SC2016 # the inner bash expands its own $1, $2, $3 and $work
env -u CI PATH="$bin" "$BASH" -c '
  set -euo pipefail
  source "$1"
  source "$2"
  work=$3
  trap "endXSession; rm -rf \"\$work\"" EXIT
  startXSession || skipTest "$xSessionProblem"
  echo "the session started without Xvfb" >&2
' test "$session" "$checks" "$work" >"$bin/out" || status=$?

check "a skip ends with status 77" 77 "$status"
check "the skip says what is missing" "SKIPPED: Xvfb is not installed" "$(cat "$bin/out")"
check "the EXIT trap removes what the test made" "" "$(ls -d "$work" 2>/dev/null)"
rm -rf "$work"
[ "$failures" -eq 0 ] || exit 1
echo "a skip stays a skip, and the trap cleans up"
