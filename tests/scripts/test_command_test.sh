#!/usr/bin/env bash
# The test command (scripts/test) in a scratch copy of the project, with stand-ins for cmake,
# ctest, the lint and the setup: INT to its process group (Ctrl-C), TERM to it and HUP to its group
# (a closed terminal) stop it within seconds with status 130, 143 and 129, leaving nothing it
# started running and no temporary folder; a report left by an earlier run never reaches the last
# line, which names a build that failed; and each of the command's two plans for the timed tests,
# as root on Linux and elsewhere. It runs as Linux would see it on any host (a stand-in uname says
# Linux), and once as a Mac would (tests/macos.sh), where only the default preset runs.
# Usage: test_command_test.sh interrupts|results|priorities, the signals' cases, the last line's
# or the priorities' (as root alone).
set -euo pipefail
part=${1:-}
case "$part" in
  interrupts | results | priorities) ;;
  *) echo "usage: $0 interrupts|results|priorities" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
source "$here/../checks.sh"
source "$here/../macos.sh"
source "$top/tools/priorities.sh"
source "$top/tools/wait_until.sh"
scratchFolder test-command

# The project as scripts/test sees it: the command and the summary as they are, the rest stand-ins.
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/tools" "$work/bin" "$work/linux" "$work/tmp"
cp "$top/scripts/test" "$top/scripts/test_steps.sh" "$tree/scripts/"
cp "$top/tools/junit_summary.sh" "$top/tools/process_groups.sh" "$top/tools/priorities.sh" \
  "$top/tools/wait_until.sh" "$top/tools/x_session.sh" "$top/tools/gnustep_fonts.sh" "$tree/tools/"
cat >"$tree/scripts/setup.sh" <<'SETUP'
# shellcheck shell=bash
requireBuildTools() { :; }
requireOwnBuildFolders() { :; }
returnBuildFoldersToSudoUser() { :; }
parallelJobs() { echo "${STANDIN_JOBS:-2}"; }
SETUP
cat >"$tree/scripts/lint" <<'LINT'
#!/bin/sh
echo "Lint: stand-in"
[ -z "${STANDIN_FAIL_LINT:-}" ] || { echo "a finding"; exit 1; }
LINT

# The stand-ins record the process id of everything they start in $work/started, log each build
# and its scheduling policy (as chrt names it) to $work/runs, and hang where
# STANDIN_HANG says (build or tests), each leaving a child behind: the build in its own group,
# the tests in groups of their own, as the runner's tools and the tests' bystanders are.
# The scheduling policy of process PID as chrt names it (SCHED_OTHER, SCHED_IDLE), or none
# where there is no chrt.
cat >"$work/bin/policy-of" <<'POLICY'
#!/bin/sh
name=$(chrt -p "$1" 2>/dev/null | sed -n 's/.*scheduling policy: //p')
echo "${name:-none}"
POLICY
# The policies of the sanitize build and of the tests that yield, read from another process:
# one at the idle priority on a busy machine gets no processor to say its own. Each is waited for
# until it is at the idle priority, for at most 10 s, as the command may still be setting it.
cat >"$work/bin/yielding-policies" <<'POLICIES'
#!/usr/bin/env bash
policies() { # policies PATTERN: the policies of the processes whose command line holds it
  local pid
  for pid in $(pgrep -f -- "$1"); do "$STANDIN_WORK/bin/policy-of" "$pid"; done | sort -u | paste -sd+ -
}
for run in "sanitize:--build --preset sanitize" "default-yielding:junit-default-yielding.xml" \
  "fuzz:junit-fuzz.xml"; do
  for _ in $(seq 100); do
    found=$(policies "${run#*:}")
    [ "$found" != SCHED_IDLE ] || break
    sleep 0.1
  done
  echo "while timed ${run%%:*} ${found:-gone}"
