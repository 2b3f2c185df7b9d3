# shellcheck shell=bash
# A private X session for running the app without a display: an Xvfb server, GNUstep's pasteboard
# and notification daemons bound to it, and a home and temporary folder of its own, all removed
# again by endXSession. Sets DISPLAY, HOME, GNUSTEP_USER_ROOT and TEMP.
# startXSession returns non-zero when the session cannot start, with what failed in
# xSessionProblem; the caller says so (scripts/run) or skips (the tests).

source "${BASH_SOURCE[0]%/*}/wait_until.sh"
source "${BASH_SOURCE[0]%/*}/gnustep_fonts.sh"

xSessionPids=()

xSessionProblem=""
# How long GNUstep's daemons have to register, each time they are started.
xSessionDaemonSeconds=20
# The longest folder GNUstep's temporary folder may have. Its programs talk over Unix sockets at
# TEMP/NSMessagePort/ports/PID.0, and a socket's path holds at most 103 bytes on macOS and 107 on
# Linux: from about 84 characters of folder gdnc and gpbs crash. A deeper session folder (a long
# TMPDIR, as libpam-tmpdir gives, or a test nested in a run) keeps it in a short one of /tmp.
xSessionTempLongest=50
xSessionShortTemps=/tmp

# shellcheck disable=SC2034 # xSessionProblem is read by the callers
startXSession() {
  local command
  for command in Xvfb gpbs gdnc base64 fc-list; do
    if ! command -v "$command" >/dev/null; then
      xSessionProblem="$command is not installed"
      return 1
    fi
  done
  local missingFonts
  missingFonts=$(missingGnustepFonts)
  if [ -n "$missingFonts" ]; then
    xSessionProblem="fontconfig finds no font named $(echo "$missingFonts" | paste -sd, -), which the window is drawn in (Debian's fonts-noto-cjk; fc-cache -f rebuilds fontconfig's cache)"
    return 1
  fi
  xSessionHome=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-x.XXXXXX")
  export HOME="$xSessionHome"
  export GNUSTEP_USER_ROOT="$xSessionHome/GNUstep"
  # GNUstep programs find each other by names kept in files under their temporary folder, which
  # GNUstep takes from TEMP (not TMPDIR), else /tmp/GNUstepSecure<uid>: one set for all of a
  # user's sessions. A folder of the session's own keeps its daemons from being found by another
  # session's programs, which would put their copies on the wrong X server, and keeps a daemon
  # some program started by itself from being found by this session's.
  # A folder too deep for the sockets (xSessionTempLongest) is replaced by a short one, removed
  # with the session; the daemons still carry the caller's TMPDIR, by which a run finds them, and
  # the folder records it, by which a run removes what a session ended by KILL left.
  xSessionTemp=$xSessionHome
  if [ ${#xSessionHome} -gt "$xSessionTempLongest" ]; then
    xSessionTemp=$(mktemp -d "$xSessionShortTemps/zandrel-gs.XXXXXX")
    printf '%s\n' "${TMPDIR:-/tmp}" >"$xSessionTemp/made-under"
  fi
  export TEMP="$xSessionTemp"
  local displayFile="$xSessionHome/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayFile" >"$xSessionHome/xvfb.log" 2>&1 &
  xSessionPids+=($!)
  if ! waitUntil 10 test -s "$displayFile"; then
    xSessionProblem="Xvfb did not start: $(cat "$xSessionHome/xvfb.log")"
    return 1
  fi
  DISPLAY=":$(cat "$displayFile")"
  export DISPLAY
  # The app would start these itself on first use, as daemons that outlive it; started here, they
  # are bound to this display and end with the session. The app must find them registered, or it
  # starts its own. Rarely, on a loaded machine, one has not registered after 20 s, where it
  # otherwise takes a second or two; both are then started once more.
  local attempt daemons problems=""
  for attempt in 1 2; do
    gdnc --no-fork >"$xSessionHome/gdnc.log" 2>&1 &
    daemons=($!)
    gpbs --no-fork >"$xSessionHome/gpbs.log" 2>&1 &
    daemons+=($!)
    xSessionPids+=("${daemons[@]}")
    # A daemon that has ended will never register: that is said at once.
    # shellcheck disable=SC2317 # called through waitUntil
    registeredOrEnded() {
      gnustepNamesRegistered GDNCServer GNUstepGSPasteboardServer ||
        ! kill -0 "${daemons[0]}" 2>/dev/null || ! kill -0 "${daemons[1]}" 2>/dev/null
    }
    waitUntil "$xSessionDaemonSeconds" registeredOrEnded || true
    if gnustepNamesRegistered GDNCServer GNUstepGSPasteboardServer; then
      return 0
    fi
    gnustepDaemonsState "${daemons[@]}"
    problems+="${problems:+; then }$daemonsState"
    kill "${daemons[@]}" 2>/dev/null || true
    wait "${daemons[@]}" 2>/dev/null || true
  done
  xSessionProblem="gdnc and gpbs did not both register within $xSessionDaemonSeconds s, twice: $problems"
  return 1
}

# What became of the daemons GDNC-PID and GPBS-PID, in daemonsState: for each, whether it still
# runs or how it ended, whether its name is registered, and what it wrote. Run in the shell that
# started them, which alone can tell how they ended.
gnustepDaemonsState() { # gnustepDaemonsState GDNC-PID GPBS-PID
  local daemon name pid state status
  daemonsState=""
  for daemon in gdnc:GDNCServer:$1 gpbs:GNUstepGSPasteboardServer:$2; do
    IFS=: read -r daemon name pid <<<"$daemon"
    if kill -0 "$pid" 2>/dev/null; then
      state="running"
    else
      status=0
      wait "$pid" 2>/dev/null || status=$?
      if [ "$status" -gt 128 ]; then
        state="ended by signal $((status - 128)) (SIG$(kill -l $((status - 128))))"
      else
        state="ended with status $status"
      fi
    fi
    gnustepNamesRegistered "$name" && state+=", registered" || state+=", not registered"
    daemonsState+="$daemon $state ($(tr '\n' ' ' <"$xSessionHome/$daemon.log" | head -c 300))"
    [ "$daemon" = gpbs ] || daemonsState+=", "
  done
}

# Whether every NAME is registered with GNUstep's name server of this session: a file named by
# the name in base64 in the session's temporary folder, which only its user may open.
gnustepNamesRegistered() {
  local names="$TEMP/NSMessagePort/names" name
  for name in "$@"; do
    [ -e "$names/$(printf '%s' "$name" | base64)" ] || return 1
  done
}

endXSession() {
  local pid
  for pid in ${xSessionPids[@]+"${xSessionPids[@]}"}; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in ${xSessionPids[@]+"${xSessionPids[@]}"}; do
    wait "$pid" 2>/dev/null || true
  done
  xSessionPids=()
  # An if, not `[ … ] && rm`: that form fails when no session was started, and a caller's EXIT
  # trap under set -e would end there, turning a skip into a failure.
  if [ -n "${xSessionHome:-}" ]; then
    rm -rf "$xSessionHome"
  fi
  if [ -n "${xSessionTemp:-}" ]; then
    rm -rf "$xSessionTemp"
  fi
}

# Removes the short temporary folders of sessions made under FOLDER or a folder inside it (a run's
# TMPDIR) that a session ended by KILL had no time to remove.
removeShortXSessionTemps() { # removeShortXSessionTemps FOLDER
  local marker under
  for marker in "$xSessionShortTemps"/zandrel-gs.*/made-under; do
    [ -f "$marker" ] || continue
    under=$(cat "$marker")
    case "$under" in
      "$1" | "$1"/*) rm -rf "${marker%/made-under}" ;;
    esac
  done
}

# The id of Zandrel's main window, once it is mapped: the window named Zandrel that takes
# WM_DELETE_WINDOW (GNUstep also maps small icon and leader windows under that name).
zandrelWindow() {
  local candidate
  for candidate in $(xdotool search --name '^Zandrel$' 2>/dev/null); do
    if xprop -id "$candidate" WM_PROTOCOLS 2>/dev/null | grep -q WM_DELETE_WINDOW; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

# Whether window WINDOW has the keyboard focus, as the key window does, and has drawn something.
isKeyAndDrawn() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] &&
    [ "$(import -window "$1" png:- 2>/dev/null | convert - -format %k info: 2>/dev/null)" -gt 1 ]
}

# Prints the id of Zandrel's main window once it is mapped, key and drawn. Prints nothing if
# process PID ends first or SECONDS (default 20) pass.
waitForZandrelWindow() {
  local pid=$1 seconds=${2:-20} window=""
  # shellcheck disable=SC2317 # called through waitUntil
  windowOrEnd() { window=$(zandrelWindow) || ! kill -0 "$pid" 2>/dev/null; }
  waitUntil "$seconds" windowOrEnd || return 0
  [ -n "$window" ] || return 0
  waitUntil "$seconds" isKeyAndDrawn "$window" || return 0
  echo "$window"
}
