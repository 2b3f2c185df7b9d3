#!/usr/bin/env bash
# A test that skips (exit 77) after setting its EXIT trap stays a skip, and its trap still cleans
# up: the pattern of the end-to-end test, with an X session that cannot start because Xvfb is
# missing. And a pasteboard daemon that never registers is started once more, then named in the
# problem with what became of it, and nothing of the session is left.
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

requireCommands Xvfb gdnc
# A gpbs that runs and never registers, in place of the real one.
printf '#!/bin/sh\necho started >>"%s/gpbs-starts"\nexec sleep 60\n' "$bin" >"$bin/gpbs"
chmod 755 "$bin/gpbs"
status=0
# shellcheck disable=SC2016 # the inner bash expands its own variables
PATH="$bin:$PATH" "$BASH" -c '
  set -euo pipefail
  source "$1"
  xSessionDaemonSeconds=2
  trap "echo \${xSessionPids[*]} >\"$2\"; endXSession" EXIT
  startXSession || { echo "$xSessionProblem"; exit 3; }
' test "$session" "$bin/pids" >"$bin/out" 2>&1 || status=$?
problem=$(cat "$bin/out")
check "the session does not start" 3 "$status"
check "gpbs is started twice" "started started" "$(paste -sd' ' "$bin/gpbs-starts")"
check "the problem says gpbs ran and never registered, and gdnc registered, each time" \
  "gdnc running, registered () gpbs running, not registered ()" \
  "$(grep -o 'gdnc [a-z]*, [a-z ]* ()\|gpbs [a-z]*, [a-z ]* ()' <<<"$problem" | sort -u | paste -sd' ')"
checkThat "the problem says how long they had" \
  grep -q '^gdnc and gpbs did not both register within 2 s, twice: .*; then ' <<<"$problem"
read -r -a sessionPids <"$bin/pids"
check "the session had Xvfb and both daemons twice" 5 "${#sessionPids[@]}"
alive() {
  local pid
  for pid in "${sessionPids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then echo "$pid"; fi
  done
}
check "nothing of the session is left" "" "$(alive)"

# A gpbs that crashes, as GNUstep's daemons do when their socket's path is too long: named with
# its signal at once, not after the time it had to register.
printf '#!/bin/sh\nkill -SEGV $$\n' >"$bin/gpbs"
status=0
started=$SECONDS
# shellcheck disable=SC2016 # the inner bash expands its own variables
PATH="$bin:$PATH" "$BASH" -c '
  set -euo pipefail
  source "$1"
  trap endXSession EXIT
  startXSession || { echo "$xSessionProblem"; exit 3; }
' test "$session" >"$bin/out" 2>&1 || status=$?
took=$((SECONDS - started))
check "a crashing gpbs: the session does not start" 3 "$status"
checkThat "... the problem names gpbs and its signal" \
  grep -q 'gpbs ended by signal 11 (SIGSEGV), not registered' "$bin/out"
checkThat "... within seconds, not the 20 s it had to register, twice (it took $took s)" \
  test "$took" -lt 10

# A session deep in a long TMPDIR, as libpam-tmpdir's and a nested run's are, still starts: its
# daemons' sockets are kept in a short folder, removed with the session.
deep="$bin/$(printf 'd%.0s' $(seq 60))"
mkdir -p "$deep"
status=0
# shellcheck disable=SC2016 # the inner bash expands its own variables
TMPDIR="$deep" "$BASH" -c '
  set -euo pipefail
  source "$1"
  trap "echo \$xSessionTemp >\"$2\"; endXSession" EXIT
  startXSession || { echo "$xSessionProblem"; exit 3; }
' test "$session" "$bin/temp" >"$bin/out" 2>&1 || status=$?
check "a session in a ${#deep}-character TMPDIR starts" "0|" "$status|$(grep -v '^$' "$bin/out" || true)"
check "... and its short folder is gone with it" "" "$(ls -d "$(cat "$bin/temp")" 2>/dev/null)"

# A session ended by KILL leaves its short folder; a run removes those made under its TMPDIR, and
# no other.
other="$bin/other"
mkdir -p "$other"
# shellcheck disable=SC2016 # the inner bash expands its own variables
for under in "$deep" "$other/$(printf 'o%.0s' $(seq 60))"; do
  mkdir -p "$under"
  # In a subshell, which says nothing of the KILL.
  (TMPDIR="$under" "$BASH" -c '
    source "$1"
    startXSession || exit 3
    echo "$xSessionTemp" >>"$2"
    kill -9 $$
  ' test "$session" "$bin/left" || true) >/dev/null 2>&1
done
# What the killed sessions left running, found and ended as a run finds them, by their TMPDIR.
source "$(dirname "$0")/../../tools/process_groups.sh"
for under in "$deep" "$other"; do
  for pid in $(markedProcesses "TMPDIR=$under"); do
    kill -9 "$pid" 2>/dev/null || true
  done
done
read -r -d '' leftDeep leftOther <"$bin/left" || true
check "a killed session leaves its short folder" "yes yes" \
  "$([ -d "$leftDeep" ] && echo yes) $([ -d "$leftOther" ] && echo yes)"
# shellcheck source=../../tools/x_session.sh
(source "$session" && removeShortXSessionTemps "$deep")
check "... which a run removes when it was made under the run's TMPDIR, and no other" "no yes" \
  "$([ -d "$leftDeep" ] && echo yes || echo no) $([ -d "$leftOther" ] && echo yes || echo no)"
rm -rf "$leftOther"

testDone "X session"