done
POLICIES
cat >"$work/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
set -eu
case "$1" in
  --list-presets) printf '  "%s" - stand-in\n' fuzz default sanitize; exit 0 ;;
  --build) preset=$3 ;;
  --preset) exit 0 ;;
esac
echo "$preset" >>"$STANDIN_WORK/built"
policy() { "$STANDIN_WORK/bin/policy-of" $$; }
echo "build $preset $(policy)" >>"$STANDIN_WORK/runs"
# With STANDIN_AWAIT_PRIORITY, the sanitize preset builds until its priority is the normal one
# again (for at most 10 s), and after the timed tests have ended where that says `timed`, and logs
# its policy then.
if [ -n "${STANDIN_AWAIT_PRIORITY:-}" ] && [ "$preset" = sanitize ]; then
  for _ in $(seq 100); do
    if [ "$(policy)" = SCHED_OTHER ] &&
      { [ "$STANDIN_AWAIT_PRIORITY" != timed ] || [ -e "$STANDIN_WORK/timed-ended" ]; }; then
      break
    fi
    sleep 0.1
  done
  echo "built $preset $(policy)" >>"$STANDIN_WORK/runs"
fi
echo $$ >>"$STANDIN_WORK/started"
if [ "${STANDIN_HANG:-}" = build ]; then
  sleep 300 &
  echo $! >>"$STANDIN_WORK/started"
  touch "$STANDIN_WORK/hanging"
  wait
fi
[ "$preset" != "${STANDIN_FAIL_BUILD:-}" ] || { echo "stand-in: $preset does not build"; exit 1; }
CMAKE
# Each test run logs to $work/runs when it starts, with its report's name and its scheduling
# policy, and when it ends, a moment later.
cat >"$work/bin/ctest" <<'CTEST'
#!/usr/bin/env bash
set -eu
case " $* " in *" -N "*) echo "Total Tests: 1"; exit 0 ;; esac
echo $$ >>"$STANDIN_WORK/started"
while [ $# -gt 0 ]; do
  case "$1" in
    --preset) preset=$2; shift ;;
    --output-junit) report=$2; shift ;;
  esac
  shift
done
name=$(basename "$report" .xml)
echo "start ${name#junit-} $("$STANDIN_WORK/bin/policy-of" $$)" >>"$STANDIN_WORK/runs"
# With STANDIN_AWAIT_PRIORITY=timed, the tests that yield (the fuzzing and the tests that only
# compute) last until the timed tests have ended
# (for at most 20 s), and the timed tests, at the normal priority, read the policies of what
# yields to them.
if [ "${STANDIN_AWAIT_PRIORITY:-}" = timed ]; then
  case "$name" in
    junit-default-yielding | junit-fuzz)
      for _ in $(seq 200); do
        [ ! -e "$STANDIN_WORK/timed-ended" ] || break
        sleep 0.1
      done
      ;;
    junit-default-timed) "$STANDIN_WORK/bin/yielding-policies" >>"$STANDIN_WORK/runs" ;;
  esac
fi
if [ "${STANDIN_HANG:-}" = tests ]; then
  # A test in a process group of its own, as the runner puts each tool, which starts another.
  set -m
  sh -c 'sleep 300 & echo $! >>"$STANDIN_WORK/started"; set -m; sleep 300 & echo $! >>"$STANDIN_WORK/started"; wait' &
  set +m
  echo $! >>"$STANDIN_WORK/started"
  # With STANDIN_STUBBORN=slow, one that takes a second to end on TERM, so ending the run takes
  # a while; with STANDIN_STUBBORN=deaf, one that ignores TERM, as GNUstep's daemons do, so ending
  # it takes KILL.
  case "${STANDIN_STUBBORN:-}" in
    slow) ignore='trap "sleep 1; exit 1" TERM;' ;;
    deaf) ignore='trap "" TERM;' ;;
    *) ignore="" ;;
  esac
  sh -c "$ignore sleep 300 & wait" &
  echo $! >>"$STANDIN_WORK/started"
  # A daemon that leaves the tree (its parent ends at once) for a session of its own, as
  # GNUstep's do; with a temporary folder inside the run's, as a test that runs scripts/test in
  # turn hands down.
  if command -v setsid >/dev/null; then
    mkdir -p "$TMPDIR/nested"
    (TMPDIR="$TMPDIR/nested" setsid sh -c "$ignore"' echo $$ >>"$STANDIN_WORK/started"; sleep 300 & wait' &)
  fi
  touch "$STANDIN_WORK/hanging"
  wait
