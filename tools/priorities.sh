# shellcheck shell=bash
# Scheduling priorities, for a run that gives its other work the idle priority while its timed
# tests run and the normal one back after: whether that can be undone here, and setting it on
# everything some process groups started. Linux's chrt does it; macOS has none. Sourced; bash 3.2
# (macOS's) too.

source "${BASH_SOURCE[0]%/*}/process_groups.sh"

# Whether this shell may put a process at the idle scheduling priority (SCHED_IDLE) and give it
# the normal one back, as root may with Linux's chrt; without chrt it may not. It tries on a
# process of its own, ended with KILL: until that fork of this shell has become `sleep` it still
# runs this shell's traps, and a TERM there would run the caller's (an EXIT trap that ends the
# caller's work and removes its folders, say) in the fork, beside the caller.
idlePriorityRestorable() {
  command -v chrt >/dev/null || return 1
  local trial restorable=1
  sleep 5 &
  trial=$!
  if chrt --idle -p 0 "$trial" >/dev/null 2>&1 && chrt --other -p 0 "$trial" >/dev/null 2>&1; then
    restorable=0
  fi
  kill -KILL "$trial" 2>/dev/null || true
  wait "$trial" 2>/dev/null || true
  return "$restorable"
}

# Sets the scheduling policy of everything the groups GROUP started, every thread of it: idle, or
# other (the normal one), which leaves a niceness as it was.
setPriority() { # setPriority idle|other [GROUP...]
  local policy=$1 _ pid
  shift
  [ $# -gt 0 ] || return 0
  # The second pass finds what a process started while the first went by.
  for _ in 1 2; do
    for pid in $(treeProcesses "$@"); do
      chrt "--$policy" -a -p 0 "$pid" >/dev/null 2>&1 || true
    done
  done
}
