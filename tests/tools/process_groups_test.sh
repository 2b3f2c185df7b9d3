#!/usr/bin/env bash
# Ending a tree of process groups (endProcesses): TERM first, which a process's own cleanup sees,
# then KILL for one that ignores TERM, down to a group started inside the tree; and anyRunning's
# answer for groups and processes before and after.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/process_groups.sh"
source "$here/../checks.sh"
scratchFolder process-groups

# A group whose leader starts three processes: one that says when TERM reaches it, one that
# ignores TERM, and one in a group of its own; each writes its process id once it is ready.
# shellcheck disable=SC2016 # the inner shells expand their own variables
startInGroup - bash -c '
  sh -c "trap \"echo TERM >>$1/termed; exit 0\" TERM; echo \$\$ >>$1/ready; while :; do sleep 0.1; done" &
  sh -c "trap \"\" TERM; echo \$\$ >>$1/ready; while :; do sleep 0.1; done" &
  set -m
  sh -c "echo \$\$ >>$1/ready; exec sleep 300" &
  wait' sh "$work"
root=$started
allReady() { [ -f "$work/ready" ] && [ "$(grep -c . "$work/ready")" -eq 3 ]; }
waitUntil 10 allReady || true
checkThat "the tree has started" allReady
# shellcheck disable=SC2046 # one word a process
checkThat "anyRunning finds its processes" anyRunning -- $(cat "$work/ready")
# Groups as treeGroups gives them, a line each: the root's and the one started inside it.
groups=$(treeGroups "$root")
check "treeGroups finds the root's group and the one inside it" "2" "$(grep -c . <<<"$groups")"
# shellcheck disable=SC2086 # one word a group
checkThat "anyRunning finds the groups" anyRunning $groups
# And as one word of lines, as a caller may hand them on: macOS's awk refuses a value with a newline.
checkThat "... and the groups as one word, a line each" anyRunning "$groups"

endProcesses - "$root"
# shellcheck disable=SC2046,SC2086 # one word a group, a process
check "endProcesses leaves nothing of the tree running" "" \
  "$(anyRunning $groups -- $(cat "$work/ready") && echo running)"
check "... after TERM reached the process that ends on it" "TERM" "$(cat "$work/termed" 2>/dev/null)"

testDone "process groups"
