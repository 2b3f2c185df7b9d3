#!/usr/bin/env bash
# The real Zandrel binary in a real X server, with fixture tools in place of /usr/sbin/ioreg,
# system_profiler and sysctl: a private mount namespace binds a fixture folder over /usr/sbin.
# Checks the window, a real copy (a click or Command-C) against the X clipboard, the tools' calls,
# and that closing the window ends the program cleanly. Keeps a screenshot in the folder that
# ZANDREL_ARTIFACTS names, its name after ZANDREL_ARTIFACT_PREFIX.
#
# Usage: end_to_end_test.sh SCENARIO BOUNDS ZANDREL HELPERS, where SCENARIO is one of the scenarios
# below, HELPERS is the folder of the built helper programs (close_window, print_constants), and
# BOUNDS is `timed` to check how long the window took against the product's bounds or `untimed` to
# leave the wall-clock figures out (a sanitizer build, or a scenario whose subject is not time).
# The steps share two facts: appPid (launchTheApp) and window (awaitTheWindow); every other helper
# stands at the top level, so a step can be dropped or moved alone.
# end_to_end_test.sh --list prints each scenario with its TIME, a line each, for CMake.
# shellcheck disable=SC2154,SC2317 # the code's constants come from print_constants, through eval;
# the steps and the conditions are functions that step, waitUntil and checkThat run
set -euo pipefail

# The scenarios. Each is one entry: a line "## NAME TIME: what it shows", where TIME is `timed`
# when its tools set how long the window takes and `untimed` when its subject is something else,
# and under it the function scenario_NAME (its dashes as underscores), which writes the fixture
# tools and sets the scenario's facts, where they differ from these:
expectedSerial=""           # what the window shows and the copy gives
expectedCalls=""            # the tools' runs in order, as the fixtures log them
modelShown=yes              # whether the model line shows a model (else it is empty)
windowWithinMs=5000         # in a timed run, how long the window may take at most, beside the
                            # launch budget's bound that holds for all (empty: that bound alone)
windowAtLeastMs=0           # how long the window takes at least, however busy the machine is,
windowWaitsFor=""           # waiting for what
copyWith=click              # click (the copy button), command-c, drag-off (a press on the
                            # button dragged off before its release, which copies nothing) or
                            # none (only the keys in keysFirst, which copy nothing)
closeWith="window-manager"  # window-manager (its close button), command-q or command-w
capsLock=off                # on: Caps Lock is pressed before the copy
layout=us                   # the X keyboard layout: us, ru or dvorak
keysFirst=()                # keys pressed before the copy, which must do nothing
closedStreams=()            # the standard streams Zandrel starts with closed: 0, 1 or 2
appArguments=()             # the arguments Zandrel starts with
endedBy=""                  # TERM, INT or HUP: the app is ended by that signal, once while its
                            # tools hang and once with its window shown, instead of being used

## listing timed: the registry listing gives the serial
scenario_listing() { listingGivesSerial; }

## fallback timed: the listing's serial is empty; the hardware report gives it
scenario_fallback() {
  writeTool ioreg "$(listingWith '      "IOPlatformSerialNumber" = ""')"
  reportGivesSerial
}

## no-tools timed: no tool exists
scenario_no_tools() {
  expectedSerial="未知"
  modelShown=no
}

## hung-listing timed: the registry listing never exits; the hardware report gives the serial
scenario_hung_listing() {
  writeScript ioreg "echo '+-o J316sAP  <class IOPlatformExpertDevice>'; $hang"
  reportGivesSerial
  windowWithinMs=$((2 * (registryListingTimeLimitMs + toolReapMarginMs) + 3000))
  windowAtLeastMs=$((2 * registryListingTimeLimitMs))
  windowWaitsFor="both listing runs to their limit"
}

