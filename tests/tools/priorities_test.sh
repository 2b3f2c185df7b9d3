#!/usr/bin/env bash
# The priority trial (idlePriorityRestorable): its answer with a chrt that may restore the normal
# priority, one that may not and none, and that the process it tries on never runs the caller's
# traps, however soon the trial ends it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/priorities.sh"
source "$here/../checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-priorities.XXXXXX")
trap 'echo "EXIT in $BASHPID" >>"$work/traps"; [ "$BASHPID" != "$$" ] || rm -rf "$work"' EXIT
trap 'echo "TERM in $BASHPID" >>"$work/traps"' TERM
: >"$work/traps"

# Stand-in chrts answer at once, so that the trial ends its process while it may still be this
# shell's fork, not yet `sleep`. This one may give the normal priority back.
chrt() { return 0; }
trials=300
answers=""
for _ in $(seq "$trials"); do
  if idlePriorityRestorable; then answers+=y; else answers+=n; fi
done
check "a chrt that may restore the normal priority: restorable, $trials times of $trials" \
  "$(printf 'y%.0s' $(seq "$trials"))" "$answers"
check "... and no trial process ran this shell's traps" "0" "$(grep -c . "$work/traps")"

# This one may only lower a priority.
chrt() { case " $* " in *" --other "*) return 1 ;; esac; }
status=0
idlePriorityRestorable || status=$?
check "a chrt that may only lower a priority: not restorable" "1" "$status"

unset -f chrt
status=0
PATH="$work" idlePriorityRestorable || status=$?
check "no chrt: not restorable" "1" "$status"
check "... and still no trap ran" "0" "$(grep -c . "$work/traps")"

testDone "priority trial"
