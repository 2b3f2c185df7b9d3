# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # the plan's variables, which scripts/test sets and reads
# The test command's steps and their bookkeeping, for its plan (scripts/test): start a step in a
# process group of its own, await it, show what it gave. A step's state lives in variables named
# after it (buildPid_PRESET, testsPid_NAME, testsStatus_NAME, with dashes as underscores), since
# macOS's bash 3.2 has no associative arrays. Sourced by scripts/test after it has set artifacts,
# groups and idle; bash 3.2 too.

# Starts COMMAND as startInGroup does, in `started`, and keeps its group for the cleanup.
startStep() { # startStep LOG COMMAND [ARGUMENT...]
  startInGroup "$@"
  groups+=("$started")
}

# The variable of KIND for the step NAME: KIND_NAME, dashes as underscores.
stepVariable() { # stepVariable KIND NAME
  local name=$2
  echo "${1}_${name//-/_}"
}

# Configures and builds PRESET in a group of its own, with its output in build-PRESET.log; with a
# PRIORITY command (chrt --idle 0, say) in front of it.
startBuild() { # startBuild PRESET [PRIORITY...]
  local preset=$1
  shift
  echo "== $preset: $(cmake --list-presets | sed -n "s/^ *\"$preset\" *- //p")"
  echo "   build log: $artifacts/build-$preset.log"
  # shellcheck disable=SC2016 # the inner sh expands $1
  startStep "$artifacts/build-$preset.log" "$@" \
    sh -c 'cmake --preset "$1" && cmake --build --preset "$1"' sh "$preset"
  printf -v "$(stepVariable buildPid "$preset")" %s "$started"
}
# The process group of PRESET's build, or nothing when it was not started.
buildGroup() { # buildGroup PRESET
  local variable
  variable=$(stepVariable buildPid "$1")
  echo "${!variable:-}"
}
# Waits for PRESET's build. A failed build shows its log's tail, is named on the last line and
# fails the run; what built is kept in `built`.
buildSucceeded() { # buildSucceeded PRESET
  local status=0
  wait "$(buildGroup "$1")" || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$artifacts/build-$1.log"
    echo "   the $1 build failed; the whole log is $artifacts/build-$1.log"
    failed=1
    problems+="; $1: build failed"
    return 1
  fi
  echo "   $1 built after $((SECONDS - buildStart)) s"
  built+=("$1")
}

# Starts PRESET's tests, with CTest's further ARGUMENTs, logging to ctest-NAME.log and reporting to
# junit-NAME.xml; with --low-priority, at the lowest niceness, with --idle at the idle priority
# (`idle`). The report is counted on the last line; the run is shown by showTests.
startTests() { # startTests [--low-priority|--idle] PRESET NAME [ARGUMENT...]
  local priority=()
  case "$1" in
    --low-priority) priority=(nice -n 19); shift ;;
    --idle) priority=(${idle[@]+"${idle[@]}"}); shift ;;
  esac
  local preset=$1 name=$2
  shift 2
  echo "   testing $name (log: $artifacts/ctest-$name.log)"
  startStep "$artifacts/ctest-$name.log" ${priority[@]+"${priority[@]}"} \
    ctest --preset "$preset" --output-junit "$artifacts/junit-$name.xml" "$@"
  printf -v "$(stepVariable testsPid "$name")" %s "$started"
  testing+=("$name")
  reports+=("$artifacts/junit-$name.xml")
}
# Whether PRESET has tests whose label matches REGEX.
hasTests() { # hasTests PRESET REGEX
  ctest --preset "$1" -N --label-regex "$2" | grep -q '^Total Tests: [1-9]'
}
# Starts the default preset's timed tests, where it has any, as NAME default-timed, saying what
# runs beside them.
startTimedTests() { # startTimedTests BESIDE
  if hasTests default timed; then
    echo
    echo "== default: the timed tests, with $1"
    startTests default default-timed --label-regex timed
  fi
}
# Waits for the test run NAME and keeps its status for showTests.
awaitTests() { # awaitTests NAME
  local pid status=0
  pid=$(stepVariable testsPid "$1")
  [ -n "${!pid:-}" ] || return 0
  wait "${!pid}" || status=$?
  printf -v "$(stepVariable testsStatus "$1")" %s "$status"
}
# Waits for every test run started and not yet shown, and shows each one's results in order.
showTests() {
  local name status
  for name in ${testing[@]+"${testing[@]}"}; do
    status=$(stepVariable testsStatus "$name")
    [ -n "${!status:-}" ] || awaitTests "$name"
    [ "${!status}" -eq 0 ] || failed=1
    echo
    echo "== $name: results"
    # Each test's result: the lines that say a test started, and CTest's second list of the tests
    # that did not run, are in the log alone; the summary below gives the reasons. CTest counts a
    # skipped test as passed ("100% tests passed"): the block's count comes from its report.
    awk '/^ *Start +[0-9]+: / {next} /^The following tests did not run:/ {skip = 1; next}
         skip && /^[[:space:]]*[0-9]+ - / {next} /^[0-9]+% tests passed, / {next}
         {skip = 0; print}' "$artifacts/ctest-$name.log"
    echo "   $name: $(tools/junit_summary.sh "$artifacts/junit-$name.xml" 2>/dev/null | tail -n 1)"
  done
  testing=()
}

# Waits for the lint, started as lintPid, and shows what it found, once.
showLint() {
  [ -n "$lintPid" ] || return 0
  local status=0
  wait "$lintPid" || status=$?
  lintPid=""
  echo
  echo "== lint: $([ "$status" -eq 0 ] && echo passed || echo FAILED)"
  cat "$lintLog"
  if [ "$status" -ne 0 ]; then
    failed=1
    problems+="; lint: failed"
  fi
}