## all-hung timed: every tool hangs, each leaving a process of its own behind
scenario_all_hung() {
  local tool
  for tool in ioreg system_profiler sysctl; do
    writeScript "$tool" "$hang"
  done
  expectedSerial="未知"
  # The listing, then the report for what is left of the budget; nothing is left for the rest.
  expectedCalls=$(printf '%s\n' "$registry" "$hardwareReport")
  modelShown=no
  windowWithinMs=""
}

## slow-report timed: the listing's serial is empty; the hardware report gives it after 12 s
scenario_slow_report() {
  # The report's known stall, shorter than its own limit and the budget.
  local stallSeconds=12
  [ $((stallSeconds * 1000)) -lt "$hardwareReportTimeLimitMs" ] ||
    { echo "FAILED: the hardware report's limit ($hardwareReportTimeLimitMs ms) no longer covers its stall"; exit 1; }
  writeTool ioreg "$(listingWith '      "IOPlatformSerialNumber" = ""')"
  reportGivesSerial
  writeScript system_profiler "sleep $stallSeconds
$(printing "$report")"
  windowWithinMs=""
  windowAtLeastMs=$((stallSeconds * 1000))
  windowWaitsFor="the slow report"
}

## huge-serial timed: the listing's serial is just short of the most output a tool run may give
scenario_huge_serial() {
  listingGivesSerial
  # All of the listing but the serial's value takes under 1 KiB.
  local serialBytes=$((toolOutputLimit - 1024))
  expectedSerial=$(head -c "$serialBytes" /dev/zero | tr '\0' 'S')
  writeScript ioreg "$(printing "$listingStart")
printf '      \"IOPlatformSerialNumber\" = \"'
head -c $serialBytes /dev/zero | tr '\\0' S
printf '\"\\n'
$(printing "$listingEnd")"
}

## partial-line timed: the listing exits while a process it left is in the middle of the serial's line
scenario_partial_line() {
  # A process the listing left in its group has written the start of the serial's line when the
  # listing exits, and never writes the rest: no part of it may pass for the serial.
  writeScript ioreg "$(printing "$listingStart")
(printf '      \"IOPlatformSerialNumber\" = \"C02X'; exec sleep $hangSeconds) &
sleep 0.2"
  reportGivesSerial
}

## closed-streams-0 untimed: as listing, with Zandrel started with standard input closed
scenario_closed_streams_0() { listingWithClosedStreams 0; }
## closed-streams-1 untimed: as listing, with standard output closed
scenario_closed_streams_1() { listingWithClosedStreams 1; }
## closed-streams-2 untimed: as listing, with standard error closed
scenario_closed_streams_2() { listingWithClosedStreams 2; }
## closed-streams-01 untimed: as listing, with standard input and output closed
scenario_closed_streams_01() { listingWithClosedStreams 0 1; }
## closed-streams-02 untimed: as listing, with standard input and error closed
scenario_closed_streams_02() { listingWithClosedStreams 0 2; }
## closed-streams-12 untimed: as listing, with standard output and error closed
scenario_closed_streams_12() { listingWithClosedStreams 1 2; }
## closed-streams-012 untimed: as listing, with all three standard streams closed
scenario_closed_streams_012() { listingWithClosedStreams 0 1 2; }

## command-keys-q untimed: as listing, copying with Command-C and closing with Command-Q
scenario_command_keys_q() {
  listingGivesSerial
  copyWith="command-c"
  closeWith="command-q"
}

## command-keys-w untimed: as listing, copying with Command-C and closing with Command-W
scenario_command_keys_w() {
  listingGivesSerial
  copyWith="command-c"
  closeWith="command-w"
}

## caps-lock untimed: as command-keys-q, with Caps Lock on
scenario_caps_lock() {
  scenario_command_keys_q
  capsLock=on
}

## russian-layout untimed: as command-keys-q, with a Russian keyboard layout, whose C and Q keys give "с" and "й"
scenario_russian_layout() {
  scenario_command_keys_q
  layout=ru
}