fi
sleep 0.2
printf '<testsuite>\n<testcase name="%s.one" classname="x" time="0" status="run">\n</testcase>\n</testsuite>\n' \
  "$preset" >"$report"
echo "end ${name#junit-}" >>"$STANDIN_WORK/runs"
[ "$name" != junit-default-timed ] || touch "$STANDIN_WORK/timed-ended"
echo "1/1 Test #1: $preset.one ... Passed"
CTEST
cat >"$work/linux/uname" <<'UNAME'
#!/bin/sh
[ "${1:--s}" = -s ] && echo Linux || echo x86_64
UNAME
# A user who may lower a priority but not raise it again, as any but root on Linux; where there
# is no chrt (a Mac), one who may do neither.
mkdir -p "$work/user"
if command -v chrt >/dev/null; then
  cat >"$work/user/chrt" <<CHRT
#!/bin/sh
case " \$* " in *" --other "*) echo "chrt: failed to set pid's policy: Operation not permitted" >&2; exit 1 ;; esac
exec $(command -v chrt) "\$@"
CHRT
  chmod 755 "$work/user/chrt"
fi
chmod 755 "$tree/scripts/test" "$tree/scripts/lint" "$tree/tools/junit_summary.sh" "$work/bin/"* \
  "$work/linux/uname"
# The normal scheduling policy as policy-of names it: chrt's name, or none without chrt.
normalPolicy=SCHED_OTHER
command -v chrt >/dev/null || normalPolicy=none
# Linux's commands: the host's, with a uname that says Linux.
commandPath="$work/bin:$work/linux:$PATH"

# Runs the command in a process group of its own, as a shell runs a command line, and sets
# `commandPid`; its output goes to $work/output.
startCommand() {
  rm -f "$work/started" "$work/hanging" "$work/built" "$work/runs" "$work/timed-ended"
  : >"$work/output"
  startInGroup "$work/output" \
    env PATH="$commandPath" STANDIN_WORK="$work" TMPDIR="$work/tmp" "$@" "$tree/scripts/test"
  # shellcheck disable=SC2154 # set by startInGroup
  commandPid=$started
}
commandEnded() { ! kill -0 "$commandPid" 2>/dev/null; }
# Runs the command as startCommand does, to its end, and sets `status`.
runCommand() {
  startCommand "$@"
  waitUntil 30 commandEnded || true
  status=0
  wait "$commandPid" || status=$?
}
# Whether a process the stand-ins started still runs; a zombie has ended, and only its parent's
# wait (init's, once its parent has gone) is left.
anyStartedAlive() {
  # shellcheck disable=SC2046 # one word a process
  anyRunning -- $(cat "$work/started")
}

# HANG is where the stand-ins hang; SIGNAL goes to the command's group (INT, as Ctrl-C sends it;
# HUP, as a closed terminal does) or to the command alone (TERM, as kill sends it). FIRST+SECOND
# are two signals 0.2 s apart, the second while the run is being ended (a closed terminal sends
# HUP twice), with STUBBORN stand-ins (above) so that the ending takes a while.
interruptCases='build INT group 130
tests INT group 130
tests TERM command 143
tests HUP group 129
tests HUP+HUP group 129 deaf
tests HUP+TERM group 129 slow
tests INT+INT group 130 slow'

