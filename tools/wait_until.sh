# shellcheck shell=bash
# Waiting on a condition, for the scripts and the shell tests: never a fixed sleep standing in for
# one. Sourced, not run; bash 3.2 (macOS's own) too.

# Runs COMMAND every tenth of a second until it succeeds or SECONDS have passed; returns its last
# status. Usage: waitUntil SECONDS COMMAND [ARGUMENT...]
waitUntil() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