## dvorak-layout untimed: as command-keys-q, with a Dvorak layout: Command with its C and Q keys acts, Command-, and -' and plain keys do not
scenario_dvorak_layout() {
  scenario_command_keys_q
  layout=dvorak
  # On Dvorak "," and "'" stand where a US keyboard has W and Q.
  keysFirst=("$commandKey+comma" "$commandKey+apostrophe" q w c)
}

## drag-off untimed: as listing, with a press on the copy button dragged off before its release, which copies nothing
scenario_drag_off() {
  listingGivesSerial
  copyWith=drag-off
  closeWith="command-q"
}

## space-keys untimed: as listing, with Space, Tab then Space, and Command-Space pressed, which copy nothing: the button takes no keyboard focus
scenario_space_keys() {
  listingGivesSerial
  keysFirst=(space Tab space "$commandKey+space")
  copyWith=none
  closeWith="command-q"
}

## arguments-1 untimed: as listing, with Zandrel started with a plain argument, the name of a file
scenario_arguments_1() { listingWithArguments 1; }
## arguments-5000 untimed: as listing, with Zandrel started with 5000 names of files
scenario_arguments_5000() { listingWithArguments 5000; }

## ended-by-term untimed: TERM while the registry listing hangs ends the app as it ends it with the window shown, and ends the tool with it
scenario_ended_by_term() { endedWhileTheListingHangs TERM; }
## ended-by-int untimed: as ended-by-term, with INT to the app's process group, as a terminal's Ctrl-C sends it
scenario_ended_by_int() { endedWhileTheListingHangs INT; }
## ended-by-hup untimed: as ended-by-term, with HUP, as a closed terminal sends it
scenario_ended_by_hup() { endedWhileTheListingHangs HUP; }

# Each scenario's NAME and TIME, in the order they stand above.
scenarioList() { sed -n 's/^## \([a-z0-9-]*\) \([a-z]*\):.*/\1 \2/p' "${BASH_SOURCE[0]}"; }
# A scenario function without its heading would never be listed, so CMake would never register
# it: that fails, whatever was asked. The functions are read from the file's text, as the
# headings are, so one defined anywhere in it counts.
unlisted=$(comm -23 <(sed -n 's/^scenario_\([a-z0-9_]*\)() .*/\1/p' "${BASH_SOURCE[0]}" | sort) \
  <(scenarioList | awk '{gsub(/-/, "_", $1); print $1}' | sort))
if [ -n "$unlisted" ]; then
  # shellcheck disable=SC2086 # one word a name
  echo "scenario functions without their \"## NAME TIME: what it shows\" heading:" \
    "$(printf 'scenario_%s ' $unlisted)" >&2
  exit 2
fi
if [ "${1:-}" = "--list" ]; then
  scenarioList
  exit 0
fi
scenario=$1 bounds=$2 app=$3 helpers=$4
entry="scenario_${scenario//-/_}"
if ! scenarioList | grep -q "^$scenario " || ! declare -F "$entry" >/dev/null; then
  echo "unknown scenario $scenario; the scenarios are:" >&2
  sed -n 's/^## //p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi

artifacts=${ZANDREL_ARTIFACTS:-} artifactPrefix=${ZANDREL_ARTIFACT_PREFIX:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/x_session.sh"
source "$here/../checks.sh"
eval "$("$helpers/print_constants")"

[ "$(id -u)" -eq 0 ] || skipTest "binding fixtures over /usr/sbin needs root (sudo scripts/test runs them, and leaves the build folders yours)"
requireCommands unshare mount xdotool xclip xwininfo xprop import convert ps
unshare --mount --propagation private true 2>/dev/null || skipTest "no private mount namespaces here"

scratchFolder e2e
appPid=""
# Fixture tools: each logs how it was called, its process group (it leads one of its own) and
# what its standard input is, then does what BODY says, which is mostly to print the shape the
# real tool prints.
tools="$work/sbin"
log="$work/calls.log"
groupLog="$work/groups.log"
stdinLog="$work/stdin.log"
appStdin="$work/app-stdin"
mkdir -p "$tools"
: >"$log"
: >"$groupLog"
# Each fixture tool leads a process group of its own; an interrupted run leaves them to us.
endToolGroups() {
  local group
  while read -r group; do
    kill -9 -- "-$group" 2>/dev/null || true
  done <"$groupLog"
}
whenFinished endToolGroups
: >"$stdinLog"
: >"$appStdin"
writeScript() { # writeScript NAME BODY
  # shellcheck disable=SC2016 # the fixture expands $0, $*, $LC_ALL and $$ when it runs
  printf '#!/bin/sh\necho "$0 $* LC_ALL=$LC_ALL" >>%q\necho $$ >>%q\nreadlink /proc/$$/fd/0 >>%q\n%s\n' \
    "$log" "$groupLog" "$stdinLog" "$2" >"$tools/$1"
  chmod 755 "$tools/$1"
}
# A fixture body that prints TEXT as it stands.
printing() { printf "cat <<'TEXT'\n%s\nTEXT" "$1"; }
writeTool() { writeScript "$1" "$(printing "$2")"; } # writeTool NAME OUTPUT

# The registry listing around its serial's line.
listingStart='+-o J316sAP  <class IOPlatformExpertDevice, id 0x100000227, registered, matched, active, busy 0 (176 ms), retain 36>
    {
      "IOPlatformUUID" = "5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37"'
listingEnd='      "model" = <"MacBookPro18,1">
    }'
listingWith() { # listingWith SERIAL-LINE
  printf '%s\n' "$listingStart" "$1" "$listingEnd"
}
report='Hardware:

    Hardware Overview:

      Model Identifier: MacBookPro18,1
      Serial Number (system): C02FALLBACK1
      Hardware UUID: 5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37'

registry="/usr/sbin/ioreg -rd1 -c IOPlatformExpertDevice LC_ALL=C"
hardwareReport="/usr/sbin/system_profiler SPHardwareDataType LC_ALL=C"
model="/usr/sbin/sysctl -n hw.model LC_ALL=C"

# Every tool answers, and the registry listing gives the serial: the listing's two runs (the
# serial's, then the UUID's) and the model's.
listingGivesSerial() {
  writeTool ioreg "$(listingWith '      "IOPlatformSerialNumber" = "FVFG42KLQ6L4"')"
  writeTool system_profiler "$report"
  writeTool sysctl "MacBookPro18,1"
  expectedSerial="FVFG42KLQ6L4"
  expectedCalls=$(printf '%s\n' "$registry" "$registry" "$model")
}
# The listing (written by the scenario) gives no serial, and the hardware report gives it: the
# report runs after the first listing.
reportGivesSerial() {
  writeTool system_profiler "$report"
  writeTool sysctl "MacBookPro18,1"
  expectedSerial="C02FALLBACK1"
  expectedCalls=$(printf '%s\n' "$registry" "$hardwareReport" "$registry" "$model")
}
listingWithClosedStreams() { # listingWithClosedStreams STREAM...
  listingGivesSerial
  closedStreams=("$@")
}
endedWhileTheListingHangs() { # endedWhileTheListingHangs SIGNAL
  writeScript ioreg "$hang"
  endedBy=$1
  expectedCalls=$registry
}
listingWithArguments() { # listingWithArguments COUNT
  listingGivesSerial
  local i
  for ((i = 1; i <= $1; i++)); do
    appArguments+=("Report $i.txt")
  done
}

# A tool that hangs, leaving a process of its own group behind that holds its pipes; for seconds
# past the launch budget, so that nothing of a run that went wrong outlives it for long.
hangSeconds=$((launchBudgetMs / 1000 + 10))
hang="sleep $hangSeconds & exec sleep $hangSeconds"
# The window may take the launch budget and start-up; waiting longer only makes a failure slow.
secondsToWindow=$((launchBudgetMs / 1000 + 10))

# The X key GNUstep takes for Command: its default first Command key is the left Alt key.
commandKey=alt
# The name of the key marked LETTER in the layout in use, which xdotool finds the key by.
keyName() {
  case "$layout:$1" in
    ru:c) echo Cyrillic_es ;;
    ru:q) echo Cyrillic_shorti ;;
    ru:w) echo Cyrillic_tse ;;
    *) echo "$1" ;;
  esac
}

