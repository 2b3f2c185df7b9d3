# A private X session for running the app without a display, sourced by scripts/run and the
# app's tests: an Xvfb server, GNUstep's pasteboard and notification daemons bound to it, and a
# GNUstep home folder of its own, all removed again by endXSession. Sets DISPLAY and HOME.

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

xSessionPids=()

startXSession() {
  requireCommands Xvfb gpbs gdnc
  xSessionHome=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-x.XXXXXX")
  export HOME="$xSessionHome"
  export GNUSTEP_USER_ROOT="$xSessionHome/GNUstep"
  local displayFile="$xSessionHome/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayFile" >"$xSessionHome/xvfb.log" 2>&1 &
  xSessionPids+=($!)
  local i
  for i in $(seq 100); do
    [ -s "$displayFile" ] && break
    sleep 0.1
  done
  [ -s "$displayFile" ] || skipTest "Xvfb did not start: $(cat "$xSessionHome/xvfb.log")"
  export DISPLAY=":$(cat "$displayFile")"
  # The app would start these itself on first use; started here, they are bound to this display
  # and end with the test.
  gdnc --no-fork >"$xSessionHome/gdnc.log" 2>&1 &
  xSessionPids+=($!)
  gpbs --no-fork >"$xSessionHome/gpbs.log" 2>&1 &
  xSessionPids+=($!)
  sleep 0.5
}

endXSession() {
  local pid
  for pid in "${xSessionPids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${xSessionPids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  xSessionPids=()
  [ -n "${xSessionHome:-}" ] && rm -rf "$xSessionHome"
}

# Prints the id of Zandrel's main window once it is mapped and drawn: the window named Zandrel
# that takes WM_DELETE_WINDOW (GNUstep also maps small icon and leader windows under that name).
# Prints nothing if process PID ends first or 20 seconds pass.
waitForZandrelWindow() {
  local pid=$1 window="" candidate
  for _ in $(seq 200); do
    for candidate in $(xdotool search --name '^Zandrel$' 2>/dev/null); do
      if xprop -id "$candidate" WM_PROTOCOLS 2>/dev/null | grep -q WM_DELETE_WINDOW; then
        window=$candidate
      fi
    done
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || return 0
  sleep 0.5 # let the first frame be drawn
  echo "$window"
}