# Each signal's case, then Ctrl-C under `| tee`. Every case is reported, whatever the command
# does: a signal to a command that has already ended is a finding of its own, not the test's end.
interruptsPart() {
  local hang signal target expectedStatus stubborn sent second each took status
  while read -r hang signal target expectedStatus stubborn; do
    startCommand env STANDIN_HANG="$hang" STANDIN_STUBBORN="$stubborn"
    waitUntil 20 test -e "$work/hanging" || echo "the stand-ins never hung: $(cat "$work/output")"
    sent=$SECONDS
    second=""
    [[ "$signal" != *+* ]] || second=${signal#*+}
    for each in "${signal%%+*}" $second; do
      [ "$each" = "${signal%%+*}" ] || sleep 0.2
      if [ "$target" = group ]; then
        kill -s "$each" -- "-$commandPid" 2>/dev/null || echo "the command had ended before $each"
      else
        kill -s "$each" "$commandPid" 2>/dev/null || echo "the command had ended before $each"
      fi
    done
    waitUntil 15 commandEnded || true
    status=timeout
    if commandEnded; then
      status=0
      wait "$commandPid" || status=$?
    else
      kill -9 -- "-$commandPid" 2>/dev/null || true
    fi
    took=$((SECONDS - sent))
    check "$signal to the $target during the $hang: the command ends with $expectedStatus" \
      "$expectedStatus" "$status"
    [ "$status" = "$expectedStatus" ] || { echo "--- its output"; cat "$work/output"; }
    checkThat "... within seconds (it took $took s)" test "$took" -le 10
    check "... saying once that it was interrupted" "1" "$(grep -c '^Interrupted' "$work/output")"
    check "... and nothing it started is left running" "" "$(anyStartedAlive && echo alive)"
    check "... nor a temporary folder" "" "$(ls -A "$work/tmp")"
  done <<<"$interruptCases"

  # Under `| tee`, Ctrl-C ends tee too: the command still exits with INT's status, and says so on
  # standard error, its standard output gone.
  rm -f "$work/started" "$work/hanging" "$work/status"
  # shellcheck disable=SC2016 # the inner bash expands them
  startInGroup - env PATH="$commandPath" STANDIN_WORK="$work" TMPDIR="$work/tmp" STANDIN_HANG=tests \
    bash -c '{ "$1" 2>"$2"; echo $? >"$3"; } | tee "$4" >/dev/null' sh "$tree/scripts/test" \
    "$work/stderr" "$work/status" "$work/output"
  # shellcheck disable=SC2154 # set by startInGroup
  commandPid=$started
  waitUntil 20 test -e "$work/hanging" || echo "the stand-ins never hung: $(cat "$work/output")"
  kill -s INT -- "-$commandPid" 2>/dev/null || echo "the command had ended before INT"
  waitUntil 15 test -s "$work/status" || kill -9 -- "-$commandPid" 2>/dev/null || true
  wait "$commandPid" || true
  check "INT under | tee: the command ends with 130, saying so on standard error" \
    "130|1" "$(cat "$work/status" 2>/dev/null)|$(grep -c '^Interrupted (INT)' "$work/stderr")"
  check "... and nothing it started is left running" "" "$(anyStartedAlive && echo alive)"
}

# The presets' tests as the command shows them, in order, comma-separated.
testedInOrder() { sed -n 's/^   testing \([^ ]*\) .*/\1/p' "$work/output" | paste -sd, -; }

# As a user who may lower a priority but not raise it again, as on most hosts (root's runs are
# the priorities part's): everything at normal priority, the timed tests after the rest. Then as
# a Mac, where only the default preset runs, its timed tests after the rest.
resultsPart() {
  commandPath="$work/user:$work/bin:$work/linux:$PATH"

  # A report from an earlier run, which must not be counted, and a sanitize build that fails.
  mkdir -p "$tree/build/artifacts"
  printf '<testsuite>\n<testcase name="stale" classname="x" time="0" status="run">\n</testcase>\n</testsuite>\n' \
    >"$tree/build/artifacts/junit-sanitize.xml"
  runCommand env STANDIN_FAIL_BUILD=sanitize
  check "a failed build fails the command" "1" "$status"
  check "the last line counts this run's tests alone and names the failed build" \
    "3 passed, 0 failed; sanitize: build failed" "$(tail -n 1 "$work/output")"
  check "the earlier run's report is gone" "" \
    "$(ls "$tree/build/artifacts/junit-sanitize.xml" 2>/dev/null)"

  runCommand env
  check "the builds and tests pass, the timed tests after the others" \
    "0|4 passed, 0 failed|fuzz,default,sanitize,default-timed" \
    "$status|$(tail -n 1 "$work/output")|$(testedInOrder)"
  check "... and every build at normal priority" "$normalPolicy" \
    "$(awk '$1 == "build" {print $3}' "$work/runs" | sort -u)"

  runCommand env STANDIN_FAIL_LINT=1
  check "a failed lint fails the command, its finding shown and named in the last line" \
    "1|1|4 passed, 0 failed; lint: failed" \
    "$status|$(grep -c '^a finding' "$work/output")|$(tail -n 1 "$work/output")"

  # On macOS only the default preset is built and tested, its timed tests after the rest, which
  # has ended: there is no idle priority (nor chrt) there.
  commandPath="$work/bin:$(macosPath "$work/mac")"
  runCommand env
  check "on macOS the default preset alone is built and tested" \
    "0|default|2 passed, 0 failed" \
    "$status|$(paste -sd, "$work/built")|$(tail -n 1 "$work/output")"
  check "... its timed tests once the others have ended" \
    "build default none,start default none,end default,start default-timed none,end default-timed" \
    "$(paste -sd, "$work/runs")"
}

# As root on Linux, the plan that runs the timed tests first (scripts/test): what yields to them is
# at the idle priority while they run, and back at the normal one after.
prioritiesPart() {
  idlePriorityRestorable ||
    skipTest "only root may give a process its normal priority back (sudo scripts/test runs it, and leaves the build folders yours)"
  runCommand env STANDIN_AWAIT_PRIORITY=timed
  check "as root: the builds and tests pass" "0|5 passed, 0 failed" "$status|$(tail -n 1 "$work/output")"
  check "... the fuzzing first, the timed tests beside the computing ones, then the others" \
    "fuzz,default-yielding,default-timed,default,sanitize" "$(testedInOrder)"
  check "... the sanitize build, the fuzzing and the computing tests at idle priority while the timed tests run" \
    "while timed default-yielding SCHED_IDLE|while timed fuzz SCHED_IDLE|while timed sanitize SCHED_IDLE" \
    "$(grep '^while timed' "$work/runs" | sort | paste -sd'|' -)"
  local normal="build default SCHED_OTHER|build fuzz SCHED_OTHER|start default SCHED_OTHER"
  normal+="|start default-timed SCHED_OTHER|start sanitize SCHED_OTHER"
  check "... the rest at normal priority" "$normal" \
    "$(grep -e '^build' -e '^start' "$work/runs" | grep -v -e '^build sanitize' -e '^start default-yielding' -e '^start fuzz' |
      sort | paste -sd'|' -)"
  check "... and the sanitize build back at normal priority once the timed tests have ended" \
    "built sanitize SCHED_OTHER" "$(grep '^built' "$work/runs")"

  # When the default build fails there are no timed tests, and the sanitize build yields no more.
  runCommand env STANDIN_FAIL_BUILD=default STANDIN_AWAIT_PRIORITY=normal
  check "as root, a failed default build: the sanitize build back at normal priority" \
    "1|built sanitize SCHED_OTHER" "$status|$(grep '^built' "$work/runs")"
}

"${part}Part"
showOutput() { echo "--- the last run's output" && cat "$work/output"; }
testDone "test command ($part)" showOutput