millisecondsNow() { local now=${EPOCHREALTIME//[.,]/}; echo $((now / 1000)); }
# The busy and total time since boot, in clock ticks, of the CPUs this test may run on (its
# affinity: two of them under taskset -c 0,1), from their lines of /proc/stat.
cpuTicks() {
  awk -v allowed="$(awk '/^Cpus_allowed_list:/ {print $2}' /proc/self/status)" '
    BEGIN {
      count = split(allowed, ranges, ",")
      for (i = 1; i <= count; i++) {
        if (split(ranges[i], ends, "-") == 1) ends[2] = ends[1]
        for (cpu = ends[1]; cpu <= ends[2]; cpu++) mine["cpu" cpu] = 1
      }
    }
    $1 in mine { busy += $2 + $3 + $4 + $7 + $8 + $9; total += $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9 }
    END { print busy, total }' /proc/stat
}

# The steps of a scenario, in order.

staleTextServed() { [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" = "stale clipboard text" ]; }

# The X server with its keyboard layout, and the clipboard owned by something else.
startTheSession() {
  whenFinished endXSession
  startXSession || skipTest "$xSessionProblem"
  # The keyboard layout, set before the app reads the keyboard map.
  case "$layout" in
    ru) requireCommands setxkbmap && setxkbmap -layout ru ;;
    dvorak) requireCommands setxkbmap && setxkbmap -layout us -variant dvorak ;;
  esac
  # Something else owns the clipboard first; xclip serves it until the app takes it over.
  echo "stale clipboard text" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
  whenFinished kill "$!"
  # Only once it serves the text: an owner that took the clipboard after the app's copy would win.
  waitUntil 20 staleTextServed || { echo "FAILED: the first clipboard owner never served its text"; exit 1; }
}

# Starts the app with the fixture tools of FOLDER (the scenario's, by default) over /usr/sbin, in
# appPid, and the clock in `started`.
# The app starts with the streams in closedStreams closed, as redirections that close them
# ("0>&- 1>&-", say), or none, and the arguments in appArguments. Its standard input is a file of
# its own, whatever the test's is (a terminal, say), so the tools' can be told apart from a
# /dev/null the program might put in its place. The caller's LC_ALL is set to something else, so
# the forced C can be seen in the log. A scenario ended by a signal starts it as the leader of a
# process group of its own, as a terminal starts a job, so that INT can go to its group.
launchTheApp() { # launchTheApp [FOLDER]
  local fixtures=${1:-$tools}
  started=$(millisecondsNow)
  read -r busyAtStart totalAtStart < <(cpuTicks)
  local closings="" stream ownGroup=()
  for stream in ${closedStreams[@]+"${closedStreams[@]}"}; do
    closings+=" $stream>&-"
  done
  [ -z "$endedBy" ] || ownGroup=(setsid)
  # shellcheck disable=SC2016 # the inner sh expands its own variables
  LC_ALL=C.UTF-8 ${ownGroup[@]+"${ownGroup[@]}"} unshare --mount --propagation private -- \
    sh -c 'mount --bind "$1" /usr/sbin && app=$2 streams=$3 && shift 3 && eval "exec \"\$app\" \"\$@\" $streams"' \
    sh "$fixtures" "$app" "$closings" ${appArguments[@]+"${appArguments[@]}"} <"$appStdin" >"$work/app.log" 2>&1 &
  # setsid, unshare and sh exec into the app, so its process is this one.
  appPid=$!
  whenFinished endTheApp
}
endTheApp() {
  if [ -n "$appPid" ]; then
    kill -9 "$appPid" 2>/dev/null || true
  fi
}

# Waits for the window, in `window`, and how long it took, in tookMs.
awaitTheWindow() {
  window=$(waitForZandrelWindow "$appPid" "$secondsToWindow")
  if [ -z "$window" ]; then
    echo "FAILED: no window appeared within $secondsToWindow s"
    cat "$work/app.log"
    exit 1
  fi
  tookMs=$(($(millisecondsNow) - started))
}

within() { [ "$tookMs" -le "$1" ]; }
atLeast() { [ "$tookMs" -ge "$1" ]; }

# The time the window took, against the product's bounds in a timed run, read beside how busy the
# machine was while the window came and how much of that was the app's own work.
checkTheTime() {
  read -r busyAtWindow totalAtWindow < <(cpuTicks)
  ticksPerSecond=$(getconf CLK_TCK)
  appCpuMs=$(awk -v hz="$ticksPerSecond" '{sub(/.*\) /, ""); print int(($12 + $13) * 1000 / hz)}' "/proc/$appPid/stat")
  busyPercent=$((100 * (busyAtWindow - busyAtStart) / (totalAtWindow - totalAtStart + 1)))
  echo "the window was drawn $tookMs ms after the start; meanwhile the CPUs it may run on were" \
    "$busyPercent% busy (load averages $(cut -d' ' -f1-3 /proc/loadavg)) and the app took" \
    "$appCpuMs ms of CPU time"
  if [ "$bounds" = timed ]; then
    # The launch budget, the start-up around it and the time to see the window drawn.
    windowBoundMs=$((launchBudgetMs + 2000))
    checkThat "the window is drawn within $windowBoundMs ms" within "$windowBoundMs"
    if [ -n "$windowWithinMs" ]; then
      checkThat "the window is drawn within $windowWithinMs ms" within "$windowWithinMs"
    fi
  else
    echo "not timed: the wall-clock bounds are checked by the default build's timed scenarios"
  fi
  # A lower bound holds however busy the machine is.
  if [ "$windowAtLeastMs" -gt 0 ]; then
    checkThat "the window waits for $windowWaitsFor" atLeast "$windowAtLeastMs"
  fi
}

# What is left in the fixture tools' process groups, zombies aside: each tool leads a group of its
# own, and what it started stays in it unless it moves.
leftInToolGroups() {
  ps -e -o pgid=,stat=,pid=,args= | awk 'NR == FNR {groups[$1]; next} ($1 in groups) && $2 !~ /^Z/' "$groupLog" -
}
toolGroupsEmpty() { [ -z "$(leftInToolGroups)" ]; }

# Sends the app SIGNAL as a user's session does: INT to its process group, as a terminal's Ctrl-C,
# and the others to the app. Then waits for its end and sets endStatus to its status (`timeout`
# when it did not end).
endTheAppWith() {
  if [ "$1" = INT ]; then
    kill -INT -- "-$appPid"
  else
    kill -s "$1" "$appPid"
  fi
  awaitTheAppsEnd
}

# Waits up to 10 s for the app to end, and sets endStatus to its status (`timeout` when it did
# not end).
awaitTheAppsEnd() {
  endStatus=timeout
  if waitUntil 10 appEnded; then
    wait "$appPid" && endStatus=0 || endStatus=$?
    appPid=""
  fi
}
appEnded() { ! kill -0 "$appPid" 2>/dev/null; }

# The signal's own course with no tool running, shown as the status the app ends with: whatever the
# platform does with the signal, before the app ends it during a launch.
endWithTheWindowShown() {
  mkdir -p "$work/no-tools"
  launchTheApp "$work/no-tools"
  awaitTheWindow
  endTheAppWith "$endedBy"
  windowShownStatus=$endStatus
  echo "with its window shown, $endedBy ends the app with status $windowShownStatus"
  checkThat "$endedBy ends the app with its window shown" test "$windowShownStatus" != timeout
}

listingStarted() { [ -s "$groupLog" ]; }

# The signal while the registry listing hangs: the app ends as with its window shown, and the
# listing's group with it, within a second.
endDuringTheLaunch() {
  launchTheApp
  waitUntil "$secondsToWindow" listingStarted || { echo "FAILED: the registry listing never started"; exit 1; }
  endTheAppWith "$endedBy"
  check "$endedBy during the launch ends the app as with its window shown" "$windowShownStatus" "$endStatus"
  waitUntil 1 toolGroupsEmpty || true
  check "no fixture tool or anything it started is left a second later" "" "$(leftInToolGroups)"
  check "the listing ran, with LC_ALL=C" "$expectedCalls" "$(cat "$log")"
}

# Every tool ended, and each had the program's standard input.
checkTheTools() {
  # A killed process is gone once it is next scheduled; a moment is allowed for that.
  waitUntil 2 toolGroupsEmpty || true
  check "every tool and what it started has ended once the window is shown" "" "$(leftInToolGroups)"
  # Every run is over once the window is shown. Checked before the tools' inputs, whose check
  # expects one input for each call: a call added or missing shows here first, by name.
  check "the tools ran in order, each with LC_ALL=C" "$expectedCalls" "$(cat "$log")"
  # Each tool's standard input is the program's own: /dev/null when it was started without one,
  # never a descriptor the program opened for itself in its place.
  if [ -n "$expectedCalls" ]; then
    expectedStdin=$appStdin
    [[ " ${closedStreams[*]-} " == *" 0 "* ]] && expectedStdin=/dev/null
    check "every tool's standard input is the program's: $expectedStdin" \
      "$(while read -r _; do echo "$expectedStdin"; done <<<"$expectedCalls")" "$(cat "$stdinLog")"
  fi

}

# The window: its picture, size, title, fixed size and model line.
checkTheWindow() {
  if [ -n "$artifacts" ]; then
    mkdir -p "$artifacts"
    screenshot="$artifacts/${artifactPrefix}end_to_end-$scenario.png"
  else
    screenshot="$work/end_to_end-$scenario.png"
  fi
  import -window root "$screenshot"
  echo "screenshot: $screenshot"

  geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  check "the window's content area is ${contentWidth}x$contentHeight" \
    "${contentWidth}x$contentHeight" "$geometry"
  check "the window is titled Zandrel" '_NET_WM_NAME(UTF8_STRING) = "Zandrel"' \
    "$(xprop -id "$window" _NET_WM_NAME)"
  # What a window manager reads: minimum and maximum size equal, so it offers no resizing.
  sizeHints=$(xprop -id "$window" WM_NORMAL_HINTS)
  contentSize="$contentWidth by $contentHeight"
  check "the window cannot be resized" "$contentSize|$contentSize" \
    "$(sed -n 's/.*program specified minimum size: //p' <<<"$sizeHints")|$(sed -n 's/.*program specified maximum size: //p' <<<"$sizeHints")"

  # The model's value on the second info line: the strip right of its colon is blank exactly when
  # the model text is empty. The window has no frame here, so its origin is the content's.
  read -r windowX windowY < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  modelStrip="${modelValueWidth}x$modelValueHeight+$((windowX + modelValueX))+$((windowY + modelValueY))"
  modelColours=$(convert "$screenshot" -crop "$modelStrip" -format %k info:)
  if [ "$modelShown" = yes ]; then
    checkThat "the model line shows the model" test "$modelColours" -gt 1
  else
    check "the model line is empty" "1" "$modelColours"
  fi

}

# Whether the scenario's copy is one that must copy nothing.
copiesNothing() { [ "$copyWith" = drag-off ] || [ "$copyWith" = none ]; }

# Checks, as DESCRIPTION, that the X clipboard holds what the scenario's copy leaves there: the
# serial, or the first owner's text when the copy copies nothing. A selection owner that never
# answers would leave xclip waiting for good, so each read has a limit: all the time that is left.
# A read cut short in the middle of a long transfer (the huge serial takes seconds on a busy
# machine) leaves GNUstep's pasteboard server refusing every read after it, so a shorter limit
# per read would turn a slow copy into a missing one.
checkClipboard() { # checkClipboard DESCRIPTION
  if copiesNothing; then
    echo "stale clipboard text" >"$work/expected-clipboard"
  else
    printf '%s' "$expectedSerial" >"$work/expected-clipboard"
  fi
  local clipboardSeconds=60
  clipboardDeadline=$((SECONDS + clipboardSeconds))
  waitUntil "$clipboardSeconds" clipboardHoldsTheExpected || true
  check "$1" \
    "$(wc -c <"$work/expected-clipboard") bytes: $(head -c 40 "$work/expected-clipboard")" \
    "$(wc -c <"$work/clipboard") bytes: $(head -c 40 "$work/clipboard")"
}
clipboardHoldsTheExpected() {
  local secondsLeft=$((clipboardDeadline - SECONDS))
  [ "$secondsLeft" -gt 0 ] || secondsLeft=1
  timeout "$secondsLeft" xclip -selection clipboard -o >"$work/clipboard" 2>/dev/null
  cmp -s "$work/clipboard" "$work/expected-clipboard"
}
windowShown() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The copy, as the scenario makes it, after the keys that must do nothing.
copyTheSerial() {
  if [ "$capsLock" = on ]; then
    # Caps Lock turns the letters of every key pressed after it into capitals.
    xdotool key Caps_Lock
    capsLockOn() { xset q | grep -q 'Caps Lock: *on'; }
    checkThat "Caps Lock is on" capsLockOn
  fi
  for key in ${keysFirst[@]+"${keysFirst[@]}"}; do
    xdotool key "$key"
  done
  case "$copyWith" in
    # One real click on the copy button's centre, as fast as a touchpad tap: the pointer arrives,
    # presses and releases in the same instant.
    click) xdotool mousemove --window "$window" "$copyButtonX" "$copyButtonY" click 1 ;;
    command-c) xdotool key "$commandKey+$(keyName c)" ;;
    none) ;;
    # Pressed on the button, moved off it and released beside the window.
    drag-off)
      xdotool mousemove --window "$window" "$copyButtonX" "$copyButtonY" mousedown 1 \
        mousemove --window "$window" "$copyButtonX" $((contentHeight + 40)) mouseup 1
      ;;
  esac
  # Once the serial is on the clipboard every key pressed before the copy has been taken, so the
  # window being still there shows that none of them closed it.
  if ! copiesNothing; then
    checkClipboard "copying ($copyWith) puts the whole serial on the X clipboard"
    checkThat "the window is still open after the copy" windowShown
  fi

}

