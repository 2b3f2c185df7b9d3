# shellcheck shell=bash
# Bounds for the commands of CI steps, which must never hang; macOS has no timeout(1) of its own.
# Sourced by the workflow's scripts.

source "$(dirname "${BASH_SOURCE[0]}")/../process_groups.sh"

# Runs COMMAND in a process group of its own and ends the whole group after SECONDS; returns the
# command's status, or 124 when it was ended. Usage: bounded SECONDS COMMAND [ARGUMENT...]
bounded() {
  local seconds=$1
  shift
  local pid status started
  startInGroup - "$@"
  pid=$started
  local deadline=$((SECONDS + seconds))
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "bounded: $1 still running after $seconds s; ended" >&2
      kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      return 124
    fi
    sleep 0.2
  done
  status=0
  wait "$pid" || status=$?
  return "$status"
}

# Runs COMMAND until it succeeds, at most TIMES times, PAUSE seconds apart; returns its last
# status. Usage: retry TIMES PAUSE COMMAND [ARGUMENT...]
retry() {
  local times=$1 pause=$2 attempt status
  shift 2
  for ((attempt = 1; ; attempt++)); do
    status=0
    "$@" || status=$?
    [ "$status" -ne 0 ] || return 0
    [ "$attempt" -lt "$times" ] || return "$status"
    echo "retry: attempt $attempt of $times failed with status $status: $*; again in $pause s" >&2
    sleep "$pause"
  done
}
