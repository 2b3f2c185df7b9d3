#!/usr/bin/env bash
# Starts Zandrel.app's executable on a macOS runner, waits for its window, then ends it, within a
# minute of the start whatever happens, and says how it ended:
#   quit     NSRunningApplication's terminate, a quit request that needs no Automation consent
#   closed   its window's close button, pressed through System Events (needs Accessibility)
#   killed   still running at the bound: a failure
# Exits 0 only when the window appeared and the app quit or closed with status 0. Writes what it
# saw to the job summary when there is one, and the app's output to FOLDER/start-check-ARCH.log.
# Usage: start_check_macos.sh APP FOLDER
set -uo pipefail
app=$1 folder=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/bounded.sh"
mkdir -p "$folder"
arch=$(uname -m)
log="$folder/start-check-$arch.log"
summary=${GITHUB_STEP_SUMMARY:-/dev/null}
bound=60

# Swift scripts, compiled once (compiling takes seconds on a runner): one waits for a window of a
# process, the other asks the process to quit.
tools=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-start.XXXXXX")
cat >"$tools/window.swift" <<'SWIFT'
// Waits up to SECONDS for an on-screen window of process PID; window owners are listed to any
// process, without the Screen Recording permission that window titles need.
import CoreGraphics
import Foundation
let pid = Int(CommandLine.arguments[1])!
let deadline = Date().addingTimeInterval(Double(CommandLine.arguments[2])!)
while Date() < deadline {
    let windows = CGWindowListCopyWindowInfo(.optionOnScreenOnly, kCGNullWindowID) as? [[String: Any]] ?? []
    if windows.contains(where: { ($0[kCGWindowOwnerPID as String] as? Int) == pid && ($0[kCGWindowLayer as String] as? Int) == 0 }) {
        exit(0)
    }
    Thread.sleep(forTimeInterval: 0.25)
}
exit(1)
SWIFT
cat >"$tools/quit.swift" <<'SWIFT'
// Asks process PID to quit as the Dock's Quit does.
import AppKit
let pid = pid_t(CommandLine.arguments[1])!
exit(NSRunningApplication(processIdentifier: pid)?.terminate() == true ? 0 : 1)
SWIFT
for tool in window quit; do
  bounded 120 xcrun swiftc -O -o "$tools/$tool" "$tools/$tool.swift" || echo "could not compile $tool.swift" >&2
done

started=$SECONDS
"$app/Contents/MacOS/Zandrel" >"$log" 2>&1 &
pid=$!
left() { echo $((bound - (SECONDS - started))); }
running() { kill -0 "$pid" 2>/dev/null; }
# Waits up to SECONDS for the app to end.
endedWithin() {
  local until=$((SECONDS + $1))
  while running; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.2
  done
}

window=no
if [ -x "$tools/window" ] && bounded "$(($(left) - 20))" "$tools/window" "$pid" "$(($(left) - 25))"; then
  window=yes
  echo "the window appeared $((SECONDS - started)) s after the start"
else
  echo "no window appeared" >&2
fi

ending=killed
if running && [ -x "$tools/quit" ]; then
  bounded 10 "$tools/quit" "$pid" && endedWithin "$(($(left) > 15 ? 15 : $(left)))" && ending=quit
fi
if running && [ "$(left)" -gt 0 ]; then
  bounded "$(left)" osascript -e "tell application \"System Events\" to click (first button whose subrole is \"AXCloseButton\") of window 1 of (first process whose unix id is $pid)" &&
    endedWithin "$(left)" && ending=closed
fi
if running; then
  kill -KILL "$pid" 2>/dev/null
  ending=killed
fi
status=0
wait "$pid" || status=$?

echo "Zandrel on $arch: window $window; ended: $ending after $((SECONDS - started)) s, status $status"
{
  echo "### Start check on $arch"
  echo "- window appeared: $window"
  echo "- ended: $ending, exit status $status, $((SECONDS - started)) s after the start"
} >>"$summary"
rm -rf "$tools"
[ "$window" = yes ] && [ "$ending" != killed ] && [ "$status" -eq 0 ]