# The close, as the scenario makes it, which ends the program and everything it started.
closeTheWindow() {
  case "$closeWith" in
    # Closing as a window manager's close button does.
    window-manager) "$helpers/close_window" "$window" ;;
    command-q) xdotool key "$commandKey+$(keyName q)" ;;
    command-w) xdotool key "$commandKey+$(keyName w)" ;;
  esac
  awaitTheAppsEnd
  check "closing the window ends the program with status 0" "0" "$endStatus"
  # The close came after the release, so the release has been taken.
  if copiesNothing; then
    checkClipboard "$copyWith copies nothing: the clipboard keeps its text"
  fi
  check "no fixture tool or anything it started is left running" "" "$(leftInToolGroups)"

}

"$entry"
if [ -n "$endedBy" ]; then
  step "start the X session" startTheSession
  step "$endedBy with the window shown" endWithTheWindowShown
  step "$endedBy while the registry listing hangs" endDuringTheLaunch
else
  step "start the X session" startTheSession
  step "start the app" launchTheApp
  step "the window appears" awaitTheWindow
  step "the time it took" checkTheTime
  step "the tools" checkTheTools
  step "the window" checkTheWindow
  step "copy ($copyWith)" copyTheSerial
  step "close ($closeWith)" closeTheWindow
fi

showAppOutput() { echo "--- app output" && grep -v "Failed to determine offsets" "$work/app.log"; }
testDone "end to end ($scenario)" showAppOutput
